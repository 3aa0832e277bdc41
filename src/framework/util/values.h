#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Small helpers on numbers and texts.
namespace Tarvik::Util {

/// Milliseconds since 1970 (UTC).
int64_t GetTime();
/// "1.50 KB", or "3.00 MB" above one megabyte.
std::string ConverToSizeUnit(uint64_t size);

// Halves round to the even neighbour. A value that does not parse or does not fit throws.
int32_t Int(double number);
int32_t Int(std::string_view text);
int64_t Long(double number);
int64_t Long(std::string_view text);
/// Rounded to two decimal places.
float Float(double number);
float Float(std::string_view text);

/// From `min` up to, but not including, `max`.
int32_t Random(int32_t min, int32_t max);
/// From `min` to `max`, both included.
float Random(float min, float max);

/// What follows the last "_", or all of it.
std::string Uid(std::string_view uid);
/// Appends each distinct text of `strArray` to `result`, in order.
void StringArrayTrim(const std::vector<std::string>& strArray, std::vector<std::string>& result);

}  // namespace Tarvik::Util
