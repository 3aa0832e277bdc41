#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

constexpr double kBlinkPeriod = 1.0;  // seconds
constexpr float kCaretPixels = 2.0f;

}  // namespace

std::string InputField::text() const {
    return toUtf8(characters_);
}

void InputField::setText(const std::string& text) {
    replace(0, characters_.size(), toCharacters(text));
}

void InputField::replace(std::size_t from, std::size_t count, std::u32string with) {
    std::erase_if(with, [](char32_t code) { return code < U' ' || code == U'\x7f'; });
    if (characterLimit > 0) {
        const auto limit = static_cast<std::size_t>(characterLimit);
        with.resize(std::min(with.size(), limit - std::min(limit, characters_.size() - count)));
    }
    if (characters_.compare(from, count, with) == 0) return;

    characters_.replace(from, count, with);
    moveCaret(from + with.size());
    onValueChanged.raise(text());
}

void InputField::moveCaret(std::size_t position) {
    caret_ = std::min(position, characters_.size());
    caretMovedAt_ = Time::realNow();
}

void InputField::type(const Keystroke& keystroke) {
    const std::size_t before = caret_ > 0 ? caret_ - 1 : 0;
    switch (keystroke.key) {
        case Key::Backspace: return replace(before, caret_ - before, {});
        case Key::Delete: return replace(caret_, caret_ < characters_.size() ? 1 : 0, {});
        case Key::Left: return moveCaret(before);
        case Key::Right: return moveCaret(caret_ + 1);
        case Key::Home: return moveCaret(0);
        case Key::End: return moveCaret(characters_.size());
        case Key::Return: return EventSystem::select(nullptr);
        default: return replace(caret_, 0, toCharacters(keystroke.text));
    }
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!focused_) OnSelect(event);
    const auto point =
        label ? label->rectTransform().screenToLocal(event.position, event.pressCamera.get()) : std::nullopt;
    if (!point) return;

    const TextLayout shown = label->layOut();
    const float x = point->x * label->pixelsPerUnit();
    const auto passed = std::ranges::count_if(shown.cells(), [x](const Rect& cell) { return cell.center().x < x; });
    moveCaret(firstShown_ + static_cast<std::size_t>(passed));
}

void InputField::OnSelect(const PointerEvent&) {
    if (!interactable()) return;
    focused_ = true;
    Input::setTextEntry(true);
    moveCaret(characters_.size());
}

void InputField::OnDeselect(const PointerEvent&) {
    if (!std::exchange(focused_, false)) return;
    Input::setTextEntry(false);
    if (caretMark_) std::exchange(caretMark_, nullptr)->sceneObject().destroy();
    onEndEdit.raise(text());
}

void InputField::OnUpdateSelected(const PointerEvent& event) {
    if (!interactable()) OnDeselect(event);
    for (const Keystroke& keystroke : Input::keystrokes())
        if (focused_) type(keystroke);
}

void InputField::OnLateFrame() {
    if (placeholder) placeholder->setActive(characters_.empty());
    if (!label || !label->font()) return;
    showText();
    if (focused_) showCaret();
}

void InputField::OnDisable() {
    Control::OnDisable();
    OnDeselect({});
}

void InputField::showText() {
    const TextSettings settings = label->settings();
    const auto size =
        static_cast<std::int32_t>(std::lround(static_cast<float>(settings.fontSize) * settings.pixelsPerUnit));
    const auto advance = [&](std::size_t at) {
        return static_cast<float>(label->font()->glyph(characters_[at], size, settings.style).advance);
    };

    // From the caret, the shown stretch reaches back to where it began, then forward, then back again.
    float room = settings.area.width * settings.pixelsPerUnit - kCaretPixels;
    std::size_t first = focused_ ? caret_ : 0, end = first;
    while (first > firstShown_ && advance(first - 1) <= room) room -= advance(--first);
    while (end < characters_.size() && advance(end) <= room) room -= advance(end++);
    while (end == characters_.size() && first > 0 && advance(first - 1) <= room) room -= advance(--first);

    firstShown_ = first;
    label->setWrap(false);
    label->setRichText(false);
    label->setText(toUtf8(std::u32string_view(characters_).substr(first, end - first)));
}

void InputField::showCaret() {
    if (!caretMark_) {
        auto& mark = SceneObject::create("Caret", &label->rectTransform()).addComponent<Image>();
        mark.raycastTarget = false;
        mark.setColor(label->color());
        caretMark_ = mark.rectTransform();
    }
    const Rect cell = label->layOut().cells().at(caret_ - firstShown_);
    const float unitsPerPixel = 1.0f / label->pixelsPerUnit();
    caretMark_->setSize(Vector2(kCaretPixels, cell.height) * unitsPerPixel);
    caretMark_->setLocalPosition({Vector2(cell.x, cell.center().y) * unitsPerPixel + label->roundingOffset(), 0.0f});
    caretMark_->sceneObject().setActive(std::fmod(Time::realNow() - caretMovedAt_, kBlinkPeriod) < kBlinkPeriod / 2);
}

}  // namespace Engine
