#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/lua/handles.h"
#include "engine/scene/asset.h"
#include "framework/prelude.h"

namespace Tarvik {

/// Whom a load answers: the program, a script, or both in that order.
struct AssetCallbacks {
    std::function<void(const AssetRef<Asset>&)> sharpFunc;
    LuaFunction luaFunc;
};

/// Made from a Lua function, or from anything that can be called with an `AssetRef<T>`, which may be null.
template <class T>
struct OnAsset : AssetCallbacks {
    OnAsset(std::nullptr_t = nullptr) {}
    OnAsset(LuaFunction func) : AssetCallbacks{nullptr, std::move(func)} {}

    template <std::invocable<const AssetRef<T>&> Action>
    OnAsset(Action action, LuaFunction func = nullptr) : AssetCallbacks{nullptr, std::move(func)} {
        if (std::function<void(const AssetRef<T>&)> typed = std::move(action))
            sharpFunc = [typed](const AssetRef<Asset>& asset) { typed(assetCast<T>(asset)); };
    }
};

}  // namespace Tarvik
