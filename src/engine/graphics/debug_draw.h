/// Lines in the world as a development aid, drawn by the main camera. They cost nothing while they are hidden.
#pragma once

#include "engine/core/math.h"

namespace Engine {

struct Batch;

namespace DebugDraw {

/// Off by default; a line asked for while off is dropped.
bool visible();
void setVisible(bool visible);

/// Stays for that many seconds of game time, and for at least this frame.
void line(Vector3 from, Vector3 to, Color color, float seconds = 0);

/// The lines that have not had their time yet.
Batch batch();

}  // namespace DebugDraw
}  // namespace Engine
