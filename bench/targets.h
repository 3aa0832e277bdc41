/// Speed and memory targets. Each group of measurements runs in a process of its own and reports rows of one table:
///
///     void measureMenu() { Bench::atMost("menu draw / frame", secondsPerCall(draw) / kFrame, 1.0 / 3.0); }
///     BENCH_GROUP(menu, measureMenu);
///
/// `pemarin-bench NAME` runs one group. A group starts like a test: types registered, fast, headless, empty folders.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Bench {

void atMost(std::string_view what, double measured, double target);
void atLeast(std::string_view what, double measured, double target);

/// Wall-clock seconds for one call: the best of several batches that Google Benchmark sizes.
double secondsPerCall(const std::function<void()>& work);

/// Wall-clock seconds of one single call.
double secondsOf(const std::function<void()>& work);

/// How often `work` calls operator new on this thread.
std::int64_t allocationsOf(const std::function<void()>& work);

bool addGroup(std::string_view name, void (*measure)());

}  // namespace Bench

#define BENCH_GROUP(name, measure) [[maybe_unused]] static const bool name##Added = Bench::addGroup(#name, measure)
