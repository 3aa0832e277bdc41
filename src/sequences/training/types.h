/// Makes the training pitch known to content.
#pragma once

namespace Tarvik {

void registerTrainingTypes();

}  // namespace Tarvik
