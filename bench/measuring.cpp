/*
 * Supplies the figures for the rows: seconds per call, seconds of one call, and allocations.
 * secondsPerCall lets Google Benchmark repeat the work and takes the least time from a reporter
 * that prints nothing. Replacing the global operator new feeds a counter per thread, which
 * allocationsOf reads before and after the work.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <new>

#include <benchmark/benchmark.h>

#include "targets.h"

namespace {

thread_local std::int64_t allocations = 0;

/// The least time of all repetitions: what the machine does besides can only add to one.
struct BestTime final : benchmark::BenchmarkReporter {
    // False would make the library skip the benchmarks.
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        // Repetitions also yield aggregates such as the mean, which are passed over. The time is a
        // total: 0.05 s over 1000 iterations counts as 50 microseconds.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                seconds = std::min(seconds, run.real_accumulated_time / static_cast<double>(run.iterations));
    }

    double seconds = std::numeric_limits<double>::infinity();
};

}  // namespace

// A sanitizer brings allocation functions of its own.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // malloc may answer null for 0 bytes, which would be mistaken for a lack of memory.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace Bench {

double secondsPerCall(const std::function<void()>& work) {
    constexpr double kBatchSeconds = 0.05;
    constexpr int kBatches = 7;
    const auto batch = [&work](benchmark::State& state) {
        while (state.KeepRunning()) work();
    };
    benchmark::RegisterBenchmark("work", batch)->MinTime(kBatchSeconds)->Repetitions(kBatches)->UseRealTime();

    BestTime best;
    benchmark::RunSpecifiedBenchmarks(&best, ".");
    // The registered batch refers to the caller's work, so it must not be left for the next call
    // to run again.
    benchmark::ClearRegisteredBenchmarks();
    return best.seconds;
}

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::int64_t allocationsOf(const std::function<void()>& work) {
    const std::int64_t before = allocations;
    work();
    return allocations - before;
}

}  // namespace Bench
