#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/graphics/texture.h"
#include "engine/scene/asset.h"

namespace Engine {

enum class FontStyle : std::int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

/// One character at one size, in whole pixels with y up.
struct Glyph {
    Rect bounds;  // of the ink, from the pen on the baseline; empty for white space
    Rect uv;      // of the ink in the font's texture
    std::int32_t advance = 0;
};

/// In whole pixels.
struct LineMetrics {
    float ascent = 0;   // above the baseline
    float descent = 0;  // below the baseline, positive
    float height = 0;   // from one baseline to the next
};

/// A typeface whose glyphs are drawn on demand into one texture (white, with the ink in alpha). Needs no GL.
/// A character the typeface lacks shows as a box, and sizes are held to 1..kMaxSize.
class Font final : public Asset {
    class Face;

public:
    static constexpr std::int32_t kMaxSize = 500;

    /// From the bytes of a TrueType or OpenType file; a damaged one is an error.
    explicit Font(std::string bytes);
    explicit Font(std::unique_ptr<Face> face);
    ~Font() override;

    /// The system's Chinese and Latin typeface. When none is installed that is logged, and every character is a box.
    static const AssetRef<Font>& standard();

    /// Puts all of a text's glyphs in the texture, so that asking for them afterwards moves none.
    void prepare(std::u32string_view text, std::int32_t size, FontStyle style = FontStyle::Normal);
    Glyph glyph(char32_t character, std::int32_t size, FontStyle style = FontStyle::Normal);
    LineMetrics lineMetrics(std::int32_t size);

    /// The same object for the font's whole life.
    const AssetRef<Texture>& texture() const { return texture_; }

    /// Rises, and `textureRebuilt` is raised, when the texture has grown or started afresh: every `uv` handed out
    /// before is then wrong. It happens inside `prepare` and `glyph`, so a listener should only mark itself dirty.
    std::uint32_t textureVersion() const { return textureVersion_; }
    Event<> textureRebuilt;

private:
    struct Entry {
        PixelRect bounds;
        std::int32_t atlasX = 0, atlasY = 0;
        std::int32_t advance = 0;
    };

    /// Where the next glyph goes: glyphs fill the texture in rows.
    struct Cursor {
        std::int32_t x = 0, y = 0, rowHeight = 0;
    };

    const Entry& entry(char32_t character, std::int32_t size, FontStyle style);
    void place(const Bitmap& ink, Entry& entry);
    void makeRoom();

    std::unique_ptr<Face> face_;
    AssetRef<Texture> texture_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    Cursor cursor_;
    std::uint32_t textureVersion_ = 0;
};

}  // namespace Engine
