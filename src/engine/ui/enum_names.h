/// How content spells the UI's enumerations.
#pragma once

#include "engine/graphics/font.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/alignment.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace Engine {

// The argument is unnamed because its value is never read: its type alone picks the overload, so
// whichever enumerator is passed, the same full table comes back.
inline EnumNames<Alignment> enumNames(Alignment) {
    using enum Alignment;
    // Each spelling stands beside its enumerator, so the order of rows is free to differ from the
    // enumeration's own, and renaming an enumerator need not alter the spelling.
    return {{"UpperLeft", UpperLeft},   {"UpperCenter", UpperCenter},   {"UpperRight", UpperRight},
            {"MiddleLeft", MiddleLeft}, {"MiddleCenter", MiddleCenter}, {"MiddleRight", MiddleRight},
            {"LowerLeft", LowerLeft},   {"LowerCenter", LowerCenter},   {"LowerRight", LowerRight}};
}

inline EnumNames<Axis> enumNames(Axis) {
    return {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}};
}

inline EnumNames<FitMode> enumNames(FitMode) {
    using enum FitMode;
    // An enumerator added to the enumeration gets no spelling until a pair is added here.
    return {{"Unconstrained", Unconstrained}, {"MinimumSize", MinimumSize}, {"PreferredSize", PreferredSize}};
}

inline EnumNames<FontStyle> enumNames(FontStyle) {
    using enum FontStyle;
    return {{"Normal", Normal}, {"Bold", Bold}, {"Italic", Italic}, {"BoldAndItalic", BoldAndItalic}};
}

inline EnumNames<RenderMode> enumNames(RenderMode) {
    return {{"ScreenOverlay", RenderMode::ScreenOverlay}, {"ScreenCamera", RenderMode::ScreenCamera}};
}

inline EnumNames<ScaleMode> enumNames(ScaleMode) {
    using enum ScaleMode;
    return {{"ConstantPixelSize", ConstantPixelSize}, {"ScaleWithScreenSize", ScaleWithScreenSize}};
}

}  // namespace Engine
