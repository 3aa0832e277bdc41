/// What every reader of JSON in the engine shares: how deep a file may nest, and how the library's errors read.
#pragma once

#include <exception>
#include <string>

namespace Engine {

/// A reader that recurses goes as deep as the file nests, and a deep file costs memory at each level; a file that
/// nests deeper than this is refused while it is read.
inline constexpr int kDeepestJsonNesting = 128;

/// The words of the JSON library's exception without its name, and with the text that it quotes as `excerpt` quotes
/// it: cut to a line's worth, and UTF-8.
std::string describeJsonError(const std::exception& error);

}  // namespace Engine
