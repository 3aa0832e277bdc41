/// The game is written in the engine's words.
#pragma once

namespace Engine {}

namespace Tarvik {
using namespace Engine;
}
