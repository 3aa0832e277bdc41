#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace Engine {

class Text;
struct Keystroke;

/// One line of text that the user edits while the field is selected. A text longer than the label slides with the
/// caret. Return, or a press elsewhere, ends the editing.
class InputField final : public Control, public SelectHandler {
public:
    std::string text() const;
    /// Control characters are dropped, and what is over the limit.
    void setText(const std::string& text);
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    /// Shows the text; the field turns its wrapping and its markup off.
    Ref<Text> label;
    /// An object that is active only while the text is empty.
    Ref<SceneObject> placeholder;
    /// 0 is no limit.
    std::int32_t characterLimit = 0;

    bool isFocused() const { return focused_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect(const PointerEvent& event) override;
    void OnDeselect(const PointerEvent& event) override;
    void OnUpdateSelected(const PointerEvent& event) override;
    void OnLateFrame() override;
    void OnDisable() override;

    static void Describe(Fields<InputField>& fields);

private:
    void type(const Keystroke& keystroke);
    void replace(std::size_t from, std::size_t count, std::u32string with);
    void moveCaret(std::size_t position);
    void showText();
    void showCaret();

    std::u32string characters_;
    std::size_t caret_ = 0;       // characters before it
    std::size_t firstShown_ = 0;  // characters that have slid out to the left
    double caretMovedAt_ = 0.0;
    Ref<RectTransform> caretMark_;
    bool focused_ = false;
};

}  // namespace Engine
