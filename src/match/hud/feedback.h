/// What the screen tells of skills, odds and goals.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/routine.h"
#include "match/hud/hud_items.h"

namespace Engine {
class Image;
}

namespace Tarvik {

class PlayerBase;

/// At most one label over each player. A label is destroyed when its time is over or another replaces it.
class SkillLabels {
public:
    void show(PlayerBase& player, Transform& label, Vector2 screenOffset, double until);
    void updateSkill(const SoccerPitch& pitch, double now);
    void purgeSkill();

private:
    struct SkillInfo {
        Ref<PlayerBase> player;
        HoveringItem label;
    };

    std::vector<SkillInfo> labels_;
};

/// The two panels on a duel, each of which takes over from the other: the attribute panel follows the user's player
/// and is destroyed afterwards; the ability panel slides in from the nearer side and is used again.
class FeedbackPanels {
public:
    FeedbackPanels() = default;
    FeedbackPanels(const FeedbackPanels&) = delete;
    FeedbackPanels& operator=(const FeedbackPanels&) = delete;
    ~FeedbackPanels();

    void showAttribute(Transform& panel, Vector2 screenOffset, double until);
    void showAbility(RectTransform& panel, Vector2 position, float slideDuration, double until);
    void update(const SoccerPitch& pitch, double now);
    void hide();

private:
    void hideAbility();

    HoveringItem attribute_;
    Ref<RectTransform> ability_;
    double abilityOverTime_ = 0;
    Tween slide_;
};

/// Blinks the goal banner and leaves it lit.
Routine flashBanner(Ref<Image> image, float interval, float duration);

}  // namespace Tarvik
