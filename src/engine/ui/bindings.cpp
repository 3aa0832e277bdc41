/*
 * Publishes the UI classes to Lua under names that begin with "Engine.". `bindUi` is the entry and
 * runs one helper for each area. A member bound as a property goes through its C++ accessors, so
 * an assignment in a script has the same effects as a call of the setter; a member bound as a
 * field is reached directly and no setter runs. A property with a getter alone gives scripts
 * nothing to assign through. Where a class names a base that is bound here, the base is bound
 * first.
 */
#include "engine/ui/bindings.h"

#include "engine/graphics/camera.h"
#include "engine/lua/binder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/enum_names.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

/// Scripts spell an enumeration as content does.
template <class E>
void bindNames(LuaState& lua, std::string_view table) {
    // Each pair is bound by a call of its own, so the table fills up name by name. An enumeration
    // can be bound once `enumNames` accepts a value of its type.
    for (const auto& [name, value] : enumNames(E{})) lua.bindEnum<E>(table, {{name, value}});
}

// `of` is bound on the class, not on an instance, and gives the rectangle of the object it is
// handed. `rect` has no setter: scripts change it through the size, the anchors, the pivot and the
// offsets.
void bindRectangles(LuaState& lua) {
    lua.bindClass<RectTransform, Transform>("Engine.RectTransform")
        .function("of", &RectTransform::of)
        .property("rect", &RectTransform::rect)
        .property("size", &RectTransform::size, &RectTransform::setSize)
        .property("anchorMin", &RectTransform::anchorMin, &RectTransform::setAnchorMin)
        .property("anchorMax", &RectTransform::anchorMax, &RectTransform::setAnchorMax)
        .property("pivot", &RectTransform::pivot, &RectTransform::setPivot)
        .property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition)
        .property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::setSizeDelta)
        .property("offsetMin", &RectTransform::offsetMin, &RectTransform::setOffsetMin)
        .property("offsetMax", &RectTransform::offsetMax, &RectTransform::setOffsetMax)
        .method("screenToLocal", &RectTransform::screenToLocal)
        .method("containsScreenPoint", &RectTransform::containsScreenPoint);
    // Stands here, ahead of the graphics, layouts and controls that name it as their base and get
    // `rectTransform` from it.
    lua.bindClass<UiComponent>("Engine.UiComponent").property("rectTransform", &UiComponent::rectTransform);
}

