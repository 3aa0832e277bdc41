/// A TrueType file made on the spot, small enough for a fuzzer to change byte by byte.
#pragma once

#include <string>

namespace Testing {

/// Units of the font's square, of which a glyph's advance is the whole.
inline constexpr int kSmallFontUnits = 1000;

/// "A" and "球" are a square, "B" a curved tent; every other character is the empty glyph.
std::string smallFont();

}  // namespace Testing
