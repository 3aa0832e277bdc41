/// One pass through a tree, from its root to its end, on nodes of its own.
#pragma once

#include <memory>
#include <string>

#include "engine/trees/tree_asset.h"
#include "engine/trees/tree_node.h"

namespace Engine {

struct TreeRun {
    TreeRun(BehaviorTree& runner, const TreeAsset& asset)
        : owner(runner), treeName(asset.name()), root(asset.root().copyFor(*this)) {}
    TreeRun(const TreeRun&) = delete;
    TreeRun& operator=(const TreeRun&) = delete;

    BehaviorTree& owner;
    std::string treeName;
    std::shared_ptr<TreeNode> root;
    /// Set when the tree is stopped or swapped, possibly by a node whose tick has yet to unwind.
    bool abandoned = false;
};

}  // namespace Engine