// Binds the two enumerations before the classes whose properties take their values.
void bindCanvases(LuaState& lua) {
    bindNames<RenderMode>(lua, "Engine.RenderMode");
    bindNames<ScaleMode>(lua, "Engine.ScaleMode");
    // Assigning `renderMode` or `camera` refits the canvas at once, since their setters call
    // `fitScreen`. `planeDistance` is a plain field, so a new distance moves the canvas only when
    // it is next fitted, for instance by `updateAll`. `scaleFactor` is a result of that fitting
    // and therefore has no setter.
    lua.bindClass<Canvas, Drawable>("Engine.Canvas")
        .function("updateAll", &Canvas::updateAll)
        .property("renderMode", &Canvas::renderMode, &Canvas::setRenderMode)
        .property("camera", &Canvas::camera, &Canvas::setCamera)
        .field("planeDistance", &Canvas::planeDistance)
        .field("additionalShaderChannels", &Canvas::additionalShaderChannels)
        .property("scaleFactor", &Canvas::scaleFactor)
        .method("worldToScreen", &Canvas::worldToScreen);
    // All plain fields: a change reaches the canvas when `fitScreen` next asks the scaler. A
    // script that needs the new scale within the same frame can call `Engine.Canvas.updateAll`.
    lua.bindClass<CanvasScaler>("Engine.CanvasScaler")
        .field("scaleMode", &CanvasScaler::scaleMode)
        .field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

void bindGraphicKinds(LuaState& lua) {
    bindNames<Alignment>(lua, "Engine.Alignment");
    bindNames<FontStyle>(lua, "Engine.FontStyle");
    // `raycastTarget` can be a plain field because the hit test reads it afresh for every query.
    // Colour and material have setters, which a script's assignment must not bypass. `mainTexture`
    // and `canvas` can only be read.
    lua.bindClass<Graphic, UiComponent>("Engine.Graphic")
        .property("color", &Graphic::color, &Graphic::setColor)
        .property("material", &Graphic::material, &Graphic::setMaterial)
        .property("mainTexture", &Graphic::mainTexture)
        .field("raycastTarget", &Graphic::raycastTarget)
        .property("canvas", &Graphic::canvas)
        .method("SetVerticesDirty", &Graphic::SetVerticesDirty);
    // Adds only what `Graphic` lacks; colour, material and the rest come with the base.
    lua.bindClass<Image, Graphic>("Engine.Image")
        .property("sprite", &Image::sprite, &Image::setSprite)
        .property("cornerRadius", &Image::cornerRadius, &Image::setCornerRadius);
    // Has no plain fields, so whatever a script assigns here passes through a setter of `Text`.
    // `preferredSize` is a method, to be called rather than read like the properties.
    lua.bindClass<Text, Graphic>("Engine.Text")
        .property("text", &Text::text, &Text::setText)
        .property("font", &Text::font, &Text::setFont)
        .property("fontSize", &Text::fontSize, &Text::setFontSize)
        .property("fontStyle", &Text::fontStyle, &Text::setFontStyle)
        .property("alignment", &Text::alignment, &Text::setAlignment)
        .property("lineSpacing", &Text::lineSpacing, &Text::setLineSpacing)
        .property("richText", &Text::richText, &Text::setRichText)
        .property("wrap", &Text::wrap, &Text::setWrap)
        .property("truncate", &Text::truncate, &Text::setTruncate)
        .method("preferredSize", &Text::preferredSize);
    // Goes after `Text`, its base, from which it has the text and font properties.
    lua.bindClass<LinkLabel, Text>("Engine.LinkLabel")
        .method("linkIndexAt", &LinkLabel::linkIndexAt)
        .method("linkId", &LinkLabel::linkId);
}

void bindLayouts(LuaState& lua) {
    bindNames<Axis>(lua, "Engine.Axis");
    bindNames<FitMode>(lua, "Engine.FitMode");
    // A table of free-standing functions, with no instances: scripts name what to measure or
    // rebuild in the call.
    lua.bindTable("Engine.Layout")
        .function("minimumSize", &Layout::minimumSize)
        .function("preferredSize", &Layout::preferredSize)
        .function("rebuildNow", &Layout::rebuildNow);
    lua.bindClass<LayoutSize, UiComponent>("Engine.LayoutSize")
        .property("minimum", &LayoutSize::minimum, &LayoutSize::setMinimum)
        .property("preferred", &LayoutSize::preferred, &LayoutSize::setPreferred);
    lua.bindClass<ContentSizeFitter, UiComponent>("Engine.ContentSizeFitter")
        .property("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::setHorizontalFit)
        .property("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::setVerticalFit);
    // Every setting has a setter, unlike those of `ScrollView`, whose switches are plain fields.
    lua.bindClass<StackLayout, UiComponent>("Engine.StackLayout")
        .property("axis", &StackLayout::axis, &StackLayout::setAxis)
        .property("spacing", &StackLayout::spacing, &StackLayout::setSpacing)
        .property("padding", &StackLayout::padding, &StackLayout::setPadding)
        .property("alignment", &StackLayout::alignment, &StackLayout::setAlignment)
        .property("fillWidth", &StackLayout::fillWidth, &StackLayout::setFillWidth)
        .property("fillHeight", &StackLayout::fillHeight, &StackLayout::setFillHeight);
}

void bindEvents(LuaState& lua) {
    // The one class bound here with a constructor, so a script can make an event of its own and
    // fill in the fields.
    lua.bindClass<PointerEvent>("Engine.PointerEvent")
        .constructor<>()
        .field("position", &PointerEvent::position)
        .field("delta", &PointerEvent::delta)
        .field("pressPosition", &PointerEvent::pressPosition)
        .field("scrollDelta", &PointerEvent::scrollDelta)
        .field("pointerId", &PointerEvent::pointerId)
        .field("pressCamera", &PointerEvent::pressCamera);
    // `selected` belongs to the table, not to an instance. Assigning it calls
    // `EventSystem::select`, so it does what a selection from C++ does.
    lua.bindTable("Engine.EventSystem")
        .function("objectAt", &EventSystem::objectAt)
        .staticProperty("selected", &EventSystem::selected, &EventSystem::select);
}

void bindControls(LuaState& lua) {
    // The tints and `targetGraphic` are plain fields: writing one does not by itself repaint
    // anything, and the control meets the new value when it next reads the field. `interactable`
    // goes through its setter.
    lua.bindClass<Control, UiComponent>("Engine.Control")
        .property("interactable", &Control::interactable, &Control::setInteractable)
        .field("targetGraphic", &Control::targetGraphic)
        .field("hoverTint", &Control::hoverTint)
        .field("pressedTint", &Control::pressedTint)
        .field("disabledTint", &Control::disabledTint);
    lua.bindClass<Button, Control>("Engine.Button").method("click", &Button::click);
    lua.bindClass<Toggle, Control>("Engine.Toggle")
        .property("isOn", &Toggle::isOn, &Toggle::setIsOn)
        .property("checkmark", &Toggle::checkmark, &Toggle::setCheckmark);
    // The bounds and `wholeNumbers` have setters just as `value` has, so none of them can change
    // behind the slider's back.
    lua.bindClass<Slider, Control>("Engine.Slider")
        .property("value", &Slider::value, &Slider::setValue)
        .property("minValue", &Slider::minValue, &Slider::setMinValue)
        .property("maxValue", &Slider::maxValue, &Slider::setMaxValue)
        .property("wholeNumbers", &Slider::wholeNumbers, &Slider::setWholeNumbers)
        .property("fill", &Slider::fill, &Slider::setFill)
        .property("handle", &Slider::handle, &Slider::setHandle);
    // `characterLimit` is a plain field, so lowering it does not by itself touch the text already
    // there. `isFocused` can only be read.
    lua.bindClass<InputField, Control>("Engine.InputField")
        .property("text", &InputField::text, &InputField::setText)
        .field("label", &InputField::label)
        .field("placeholder", &InputField::placeholder)
        .field("characterLimit", &InputField::characterLimit)
        .property("isFocused", &InputField::isFocused);
    // Builds on `UiComponent` rather than `Control`, so it has no `interactable` and no tints. The
    // scroll position can be assigned as a whole or one axis at a time, each through its own
    // setter.
    lua.bindClass<ScrollView, UiComponent>("Engine.ScrollView")
        .field("content", &ScrollView::content)
        .field("viewport", &ScrollView::viewport)
        .field("horizontal", &ScrollView::horizontal)
        .field("vertical", &ScrollView::vertical)
        .field("glide", &ScrollView::glide)
        .field("wheelStep", &ScrollView::wheelStep)
        .property("normalizedPosition", &ScrollView::normalizedPosition, &ScrollView::setNormalizedPosition)
        .property("horizontalNormalizedPosition", &ScrollView::horizontalNormalizedPosition,
                  &ScrollView::setHorizontalNormalizedPosition)
        .property("verticalNormalizedPosition", &ScrollView::verticalNormalizedPosition,
                  &ScrollView::setVerticalNormalizedPosition);
}

}  // namespace

// Fills the one Lua state it is given. Keep `bindRectangles` ahead of the graphics, layouts and
// controls, whose classes build on the `UiComponent` it binds.
void bindUi(LuaState& lua) {
    bindRectangles(lua);
    bindCanvases(lua);
    bindGraphicKinds(lua);
    bindLayouts(lua);
    bindEvents(lua);
    bindControls(lua);
}

}  // namespace Engine
