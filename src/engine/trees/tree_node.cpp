/*
 * Reads trees from data, copies them for a run and ticks the copies. `read` makes the asset's
 * nodes, which have neither run nor parent; `copyFor` makes the ones that are ticked, tied to
 * their `TreeRun` and to the node above. Each tick asks the run whether the tree is halted, so a
 * node must belong to a run before it is ticked.
 */
#include "engine/trees/tree_node.h"

#include <algorithm>
#include <exception>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/data_node.h"
#include "engine/scene/type_info.h"
#include "engine/trees/behavior_tree.h"
#include "engine/trees/tree_run.h"

namespace Engine {
namespace {

// The cast is unchecked: the type must derive from `TreeNode`, which `nodeType` makes sure of for
// names that come from data.
std::shared_ptr<TreeNode> createNode(const TypeInfo& type) {
    return std::static_pointer_cast<TreeNode>(type.create());
}

const TypeInfo& nodeType(const std::string& name, const DataNode& place) {
    const TypeInfo* type = Types::find(name);
    if (!type || !type->make || !type->derivesFrom(Types::of<TreeNode>()))
        place.fail("\"" + name + "\" is no tree node");
    return *type;
}

}  // namespace

std::shared_ptr<TreeNode> TreeNode::read(const DataNode& data) {
    const bool bare = data.isString();
    if (!bare && data.members().size() != 1) data.fail("a node is written as \"Name\" or as {\"Name\": ...}");
    const std::string name = bare ? data.asString() : data.members().front().first;

    auto node = createNode(nodeType(name, data));
    // Defaults go in before the body is read, so a key the asset leaves out keeps its default.
    node->OnReset();
    if (!bare) node->readBody(data[name]);
    // Runs before the child count is checked, so a hook cannot count on having the right number of
    // children.
    data.blame([&] { node->OnLoaded(); });

    const std::size_t count = node->children_.size();
    if (node->takes() == Children::None && count > 0) data.fail(name + " takes no children");
    if (node->takes() == Children::One && count != 1) data.fail(name + " takes exactly one child");
    if (node->takes() == Children::Some && count == 0) data.fail(name + " needs children");
    return node;
}

void TreeNode::readBody(const DataNode& body) {
    if (!body.isArray()) Types::of(*this).readFields(*this, body, {"children"});
    if (const auto list = body.isArray() ? body : body.find("children"))
        for (const DataNode& child : list->items()) children_.push_back(read(child));
}

std::shared_ptr<TreeNode> TreeNode::copyFor(const TreeRun& run) const {
    const TypeInfo& type = Types::of(*this);
    auto copy = createNode(type);
    type.copyFields(*this, *copy);
    // Must precede the loop: `adoptCopyOf` hands `*run_` on to the children.
    copy->run_ = &run;
    for (const auto& child : children_) copy->adoptCopyOf(*child);
    return copy;
}

void TreeNode::adoptCopyOf(const TreeNode& original) {
    children_.push_back(original.copyFor(*run_));
    children_.back()->parent_ = this;
}

// In a halted tree every node claims to be running without being asked. The nodes above it thus keep their place, and
// the result of the node that did the halting is not lost.
TaskStatus TreeNode::tick() {
    if (isHalted()) return TaskStatus::Running;

    TaskStatus status = TaskStatus::Failure;
    try {
        if (!running_) {
            // Set before `OnStart`, so that `abort` does its work even if the hook throws;
            // otherwise the early return there would skip the children.
            running_ = true;
            OnStart();
        }
        // `OnStart` may itself have stopped the tree, and then no update may follow.
        status = isHalted() ? TaskStatus::Running : OnUpdate();
    } catch (const std::exception& thrown) {
        const auto* error = dynamic_cast<const Error*>(&thrown);
        Log::write(LogType::Error, fmt::format("tree \"{}\", node {}: {}", run_->treeName, path(), thrown.what()),
                   error ? error->stackTrace() : std::string_view());
    }

    if (status != TaskStatus::Running) abort();
    return status == TaskStatus::Inactive ? TaskStatus::Failure : status;
}

void TreeNode::abort() {
    if (!running_) return;
    running_ = false;
    for (const auto& child : children_) child->abort();
}

BehaviorTree& TreeNode::tree() const {
    return run_->owner;
}

SceneObject& TreeNode::sceneObject() const {
    return tree().sceneObject();
}

bool TreeNode::isHalted() const {
    return run_->abandoned || !run_->owner.isActive();
}

// Spells the way down from the root, with child indices from 0: the second child of a root `A`
// reads "A[1].B".
std::string TreeNode::path() const {
    if (!parent_) return typeName();
    const auto& siblings = parent_->children_;
    const auto index = std::ranges::find(siblings, this, &std::shared_ptr<TreeNode>::get) - siblings.begin();
    return fmt::format("{}[{}].{}", parent_->path(), index, typeName());
}

}  // namespace Engine
