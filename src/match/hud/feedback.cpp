/*
 * Keeps skill labels and duel panels over the pitch until their end time, and blinks the goal
 * banner. Labels and the attribute panel are destroyed when they end, while the ability panel is
 * only hidden. The pitch's update calls drive the labels and panels; the banner runs as a routine
 * of its own.
 */
#include "match/hud/feedback.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/pitch/soccer_pitch.h"
#include "match/players/player_base.h"

namespace Tarvik {
namespace {

// Anchored x on a canvas 1080 wide.
constexpr float kMiddle = 540;
// Half a canvas beyond the left edge at 0; the right one is as far beyond 1080.
constexpr float kOffLeft = -540;
constexpr float kOffRight = 1620;

constexpr Color kPurple{0.7f, 0.4f, 1, 1};

}  // namespace

void SkillLabels::show(PlayerBase& player, Transform& label, Vector2 screenOffset, double until) {
    // Finds the player's entry or adds an empty one, so a second label for the same player
    // replaces the first instead of joining it.
    auto entry = std::ranges::find_if(labels_, [&](const SkillInfo& info) { return info.player == &player; });
    if (entry == labels_.end()) entry = labels_.insert(entry, {&player, {}});
    entry->label.replace(label, screenOffset, until);
}

void SkillLabels::updateSkill(const SoccerPitch& pitch, double now) {
    for (auto& [player, label] : labels_) {
        // A label also ends when its player no longer exists.
        if (player && now < label.overTime)
            label.placeOver(pitch, player->position());
        else
            label.destroy();
    }
    // Runs after the loop because erasing inside it would upset the iteration. It drops the
    // entries just emptied by destroy() and those whose label the scripts destroyed themselves.
    std::erase_if(labels_, [](const SkillInfo& info) { return !info.label.item; });
}

void SkillLabels::purgeSkill() {
    for (SkillInfo& info : labels_) info.label.destroy();
    labels_.clear();
}

FeedbackPanels::~FeedbackPanels() {
    // The slide's completion callback holds `this`, so it must not run once the panels are gone.
    slide_.stop();
}

void FeedbackPanels::showAttribute(Transform& panel, Vector2 screenOffset, double until) {
    attribute_.replace(panel, screenOffset, until);
    hideAbility();
}

void FeedbackPanels::showAbility(RectTransform& panel, Vector2 position, float slideDuration, double until) {
    if (ability_ != &panel) hideAbility();
    ability_ = &panel;
    abilityOverTime_ = until;
    setShown(&panel, true);

    // The panel's present place decides the side, not its target: one standing at x = 300 starts
    // from -540, one at 800 from 1620.
    const float from = panel.anchoredPosition().x <= kMiddle ? kOffLeft : kOffRight;
    const auto moveTo = [&panel](float x) { panel.setAnchoredPosition({x, panel.anchoredPosition().y}); };
    panel.setAnchoredPosition({from, position.y});
    // An earlier slide must end first, or two tweens would set the panel's x.
    slide_.stop();
    slide_ = Tween::start(panel, from, position.x, slideDuration, Ease::InSine, moveTo);
    // The attribute panel stays up during the slide and goes only when the ability panel has
    // arrived.
    slide_.onComplete([this] { attribute_.destroy(); });
}

void FeedbackPanels::update(const SoccerPitch& pitch, double now) {
    // Follows whoever is the current player at this moment. With no current player the panel is
    // destroyed before its time.
    if (const PlayerBase* player = pitch.currentPlayer(); player && now < attribute_.overTime)
        attribute_.placeOver(pitch, player->position());
    else
        attribute_.destroy();
    if (now >= abilityOverTime_) hideAbility();
}

void FeedbackPanels::hide() {
    hideAbility();
    attribute_.destroy();
}

void FeedbackPanels::hideAbility() {
    setShown(ability_.get(), false);
    ability_ = nullptr;
}

Routine flashBanner(Ref<Image> image, float interval, float duration) {
    const Ref<Text> first = &textOfChild(image->transform().child(0));
    const Ref<Text> second = &textOfChild(image->transform(), 1);
    const auto light = [&](bool on) {
        image->setEnabled(on);
        first->setColor(on ? kPurple : kWhite);
        second->setColor(on ? kPurple : kWhite);
    };

    image->setColor(kWhite);
    // An interval of 0 would never advance `elapsed`, so it skips the blinking. The end is
    // included: interval 0.5 and duration 1 give three switches, at 0, 0.5 and 1.
    for (float elapsed = 0; interval > 0 && elapsed <= duration; elapsed += interval) {
        light(!image->isEnabled());
        co_yield Seconds{interval};
        // The banner may have been destroyed during the wait.
        if (!image) co_return;
    }
    // The number of switches may be odd or even, so the lit state is set explicitly.
    light(true);
}

}  // namespace Tarvik
