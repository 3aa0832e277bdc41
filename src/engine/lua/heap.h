/// The memory of one interpreter's scripts, bounded, so that a script that allocates without end fails as any script
/// error fails, naming its file and line, while the phone still has the memory to report it.
#pragma once

#include <lua.hpp>

#include <array>
#include <cstddef>
#include <utility>

namespace Engine {

/// A 32-bit phone gives a process little more than 2 GiB, which the engine's textures, bundles and threads share with
/// the scripts; a game's scripts hold tens of MiB. A script that holds half of what the phone can give has run away.
inline constexpr std::size_t kScriptMemoryBound = std::size_t{1} << 30;

/// Past the bound the allocator still gives, and has the running script raise the error at its next instruction, once a
/// full collection has shown that the scripts really hold that much. Only an allocation far past it, such as one call
/// that asks for a great deal at once, is refused on the spot, and only where Lua's error lands in a protected call
/// without passing the program's own code: anywhere else nothing would catch it.
class LuaHeap {
public:
    LuaHeap() { setBound(kScriptMemoryBound); }
    ~LuaHeap();
    LuaHeap(const LuaHeap&) = delete;
    LuaHeap& operator=(const LuaHeap&) = delete;

    /// Lua's allocation function, without its first argument.
    void* reallocate(void* block, std::size_t oldSize, std::size_t newSize) noexcept;

    /// The main thread of the interpreter that this heap serves, for the collector's settings; null once it closes.
    void serve(lua_State* state) { state_ = state; }
    void setBound(std::size_t bytes);
    const char* boundMessage() const { return message_.data(); }

    /// While one lives, an allocation past the refusal point may be refused (script code runs inside a protected call)
    /// or may not (the program's own code runs, whose locals Lua's error would jump over, or nothing would catch it).
    class Refusals {
    public:
        Refusals(LuaHeap& heap, bool allowed) : heap_(heap), before_(std::exchange(heap.refusing_, allowed)) {}
        ~Refusals() { heap_.refusing_ = before_; }
        Refusals(const Refusals&) = delete;
        Refusals& operator=(const Refusals&) = delete;

    private:
        LuaHeap& heap_;
        bool before_;
    };

    /// Asked by the hook before it raises `message` in `thread`: whether the scripts still hold nearly all of the bound
    /// once all their garbage is collected. If they do not, nothing is raised.
    bool confirmsOverrun(lua_State* thread, const char* message);

    /// Where a protected call has ended with an error: whether a script went past the bound in it, failed or was
    /// refused, and what it held is to be collected now.
    bool wantsCollection() const { return phase_ == Phase::Raised; }
    /// As above, at the end of the outermost call, when the frames of every script are gone too: what a script seemed
    /// to keep after a collection inside may be garbage by now.
    bool wantsLastCollection() const {
        return phase_ == Phase::Raised || (phase_ == Phase::Spent && !lastWordsGranted_);
    }
    void collected();
    /// Whether the scripts still held nearly all of the bound after that collection, and so keep it for good.
    bool keepsPastBound() const { return phase_ == Phase::Spent; }
    /// Lets scripts that keep more than the bound for good run what they must on the way out, such as their last words
    /// before the program ends. False when they had that already.
    bool grantLastWords();

    /// For a call that failed because an allocation was refused: "file:line: " of the script that asked for it, or "".
    const char* refusalPlace() const { return refusalPlace_.data(); }
    /// And why it was refused.
    const char* refusalReason() const { return refusedPastBound_ ? message_.data() : "not enough memory"; }

private:
    enum class Phase {
        Under,
        Owed,    // past the bound: the running script is hooked to raise the error
        Raised,  // the error, or a refusal, is on its way out of the script
        Spent,   // collected, and still holding nearly all of the bound: only a refusal is left
    };

    bool admits(std::size_t oldSize, std::size_t newSize) const;
    void grew();
    void shrank();
    void* refuse(bool pastBound) noexcept;
    void hurryCollector();
    void calmCollector();

    lua_State* state_ = nullptr;
    std::size_t used_ = 0;
    std::size_t bound_ = 0;
    std::size_t fullPoint_ = 0;  // held after a full collection, beyond which the scripts have no room left to work
    std::size_t refusalPoint_ = 0;
    Phase phase_ = Phase::Under;
    bool refusing_ = false;
    bool hurried_ = false;
    int calmStepMultiplier_ = 0;  // the collector's own, while it is hurried
    bool lastWordsGranted_ = false;
    // What the hook raises, after the place. It stays where it is, for the hook may still read it while the bound
    // changes.
    std::array<char, 96> message_{};

    std::array<char, 96> refusalPlace_{};
    bool refusedPastBound_ = false;
};

}  // namespace Engine
