/*
 * Opens bundles, decodes their files into assets and keeps each result for the next request. A
 * load turns a name into readings, pairs of a file number and a format, and takes the first whose
 * asset has the wanted type. References inside a file come back through a resolver to the same
 * load. The asynchronous variants do only the reading in a job; joining the list of open bundles
 * and decoding wait until the result is asked for.
 */
#include "engine/assets/bundle.h"

#include <malloc.h>

#include <algorithm>

#include "engine/assets/asset_formats.h"
#include "engine/assets/built_in.h"
#include "engine/assets/bundle_file.h"
#include "engine/assets/package_layout.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/core/text.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

using OpenBundles = std::vector<std::shared_ptr<Bundle>>;

/// The newest first.
OpenBundles& openBundles() {
    static OpenBundles bundles;
    static bool closing = false;
    // close takes the bundle out of this list, so the loop starts from the front each time instead
    // of iterating.
    World::atShutdown(closing, [] {
        while (!bundles.empty()) bundles.front()->close(true);
    });
    return bundles;
}

}  // namespace

/// Looks in the file's own bundle first, then wherever the reference's path leads.
class Bundle::Resolver final : public AssetResolver {
public:
    explicit Resolver(Bundle& home) : home_(home) {}

    AssetRef<Asset> resolve(std::string_view reference, const TypeInfo& type) override {
        // A name is what scripts ask for; a file names another by its path.
        if (!PackageLayout::isContentPath(reference))
            throw Error("there is no {} \"{}\": a file refers to an asset by its path, from \"{}\" or \"{}\" on",
                        type.name, excerpt(reference), PackageLayout::kAssetsFolder, PackageLayout::kBuiltInFolder);
        // Null here, or from load, means that nothing was found; only a malformed reference
        // throws.
        Bundle* holder = holderOf(reference);
        return holder ? holder->load(reference, type) : nullptr;
    }

private:
    Bundle* holderOf(std::string_view path) const {
        const auto holds = [path](const Bundle& bundle) { return !bundle.file_->find(path).empty(); };
        // An asset may keep its resolver longer than the bundle stays open, so `home_` can be null
        // by now.
        if (home_ && holds(*home_)) return home_.get();
        // A built-in path is never looked for in the other open bundles.
        if (path.starts_with(PackageLayout::kBuiltInFolder)) return BuiltIn::bundle();
        for (const auto& bundle : openBundles())
            if (holds(*bundle)) return bundle.get();
        return nullptr;
    }

    Ref<Bundle> home_;
};

Bundle::Bundle(std::shared_ptr<const BundleFile> file) : file_(std::move(file)) {}

Bundle& Bundle::adopt(std::shared_ptr<const BundleFile> file) {
    // Put at the front, so that a newer bundle wins when several hold the same path.
    return **openBundles().emplace(openBundles().begin(), new Bundle(std::move(file)));
}

Bundle& Bundle::open(const std::string& path) {
    return adopt(std::make_shared<BundleFile>(path));
}

std::shared_ptr<BundleOpen> Bundle::openAsync(const std::string& path) {
    return std::make_shared<BundleOpen>(path);
}

void Bundle::close(bool unloadAssets) {
    // The list may hold the last owner, so without this the erase below could destroy the bundle
    // in the middle of close.
    const auto self = shared_from_this();
    endLife();
    std::erase_if(openBundles(), [this](const auto& bundle) { return bundle.get() == this; });
    // The map is emptied before any asset is unloaded. Without `unloadAssets` the bundle merely
    // lets go, and assets in use elsewhere live on.
    for (const auto& [reading, asset] : std::exchange(loaded_, {}))
        if (unloadAssets && asset) asset->unload();
}

const std::string& Bundle::name() const {
    return file_->name();
}

const std::vector<std::string>& Bundle::assetPaths() const {
    return file_->paths();
}

// The format is part of the key: one ".png" wanted as a texture and as a sprite makes two readings
// and two assets.
std::vector<Bundle::Reading> Bundle::readingsOf(std::string_view name, const TypeInfo& type) const {
    std::vector<Reading> readings;
    for (const std::size_t file : file_->find(name))
        if (const AssetFormat* format = AssetFormats::find(assetPaths()[file], type))
            readings.emplace_back(file, format);

    // Of a picture and a description under one name, the description was written to be preferred.
    std::ranges::stable_partition(readings, [](const Reading& reading) { return reading.second->isJson; });
    return readings;
}

AssetRef<Asset> Bundle::loaded(const Reading& reading) const {
    const auto found = loaded_.find(reading);
    return found != loaded_.end() ? found->second : nullptr;
}

AssetRef<Asset> Bundle::load(std::string_view name, const TypeInfo& type) {
    return load(name, type, {});
}

AssetRef<Asset> Bundle::load(std::string_view name, const TypeInfo& type, Unpacked unpacked) {
    for (const Reading& reading : readingsOf(name, type)) {
        AssetRef<Asset> asset = loaded(reading);
        if (!asset) {
            const auto ready = unpacked.find(reading.first);
            // Bytes that a job has unpacked are used up here; any other file is read on the spot.
            asset = decode(reading, ready != unpacked.end() ? std::move(ready->second) : file_->read(reading.first));
        }
        // A format registered for a base class may yield another subclass. Such an asset stays in
        // `loaded_`, and the next reading is tried.
        if (type.matches(*asset)) return asset;
    }
    return nullptr;
}

