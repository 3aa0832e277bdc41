#include "framework/util/values.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "framework/prelude.h"

namespace Tarvik::Util {
namespace {

constexpr float kKilobyte = 1024.0f;
constexpr float kMegabyte = kKilobyte * kKilobyte;

template <class Integer>
Integer rounded(double number) {
    // The lowest value and its negation are powers of two, so both bounds are exact.
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
    const double whole = std::nearbyint(number);
    if (!(whole >= kLowest && whole < -kLowest))
        throw Error("{} does not fit into {} bits", number, sizeof(Integer) * 8);
    return static_cast<Integer>(whole);
}

template <class Number>
Number parsed(std::string_view text, std::string_view kind) {
    if (const auto number = parseNumber<Number>(text)) return *number;
    throw Error("\"{}\" is not {}", excerpt(text), kind);
}

/// Halves round up here, as people expect of a size.
std::string withTwoDecimals(float value) {
    return fmt::format("{:.2f}", std::round(value * 100.0) / 100.0);
}

}  // namespace

std::int64_t GetTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string ConverToSizeUnit(std::uint64_t size) {
    const auto bytes = static_cast<float>(size);
    if (bytes > kMegabyte) return withTwoDecimals(bytes / kMegabyte) + " MB";
    return withTwoDecimals(bytes / kKilobyte) + " KB";
}

std::int32_t Int(double number) {
    return rounded<std::int32_t>(number);
}
std::int32_t Int(std::string_view text) {
    return parsed<std::int32_t>(text, "a 32-bit integer");
}
std::int64_t Long(double number) {
    return rounded<std::int64_t>(number);
}
std::int64_t Long(std::string_view text) {
    return parsed<std::int64_t>(text, "a 64-bit integer");
}

float Float(double number) {
    return static_cast<float>(std::nearbyint(static_cast<float>(number) * 100.0) / 100.0);
}
float Float(std::string_view text) {
    return Float(parsed<float>(text, "a number"));
}

std::int32_t Random(std::int32_t min, std::int32_t max) {
    return Engine::Random::game().rangeInt(min, max);
}
float Random(float min, float max) {
    return Engine::Random::game().range(min, max);
}

std::string Uid(std::string_view uid) {
    return std::string(afterLast(uid, '_'));
}

void StringArrayTrim(const std::vector<std::string>& strArray, std::vector<std::string>& result) {
    std::unordered_set<std::string_view> seen;
    for (const std::string& text : strArray)
        if (seen.insert(text).second) result.push_back(text);
}

}  // namespace Tarvik::Util
