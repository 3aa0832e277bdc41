/// The text of the stored preferences: an array of [key, value] pairs, one to a line.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Engine::PreferencesFile {

using Value = std::variant<std::string, std::int32_t>;
using Values = std::map<std::string, Value>;

/// A text that is not valid UTF-8 is written as an array of its bytes.
std::string write(const Values& values);
/// Throws an `Error` that says what is wrong: a value of another kind, an integer beyond 32 bits, a byte beyond 255.
Values read(const std::string& text);

}  // namespace Engine::PreferencesFile
