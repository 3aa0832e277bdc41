/*
 * Makes a uniquely named folder below the system's temporary folder on construction, and deletes
 * it with its contents on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/error.h"
#include "engine/core/files.h"

namespace Testing {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "pemarin-XXXXXX") {
    if (!mkdtemp(path_.data())) throw Engine::Error("cannot create {}", path_);
}

TempFolder::~TempFolder() {
    // Takes a failed removal in place of an exception, which must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(std::string_view relative, std::string_view bytes) const {
    std::string file = *this / relative;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    Engine::Files::write(file, bytes);
    return file;
}

}  // namespace Testing
