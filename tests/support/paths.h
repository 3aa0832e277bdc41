/// Where the project's files and the built programs are.
#pragma once

#include <string>
#include <vector>

namespace Testing {

std::string sourcePath(const std::string& relative);
std::string buildPath(const std::string& relative);

/// The words that go before a built program to run it: none, unless it was built for another processor.
std::vector<std::string> emulatorCommand();

}  // namespace Testing
