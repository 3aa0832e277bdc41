#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "framework/prelude.h"

namespace Tarvik {

struct Telegram;

/// Something on the pitch that has an id, a body and a heading, and can be sent telegrams.
class GameEntity : public Component {
public:
    std::int32_t entityType = -1;
    bool tagged = false;

    static std::int32_t GetNextValidId();
    static void ResetNextValidId();

    /// One physics step, run by the entity's team.
    virtual void UpdateMine() {}
    virtual bool HandleMessage(const Telegram& telegram) = 0;

    std::int32_t id() const { return id_; }
    float boundingRadius() const { return boundingRadius_; }
    void setBoundingRadius(float radius) { boundingRadius_ = radius; }

    // The transform keeps its world placement until it moves, so these are cheap to read again and again.
    Vector3 position() const { return transform().position(); }
    void setPosition(Vector3 position) { transform().setPosition(position); }
    Vector3 Forward() const { return transform().forward(); }
    Vector3 Forward(float deltaAngle) const;
    Vector3 Side() const { return transform().right(); }
    /// Turns at once, whatever the turn rate.
    void SetForward(Vector3 forward) { transform().setForward(forward); }
    /// The point at the front of the body.
    Vector3 head() const { return position() + Forward() * boundingRadius_; }

protected:
    void Initialize();

private:
    std::int32_t id_ = -1;
    float boundingRadius_ = 0;
};

}  // namespace Tarvik
