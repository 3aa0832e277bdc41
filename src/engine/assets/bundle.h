/// Bundles: files of assets, opened whole and read asset by asset.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/background_job.h"
#include "engine/scene/asset.h"
#include "engine/scene/data_node.h"
#include "engine/scene/operation.h"
#include "engine/scene/type_info.h"

namespace Engine {

struct AssetFormat;
class AssetLoad;
class BundleFile;
class BundleOpen;

/// The engine owns a bundle from its opening until `close`; keep a `Ref`. While it is open its scenes can be loaded by
/// name, and other bundles' content can refer to its assets. Opening a file twice gives two independent bundles.
class Bundle final : public Object {
public:
    /// `path` may be a "file://" address. A missing or damaged file is an error that names it.
    static Bundle& open(const std::string& path);
    static std::shared_ptr<BundleOpen> openAsync(const std::string& path);

    /// With `unloadAssets`, the assets taken from it are destroyed too; otherwise they live on with their holders.
    void close(bool unloadAssets);

    const std::string& name() const;
    const std::vector<std::string>& assetPaths() const;

    /// `name` is an asset's name or its whole path, in any letter case. Null when the bundle holds no such asset of
    /// that type; a damaged asset is an error. Asking again gives the same asset, unless it was unloaded.
    AssetRef<Asset> load(std::string_view name, const TypeInfo& type);
    std::shared_ptr<AssetLoad> loadAsync(std::string name, const TypeInfo& type);

    template <class T>
    AssetRef<T> load(std::string_view name) {
        return assetCast<T>(load(name, Types::of<T>()));
    }

    std::optional<DataNode> findScene(std::string_view name);

    /// The scene of this name in the newest open bundle that has one, or else the built-in one.
    static std::optional<DataNode> findAnyScene(std::string_view name);

    /// Forgets the assets that nobody uses, which are read again when next asked for, and gives free memory back.
    static void reclaimMemory();

private:
    friend class AssetLoad;
    friend class BundleOpen;
    class Resolver;

    /// A file of the bundle, by its number, and the way to read it.
    using Reading = std::pair<std::size_t, const AssetFormat*>;
    using Unpacked = std::map<std::size_t, std::string>;

    explicit Bundle(std::shared_ptr<const BundleFile> file);
    static Bundle& adopt(std::shared_ptr<const BundleFile> file);

    std::vector<Reading> readingsOf(std::string_view name, const TypeInfo& type) const;
    AssetRef<Asset> load(std::string_view name, const TypeInfo& type, Unpacked unpacked);
    AssetRef<Asset> decode(const Reading& reading, std::string bytes);
    AssetRef<Asset> loaded(const Reading& reading) const;

    std::shared_ptr<const BundleFile> file_;
    std::map<Reading, AssetRef<Asset>> loaded_;
    std::vector<Reading> decoding_;  // the loads under way, to catch an asset that refers to itself
};

/// A bundle file being read beside the frame. Dropping the operation opens nothing.
class BundleOpen final : public Operation {
public:
    explicit BundleOpen(const std::string& path);
    bool isDone() const override { return job_.isDone(); }

    /// Null, after a warning that gives the reason, when the file could not be opened.
    Bundle* bundle();

private:
    BackgroundJob<std::shared_ptr<const BundleFile>> job_;
    Ref<Bundle> bundle_;
};

/// An asset being unpacked beside the frame.
class AssetLoad final : public Operation {
public:
    AssetLoad(Bundle& bundle, std::string name, const TypeInfo& type);
    bool isDone() const override { return job_.isDone(); }

    /// Null when there is no such asset, when the bundle has been closed, or when it is damaged, which is logged.
    AssetRef<Asset> asset();

private:
    static BackgroundJob<Bundle::Unpacked> unpack(const Bundle& bundle, std::string_view name, const TypeInfo& type);

    Ref<Bundle> bundle_;
    std::string name_;
    const TypeInfo& type_;
    BackgroundJob<Bundle::Unpacked> job_;
    AssetRef<Asset> asset_;
};

}  // namespace Engine
