#include "engine/ui/types.h"

#include "engine/graphics/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/enum_names.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Engine {

// Fields are stored directly wherever enabling the component brings it up to date, so their order in a file is free.

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.add("anchorMin", &RectTransform::anchorMin, &RectTransform::setAnchorMin)
        .add("anchorMax", &RectTransform::anchorMax, &RectTransform::setAnchorMax)
        .add("pivot", &RectTransform::pivot, &RectTransform::setPivot)
        .add("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition)
        .add("sizeDelta", &RectTransform::sizeDelta, &RectTransform::setSizeDelta);
}

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.add("renderMode", &Canvas::renderMode_)
        .add("camera", &Canvas::camera_)
        .add("planeDistance", &Canvas::planeDistance)
        .add("additionalShaderChannels", &Canvas::additionalShaderChannels);
}

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.add("scaleMode", &CanvasScaler::scaleMode)
        .add("referenceResolution", &CanvasScaler::referenceResolution)
        .add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .add("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.add("color", &Graphic::color_)
        .add("material", &Graphic::material_)
        .add("raycastTarget", &Graphic::raycastTarget);
}

void Image::Describe(Fields<Image>& fields) {
    fields.add("sprite", &Image::sprite_).add("cornerRadius", &Image::cornerRadius_);
}

void Text::Describe(Fields<Text>& fields) {
    fields.add("text", &Text::text_)
        .add("font", &Text::font_)
        .add("fontSize", &Text::fontSize_)
        .add("fontStyle", &Text::fontStyle_)
        .add("alignment", &Text::alignment_)
        .add("lineSpacing", &Text::lineSpacing_)
        .add("richText", &Text::richText_)
        .add("wrap", &Text::wrap_)
        .add("truncate", &Text::truncate_);
}

void LayoutSize::Describe(Fields<LayoutSize>& fields) {
    fields.add("minimum", &LayoutSize::minimum_).add("preferred", &LayoutSize::preferred_);
}

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& fields) {
    fields.add("horizontalFit", &ContentSizeFitter::horizontalFit_)
        .add("verticalFit", &ContentSizeFitter::verticalFit_);
}

void StackLayout::Describe(Fields<StackLayout>& fields) {
    fields.add("axis", &StackLayout::axis_)
        .add("spacing", &StackLayout::spacing_)
        .add("padding", &StackLayout::padding_)
        .add("alignment", &StackLayout::alignment_)
        .add("fillWidth", &StackLayout::fillWidth_)
        .add("fillHeight", &StackLayout::fillHeight_);
}

void Control::Describe(Fields<Control>& fields) {
    fields.add("interactable", &Control::interactable_)
        .add("targetGraphic", &Control::targetGraphic)
        .add("hoverTint", &Control::hoverTint)
        .add("pressedTint", &Control::pressedTint)
        .add("disabledTint", &Control::disabledTint);
}

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.add("isOn", &Toggle::isOn_).add("checkmark", &Toggle::checkmark_);
}

void Slider::Describe(Fields<Slider>& fields) {
    fields.add("value", &Slider::value_)
        .add("minValue", &Slider::minValue_)
        .add("maxValue", &Slider::maxValue_)
        .add("wholeNumbers", &Slider::wholeNumbers_)
        .add("fill", &Slider::fill_)
        .add("handle", &Slider::handle_);
}

void InputField::Describe(Fields<InputField>& fields) {
    fields.add("label", &InputField::label)
        .add("placeholder", &InputField::placeholder)
        .add("characterLimit", &InputField::characterLimit)
        .add("text", &InputField::text, &InputField::setText);
}

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.add("content", &ScrollView::content)
        .add("viewport", &ScrollView::viewport)
        .add("horizontal", &ScrollView::horizontal)
        .add("vertical", &ScrollView::vertical)
        .add("glide", &ScrollView::glide)
        .add("wheelStep", &ScrollView::wheelStep);
}

void registerUiTypes() {
    Types::add<RectTransform, Transform>("RectTransform");
    Types::add<UiComponent, Component>("UiComponent");
    Types::add<Canvas, Drawable>("Canvas");
    Types::add<CanvasScaler, Component>("CanvasScaler");
    Types::add<GraphicRaycaster, Component>("GraphicRaycaster");

    Types::add<Graphic, UiComponent>("Graphic");
    Types::add<Image, Graphic>("Image");
    Types::add<Text, Graphic>("Text");
    Types::add<LinkLabel, Text>("LinkLabel");
    Types::add<MeshModifier, UiComponent>("MeshModifier");
    Types::add<RectClip, UiComponent>("RectClip");

    Types::add<LayoutSize, UiComponent>("LayoutSize");
    Types::add<ContentSizeFitter, UiComponent>("ContentSizeFitter");
    Types::add<StackLayout, UiComponent>("StackLayout");

    Types::add<EventTrigger, Component>("EventTrigger");
    Types::add<Control, UiComponent>("Control");
    Types::add<Button, Control>("Button");
    Types::add<Toggle, Control>("Toggle");
    Types::add<Slider, Control>("Slider");
    Types::add<InputField, Control>("InputField");
    Types::add<ScrollView, UiComponent>("ScrollView");
}

}  // namespace Engine
