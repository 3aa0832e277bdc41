/*
 * Loads a stored tree by reading its "root" key into nodes, and refuses an asset without a root as
 * soon as its values are in.
 */
#include "engine/trees/tree_asset.h"

#include "engine/core/error.h"
#include "engine/scene/fields.h"
#include "engine/trees/tree_node.h"

namespace Engine {

template <>
struct FieldCodec<std::shared_ptr<const TreeNode>> {
    static void read(std::shared_ptr<const TreeNode>& root, const DataNode& data) { root = TreeNode::read(data); }
};

const TreeNode& TreeAsset::root() const {
    if (!root_) throw Error("the tree \"{}\" has no root", name());
    return *root_;
}

// Called only for its throw.
void TreeAsset::OnLoaded() {
    root();
}

void TreeAsset::Describe(Fields<TreeAsset>& fields) {
    fields.add("root", &TreeAsset::root_);
}

}  // namespace Engine
