/*
 * Registers asset types and ties file extensions to the functions that make assets from files. Raw
 * types take the file's bytes as they are, while JSON formats build an asset from parsed data.
 * Scene lookup is also pointed at the bundles here.
 */
#include "engine/assets/types.h"

#include "engine/assets/asset_formats.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/assets/package_layout.h"
#include "engine/assets/raw_assets.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

template <class T>
void addRawType(std::string name, std::initializer_list<const char*> extensions) {
    Types::add<T, Asset>(std::move(name));
    for (const char* extension : extensions)
        AssetFormats::addBinary<T>(extension, [](AssetFile& file) { return makeAsset<T>(std::move(file.bytes)); });
}

// The "type" entry picks the class, which must derive from `Asset`; an unknown name and a type of
// another kind fail alike, at that entry.
AssetRef<Asset> readParameters(const DataNode& data) {
    const DataNode typeName = data["type"];
    const TypeInfo* type = Types::find(typeName.asString());
    if (!type || !type->derivesFrom(Types::of<Asset>()))
        typeName.fail("no asset type is called " + typeName.asString());

    const AssetRef<Asset> asset = static_cast<Asset*>(type->create().get());
    type->readFields(*asset, data, {"type"});
    // Comes after the fields are read, so that it can work from their values.
    asset->OnLoaded();
    return asset;
}

}  // namespace

void registerAssetTypes() {
    addRawType<TextAsset>("TextAsset", {".txt", ".bytes", ".json"});
    addRawType<VideoClip>("VideoClip", {".mp4", ".webm"});
    Types::add<BundleManifest, Asset>("BundleManifest");

    AssetFormats::addJson<BundleManifest>(BundleManifest::kExtension);
    AssetFormats::addJson<ObjectTemplate>(std::string(PackageLayout::kTemplateExtension),
                                          [](const DataNode& data) { return makeAsset<ObjectTemplate>(data); });
    AssetFormats::addJson<Asset>(".asset", readParameters);

    Scenes::setFinder(Bundle::findAnyScene);
}

}  // namespace Engine
