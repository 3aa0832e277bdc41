#include "engine/lua/heap.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/lua/interrupt.h"

namespace Engine {
namespace {

/// Past the bound a script still runs to its next instruction, which may be the end of one long call, and raising the
/// error takes memory too. Beyond a quarter of the bound more, an allocation is refused.
constexpr std::size_t kRefusalMarginParts = 4;

constexpr std::size_t kMebibyte = std::size_t{1} << 20;
constexpr std::size_t kGibibyte = std::size_t{1} << 30;

std::string describeSize(std::size_t bytes) {
    if (bytes % kGibibyte == 0) return fmt::format("{} GiB", bytes / kGibibyte);
    if (bytes % kMebibyte == 0) return fmt::format("{} MiB", bytes / kMebibyte);
    return fmt::format("{} bytes", bytes);
}

}  // namespace

void* LuaHeap::reallocate(void* block, std::size_t oldSize, std::size_t newSize) noexcept {
    if (newSize == 0) {
        std::free(block);
        used_ -= oldSize;
        if (used_ <= bound_) phase_ = Phase::Under;
        return nullptr;
    }
    if (!admits(oldSize, newSize)) return refuse(true);

    void* resized = std::realloc(block, newSize);
    if (!resized) {
        // Lua counts on a block never failing to shrink; the larger one serves.
        if (newSize > oldSize) return refuse(false);
        resized = block;
    }
    used_ = used_ - oldSize + newSize;
    if (newSize > oldSize)
        grew();
    else if (used_ <= bound_)
        phase_ = Phase::Under;
    return resized;
}

LuaHeap::~LuaHeap() {
    withdrawInterruption(message_.data());
}

void LuaHeap::setBound(std::size_t bytes) {
    bound_ = bytes;
    refusalPoint_ = bytes + std::min(bytes / kRefusalMarginParts, SIZE_MAX - bytes);
    phase_ = Phase::Under;
    *fmt::format_to_n(message_.data(), message_.size() - 1, "not enough memory: scripts may hold at most {}",
                      describeSize(bytes))
         .out = '\0';
}

void LuaHeap::collected() {
    // A refusal may have come before the hook's error, which has nobody left to fall on.
    withdrawInterruption(message_.data());
    phase_ = used_ > bound_ ? Phase::Spent : Phase::Under;
}

bool LuaHeap::admits(std::size_t oldSize, std::size_t newSize) const {
    // In this order nothing wraps around, on 32 bits neither.
    return newSize <= oldSize || (used_ <= refusalPoint_ && newSize - oldSize <= refusalPoint_ - used_);
}

void LuaHeap::grew() {
    if (used_ <= bound_) return;
    switch (phase_) {
        case Phase::Under:
            if (interruptRunningScripts(message_.data())) phase_ = Phase::Owed;
            break;
        case Phase::Owed:
            // Once the hook has taken the message, the error is being raised, which allocates as well. Until then the
            // hook goes on every thread that has started to run since, such as the next script after a visit from C++
            // that went past the bound.
            if (isInterruptionPending(message_.data()))
                interruptRunningScripts(message_.data());
            else
                phase_ = Phase::Raised;
            break;
        case Phase::Raised:
        case Phase::Spent: break;
    }
}

void* LuaHeap::refuse(bool pastBound) noexcept {
    describeRunningPlace(refusalPlace_);
    refusedPastBound_ = pastBound;
    // The refusal is the error, and a script that catches it is not to meet another at its next instruction.
    withdrawInterruption(message_.data());
    phase_ = Phase::Raised;
    return nullptr;
}

}  // namespace Engine
