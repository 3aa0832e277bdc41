/// The base of everything that can be destroyed while others still refer to it, and the reference that notices.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

namespace Engine {

class Object;

/// Tells whether an object still lives, without touching the object. Copying or dropping one costs nothing.
class Lifeline {
public:
    Lifeline() = default;
    bool holds() const { return cell_ && *cell_ == generation_; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Object;

    std::uint32_t* cell_ = nullptr;  // never freed; counts the objects that have used it
    std::uint32_t generation_ = 0;
};

/// Main thread only.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool isAlive() const { return lifeline_.holds(); }
    const Lifeline& lifeline() const { return lifeline_; }

    /// The name under which the object's class is registered, or else its C++ name.
    std::string typeName() const;

protected:
    /// From now on every reference to this object reads as null.
    void endLife();

private:
    Lifeline lifeline_;
};

[[noreturn]] void throwDeadReference(const std::type_info& pointerType, bool wasSet);

/// Reads as null once its target is destroyed, and throws when it is followed then. `T` may be incomplete wherever
/// the reference is only held, copied or followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::convertible_to<T*> Pointer>
        requires std::is_pointer_v<Pointer>
    Ref(Pointer target) : target_(target), lifeline_(target ? target->lifeline() : Lifeline()) {}

    template <class U>
        requires std::derived_from<U, Object> && std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return lifeline_.holds() ? target_ : nullptr; }
    explicit operator bool() const { return lifeline_.holds(); }

    T& operator*() const {
        if (!lifeline_.holds()) throwDeadReference(typeid(T*), target_ != nullptr);
        return *target_;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    T* target_ = nullptr;
    Lifeline lifeline_;
};

}  // namespace Engine
