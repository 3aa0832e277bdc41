#include "framework/util/types.h"

#include "engine/scene/fields.h"
#include "framework/util/manager.h"
#include "framework/util/params_behaviour.h"

namespace Tarvik {

void registerUtilTypes() {
    Types::add<Manager, Component>("Manager");
    Types::add<ParamsBehaviour, Component>("ParamsBehaviour");
}

}  // namespace Tarvik
