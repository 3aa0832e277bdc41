/*
 * Shows comments until a game time passes, then deactivates their items without destroying them.
 * Both kinds expect show() first and update() with the current time afterwards, which moves the
 * item or hides it.
 */
#include "match/hud/comments.h"

#include "engine/ui/text.h"
#include "framework/scripting/lua_calls.h"
#include "sequences/script/soccer_game_network.h"

namespace Tarvik {

void ScreenComment::show(RectTransform& item, Vector2 position, bool autoFlip, double until) {
    // Another item must be hidden before its reference is overwritten, or it would stay on the
    // screen with nothing to expire it.
    if (item_ != &item) hide();
    item_ = &item;
    position_ = position;
    autoFlip_ = autoFlip;
    overTime_ = until;
    item.setAnchoredPosition(position);
    setShown(&item, true);
}

void ScreenComment::update(double now) {
    if (!item_) return;
    if (now >= overTime_) return hide();
    // Mirrors the stored position, not the item's current one, so repeated updates do not flip it
    // back and forth.
    if (autoFlip_ && !SoccerGameNetwork::IsMyRound()) item_->setAnchoredPosition({position_.x, -position_.y});
}

void ScreenComment::hide() {
    setShown(item_.get(), false);
    item_ = nullptr;
}

void CommentBubble::show(const std::string& text, Transform& speaker, Vector2 screenOffset, double until) {
    // A bubble that still exists only gets new text; otherwise the scripts make one with the text
    // already in it.
    if (bubble_.item)
        textOfChild(*bubble_.item).setText(text);
    else
        bubble_.item = transformFrom(Util::CallMethod(kSoccerCtrl, "GetCommentItem", text));
    if (!bubble_.item) return;

    speaker_ = &speaker;
    bubble_.screenOffset = screenOffset;
    bubble_.overTime = until;
    setShown(bubble_.item.get(), true);
}

void CommentBubble::update(const SoccerPitch& pitch, double now) {
    if (!speaker_ || now >= bubble_.overTime) return hide();
    bubble_.placeOver(pitch, speaker_->position());
}

void CommentBubble::hide() {
    setShown(bubble_.item.get(), false);
    // Only the speaker is forgotten. The item is kept for the next show().
    speaker_ = nullptr;
}

}  // namespace Tarvik
