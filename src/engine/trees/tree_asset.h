/// A stored behaviour tree. It never runs itself: a `BehaviorTree` component runs a copy of its nodes.
#pragma once

#include <memory>

#include "engine/scene/asset.h"

namespace Engine {

template <class T>
class Fields;
class TreeNode;

class TreeAsset final : public Asset {
public:
    const TreeNode& root() const;

    void OnLoaded() override;
    static void Describe(Fields<TreeAsset>& fields);

private:
    void OnUnload() override { root_.reset(); }

    std::shared_ptr<const TreeNode> root_;
};

}  // namespace Engine
