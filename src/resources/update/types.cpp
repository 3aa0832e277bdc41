/*
 * Enters the update step's components in the type registry, the two managers under Manager and the
 * view under Component.
 */
#include "resources/update/types.h"

#include "engine/scene/fields.h"
#include "resources/update/thread_manager.h"
#include "resources/update/update_manager.h"
#include "resources/update/update_view.h"

namespace Tarvik {

void registerUpdateTypes() {
    Types::add<ThreadManager, Manager>("ThreadManager");
    Types::add<UpdateManager, Manager>("UpdateManager");
    Types::add<UpdateView, Component>("UpdateView");
}

}  // namespace Tarvik
