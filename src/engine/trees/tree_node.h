/// The base of every node of a behaviour tree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/trees/task_status.h"

namespace Engine {

class BehaviorTree;
class DataNode;
template <class T>
class Fields;
class SceneObject;
struct TreeRun;

/// A node class is registered like any other (`Types::add<T, TreeNode>`); its `Describe` fields are the asset's keys.
/// What a hook throws is logged with the names of the tree and the node, and the node fails.
class TreeNode : public Object {
public:
    /// `"Name"`, `{"Name": [children]}` or `{"Name": {fields, "children": [children]}}`.
    static std::shared_ptr<TreeNode> read(const DataNode& data);

    /// Starts the node unless it is running, and updates it. Never answers `Inactive`.
    TaskStatus tick();

    /// Makes the next tick a fresh start, here and below. No hook hears of it.
    void abort();

    const TreeNode* parent() const { return parent_; }

protected:
    enum class Children { None, One, Some };

    /// Once each time the node is started, just before its first update.
    virtual void OnStart() {}
    /// `Running` asks for another tick; anything but `Success` is otherwise a failure.
    virtual TaskStatus OnUpdate() = 0;
    /// Puts the fields at their defaults, before an asset's values are read into them.
    virtual void OnReset() {}
    /// Once the asset's values are read: throws when they can never work, naming the node. The asset then fails to
    /// load, with the node's place in the file.
    virtual void OnLoaded() {}

    virtual Children takes() const { return Children::None; }

    BehaviorTree& tree() const;
    /// The object that carries the tree.
    SceneObject& sceneObject() const;

    const std::vector<std::shared_ptr<TreeNode>>& children() const { return children_; }

    /// Appends a copy of `original` and of everything below it.
    void adoptCopyOf(const TreeNode& original);

private:
    friend struct TreeRun;

    std::shared_ptr<TreeNode> copyFor(const TreeRun& run) const;
    void readBody(const DataNode& body);
    bool isHalted() const;
    std::string path() const;

    const TreeRun* run_ = nullptr;
    const TreeNode* parent_ = nullptr;
    std::vector<std::shared_ptr<TreeNode>> children_;
    bool running_ = false;
};

/// A leaf that answers a question and never takes more than one tick.
class ConditionNode : public TreeNode {
protected:
    virtual bool Holds() = 0;

private:
    TaskStatus OnUpdate() final { return successIf(Holds()); }
};

/// A leaf that does its work in one tick and succeeds.
class InstantAction : public TreeNode {
protected:
    virtual void Run() = 0;

private:
    TaskStatus OnUpdate() final {
        Run();
        return TaskStatus::Success;
    }
};

}  // namespace Engine
