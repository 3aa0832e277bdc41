#include "app/registry.h"

#include "engine/registry.h"
#include "framework/scripting/lua_manager.h"
#include "framework/util/types.h"
#include "match/bindings.h"
#include "match/types.h"
#include "sequences/nodes/types.h"
#include "sequences/script/bindings.h"
#include "ui/events/types.h"

namespace Tarvik {
namespace {

void bindAll(LuaState& lua) {
    bindEngine(lua);
    bindMatch(lua);
    bindMatchScript(lua);
}

}  // namespace

void registerAllTypes() {
    Engine::registerEngineTypes();
    registerUtilTypes();
    registerEventTypes();
    registerMatchTypes();
    registerNodeTypes();
    LuaManager::setBinder(bindAll);
}

}  // namespace Tarvik
