/*
 * Exposes the resource manager to Lua under the method names that scripts call. Arguments of type
 * OnAsset are made from a plain Lua function by the converter below, and the other methods are
 * bound directly or through small adapters.
 */
#include "resources/bundles/bindings.h"

#include "engine/lua/binder.h"
#include "resources/bundles/resource_manager.h"

template <class T>
struct Engine::LuaConvert<Tarvik::OnAsset<T>> : LuaConvert<LuaFunction> {
    // Only the script callback is set, so the answer goes to Lua alone. The rest of the conversion
    // is inherited from LuaFunction.
    static Tarvik::OnAsset<T> get(lua_State* state, int slot) { return LuaConvert<LuaFunction>::get(state, slot); }
};

namespace Tarvik {
namespace {

using Name = const std::string&;

// Lua tables count from one, so names go in after the last entry: a table of two entries gets the
// first name at index 3. The same table is returned, and its old entries stay.
LuaTable appendDependencies(const ResourceManager& self, Name abName, const LuaTable& list) {
    std::vector<std::string> names;
    for (Name name : self.GetAssetDependencies(abName, names)) list.set(list.length() + 1, name);
    return list;
}

}  // namespace

void bindResources(LuaState& lua) {
    // Names bound twice or more are overloads that differ in their arguments, and overloadOf picks
    // the C++ function meant.
    lua.bindClass<ResourceManager, Manager>("Tarvik.ResourceManager")
        .method("GetRealAssetPath", &ResourceManager::GetRealAssetPath)
        .method("GetScenesAbname", &ResourceManager::GetScenesAbname)
        .method("GetAssetDependencies", appendDependencies)
        .method("UnloadAssetBundle", &ResourceManager::UnloadAssetBundle)
        .method("UnloadAssetBundleForcely", &ResourceManager::UnloadAssetBundleForcely)
        .method("UnloadAllAssetBundles", &ResourceManager::UnloadAllAssetBundles)
        .method("LoadSprite", overloadOf<Name, Name, OnAsset<Sprite>>(&ResourceManager::LoadSprite))
        .method("LoadSprite", overloadOf<Name, OnAsset<Sprite>>(&ResourceManager::LoadSprite))
        .method("LoadSprite",
                [](ResourceManager& self, Name fullName, const LuaFunction& func,
                   std::function<void(const AssetRef<Sprite>&)> action) {
                    // The script passes func first, but action is the one that runs first when the
                    // sprite arrives. An empty action is left out by OnAsset, and then only func
                    // is called.
                    self.LoadSprite(fullName, OnAsset<Sprite>(std::move(action), func));
                })
        .method("LoadSpriteAsync", &ResourceManager::LoadSpriteAsync)
        .method("LoadAudioClip", &ResourceManager::LoadAudioClip)
        .method("LoadTextAssets", &ResourceManager::LoadTextAssets)
        .method("LoadVideoClip", &ResourceManager::LoadVideoClip)
        .method("LoadPrefab", &ResourceManager::LoadPrefab)
        .method("LoadPrefabAsync", &ResourceManager::LoadPrefabAsync)
        .method("LoadRuntimeAnimatorController", &ResourceManager::LoadRuntimeAnimatorController)
        .method("LoadShader", overloadOf<Name>(&ResourceManager::LoadShader))
        .method("LoadShader", overloadOf<Name, const LuaFunction&>(&ResourceManager::LoadShader))
        .method("LoadTexture2DAsync", &ResourceManager::LoadTexture2DAsync)
        .method("GetTextureFromSprite", &ResourceManager::GetTextureFromSprite)
        .method("LoadLevelSync", &ResourceManager::LoadLevelSync)
        .method("LoadLevelAdd", &ResourceManager::LoadLevelAdd)
        .method("URLDownloadSprite", &ResourceManager::URLDownloadSprite)
        .method("GetUrlJsonData", &ResourceManager::GetUrlJsonData);
}

}  // namespace Tarvik
