#include "resources/pools/types.h"

#include "engine/scene/fields.h"
#include "resources/pools/object_pool_manager.h"

namespace Tarvik {

void registerPoolTypes() {
    Types::add<ObjectPoolManager, Manager>("ObjectPoolManager");
}

}  // namespace Tarvik
