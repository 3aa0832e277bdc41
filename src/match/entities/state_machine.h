#pragma once

#include <string_view>

#include "engine/core/error.h"
#include "framework/prelude.h"

namespace Tarvik {

struct Telegram;

/// One thing an owner can be doing. Each concrete state exists once and is shared by all owners.
template <class EntityType>
class State {
public:
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    virtual void Enter(EntityType& owner) = 0;
    virtual void Execute(EntityType& owner) = 0;
    virtual void Exit(EntityType& owner) = 0;
    /// True when the state has dealt with the telegram.
    virtual bool OnMessage(EntityType& owner, const Telegram& telegram) = 0;
    /// A text that lives as long as the state does.
    virtual std::string_view Name() const = 0;

protected:
    State() = default;
    virtual ~State() = default;
};

/// Runs an owner's current state, after its global state if it has one.
template <class EntityType>
class StateMachine {
public:
    State<EntityType>* currentState = nullptr;
    State<EntityType>* previousState = nullptr;
    State<EntityType>* globalState = nullptr;

    explicit StateMachine(EntityType& owner) : owner_(owner) {}

    void Update() {
        if (globalState) globalState->Execute(owner_);
        if (currentState) currentState->Execute(owner_);
    }

    bool HandleMessage(const Telegram& telegram) {
        if (currentState && currentState->OnMessage(owner_, telegram)) return true;
        return globalState && globalState->OnMessage(owner_, telegram);
    }

    /// Also restarts the state that is already current. A change made inside `Enter` wins.
    void ChangeState(State<EntityType>& newState) {
        previousState = currentState;
        if (currentState) currentState->Exit(owner_);
        currentState = &newState;
        newState.Enter(owner_);
    }

    void RevertToPreviousState() {
        if (!previousState) throw Error("The state machine has no previous state to revert to");
        ChangeState(*previousState);
    }

    bool InState(const State<EntityType>& state) const { return currentState == &state; }

private:
    EntityType& owner_;
};

}  // namespace Tarvik
