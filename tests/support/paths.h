/// Where the project's files and the built programs are.
#pragma once

#include <string>

namespace Testing {

std::string sourcePath(const std::string& relative);
std::string buildPath(const std::string& relative);

}  // namespace Testing
