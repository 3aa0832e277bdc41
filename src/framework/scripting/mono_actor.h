/// Tells the scripts when its object touches another.
#pragma once

#include <cstdint>
#include <string>

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Tarvik {

/// Triggers and collisions both go to the game table's `OnTriggerEnter`, with the names of the two objects.
class MonoActor final : public Component, public ContactListener {
public:
    // Kept for the scripts, which alone read them.
    std::string mSyncFsm;
    std::int32_t ToPathId = 0;
    std::int32_t nowWayPoint = 0;
    std::int32_t toWayPoint = 0;

    static void Describe(Fields<MonoActor>& fields);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override { OnTriggerEnter(collision.collider); }
};

}  // namespace Tarvik
