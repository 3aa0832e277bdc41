/*
 * Checks how text becomes cells and vertices: tags, line breaks, alignment, and glyphs whose place
 * in the font texture changes. The layout tests go through layOut(), which fixes the font and
 * size, and express widths through widthOf(), so that they hold no glyph measurements. The last
 * test uses real text components, because there a change in the font has to reach meshes that were
 * already built.
 */
#include "engine/ui/text.h"

#include <gmock/gmock.h>

#include "support/small_font.h"
#include "support/ui_screen.h"

namespace Engine {
namespace {

using namespace Testing;

constexpr std::int32_t kSize = 20;

TextLayout layOut(std::string_view text, TextSettings settings) {
    settings.fontSize = kSize;
    return {text, *Font::standard(), settings};
}

float widthOf(std::string_view text) {
    return layOut(text, {.wrap = false}).size().x;
}

/// The text with a "|" wherever the next character stands on a lower line.
std::string withBreaks(std::string_view text, const TextLayout& layout) {
    const std::u32string characters = toCharacters(text);
    std::u32string shown;
    // There is one cell more than there are characters, for the position after the last one, so
    // the loop stops before it. Tag characters have cells too, which keeps both indices in step.
    for (std::size_t i = 0; i + 1 < layout.cells().size(); ++i) {
        if (i > 0 && layout.cells()[i].y < layout.cells()[i - 1].y) shown += U'|';
        shown += characters[i];
    }
    return toUtf8(shown);
}

TEST(TextLayouts, GiveFourCornersToEveryCharacterAndFourMore) {
    const TextLayout layout =
        layOut("<color='#0030ff'>球</color> b\xff", {.area = {0, 0, 500, 100}, .color = {1, 1, 1, 0.2f}});
    const auto& vertices = layout.vertices();
    // The tag takes indices 0 to 16, the ball 17, the closing tag 18 to 25, the space 26, "b" 27
    // and the stray byte 28, which makes 29 characters.
    ASSERT_EQ(vertices.size(), 4U * (29 + 1));

    // Vertices 0 and 2 are opposite corners; they coincide in the empty quad of a tag or space.
    const auto hasInk = [&](std::size_t at) { return vertices[4 * at].position != vertices[4 * at + 2].position; };
    for (std::size_t at = 0; at < 30; ++at) EXPECT_EQ(hasInk(at), at == 17 || at == 27 || at == 28) << at;

    const Vertex* ball = &vertices[4 * 17];
    EXPECT_TRUE(ball[0].position.x < ball[1].position.x && ball[1].position.y > ball[2].position.y);
    EXPECT_EQ(Vector2(ball[3].position), Vector2(ball[0].position.x, ball[2].position.y));
    // The tag replaces the colour but keeps the alpha of the settings, 0.2 * 255 = 51.
    EXPECT_EQ(ball->color, (Color32{0, 0x30, 0xff, 51}));
    EXPECT_EQ(vertices[4 * 27].color, (Color32{255, 255, 255, 51}));
}

TEST(TextLayouts, ShowWhatIsNoTagAsItIs) {
    for (const char* text : {"a < b > c", "<color=nope>", "</color>", "</b>", "<a href=x>", "<color=#fff"})
        EXPECT_EQ(widthOf(text), layOut(text, {.richText = false, .wrap = false}).size().x) << text;
    // The first "<" opens no tag and is shown, yet the tag right after it still works.
    EXPECT_EQ(widthOf("<<color=red>x"), widthOf("<x"));
}

TEST(TextLayouts, BreakLines) {
    const struct {
        const char* text;
        const char* fits;
        const char* expected;
    } cases[] = {
        {"one two three", "one two", "one two |three"},
        {"one two three", "one tw", "one |two |three"},
        {"00000", "00", "00|00|0"},
        {"ab", "", "a|b"},
        {"a\n\nb", "aaaa", "a\n|\n|b"},
        {"足球比赛", "足球比", "足球比|赛"},
        {"足球比。赛", "足球比", "足球|比。赛"},
        {"go <color=red>on</color>", "go on", "go <color=red>on</color>"},
    };
    // The height of 10 is less than one line, yet lines below it remain, since truncation is off.
    // A word wider than the area is split, and even at width 0 each line takes one character. The
    // full stop "。" may not begin a line, so it pulls the character before it down.
    for (const auto& [text, fits, expected] : cases)
        EXPECT_EQ(withBreaks(text, layOut(text, {.area = {0, 0, widthOf(fits), 10}})), expected);

    const float twoLines = layOut("a\nb", {}).size().y;
    EXPECT_EQ(withBreaks("a\nb\nc", layOut("a\nb\nc", {.area = {0, 0, 99, twoLines}, .truncate = true})), "a\n|b\n");
}

TEST(TextLayouts, StandAtEachOfTheNinePlaces) {
    const Rect area{-50, -20, 300, 200};
    for (std::int32_t index = 0; index < 9; ++index) {
        const TextLayout layout = layOut("0", {.area = area, .pixelsPerUnit = 2, .alignment = Alignment{index}});
        const Rect cell = layout.cells().front();
        // Rows count from the top while y grows upwards. Index 5 is column 2, row 1, so part is
        // (1, 0.5), the area point is (250, 80), and at 2 pixels per unit the cell belongs at
        // (500, 160).
        const Vector2 part{static_cast<float>(index % 3) / 2, static_cast<float>(2 - index / 3) / 2};
        EXPECT_LT(distance(cell.min() + cell.size() * part, (area.min() + area.size() * part) * 2.0f), 1.0f) << index;
    }
}

TEST(UiTexts, FollowTheirGlyphsWhenTheFontsTextureGrows) {
    // A font of the test's own, whose texture starts small however much other texts have drawn.
    const auto font = makeAsset<Font>(smallFont());
    UiScreen screen;
    const auto addText = [&](std::int32_t size) -> Text& {
        auto& text = screen.add<Text>({0, 0, 100, 100});
        text.setFont(font);
        text.setFontSize(size);
        text.setText("A球B");
        return text;
    };
    Text& early = addText(14);
    runFrames();
    const std::uint32_t textureBefore = font->textureVersion();

    std::vector<std::pair<Text*, std::int32_t>> large;
    // Large glyphs crowd the small texture until it has to grow, which changes the texture
    // coordinates of glyphs already placed.
    for (std::int32_t size = 420; size <= Font::kMaxSize; size += 20) large.emplace_back(&addText(size), size);
    runFrames();
    ASSERT_NE(font->textureVersion(), textureBefore);
    const std::uint32_t settled = early.meshVersion();
    // Vertex 3 is the bottom-left corner, so it must carry the minimum of the glyph's current
    // rectangle, also in the text that was built before the growth.
    EXPECT_EQ(early.mesh().vertex(3).uv0, font->glyph(U'A', 14).uv.min());
    for (const auto& [text, size] : large) EXPECT_EQ(text->mesh().vertex(3).uv0, font->glyph(U'A', size).uv.min());
    // Reading the meshes caused no further rebuild; the frame had already settled them.
    EXPECT_EQ(early.meshVersion(), settled);
}

}  // namespace
}  // namespace Engine
