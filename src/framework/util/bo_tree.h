#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Common {

/// A tree node that shares the ownership of its children. Nodes live in shared pointers.
template <class T>
class BoTree : public std::enable_shared_from_this<BoTree<T>> {
public:
    using Node = std::shared_ptr<BoTree>;

    T Data{};

    BoTree() = default;
    explicit BoTree(T data) : Data(std::move(data)) {}

    /// The node that this one was last added to, even if it has been removed since; null for a root.
    Node Parent() const { return parent_.lock(); }
    const std::vector<Node>& Nodes() const { return nodes_; }

    void AddNode(const Node& node) {
        if (std::ranges::find(nodes_, node) != nodes_.end()) return;
        node->parent_ = this->shared_from_this();
        nodes_.push_back(node);
    }

    void AddNode(const std::vector<Node>& nodes) {
        for (const Node& node : nodes) AddNode(node);
    }

    void Remove(Node node) { std::erase(nodes_, node); }
    void RemoveAll() { nodes_.clear(); }

private:
    std::weak_ptr<BoTree> parent_;
    std::vector<Node> nodes_;
};

}  // namespace Common
