/// Runs a routine, and the routines that it yields, so that a failure is reported instead of ending it in silence.
#pragma once

#include <exception>
#include <functional>
#include <vector>

#include "engine/scene/routine.h"
#include "framework/prelude.h"

namespace Tarvik {

class CatchEnumerator {
public:
    using ExceptionCall = std::function<void(const std::exception&)>;

    /// `moveNextCall` runs after every step and after every routine that ends. Either callback may be empty.
    CatchEnumerator(Routine etor, std::function<void()> moveNextCall, ExceptionCall exceptionCall);

    /// `etor` under the wrapper, as a routine that a component can start or another routine can yield.
    static Routine run(Routine etor, ExceptionCall exceptionCall);

    /// Runs to the next wait. False once the outer routine has ended, or an exception has abandoned them all.
    bool MoveNext();
    /// What the last step waits for.
    Awaited& Current() { return current_; }
    /// Drops the nested routines; the outer one goes on from where it stands.
    void Reset();

private:
    bool advance();
    void dropNested();

    Routine etor_;
    std::function<void()> moveNextCall_;
    ExceptionCall exceptionCall_;
    Awaited current_;
    std::vector<Routine> nested_;  // the running one last
    bool ended_ = false;
};

}  // namespace Tarvik
