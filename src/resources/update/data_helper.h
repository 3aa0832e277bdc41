/// Version texts: numbers separated by points.
#pragma once

#include <cstdint>
#include <string_view>

namespace Tarvik::DataHelper {

/// Whether `s1` stands above `s2`, number by number. Anything stands above the empty text, a number above a part that
/// is none, and of two different texts with the same numbers the first does unless it is the shorter.
bool IsVersionHigh(std::string_view s1, std::string_view s2);

/// a.b.c.d as a * 1000 + b * 100 + c * 10 + d; false, and 0, for any other text.
bool ConverVersionToInt(std::string_view text, std::int32_t& version);

}  // namespace Tarvik::DataHelper
