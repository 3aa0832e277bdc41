/*
 * Rasterises characters with FreeType on first request and packs them into one texture. Both
 * prepare and glyph go through entry, which looks in the cache, has the face draw what is missing
 * and hands the ink to place. When the texture is full, makeRoom enlarges it or starts it afresh,
 * which makes earlier uv rectangles wrong. So a text goes through prepare as a whole before glyph
 * is asked for its characters.
 */
#include "engine/graphics/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr std::int32_t kAtlasWidth = 1024;
constexpr std::int32_t kFirstAtlasHeight = 1024;
constexpr std::int32_t kMaxAtlasHeight = 4096;
constexpr std::int32_t kGap = 1;                // between glyphs, or filtering would bleed one into the next
constexpr Color32 kNoInk = {255, 255, 255, 0};  // white, or filtering would darken the edges

constexpr const char* kSystemFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/system/fonts/NotoSansCJK-Regular.ttc",
    "/system/fonts/DroidSansFallback.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

struct Ink {
    Bitmap bitmap;
    std::int32_t left = 0, bottom = 0, advance = 0;
};

std::int32_t clampSize(std::int32_t size) {
    return std::clamp(size, 1, Font::kMaxSize);
}

float toPixels(FT_Pos sixtyFourths) {
    return std::round(static_cast<float>(sixtyFourths) / 64);
}

Ink emptyBox(std::int32_t size) {
    // At size 30 the box is 17 by 22 white pixels, hollowed out by 15 by 20 clear ones. With left
    // 1, the advance of 19 leaves a pixel free on both sides.
    Ink box{Bitmap(size / 2 + 2, size * 2 / 3 + 2, {255, 255, 255, 255}), 1, 0, size / 2 + 4};
    box.bitmap.paste(Bitmap(size / 2, size * 2 / 3, kNoInk), 1, 1);
    return box;
}

}  // namespace

/// FreeType's side of a font. One that holds no typeface draws boxes.
class Font::Face {
public:
    Face() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw Error("FreeType could not start");
        library_.reset(library);
    }

    explicit Face(std::string bytes) : Face() {
        // Moved into the member before FreeType sees them, because it keeps the pointer and makes
        // no copy.
        bytes_ = std::move(bytes);
        const auto* data = reinterpret_cast<const FT_Byte*>(bytes_.data());
        if (FT_New_Memory_Face(library_.get(), data, static_cast<FT_Long>(bytes_.size()), 0, &face_) != 0 ||
            !FT_IS_SCALABLE(face_))
            throw Error("The font is damaged, or is not a TrueType or OpenType file");
    }

    bool open(const char* path) { return FT_New_Face(library_.get(), path, 0, &face_) == 0; }

    LineMetrics lineMetrics(std::int32_t size) {
        // Without a typeface, or when the size is refused, a line is as high as the size and lies
        // wholly above the baseline.
        if (!select(size)) return {static_cast<float>(size), 0, static_cast<float>(size)};
        const FT_Size_Metrics& metrics = face_->size->metrics;
        return {toPixels(metrics.ascender), -toPixels(metrics.descender), toPixels(metrics.height)};
    }

    Ink draw(char32_t character, std::int32_t size, FontStyle style) {
        if (character < U' ') return {};
        if (!select(size) || FT_Load_Char(face_, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
            return emptyBox(size);

        FT_GlyphSlot slot = face_->glyph;
        if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) FT_GlyphSlot_Embolden(slot);
        if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) FT_GlyphSlot_Oblique(slot);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return emptyBox(size);

        const auto width = static_cast<std::int32_t>(slot->bitmap.width);
        const auto height = static_cast<std::int32_t>(slot->bitmap.rows);
        // The limit of 1022 pixels lets a glyph with its gaps fit an empty texture, which the loop
        // in place relies on to end.
        if (std::max(width, height) > kAtlasWidth - 2 * kGap) return emptyBox(size);

        // bitmap_top runs from the baseline up to the top row: a top of 10 with 13 rows puts the
        // bottom at -3.
        Ink ink{Bitmap(width, height, kNoInk), slot->bitmap_left, slot->bitmap_top - height,
                static_cast<std::int32_t>(toPixels(slot->advance.x))};
        Color32* pixel = ink.bitmap.pixels().data();
        // FreeType's rows come from the top down and the bitmap's go from the bottom up, so the
        // last is read first.
        for (std::int32_t row = height - 1; row >= 0; --row)
            for (std::int32_t x = 0; x < width; ++x) pixel++->a = slot->bitmap.buffer[row * slot->bitmap.pitch + x];
        return ink;
    }

