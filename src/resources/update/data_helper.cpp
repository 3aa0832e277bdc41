#include "resources/update/data_helper.h"

#include <algorithm>

#include "engine/core/text.h"
#include "framework/prelude.h"

namespace Tarvik::DataHelper {

bool IsVersionHigh(std::string_view s1, std::string_view s2) {
    if (s2.empty()) return true;
    if (s1 == s2) return false;

    const auto first = split(s1, '.');
    const auto second = split(s2, '.');
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
        const auto a = parseNumber<std::int32_t>(first[i]);
        const auto b = parseNumber<std::int32_t>(second[i]);
        if (!a) return false;
        if (!b) return true;
        if (*a != *b) return *a > *b;
    }
    return first.size() >= second.size();
}

bool ConverVersionToInt(std::string_view text, std::int32_t& version) {
    constexpr std::size_t kParts = 4;
    version = 0;
    const auto parts = split(text, '.');
    if (parts.size() != kParts) return false;

    std::uint32_t sum = 0;  // unsigned, so that large parts wrap round
    for (const std::string_view part : parts) {
        const auto number = parseNumber<std::int32_t>(part);
        if (!number) return false;
        sum = sum * 10 + static_cast<std::uint32_t>(*number);
    }
    version = static_cast<std::int32_t>(sum);
    return true;
}

}  // namespace Tarvik::DataHelper
