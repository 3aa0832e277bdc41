/// Makes trees and their standard nodes known to content.
#pragma once

namespace Engine {

void registerTreeTypes();

}  // namespace Engine
