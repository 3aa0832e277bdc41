#include "engine/lua/heap.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/lua/interrupt.h"

namespace Engine {
namespace {

/// Past the bound a script still runs to its next instruction, which may be the end of one long call, and raising the
/// error takes memory too. Beyond a quarter of the bound more, an allocation is refused.
constexpr std::size_t kRefusalMarginParts = 4;
/// Scripts whose garbage comes to less than a sixteenth of the bound when they reach it would have the collector run
/// over the whole heap for every little they allocate: they have run out as well.
constexpr std::size_t kWorkingRoomParts = 16;
/// Scripts that keep more than the bound for good end the program, and their last words, such as a game's `OnDestroy`,
/// take a little more: a sixteenth of the bound.
constexpr std::size_t kLastWordsParts = 16;
/// Lua's collector with this step multiplier finishes its cycle in one step.
constexpr int kWholeCycleSteps = 0;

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
        shrank();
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
    else
        shrank();
    return resized;
}

LuaHeap::~LuaHeap() {
    withdrawInterruption(message_.data());
}

void LuaHeap::setBound(std::size_t bytes) {
    bound_ = bytes;
    fullPoint_ = bytes - bytes / kWorkingRoomParts;
    refusalPoint_ = bytes + std::min(bytes / kRefusalMarginParts, SIZE_MAX - bytes);
    lastWordsGranted_ = false;
    phase_ = Phase::Under;
    *fmt::format_to_n(message_.data(), message_.size() - 1, "not enough memory: scripts may hold at most {}",
                      describeSize(bytes))
         .out = '\0';
}

bool LuaHeap::confirmsOverrun(lua_State* thread, const char* message) {
    if (message != message_.data()) return true;
    calmCollector();
    {
        // A finaliser's allocation refused in the middle of a collection would leave the collector half-way.
        const Refusals none(*this, false);
        lua_gc(thread, LUA_GCCOLLECT, 0);
    }
    if (used_ <= fullPoint_) {
        phase_ = Phase::Under;
        return false;
    }
    phase_ = Phase::Raised;
    return true;
}

void LuaHeap::collected() {
    calmCollector();
    // A refusal may have come before the hook's error, which has nobody left to fall on.
    withdrawInterruption(message_.data());
    phase_ = used_ > fullPoint_ ? Phase::Spent : Phase::Under;
}

bool LuaHeap::grantLastWords() {
    if (std::exchange(lastWordsGranted_, true)) return false;
    refusalPoint_ += std::min(bound_ / kLastWordsParts, SIZE_MAX - refusalPoint_);
    return true;
}

bool LuaHeap::admits(std::size_t oldSize, std::size_t newSize) const {
    // In this order nothing wraps around, on 32 bits neither.
    return newSize <= oldSize || !refusing_ || (used_ <= refusalPoint_ && newSize - oldSize <= refusalPoint_ - used_);
}

void LuaHeap::grew() {
    if (used_ <= bound_) return;
    switch (phase_) {
        case Phase::Under:
            // A long call, such as a `table.concat`, reaches no instruction for the hook, while the garbage of its own
            // growing makes up most of what it has taken; the collector's next step clears that.
            if (isRunningCFunction()) hurryCollector();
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

void LuaHeap::shrank() {
    if (used_ > bound_) return;
    phase_ = Phase::Under;
    // Back under the bound without a script that the hook could stop, as after a visit from C++.
    calmCollector();
}

void* LuaHeap::refuse(bool pastBound) noexcept {
    describeRunningPlace(refusalPlace_);
    refusedPastBound_ = pastBound;
    // The refusal is the error, and a script that catches it is not to meet another at its next instruction.
    withdrawInterruption(message_.data());
    phase_ = Phase::Raised;
    return nullptr;
}

void LuaHeap::hurryCollector() {
    // Only the setting changes here, which is safe inside an allocation; Lua collects where it is ready to.
    if (!state_ || hurried_) return;
    hurried_ = true;
    calmStepMultiplier_ = lua_gc(state_, LUA_GCSETSTEPMUL, kWholeCycleSteps);
}

void LuaHeap::calmCollector() {
    if (!std::exchange(hurried_, false) || !state_) return;
    lua_gc(state_, LUA_GCSETSTEPMUL, calmStepMultiplier_);
}

}  // namespace Engine
