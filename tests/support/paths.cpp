/*
 * Builds paths on folders that macros fix at compile time, so they do not depend on the working
 * directory.
 */
#include "support/paths.h"

namespace Testing {

std::string sourcePath(const std::string& relative) {
    return SOURCE_FOLDER "/" + relative;
}
std::string buildPath(const std::string& relative) {
    return BUILD_FOLDER "/" + relative;
}

std::vector<std::string> emulatorCommand() {
    // The macro may expand to nothing, which gives an empty list.
    return {EMULATOR};
}

}  // namespace Testing
