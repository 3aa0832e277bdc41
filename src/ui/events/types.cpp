/*
 * Registers the listeners and managers by name with their base types. EventToggleListener goes
 * under Component, unlike the other two listeners, because it is no EventTrigger.
 */
#include "ui/events/types.h"

#include "engine/scene/fields.h"
#include "ui/events/content_immediate.h"
#include "ui/events/event_listeners.h"
#include "ui/events/finger_manager.h"

namespace Tarvik {

void registerEventTypes() {
    Types::add<EventTriggerListener, EventTrigger>("EventTriggerListener");
    Types::add<EventToggleListener, Component>("EventToggleListener");
    Types::add<EventSuperLinkListener, EventTrigger>("EventSuperLinkListener");
    Types::add<ContentImmediate, UiComponent>("ContentImmediate");
    Types::add<FingerManager, Manager>("FingerManager");
}

}  // namespace Tarvik
