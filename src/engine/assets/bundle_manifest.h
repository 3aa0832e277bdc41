#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace Engine {

template <class T>
class Fields;

/// Every bundle of a package by its full name, each with the bundles it refers to directly.
class BundleManifest final : public Asset {
public:
    static constexpr const char* kAssetName = "AssetBundleManifest";
    static constexpr const char* kExtension = ".manifest";

    struct Entry {
        std::string name;
        std::vector<std::string> dependencies;

        static void Describe(Fields<Entry>& fields);
    };

    std::vector<Entry> bundles;

    static void Describe(Fields<BundleManifest>& fields);
};

}  // namespace Engine
