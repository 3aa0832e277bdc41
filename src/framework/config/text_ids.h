/// The ids of the language table's texts; each comment lists the placeholders, from {0}.
#pragma once

#include <cstdint>

namespace Tarvik::TextId {

enum : std::int32_t {
    kNone = 0,
    kConfirm = 7,
    kDownloaded = 13,
    kDownloadSpeed = 24,
    kErrorTitle = 25,
    kRetry = 27,
    kStoreUpdateTitle = 29,
    kStoreUpdateContent = 30,
    kQuit = 31,

    kLoadingServerConfig = 101,
    kLoadingLoginScene = 103,
    kCheckingServerConfig = 105,
    kCheckingVersion = 106,
    kComparingFiles = 107,
    kDownloading = 108,
    kInitializing = 109,
    kEnteringGame = 110,
    kReadingManifest = 111,

    kExceptionTitle = 200,
    kReadFileFailed = 201,      // path, error
    kWebReadFailed = 202,       // request path, error
    kDeleteFileFailed = 204,    // path, error
    kCreateFolderFailed = 205,  // path, error
    kDeleteFolderFailed = 206,  // path, error
    kWriteFileFailed = 207,     // path, error
    kLaunchError = 208,         // step
    kLaunchException = 209,     // step, message
    kMoveFileFailed = 210,      // path, error
    kBadServerConfig = 211,     // request path, detail
    kDownloadFailed = 212,      // file name, error
    kTimedOut = 213,
    kListFolderFailed = 220,   // path, error
    kReplacePathFailed = 221,  // path, error
    kMoveFolderFailed = 222,   // path, error
    kInstalling = 223,
    kNoUpdateView = 224,
    kNoRoomForUpdate = 225,  // bytes needed, bytes free; the program has its own wording for a table without it
};

}  // namespace Tarvik::TextId