AssetRef<Asset> Bundle::decode(const Reading& reading, std::string bytes) {
    const std::string& path = assetPaths()[reading.first];
    // An asset enters `loaded_` only when it is finished, so a circle of references would recurse
    // without end. Comparing whole readings still lets a sprite ask for the texture in its own
    // file.
    if (std::ranges::count(decoding_, reading) > 0) throw Error("{}: its references lead back to itself", path);
    decoding_.push_back(reading);
    // Also pops when decoding throws; a reading left behind would make every later attempt look
    // like a circle.
    const ScopeExit decoded([this] { decoding_.pop_back(); });

    try {
        AssetFile file{path, std::move(bytes), std::make_shared<Resolver>(*this)};
        const AssetRef<Asset> asset = reading.second->decode(file);
        if (asset->name().empty()) asset->setName(std::string(PackageLayout::assetNameOf(path)));
        return loaded_[reading] = asset;
    } catch (const Error& error) {
        // Keeps the path from being put in front twice. An error from a referenced file gets this
        // file's path as well, which shows the way to it.
        if (std::string_view(error.what()).starts_with(path)) throw;
        throw Error("{}: {}", path, error.what());
    }
}

std::shared_ptr<AssetLoad> Bundle::loadAsync(std::string name, const TypeInfo& type) {
    return std::make_shared<AssetLoad>(*this, std::move(name), type);
}

std::optional<DataNode> Bundle::findScene(std::string_view name) {
    // Scenes are not kept: each call reads and parses the file anew.
    for (const std::size_t file : file_->find(name)) {
        const std::string& path = assetPaths()[file];
        if (PackageLayout::extensionOf(path) == PackageLayout::kSceneExtension)
            return DataNode::parse(file_->read(file), path, std::make_shared<Resolver>(*this));
    }
    return std::nullopt;
}

std::optional<DataNode> Bundle::findAnyScene(std::string_view name) {
    for (const auto& bundle : openBundles()) {
        // Passed over wherever it stands in the list, so that built-in scenes are only the last
        // resort.
        if (bundle->name() == PackageLayout::kBuiltInBundle) continue;
        if (auto scene = bundle->findScene(name)) return scene;
    }
    return BuiltIn::findScene(name);
}

void Bundle::reclaimMemory() {
    // Next frame, when the objects destroyed in this one have let go of their assets.
    World::post([] {
        const auto isUnused = [](const auto& entry) {
            // A count of 1 is the pointer in `loaded_` itself, so nobody else holds the asset.
            return !entry.second || entry.second->weak_from_this().use_count() == 1;
        };
        // If only a sprite holds a texture, the texture may survive the pass that drops the sprite
        // and go in the next; a pass that drops nothing ends the loop.
        for (std::size_t forgotten = 1; forgotten > 0;) {  // one asset may have been the only user of another
            forgotten = 0;
            for (const auto& bundle : openBundles()) forgotten += std::erase_if(bundle->loaded_, isUnused);
        }
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    });
}

// The job builds the file object and nothing more; the shared list of bundles is left to
// `bundle()`.
BundleOpen::BundleOpen(const std::string& path)
    : job_(Application::host().fast, [path] { return std::make_shared<const BundleFile>(path); }) {}

Bundle* BundleOpen::bundle() {
    try {
        // The result can be taken once, so later calls return the bundle adopted by the first. A
        // file that fails to open is logged and gives null.
        if (!job_.isTaken()) bundle_ = Bundle::adopt(job_.take());
    } catch (const Error& error) {
        Log::warning(error.what());
    }
    return bundle_.get();
}

// `name` has been moved from when the job is made, so `name_` has to be declared before `job_`.
AssetLoad::AssetLoad(Bundle& bundle, std::string name, const TypeInfo& type)
    : bundle_(bundle), name_(std::move(name)), type_(type), job_(unpack(bundle, name_, type)) {}

BackgroundJob<Bundle::Unpacked> AssetLoad::unpack(const Bundle& bundle, std::string_view name, const TypeInfo& type) {
    std::vector<std::size_t> wanted;
    // Files already decoded are left out, as load will find them in `loaded_`.
    for (const Bundle::Reading& reading : bundle.readingsOf(name, type))
        if (!bundle.loaded(reading)) wanted.push_back(reading.first);

    // Captures the file and not the bundle, which may be closed while the job still reads.
    return {Application::host().fast || wanted.empty(), [file = bundle.file_, wanted] {
                Bundle::Unpacked unpacked;
                for (const std::size_t number : wanted) unpacked[number] = file->read(number);
                return unpacked;
            }};
}

AssetRef<Asset> AssetLoad::asset() {
    // Decoding happens in this call, and files that the asset refers to are read here too unless
    // already loaded. A closed bundle or an error leaves the asset null.
    if (!job_.isTaken() && bundle_) Log::guarded([this] { asset_ = bundle_->load(name_, type_, job_.take()); });
    return asset_;
}

}  // namespace Engine
