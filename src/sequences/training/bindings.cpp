/*
 * Lets the Lua scripts read the live training from `current` and steer its run. GetAttributeConf
 * is static, so a lambda takes the object and ignores it, which makes it callable like the other
 * methods.
 */
#include "sequences/training/bindings.h"

#include "engine/lua/binder.h"
#include "sequences/training/soccer_train.h"

namespace Tarvik {

void bindTraining(LuaState& lua) {
    lua.bindClass<SoccerTrain, SoccerBase>("SoccerTrain")
        .staticProperty("current", &SoccerTrain::current)
        .method("StartTrain", &SoccerTrain::StartTrain)
        .method("PauseTrain", &SoccerTrain::PauseTrain)
        .method("ResumeTrain", &SoccerTrain::ResumeTrain)
        .method("StopTrain", &SoccerTrain::StopTrain)
        .method("FinishTrain", &SoccerTrain::FinishTrain)
        .method("GetAttributeConf", [](SoccerTrain&) { SoccerTrain::GetAttributeConf(); });
}

}  // namespace Tarvik
