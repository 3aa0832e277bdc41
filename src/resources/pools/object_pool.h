#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "framework/prelude.h"

namespace Tarvik {

inline constexpr char kAlreadyReleasedMessage[] =
    "Internal error. Trying to destroy object that is already released to pool.";

/// A stack of idle plain objects, kept for reuse.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    /// Either action may be empty. With `create`, an empty pool makes a new element, for which no action runs.
    ObjectPool(Action actionOnGet, Action actionOnRelease, bool create = false)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)), isCreate(create) {}

    std::shared_ptr<T> Get() {
        if (m_Stack.empty()) {
            if (!isCreate) throw Error("the object pool is empty");
            return CreateObj();
        }
        std::shared_ptr<T> element = std::move(m_Stack.back());
        m_Stack.pop_back();
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    /// The element that was released last is not taken a second time.
    void Release(std::shared_ptr<T> element) {
        if (!element) throw Error("nothing was given to release to the object pool");
        if (!m_Stack.empty() && m_Stack.back() == element) return Log::error(kAlreadyReleasedMessage);
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        m_Stack.push_back(std::move(element));
    }

    /// Null for a type that cannot be made without arguments.
    static std::shared_ptr<T> CreateObj() {
        if constexpr (std::is_default_constructible_v<T>) return std::make_shared<T>();
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<T>> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    bool isCreate;
};

}  // namespace Tarvik
