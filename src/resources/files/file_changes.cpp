/*
 * Creates, deletes, copies and moves files and folders. Most operations run inside guarded, which
 * turns an exception into a recorded failure and a false result, and they check for a missing
 * source or target beforehand where that has an answer of its own. The folder operations take a
 * Listing first and then work through it, calling themselves for subfolders. Copying and moving
 * files first create the destination's parent folder.
 */
#include <algorithm>
#include <system_error>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "framework/prelude.h"
#include "resources/files/file_tool.h"
#include "resources/files/guarded.h"

namespace Tarvik::FileTool {
namespace {

namespace fs = std::filesystem;
using namespace Detail;

// A rename cannot cross file systems, so in that case the contents are written to the destination
// and the source is removed last. If the writing fails, the source is still there. Other rename
// errors are thrown for the caller's guard.
void moveOver(const fs::path& source, const fs::path& destination) {
    std::error_code error;
    fs::rename(source, destination, error);
    if (!error) return;
    if (error != std::errc::cross_device_link) throw fs::filesystem_error("cannot move", source, destination, error);
    Files::replaceAtomically(destination, Files::read(source));
    fs::remove(source);
}

}  // namespace

bool CreateDirectory(const std::string& path) {
    return guarded("CreateDirectory", [&] {
        fs::create_directories(checkedPath(path));
        return true;
    });
}

bool CreateFileDirectory(const std::string& filePath) {
    // The path is made absolute first, because a bare name such as "a.txt" has an empty parent,
    // which cannot be created.
    return guarded("CreateFileDirectory",
                   [&] { return CreateDirectory(fs::absolute(checkedPath(filePath)).parent_path()); });
}

bool DeleteFile(const std::string& path) {
    std::error_code ignored;
    // IsFileExists follows links, so a link to a missing target would look absent and stay behind;
    // links are therefore recognised on their own. The test for a zero byte comes first, since the
    // system would read the path just up to it.
    const bool isLink = path.find('\0') == std::string::npos && fs::is_symlink(path, ignored);
    if (!isLink && !IsFileExists(path)) return true;
    return guarded("DeleteFile", [&] {
        fs::remove(path);
        return true;
    });
}

void DeleteFile(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) DeleteFile(path);
}

void DeleteAndCreateFile(const std::string& path) {
    DeleteFile(path);
    // This runs outside guarded, so its exceptions reach the caller.
    Files::write(checkedPath(path), {});
}

bool DeleteDirectory(const std::string& path, bool recursive) {
    // A folder that is not there counts as deleted.
    if (!IsDirectoryExits(path)) return true;
    // Without recursive, a folder that still has contents makes fs::remove throw, and the answer
    // is false.
    return guarded("DeleteDirectory", [&] {
        if (recursive)
            fs::remove_all(path);
        else
            fs::remove(path);
        return true;
    });
}

bool PurgeDirectory(const std::string& path) {
    if (!IsDirectoryExits(path)) return CreateDirectory(path);
    return guarded("PurgeDirectory", [&] {
        // The contents are listed before anything is removed, so the loops do not walk a folder
        // that is changing under them.
        const Listing listing(path);
        for (const fs::path& folder : listing.folders) fs::remove_all(folder);
        for (const fs::path& file : listing.files) DeleteFile(file.native());
        return true;
    });
}

bool CopyFile(const std::string& source, const std::string& destination, bool overwrite) {
    // The destination's folder is made before the source is checked, so it remains even when the
    // source is missing.
    if (!CreateFileDirectory(destination)) return false;
    if (!IsFileExists(source)) {
        remember("CopyFile", Error("源文件不存在"));
        return false;
    }
    return guarded("CopyFile", [&] {
        // Without overwrite an existing destination is an error, which guarded answers with false.
        return fs::copy_file(source, destination,
                             overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
    });
}

bool CopyFolder(const std::string& source, const std::string& destination) {
    return guarded("CopyFolder", [&] {
        // Listing the source before creating the target matters when a new target lies inside the
        // source: copying "a" to "a/b" does not find "b" and descend into it.
        const Listing listing(checkedPath(source));
        const fs::path target = checkedPath(destination);
        fs::create_directories(target);
        for (const fs::path& file : listing.files)
            fs::copy_file(file, target / file.filename(), fs::copy_options::overwrite_existing);
        // Subfolders are copied in turn until one fails; what was copied by then stays. A folder
        // without subfolders gives true.
        return std::ranges::all_of(
            listing.folders, [&](const fs::path& folder) { return CopyFolder(folder, target / folder.filename()); });
    });
}

bool MoveFile(const std::string& source, const std::string& destination) {
    return guarded("MoveFile", [&] {
        // symlink_status looks at the link itself, so a link to a folder or to a missing target
        // can be moved like a file.
        const fs::file_status status = fs::symlink_status(checkedPath(source));
        if (!fs::exists(status) || fs::is_directory(status)) throw Error("there is no file '{}' to move", source);
        if (!CreateFileDirectory(destination)) return false;
        moveOver(source, destination);
        return true;
    });
}

bool MoveFolder(const std::string& source, const std::string& destination) {
    if (!IsDirectoryExits(source)) return true;
    return guarded("MoveFolder", [&] {
        const Listing listing(source);
        const fs::path target = checkedPath(destination);
        fs::create_directories(target);
        // Subfolders go first, then files. The first failure ends the move and leaves the rest in
        // the source, with the parts already moved in the destination.
        for (const fs::path& folder : listing.folders)
            if (!MoveFolder(folder, target / folder.filename())) return false;
        for (const fs::path& file : listing.files)
            if (!MoveFile(file, target / file.filename())) return false;
        // A plain remove takes an empty folder and nothing more, so an entry that appeared after
        // the listing is not lost: the call fails instead.
        fs::remove(source);
        return true;
    });
}

}  // namespace Tarvik::FileTool
