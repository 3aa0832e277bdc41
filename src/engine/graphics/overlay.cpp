/*
 * Collects the labels and buttons asked for during a frame into one list, and tells at once
 * whether a button was tapped. The list and the mark that a tap is used up live in one static
 * frame, which is replaced on the first access after the frame count moves on, so no call has to
 * begin or end a frame.
 */
#include "engine/graphics/overlay.h"

#include <algorithm>
#include <vector>

#include "engine/core/clock.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"

namespace Engine::Overlay {
namespace {

struct Frame {
    std::int64_t number = 0;
    std::vector<Item> items;
    bool tapTaken = false;
};

Frame& thisFrame() {
    static Frame frame;
    if (frame.number != Time::frameCount()) frame = {.number = Time::frameCount()};
    return frame;
}

void show(Rect rect, std::string_view text, const OverlayStyle& style, bool isButton) {
    const Vector2 screen = Screen::size();
    if (rect.x < screen.x && rect.y < screen.y && rect.max().x > 0 && rect.max().y > 0)
        thisFrame().items.push_back({rect, std::string(text), style, isButton});
}

bool isTapped(Rect rect) {
    // Fingers count y from the bottom and rectangles from the top: on a screen 960 high, a finger
    // at 900 is tested at 60.
    const auto covers = [&](Vector2 point) { return rect.contains({point.x, Screen::size().y - point.y}); };
    return std::ranges::any_of(Input::fingers(), [&](const Finger& finger) {
        return finger.phase == FingerPhase::Ended && covers(finger.startPosition) && covers(finger.position);
    });
}

}  // namespace

void label(Rect rect, std::string_view text, const OverlayStyle& style) {
    show(rect, text, style, false);
}

bool button(Rect rect, std::string_view caption) {
    show(rect, caption, {}, true);
    // Where buttons overlap, the one asked for first takes the tap.
    if (thisFrame().tapTaken || !isTapped(rect)) return false;
    thisFrame().tapTaken = true;
    return true;
}

std::span<const Item> items() {
    return thisFrame().items;
}

}  // namespace Engine::Overlay
