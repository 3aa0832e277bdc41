/// The nodes that give a tree its shape: sequences, selectors, parallels, decorators and waits.
#pragma once

namespace Engine {

void registerStandardNodes();

}  // namespace Engine
