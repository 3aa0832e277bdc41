/*
 * Enters the four gesture recognizers and detectors in the type registry as kinds of `Component`,
 * each under its own class name.
 */
#include "engine/input/types.h"

#include "engine/input/gestures.h"
#include "engine/scene/fields.h"

namespace Engine {

void registerInputTypes() {
    Types::add<DragRecognizer, Component>("DragRecognizer");
    Types::add<PinchRecognizer, Component>("PinchRecognizer");
    Types::add<FingerDownDetector, Component>("FingerDownDetector");
    Types::add<FingerUpDetector, Component>("FingerUpDetector");
}

}  // namespace Engine
