/// The component that runs a behaviour tree, one tick each physics step.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/trees/shared_variable.h"
#include "engine/trees/task_status.h"
#include "engine/trees/tree_asset.h"

namespace Engine {

struct TreeRun;

/// The tree's own nodes may call any of this; a tree that they stop or swap goes no further.
class BehaviorTree final : public Component {
public:
    bool pauseWhenDisabled = false;
    std::map<std::string, SharedVariable, std::less<>> variables;

    /// The root has finished; stopping or swapping the tree does not raise it.
    Event<> ended;

    const AssetRef<TreeAsset>& externalTree() const { return externalTree_; }
    /// Drops whatever was running; the given tree starts from its root.
    void setExternalTree(AssetRef<TreeAsset> tree);

    /// A paused tree goes on where it stood; one that has ended or was stopped starts from its root.
    void enable();
    /// Pauses or stops, as `pauseWhenDisabled` says.
    void disable() { pauseWhenDisabled ? pause() : stop(); }
    void pause();
    void stop();

    /// `Inactive` before the first tick, then the root's last answer.
    TaskStatus status() const { return status_; }

    /// The event waits until a `ReceivedEvent` node takes it, or the tree ends or is stopped.
    void sendEvent(std::string_view name) { events_.emplace(name); }
    bool takeEvent(const std::string& name) { return events_.erase(name) > 0; }

    /// A missing variable, or one of another type, is an error.
    template <class Variable>
    Variable& variable(std::string_view name) {
        const auto entry = variables.find(name);
        if (entry == variables.end() || !std::holds_alternative<Variable>(entry->second)) throwNoSuchVariable(name);
        return std::get<Variable>(entry->second);
    }

    /// What a node's field stands for at this moment.
    template <class T>
    const T& valueOf(const Shared<T>& field) {
        return field.name.empty() ? field.value : variable<Shared<T>>(field.name).value;
    }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<BehaviorTree>& fields);

private:
    static void tickAll();
    void tick();
    bool hasEnded() const { return status_ == TaskStatus::Success || status_ == TaskStatus::Failure; }
    void rewind();
    [[noreturn]] void throwNoSuchVariable(std::string_view name) const;

    AssetRef<TreeAsset> externalTree_;
    std::shared_ptr<TreeRun> run_;
    std::set<std::string> events_;
    TaskStatus status_ = TaskStatus::Inactive;
    bool paused_ = false;
};

}  // namespace Engine
