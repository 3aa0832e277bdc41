/*
 * Registers SoccerTrain as a type derived from SoccerBase.
 */
#include "sequences/training/types.h"

#include "engine/scene/fields.h"
#include "sequences/training/soccer_train.h"

namespace Tarvik {

void registerTrainingTypes() {
    Types::add<SoccerTrain, SoccerBase>("SoccerTrain");
}

}  // namespace Tarvik
