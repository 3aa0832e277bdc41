#pragma once

namespace Engine {

/// Registers the audio types and their file formats.
void registerAudioTypes();

}  // namespace Engine
