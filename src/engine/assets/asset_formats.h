/// How files become assets. Each room registers its formats in its `registerXxxTypes()`, after the types themselves:
///
///     AssetFormats::addBinary<Texture>(".png", [](AssetFile& file) { return Texture::decode(file.bytes); });
///     AssetFormats::addBinary<Sprite>(".png", [](AssetFile& file) { return makeAsset<Sprite>(file.as<Texture>()); });
///     AssetFormats::addJson<TreeAsset>(".tree");
///
/// Any asset with a field list can also be written as an ".asset" file, whose "type" names its class.
/// The loader names a nameless asset after its file, and puts the file's path into what a decoder throws.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/data_node.h"
#include "engine/scene/type_info.h"

namespace Engine {

struct AssetFile {
    std::string path;   // in the content folder
    std::string bytes;  // the decoder may move them away
    std::shared_ptr<AssetResolver> assets;

    /// The same file as another type, shared with everyone else who asks for that.
    template <class T>
    AssetRef<T> as() const {
        return assetCast<T>(assets->resolve(path, Types::of<T>()));
    }
};

struct AssetFormat {
    const TypeInfo* type = nullptr;
    std::string extension;  // lower case, with its point
    bool isJson = false;    // the packer looks for references only in these
    std::function<AssetRef<Asset>(AssetFile&)> decode;
};

namespace AssetFormats {

using JsonReader = std::function<AssetRef<Asset>(const DataNode&)>;

void add(AssetFormat format);
void addJson(const TypeInfo& type, std::string extension, JsonReader read);

/// A format that refers to no other file.
template <class T>
void addBinary(std::string extension, std::function<AssetRef<Asset>(AssetFile&)> decode) {
    add({&Types::of<T>(), std::move(extension), false, std::move(decode)});
}

/// Without a reader, the file is an object of `T`'s fields.
template <class T>
void addJson(std::string extension, JsonReader read = nullptr) {
    addJson(Types::of<T>(), std::move(extension), std::move(read));
}

/// The first format that may read the file as this type; null when there is none.
const AssetFormat* find(std::string_view path, const TypeInfo& type);

bool isJson(std::string_view path);

}  // namespace AssetFormats
}  // namespace Engine