private:
    bool select(std::int32_t size) {
        // A failure stores 0, which no clamped size equals, so the answer is false here and the
        // next call tries again. Without a face the size stays 0 too.
        if (face_ && size != size_) size_ = FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size)) == 0 ? size : 0;
        return size == size_;
    }

    std::string bytes_;  // FreeType reads from these for as long as the face lives
    std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr;  // owned by the library
    std::int32_t size_ = 0;
};

Font::Font(std::string bytes) : Font(std::make_unique<Face>(std::move(bytes))) {}

Font::Font(std::unique_ptr<Face> face)
    : face_(std::move(face)), texture_(makeAsset<Texture>(Bitmap(kAtlasWidth, kFirstAtlasHeight, kNoInk))) {}

Font::~Font() = default;

const AssetRef<Font>& Font::standard() {
    static const AssetRef<Font> font = [] {
        auto face = std::make_unique<Face>();
        if (std::ranges::none_of(kSystemFonts, [&](const char* path) { return face->open(path); }))
            Log::error(fmt::format("No system font was found, so text shows as boxes; install {}", kSystemFonts[0]));
        const auto standard = makeAsset<Font>(std::move(face));
        standard->setName("Standard");
        return standard;
    }();
    return font;
}

void Font::prepare(std::u32string_view text, std::int32_t size, FontStyle style) {
    // Starting the texture afresh half way drops the glyphs before that point; a second pass brings them back.
    for (int pass = 0; pass < 2; ++pass) {
        const std::uint32_t version = textureVersion_;
        for (const char32_t character : text) entry(character, size, style);
        if (version == textureVersion_) return;
    }
}

Glyph Font::glyph(char32_t character, std::int32_t size, FontStyle style) {
    const auto& [bounds, atlasX, atlasY, advance] = entry(character, size, style);
    const auto width = static_cast<float>(bounds.width), height = static_cast<float>(bounds.height);
    // Read after entry, which may have enlarged the texture. Entries hold pixels so that they
    // outlast growth: a row at 512 is 0.5 of a height of 1024, but 0.25 of 2048.
    const auto atlasHeight = static_cast<float>(texture_->height());
    return {{static_cast<float>(bounds.x), static_cast<float>(bounds.y), width, height},
            {static_cast<float>(atlasX) / kAtlasWidth, static_cast<float>(atlasY) / atlasHeight, width / kAtlasWidth,
             height / atlasHeight},
            advance};
}

LineMetrics Font::lineMetrics(std::int32_t size) {
    return face_->lineMetrics(clampSize(size));
}

const Font::Entry& Font::entry(char32_t character, std::int32_t size, FontStyle style) {
    size = clampSize(size);
    // The character takes the upper 32 bits, the size starts at bit 2 and the style fills the
    // lowest two: size 20 in bold gives 20 * 4 + 1 = 81 in the lower half.
    const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<std::uint64_t>(size) << 2 |
                              (static_cast<std::uint64_t>(style) & 3);
    if (const auto found = entries_.find(key); found != entries_.end()) return found->second;

    const Ink ink = face_->draw(character, size, style);
    Entry fresh{.bounds = {ink.left, ink.bottom, ink.bitmap.width(), ink.bitmap.height()}, .advance = ink.advance};
    if (!ink.bitmap.pixels().empty()) place(ink.bitmap, fresh);
    // Stored after place, because makeRoom may empty the map on the way and would take the new
    // entry with it.
    return entries_[key] = fresh;
}

void Font::place(const Bitmap& ink, Entry& entry) {
    // A row ends when the ink and a gap on both sides no longer fit: at x 1000, ink 30 wide would
    // need 1032 of 1024.
    if (cursor_.x + ink.width() + 2 * kGap > kAtlasWidth) cursor_ = {0, cursor_.y + cursor_.rowHeight, 0};
    while (cursor_.y + ink.height() + 2 * kGap > texture_->height()) makeRoom();

    entry.atlasX = cursor_.x + kGap;
    entry.atlasY = cursor_.y + kGap;
    texture_->writePixels(ink, entry.atlasX, entry.atlasY);
    cursor_.x += ink.width() + kGap;
    cursor_.rowHeight = std::max(cursor_.rowHeight, ink.height() + kGap);
}

void Font::makeRoom() {
    // The height doubles from 1024 to 2048 and 4096. After that the new bitmap is no taller, and
    // the glyphs are dropped instead.
    Bitmap atlas(kAtlasWidth, std::min(texture_->height() * 2, kMaxAtlasHeight), kNoInk);
    if (atlas.height() > texture_->height()) {
        atlas.paste(texture_->source(), 0, 0);
    } else {
        entries_.clear();
        cursor_ = {};
    }
    texture_->setPixels(std::move(atlas));
    ++textureVersion_;
    textureRebuilt.raise();
}

}  // namespace Engine
