#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Tarvik {

/// In the order of the language table's columns.
enum class LanguageType : std::int32_t { CH = 1, TW, EN, JP, XM };

/// The numbered start-up texts in five languages.
class LanguageTable {
public:
    /// Adds the lines of a tab-separated file, whose first line is a header. An id seen before is replaced whole.
    void parse(std::string_view text);

    /// Empty for an unknown id.
    std::string find(std::int32_t id, LanguageType language) const;

private:
    static constexpr std::size_t kLanguageCount = 5;

    void parseLine(std::string_view line);

    std::unordered_map<std::int32_t, std::array<std::string, kLanguageCount>> texts_;
};

}  // namespace Tarvik
