/// The text of the stored preferences: an array of [key, value] pairs, one to a line.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine::PreferencesFile {

using Value = std::variant<std::string, std::int32_t>;
using Values = std::map<std::string, Value>;

struct Contents {
    Values values;
    /// Why each entry that was left out does not fit: a value of another kind, an integer beyond 32 bits, a byte
    /// beyond 255, a number beyond a double.
    std::vector<std::string> refused;
    /// Why the text cannot be read to its end, when it cannot: it is no JSON array, is cut short, holds a byte that
    /// is no JSON, or nests deeper than `kDeepestJsonNesting`. The values and refusals are those of the entries
    /// before the fault.
    std::optional<std::string> fault;
};

/// A text that is not valid UTF-8 is written as an array of its bytes.
std::string write(const Values& values);
/// An entry that does not fit is left out, and the rest are kept; so are the entries before a fault.
Contents read(std::string text);

}  // namespace Engine::PreferencesFile
