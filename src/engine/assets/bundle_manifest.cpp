/*
 * Binds the text names of the manifest's and its entries' fields to the members that hold them.
 */
#include "engine/assets/bundle_manifest.h"

#include "engine/scene/fields.h"

namespace Engine {

void BundleManifest::Entry::Describe(Fields<Entry>& fields) {
    fields.add("name", &Entry::name).add("dependencies", &Entry::dependencies);
}

void BundleManifest::Describe(Fields<BundleManifest>& fields) {
    fields.add("bundles", &BundleManifest::bundles);
}

}  // namespace Engine
