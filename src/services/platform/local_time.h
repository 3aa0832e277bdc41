/// Dates and times as the player's own clock shows them.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Tarvik {

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

LocalTime localNow();

/// Throws for a date or a time of day that does not exist.
LocalTime localTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
                    std::int32_t second = 0);

/// By a pattern of `strftime`.
std::string formatTime(LocalTime time, const char* pattern);

// The first such moment that is not before `now`; `week` is 0 for Sunday. Both throw for an impossible time of day.
LocalTime nextDaily(LocalTime now, std::int32_t hour, std::int32_t minute);
LocalTime nextWeekly(LocalTime now, std::int32_t week, std::int32_t hour, std::int32_t minute);

}  // namespace Tarvik
