/*
 * Registers the tree component, the asset type and the node base, then the standard nodes, and has
 * ".tree" files read as JSON into a `TreeAsset`.
 */
#include "engine/trees/types.h"

#include "engine/assets/asset_formats.h"
#include "engine/scene/fields.h"
#include "engine/trees/behavior_tree.h"
#include "engine/trees/standard_nodes.h"
#include "engine/trees/tree_node.h"

namespace Engine {

void registerTreeTypes() {
    Types::add<BehaviorTree, Component>("BehaviorTree");
    Types::add<TreeAsset, Asset>("TreeAsset");
    Types::add<TreeNode, Object>("TreeNode");
    registerStandardNodes();

    AssetFormats::addJson<TreeAsset>(".tree");
}

}  // namespace Engine
