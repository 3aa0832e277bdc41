/// Content that is shared rather than placed in the world: textures, clips, templates, trees, parameter sets.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/scene/object.h"

namespace Engine {

/// An asset lives while an `AssetRef` holds it, unless it is unloaded first.
class Asset : public Object {
public:
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// Destroys the asset under its holders: their references read as null from now on.
    void unload() {
        if (!isAlive()) return;
        OnUnload();
        endLife();
    }

    /// The asset's fields have been read from a file. Throwing an `Error` rejects the file.
    virtual void OnLoaded() {}

protected:
    /// The place to give back what is large, since holders may keep the asset's own memory for long.
    virtual void OnUnload() {}

private:
    std::string name_;
};

/// A `Ref` that also keeps its asset loaded.
template <class T>
class AssetRef : public Ref<T> {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}

    template <std::convertible_to<T*> Pointer>
        requires std::is_pointer_v<Pointer>
    AssetRef(Pointer asset) : Ref<T>(asset), owner_(asset ? asset->shared_from_this() : nullptr) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    AssetRef(const AssetRef<U>& other) : AssetRef(other.get()) {}

private:
    std::shared_ptr<const Object> owner_;
};

template <class T, class... Args>
AssetRef<T> makeAsset(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...).get();
}

/// Null when the asset is of another type.
template <class T, class U>
AssetRef<T> assetCast(const AssetRef<U>& asset) {
    return dynamic_cast<T*>(asset.get());
}

}  // namespace Engine
