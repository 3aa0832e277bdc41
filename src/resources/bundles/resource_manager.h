#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/raw_assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/type_info.h"
#include "framework/util/manager.h"
#include "resources/bundles/asset_callback.h"

namespace Engine {
class AnimatorController;
class Bundle;
class BundleManifest;
}  // namespace Engine

namespace Tarvik {

struct AssetBundleInfo {
    Ref<Bundle> m_AssetBundle;

    /// Raised by each request served, and by each dependent that finds the bundle already open. The dependent that
    /// has it opened does not count, and neither does a scene load.
    std::int32_t m_ReferencedCount = 0;
};

/// Opens the bundles of assets and scenes, from the data folder or else the package, and serves loads from them.
///
/// A load answers in a later frame, at most once: with null when the bundle lacks the asset, and not at all when the
/// bundle cannot be opened. A short bundle name that the manifest lacks is an error to the caller.
class ResourceManager final : public Manager {
public:
    using OnTextures = std::function<void(const std::vector<AssetRef<Texture>>&)>;

    void LaunchInitialize() override {}
    void OnDestroy() override { Clear(); }

    /// Clears the manager and reads the manifest. Without a readable one it ends all the same, knowing no bundle.
    Routine Initialize();

    /// Closes every bundle, leaving the assets taken from them alive, and drops the waiting requests.
    void Clear();

    // Names

    std::optional<std::string> GetRealAssetPath(std::string_view abName) const;
    std::string GetScenesAbname(const std::string& sceneName) const;

    /// Appends the dependencies of a full name, depth first and with repeats.
    std::vector<std::string>& GetAssetDependencies(const std::string& abName,
                                                   std::vector<std::string>& dependenceList) const;

    /// The short names of the script bundles, which the Lua manager opens for itself.
    std::vector<std::string> m_LuaBundleNames;

    // Unloading. A bundle for which requests are waiting is left alone.

    void UnloadAssetBundle(const std::string& abName, bool unloadAllResource);
    void UnloadAssetBundleForcely(const std::string& abName, bool unloadAllResource);
    void UnloadAllAssetBundles(bool unloadAllResource);
    /// A counted unload of one bundle, by its full name, without its dependencies.
    void UnloadAssetBundleInternal(const std::string& abName, bool unloadAllResource);

    /// Null unless the bundle and all its direct dependencies are open.
    std::shared_ptr<AssetBundleInfo> GetLoadedAssetBundle(const std::string& abName) const;

    // Assets. Those that take a `path` are the ones that debug mode leaves unanswered.

    template <class T>
    void LoadAsset(const std::string& abName, const std::string& assetName, OnAsset<T> func) {
        LoadAsset(abName, {std::move(func), &Types::of<T>(), assetName});
    }
    template <class T>
    void LoadAssetFile(const std::string& abName, OnAsset<T> action) {
        LoadAsset<T>(abName, abName, std::move(action));
    }

    void LoadSprite(const std::string& abName, const std::string& assetName, OnAsset<Sprite> func);
    /// `fullName` is "bundle/asset.extension"; any other form is ignored.
    void LoadSprite(const std::string& fullName, OnAsset<Sprite> func);
    void LoadSpriteAsync(const std::string& assetName, const std::string& path, OnAsset<Sprite> func);
    void LoadAudioClip(const std::string& assetName, const std::string& path, OnAsset<AudioClip> func);
    void LoadTextAssets(const std::string& assetName, const std::string& path, OnAsset<TextAsset> func);
    void LoadVideoClip(const std::string& assetName, const std::string& path, OnAsset<VideoClip> func);
    void LoadPrefab(const std::string& abName, const std::string& assetName, OnAsset<ObjectTemplate> func);
    void LoadPrefabAsync(const std::string& assetName, const std::string& path, OnAsset<ObjectTemplate> func);
    /// `assetName` is "bundle/asset", with or without an extension.
    void LoadRuntimeAnimatorController(const std::string& assetName, const std::string& path,
                                       OnAsset<AnimatorController> func);
    void LoadShader(const std::string& shaderName, const LuaFunction& func);
    AssetRef<Shader> LoadShader(const std::string& shaderName) const;

    /// Sprites named as for `LoadSprite`, as textures in the order they arrive; missing ones are left out.
    void LoadTexture2DAsync(const std::vector<std::string>& assetNames, const std::string& path, OnTextures func);
    AssetRef<Texture> GetTextureFromSprite(const Sprite& sprite) const;

    // Scenes. Whatever their names say, both take frames and both replace the active scene.

    Routine LoadLevelSync(std::string sceneName);
    void LoadLevelAdd(const std::string& sceneName, const LuaVariant& luaObj, const LuaFunction& func);

    // The web. A failure is silent.

    void URLDownloadSprite(const std::string& url, const LuaFunction& luafun);
    void GetUrlJsonData(const std::string& url, const std::string& JsonName, const LuaFunction& luaFunction);

    /// The most bundle files that are being opened at one time.
    std::int32_t m_FrameMaxLoadAssetNum = 10;
    std::int32_t openingCount() const { return static_cast<std::int32_t>(m_LoadingAssetBundles.size()); }

private:
    struct LoadAssetRequest : AssetCallbacks {
        const TypeInfo* assetType;
        std::string assetName;
    };

    enum class Counting : std::uint8_t { Counted, Forced };

    void readManifest(const BundleManifest& manifest);
    std::string requireRealAssetPath(const std::string& abName) const;
    const std::vector<std::string>& dependenciesOf(const std::string& abName) const;

    Routine OnLoadAssetBundle(std::string abName);
    Routine openDependencies(std::vector<std::string> dependencies);
    void startOpeningDependency(const std::string& abName);
    Routine openFile(std::string abName);

    void unload(const std::string& abName, bool unloadAllResource, Counting counting,
                std::vector<std::string> dependents);
    void close(const std::string& abName, bool unloadAllResource);

    void LoadAsset(const std::string& abName, LoadAssetRequest request);
    Routine OnLoadAsset(std::string abName);
    Routine OnLoadLevel(std::string sceneName, std::function<void(bool)> fun);

    std::map<std::string, std::string> m_AllManifestDict;  // full names by short name
    std::map<std::string, std::vector<std::string>> m_Dependencies;
    std::map<std::string, std::shared_ptr<AssetBundleInfo>> m_LoadedAssetBundles;

    /// An empty list marks a bundle that is being opened for a dependent.
    std::map<std::string, std::vector<LoadAssetRequest>> m_LoadRequests;
    std::set<std::string> m_ErrorAssetBundles;
    std::set<std::string> m_LoadingAssetBundles;
};

}  // namespace Tarvik
