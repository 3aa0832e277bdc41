/// The folders of the local data layout. Each ends in "/" and is fixed at its first use in a game.
#pragma once

#include <string>

namespace Tarvik::Util {

/// Hot-updated files, which take precedence over the package's.
const std::string& DataPath();
/// Where a running update gathers its files.
const std::string& DownloadPath();
/// The files that an install has replaced, until it is complete.
const std::string& BackupPath();
/// Files on their way into place, or out.
const std::string& GarbagePath();
/// The package's read-only content; good both as a file path and as the address of a web request.
const std::string& AppContentPath();

/// The address of the Android expansion file. Throws where there is no Android layer.
const std::string& AppObbFilePath();

}  // namespace Tarvik::Util
