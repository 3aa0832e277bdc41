#include "services/platform/local_time.h"

#include <ctime>

#include "engine/core/error.h"
#include "framework/prelude.h"

namespace Tarvik {
namespace {

using namespace std::chrono;

constexpr std::int32_t kLastYear = 9999;
constexpr std::int32_t kTmBaseYear = 1900;

seconds timeOfDay(std::int32_t hour, std::int32_t minute, std::int32_t second = 0) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw Error("{}:{:02}:{:02} is no time of day", hour, minute, second);
    return hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace

LocalTime localNow() {
    const auto now = floor<milliseconds>(system_clock::now());
    const std::time_t utc = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&utc, &local);
    return LocalTime(now.time_since_epoch() + seconds(local.tm_gmtoff));
}

LocalTime localTime(std::int32_t y, std::int32_t m, std::int32_t d, std::int32_t hour, std::int32_t minute,
                    std::int32_t second) {
    const year_month_day date = year(y) / m / d;
    // The calendar's types wrap round, so they cannot judge a large number themselves.
    if (y < 1 || y > kLastYear || m < 1 || m > 12 || d < 1 || d > 31 || !date.ok())
        throw Error("{}-{:02}-{:02} is no date", y, m, d);
    return local_days(date) + timeOfDay(hour, minute, second);
}

std::string formatTime(LocalTime time, const char* pattern) {
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    const std::tm parts{.tm_sec = static_cast<int>(clock.seconds().count()),
                        .tm_min = static_cast<int>(clock.minutes().count()),
                        .tm_hour = static_cast<int>(clock.hours().count()),
                        .tm_mday = static_cast<int>(unsigned{date.day()}),
                        .tm_mon = static_cast<int>(unsigned{date.month()}) - 1,
                        .tm_year = int{date.year()} - kTmBaseYear};
    char text[64];
    return {text, std::strftime(text, sizeof text, pattern, &parts)};
}

LocalTime nextDaily(LocalTime now, std::int32_t hour, std::int32_t minute) {
    const LocalTime today = floor<days>(now) + timeOfDay(hour, minute);
    return today < now ? today + days(1) : today;
}

LocalTime nextWeekly(LocalTime now, std::int32_t week, std::int32_t hour, std::int32_t minute) {
    const LocalTime first = nextDaily(now, hour, minute);
    const weekday wanted = Sunday + days(week);
    return first + (wanted - weekday(floor<days>(first)));
}

}  // namespace Tarvik
