/// Work that finishes in some later frame: a load, a request. A routine waits for it by yielding its shared pointer.
#pragma once

namespace Engine {

class Operation {
public:
    virtual ~Operation() = default;

    virtual bool isDone() const = 0;

    /// From 0 to 1.
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

}  // namespace Engine
