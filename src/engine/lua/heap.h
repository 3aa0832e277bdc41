/// The memory of one interpreter's scripts, bounded, so that a script that allocates without end fails as any script
/// error fails, naming its file and line, while the phone still has the memory to report it.
#pragma once

#include <array>
#include <cstddef>

namespace Engine {

/// A 32-bit phone gives a process little more than 2 GiB, which the engine's textures, bundles and threads share with
/// the scripts; a game's scripts hold tens of MiB. A script that holds half of what the phone can give has run away.
inline constexpr std::size_t kScriptMemoryBound = std::size_t{1} << 30;

/// Past the bound the allocator still gives, and has the running script raise the error at its next instruction.
/// Only an allocation far past it, such as one call that asks for a great deal at once, is refused on the spot.
class LuaHeap {
public:
    LuaHeap() { setBound(kScriptMemoryBound); }
    ~LuaHeap();
    LuaHeap(const LuaHeap&) = delete;
    LuaHeap& operator=(const LuaHeap&) = delete;

    /// Lua's allocation function, without its first argument.
    void* reallocate(void* block, std::size_t oldSize, std::size_t newSize) noexcept;

    void setBound(std::size_t bytes);

    /// At the end of the outermost call into the interpreter: whether a script went past the bound in it, failed or
    /// was refused, and what it held is to be collected now.
    bool wantsCollection() const { return phase_ == Phase::Raised; }
    void collected();

    /// For a call that failed because an allocation was refused: "file:line: " of the script that asked for it, or "".
    const char* refusalPlace() const { return refusalPlace_.data(); }
    /// And why it was refused.
    const char* refusalReason() const { return refusedPastBound_ ? message_.data() : "not enough memory"; }

private:
    enum class Phase {
        Under,
        Owed,    // past the bound: the running script is hooked to raise the error
        Raised,  // the error, or a refusal, is on its way out of the script
        Spent,   // collected, and still past the bound: only a refusal is left
    };

    bool admits(std::size_t oldSize, std::size_t newSize) const;
    void grew();
    void* refuse(bool pastBound) noexcept;

    std::size_t used_ = 0;
    std::size_t bound_ = 0;
    std::size_t refusalPoint_ = 0;
    Phase phase_ = Phase::Under;
    // What the hook raises, after the place. It stays where it is, for the hook may still read it while the bound
    // changes.
    std::array<char, 96> message_{};

    std::array<char, 96> refusalPlace_{};
    bool refusedPastBound_ = false;
};

}  // namespace Engine
