/*
 * Queues requests for assets under the full name of their bundle and answers them from a routine
 * once that bundle is open. The first request for a bundle starts the routine, and later ones join
 * its list until the routine takes the list away. The typed loaders work out a bundle name and an
 * asset name, then feed that queue. In debug mode those that take a path only write to the log, so
 * their callbacks are dropped.
 */
#include <cstddef>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/assets/bundle.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "framework/config/app_const.h"
#include "resources/bundles/resource_manager.h"

namespace Tarvik {
namespace {

struct AssetAddress {
    std::string bundle;
    std::string asset;
};

// Cuts the second part at its first dot: "ui/icon.png" gives bundle "ui" and asset "icon". A name
// without a slash, or with no dot in its second part, has no address, so "ui/sub/icon.png" is
// refused because "sub" has no dot.
std::optional<AssetAddress> spriteAddress(std::string_view fullName) {
    const auto parts = split(fullName, '/');
    if (parts.size() < 2 || !containsText(parts[1], ".")) return std::nullopt;
    return AssetAddress{std::string(parts[0]), std::string(parts[1].substr(0, parts[1].find('.')))};
}

std::optional<AssetAddress> controllerAddress(std::string_view fullName) {
    const auto parts = split(fullName, '/');
    if (parts.size() < 2) return std::nullopt;
    // Without a dot, find returns npos and substr keeps the whole part, so "hero/run" and
    // "hero/run.controller" both give "run". A part that begins with a dot is kept whole, since
    // cutting it there would leave an empty name.
    const std::string_view asset = parts[1].starts_with('.') ? parts[1] : parts[1].substr(0, parts[1].find('.'));
    return AssetAddress{std::string(parts[0]), std::string(asset)};
}

/// Debug mode uses no bundles, and nothing else can read an asset; the caller gets no answer.
void LoadPrefabLocal(const std::string& resPath) {
    Log::info("DebugMode does not load " + resPath);
}

}  // namespace

// The name is resolved first, so an unknown short name throws before anything is queued.
void ResourceManager::LoadAsset(const std::string& abName, LoadAssetRequest request) {
    const std::string name = requireRealAssetPath(abName);
    auto& waiting = m_LoadRequests[name];
    waiting.push_back(std::move(request));
    // A size of one means that no routine is serving this list yet. That also holds when the list
    // was there but empty, as the mark of a bundle being opened for a dependent. A second request
    // makes the size two and only waits.
    if (waiting.size() == 1) startRoutine(OnLoadAsset(name));
}

// The name is taken by value because the routine goes on running after its caller has returned.
Routine ResourceManager::OnLoadAsset(std::string abName) {
    if (!GetLoadedAssetBundle(abName)) co_yield OnLoadAssetBundle(abName);

    const auto info = GetLoadedAssetBundle(abName);
    // Taking the whole list out ends the queue for this bundle: a request made from now on, even
    // by a callback below, starts a list and a routine of its own. It also lifts the block on
    // unloading. If the bundle or one of its direct dependencies did not open, the list is dropped
    // here and its callbacks get no answer.
    auto requests = m_LoadRequests.extract(abName);
    if (!info || !requests) {
        Log::error((info ? "OnLoadAsset m_LoadRequests--->>>" : "OnLoadAsset--->>>") + abName);
        co_return;
    }

    for (LoadAssetRequest& request : requests.mapped()) {
        AssetRef<Asset> asset;
        if (info->m_AssetBundle) {  // an earlier callback may have unloaded it
            const auto loading = info->m_AssetBundle->loadAsync(request.assetName, *request.assetType);
            co_yield loading;
            asset = loading->asset();
        }
        // The callback is moved out before the call, so whatever it captured is released as soon
        // as it returns and not when the whole list is done. Initialize watches for that release.
        if (request.sharpFunc) std::exchange(request.sharpFunc, nullptr)(asset);
        if (request.luaFunc) std::exchange(request.luaFunc, nullptr).call(asset);
        // Counted after the callbacks, so an unload made inside one sees the count without this
        // request.
        ++info->m_ReferencedCount;
    }
}

void ResourceManager::LoadSprite(const std::string& abName, const std::string& assetName, OnAsset<Sprite> func) {
    // The asset type of the request is deduced from func, here Sprite.
    LoadAsset(abName, assetName, std::move(func));
}

void ResourceManager::LoadSprite(const std::string& fullName, OnAsset<Sprite> func) {
    if (const auto address = spriteAddress(fullName)) LoadAsset(address->bundle, address->asset, std::move(func));
}

void ResourceManager::LoadSpriteAsync(const std::string& assetName, const std::string& path, OnAsset<Sprite> func) {
    if (isBlank(assetName)) return Log::error("LoadSpriteAsync assetName 为空: " + path);
    // Outside debug mode, path appears in no lookup; it serves only the messages.
    if (!AppConst::DebugMode) return LoadSprite(assetName, std::move(func));
    if (!spriteAddress(assetName)) return Log::error("Sprite 加载错误： " + assetName);
    LoadPrefabLocal(path + assetName);
}

void ResourceManager::LoadAudioClip(const std::string& assetName, const std::string& path, OnAsset<AudioClip> func) {
    if (AppConst::DebugMode) return LoadPrefabLocal(path + assetName + ".ogg");
    // One name serves as both bundle and asset: "hit" asks for the asset "hit" in the bundle
    // "hit".
    LoadAssetFile(assetName, std::move(func));
}

void ResourceManager::LoadTextAssets(const std::string& assetName, const std::string& path, OnAsset<TextAsset> func) {
    if (AppConst::DebugMode) return LoadPrefabLocal(path + assetName + ".txt");
    LoadAssetFile(assetName, std::move(func));
}

void ResourceManager::LoadVideoClip(const std::string& assetName, const std::string& path, OnAsset<VideoClip> func) {
    if (AppConst::DebugMode) return LoadPrefabLocal(path + assetName);
    LoadAssetFile(assetName, std::move(func));
}

void ResourceManager::LoadPrefab(const std::string& abName, const std::string& assetName,
                                 OnAsset<ObjectTemplate> func) {
    LoadAsset(abName, assetName, std::move(func));
}

void ResourceManager::LoadPrefabAsync(const std::string& assetName, const std::string& path,
                                      OnAsset<ObjectTemplate> func) {
    if (AppConst::DebugMode) return LoadPrefabLocal(path + assetName + ".prefab");
    LoadPrefab(assetName, assetName, std::move(func));
}

void ResourceManager::LoadRuntimeAnimatorController(const std::string& assetName, const std::string& path,
                                                    OnAsset<AnimatorController> func) {
    if (AppConst::DebugMode) return LoadPrefabLocal(path + assetName + ".controller");
    if (const auto address = controllerAddress(assetName)) LoadAsset(address->bundle, address->asset, std::move(func));
}

void ResourceManager::LoadShader(const std::string& shaderName, const LuaFunction& func) {
    // Only the last part of the name counts here, in lower case, for both bundle and asset:
    // "Custom/Glow" asks for "glow". Debug mode looks up the full name instead and calls func
    // before returning.
    if (!AppConst::DebugMode) return LoadAssetFile<Shader>(lowerCased(afterLast(shaderName, '/')), func);
    if (func) func.call(std::vector{LoadShader(shaderName)});
}

AssetRef<Shader> ResourceManager::LoadShader(const std::string& shaderName) const {
    return Shader::find(shaderName);
}

void ResourceManager::LoadTexture2DAsync(const std::vector<std::string>& assetNames, const std::string& path,
                                         OnTextures func) {
    struct Batch {
        std::size_t unfinished;
        OnTextures func;
        std::vector<AssetRef<Texture>> textures;
    };
    // Shared by the callbacks of all the names, since they run after this function has returned.
    const auto batch = std::make_shared<Batch>(Batch{assetNames.size(), std::move(func)});

    for (const std::string& name : assetNames) {
        if (AppConst::DebugMode) {
            LoadPrefabLocal(path + name);
            continue;
        }
        LoadSprite(name, [this, batch, name](const AssetRef<Sprite>& sprite) {
            if (sprite)
                batch->textures.push_back(GetTextureFromSprite(*sprite));
            else
                Log::error("LoadTexture2DAsync Sprite 加载错误： " + name);
            // A null sprite lowers the count as well but adds no texture: three names with one
            // missing end in a call with two textures. Textures are stored as they arrive, so an
            // index in the result need not match one in assetNames.
            if (--batch->unfinished == 0 && batch->func) batch->func(batch->textures);
        });
    }
}

AssetRef<Texture> ResourceManager::GetTextureFromSprite(const Sprite& sprite) const {
    const Rect rect = sprite.rect();
    // The cast drops the fraction, so 31.9 becomes 31.
    const auto whole = [](float pixels) { return static_cast<std::int32_t>(pixels); };
    // Only the sprite's own rectangle is copied, as its texture may hold more than this sprite.
    // The pixels have to be read before the copy is made unreadable.
    const auto copy = makeAsset<Texture>(
        sprite.texture()->readPixels({whole(rect.x), whole(rect.y), whole(rect.width), whole(rect.height)}));
    copy->makeUnreadable();
    return copy;
}

}  // namespace Tarvik
