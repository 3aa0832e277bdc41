/*
 * Drives an outer routine and the routines it yields as a stack, so that the caller of `MoveNext`
 * sees only waits that are not routines themselves. A standard exception from a step abandons the
 * whole stack and goes to `exceptionCall_`. `run` packs this into a routine that yields each wait
 * onward.
 */
#include "framework/util/catch_enumerator.h"

#include <utility>

#include "engine/core/scope_exit.h"

namespace Tarvik {

CatchEnumerator::CatchEnumerator(Routine etor, std::function<void()> moveNextCall, ExceptionCall exceptionCall)
    : etor_(std::move(etor)), moveNextCall_(std::move(moveNextCall)), exceptionCall_(std::move(exceptionCall)) {}

Routine CatchEnumerator::run(Routine etor, ExceptionCall exceptionCall) {
    CatchEnumerator wrapper(std::move(etor), nullptr, exceptionCall);
    // Innermost first, also when this routine is destroyed in the middle of a wait; a vector's own
    // destructor promises no such order.
    const ScopeExit innermostFirst([&wrapper] { wrapper.dropNested(); });
    try {
        while (wrapper.MoveNext()) co_yield std::move(wrapper.Current());
    } catch (const std::exception& error) {
        // A condition that is waited for runs in the engine, so what it throws arrives here.
        if (wrapper.ended_ || !exceptionCall) throw;
        // Not reached for what the handler itself threw inside `MoveNext`: `ended_` is set by
        // then, so the handler is not called twice.
        exceptionCall(error);
    }
}

bool CatchEnumerator::MoveNext() {
    try {
        return advance();
    } catch (const std::exception& error) {
        ended_ = true;
        dropNested();
        if (exceptionCall_) exceptionCall_(error);
        return false;
    }
}

bool CatchEnumerator::advance() {
    while (!ended_) {
        Routine& top = nested_.empty() ? etor_ : nested_.back();
        const bool stepped = top.advance();
        if (stepped)
            current_ = top.takeAwaited();
        else if (nested_.empty())
            ended_ = true;
        else
            nested_.pop_back();

        if (moveNextCall_) moveNextCall_();
        // An ended routine leaves nothing to wait for, so the one below it goes on within the same
        // call.
        if (!stepped) continue;

        auto* inner = std::get_if<Routine>(&current_);
        if (!inner) return true;
        nested_.push_back(std::move(*inner));
    }
    current_ = NextFrame{};
    return false;
}

void CatchEnumerator::Reset() {
    dropNested();
    ended_ = false;
}

void CatchEnumerator::dropNested() {
    while (!nested_.empty()) nested_.pop_back();
}

}  // namespace Tarvik
