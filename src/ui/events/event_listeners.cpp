/*
 * Finds the link under the mouse when its label is clicked and runs the callback stored for that
 * link's id, if any.
 */
#include "ui/events/event_listeners.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace Tarvik {

void EventSuperLinkListener::AddSuperlinkClick(const std::string& linkId, VoidDelegate callback) {
    funcList[linkId] = std::move(callback);
}

void EventSuperLinkListener::OnPointerClick(const PointerEvent&) {
    const auto* label = sceneObject().findComponent<LinkLabel>();
    // A missing label also gives kNoLink, so the return below keeps the null pointer from being
    // used.
    const std::int32_t index = label ? label->linkIndexAt(Input::mousePosition()) : LinkLabel::kNoLink;
    if (index == LinkLabel::kNoLink) return;
    if (const auto entry = funcList.find(label->linkId(index)); entry != funcList.end()) entry->second(sceneObject());
}

}  // namespace Tarvik
