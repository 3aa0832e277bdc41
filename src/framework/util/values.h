/// Small helpers on numbers and texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvik::Util {

/// Milliseconds since 1970 (UTC).
std::int64_t GetTime();
/// "1.50 KB", or "3.00 MB" above one megabyte.
std::string ConverToSizeUnit(std::uint64_t size);

// Halves round to the even neighbour. A value that does not parse or does not fit throws.
std::int32_t Int(double number);
std::int32_t Int(std::string_view text);
std::int64_t Long(double number);
std::int64_t Long(std::string_view text);
/// Rounded to two decimal places.
float Float(double number);
float Float(std::string_view text);

/// From `min` up to, but not including, `max`.
std::int32_t Random(std::int32_t min, std::int32_t max);
/// From `min` to `max`, both included.
float Random(float min, float max);

/// As preferences and logs spell it.
inline std::string boolText(bool value) {
    return value ? "True" : "False";
}

/// What follows the last "_", or all of it.
std::string Uid(std::string_view uid);
/// Appends each distinct text of `strArray` to `result`, in order.
void StringArrayTrim(const std::vector<std::string>& strArray, std::vector<std::string>& result);

}  // namespace Tarvik::Util
