/*
 * Tests emoji text from the markup conversion up to the drawn picture. The conversion replaces
 * listed tokens with numbered placeholders and links with coloured spans, and the widget then lays
 * out that text and puts one quad in the place of each placeholder. The tests compare the layout,
 * which still has the placeholder's characters, with the final mesh, which does not. Building the
 * mesh also captures the source text and the table and computes the link boxes, so the fixture
 * forces a build before it returns a text.
 */
#include "ui/widgets/emoji_text.h"

#include <gmock/gmock.h>

#include "engine/graphics/window.h"
#include "engine/ui/markup.h"
#include "support/log_capture.h"
#include "support/pictures.h"
#include "support/running_scripts.h"
#include "support/ui_screen.h"

namespace Tarvik {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kTable[] =
    "Name\tKey\tFrames\tX\tY\tSize\r\n\r\nsmile\t[:smile]\t1\t0.25\t0.5\t0.125\r\n"
    "笑\t[:笑]\t1\t0\t0\t0.5\n";

std::string substituted(std::string_view text, std::int32_t length) {
    EmojiTable table;
    table.read(kTable);
    return toUtf8(EmojiMarkup::substituteEmoji(toCharacters(text), table, length).text);
}

TEST(EmojiMarkup, NumbersTheTokensThatAreListed) {
    // Unlisted tokens use up no number. A token runs from "[:" to the next "]", so "[:a [:smile]"
    // is one unknown token and the smile inside stays untouched. The last one is never closed and
    // stays too.
    EXPECT_EQ(substituted("[:frown][:smile]é[:笑] [:][:smile] [:a [:smile] [:smile", 2),
              "[:frown][01]é[02] [:][03] [:a [:smile] [:smile");
    // The length includes the brackets, so 6 leaves four digits. The length of 2 above leaves
    // none, and two digits are written all the same.
    EXPECT_EQ(substituted("[:smile]", 6), "[0001]");
}

TEST(EmojiMarkup, ColoursLinksAndLeavesBrokenOnesAlone) {
    const auto converted = [](std::string_view source, std::size_t room = 100) {
        return EmojiMarkup::convertLinks(toCharacters(source), [room](auto text) { return text.size() > room; });
    };
    const auto shop = converted("去o <a href=shop>Shop</a>");
    EXPECT_EQ(toUtf8(shop.text), "去o <color='#0030ff'>Shop</color>");
    // Link indices count vertices, four to a character. "去o " and the colour tag take 3 + 17 = 20
    // characters, so the link starts at 80, and its last letter, at 23, ends at 23 * 4 + 3 = 95.
    EXPECT_THAT(shop.links, ElementsAre(testing::FieldsAre(80, 95, "shop", testing::IsEmpty())));

    // "go Shop" is 7 characters against a room of 6, so a line feed goes in front of the link and
    // moves its start to 21 * 4 = 84. "Shop x", up to the second link's own line feed, is just 6
    // and stays on its line.
    const auto narrow = converted("go <a href=a>Shop</a> <a href=b>x\ny</a>", 6);
    EXPECT_EQ(toUtf8(narrow.text), "go \n<color='#0030ff'>Shop</color> <color='#0030ff'>x\ny</color>");
    EXPECT_EQ(narrow.links.at(0).startIndex, 84);

    for (const char* broken : {"<a href=a>open", "<a href=>x</a>", "<a href=a b>x</a>", "<a href="})
        EXPECT_EQ(toUtf8(converted(broken).text), broken);
}

TEST(EmojiMarkup, ABadTableLineIsNamedAndThoseBeforeItStay) {
    // The faults are a missing column, a number that is not finite, and a key already in the
    // table.
    for (const char* line : {"a\t[:a]\t1\t0\t0", "a\t[:a]\t1\t0\tnan\t1", "a\t[:smile]\t1\t0\t0\t1"}) {
        EmojiTable table;
        EXPECT_THAT(errorOf([&] { table.read(std::string(kTable) + line); }), HasSubstr("Line 5 of the emoji table"));
        EXPECT_NE(table.find(U"[:笑]"), nullptr);
    }
}

struct EmojiTexts : testing::Test {
    EmojiText& show(const std::string& markup, Alignment alignment = Alignment::UpperLeft, float width = 500) {
        auto& text = screen.add<EmojiText>({20, 400, width, 300});
        // The table has to be set before the first mesh() call, which captures it.
        text.emojiContentData = kTable;
        text.setFontSize(24);
        text.setAlignment(alignment);
        text.setText(markup);
        text.mesh();
        return text;
    }

    static Rect quad(std::span<const Vertex> vertices, std::size_t index) {
        // Vertices 0 and 2 of a quad are opposite corners. Minimum and absolute value make the
        // result independent of which way the quad is wound.
        const Vector2 a = vertices[index * 4].position, b = vertices[index * 4 + 2].position;
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
    }
    // `drawn` counts quads in the final mesh, where an emoji is one quad. `laidOut` counts
    // characters of the converted text, so the index of the same letter can differ between the
    // two.
    static Rect drawn(EmojiText& text, std::size_t index) { return quad(text.mesh().vertices(), index); }
    static Rect laidOut(EmojiText& text, std::size_t character) { return quad(text.layOut().vertices(), character); }

    /// Around the quads in the links' colour.
    static Rect blueInk(EmojiText& text) {
        Vector2 low(1e9f), high(-1e9f);
        for (const Vertex& vertex : text.mesh().vertices()) {
            // The link colour #0030ff has no red, which rules out the other text. Vertices with
            // both texture coordinates at zero show nothing and would widen the box.
            if (vertex.color.r != 0 || (vertex.uv0 == Vector2(0) && vertex.uv1 == Vector2(0))) continue;
            low = glm::min(low, Vector2(vertex.position));
            high = glm::max(high, Vector2(vertex.position));
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    UiScreen screen;
};

TEST_F(EmojiTexts, AnAbsurdRoomForAnEmojiIsCutDown) {
    EmojiText& text = show("[:smile]");
    text.emojiLenth = 2'000'000'000;
    // The text was built once already, so the changed length takes effect after the vertices are
    // marked as outdated. The limit is written back to the field.
    text.SetVerticesDirty();
    text.mesh();
    EXPECT_EQ(text.emojiLenth, 256);
}

TEST_F(EmojiTexts, AnEmojiIsOneSquareAtTheAlignedEndOfItsPlaceholder) {
    EmojiText& left = show("a[:smile]b");
    EXPECT_EQ(left.text(), "a[01]b");
    ASSERT_EQ(left.mesh().vertexCount(), 12);
    const Rect bracket = laidOut(left, 1);
    // "a[01]b" has six characters but three quads. The emoji is a square of the bracket's height
    // at the bracket's left edge, and the b, character 5, keeps its place.
    EXPECT_EQ(drawn(left, 1), (Rect{bracket.x, bracket.y, bracket.height, bracket.height}));
    EXPECT_EQ(drawn(left, 2), laidOut(left, 5));
    // The atlas cell is drawn in by 1 / 1024 on each side: 0.25 becomes 0.2509765625, and 0.25 +
    // 0.125 = 0.375 becomes 0.3740234375.
    EXPECT_EQ(left.mesh().vertex(4).uv1, Vector2(0.2509765625f, 0.5009765625f));
    EXPECT_EQ(left.mesh().vertex(6).uv1, Vector2(0.3740234375f, 0.6240234375f));

    left.isCustomEmojiSize = true;
    left.SetVerticesDirty();
    // With a custom size, the side of the square is the full width of the placeholder, centred on
    // the bracket's height.
    const float room = laidOut(left, 4).max().x - bracket.x;
    EXPECT_EQ(drawn(left, 1), (Rect{bracket.x, bracket.center().y - room / 2, room, room}));

    // The dash lies wholly above the full stop, and is on the same line all the same.
    EmojiText& right = show("-[:smile].", Alignment::UpperRight);
    ASSERT_EQ(right.mesh().vertexCount(), 12);
    // Aligned to the right, the quads come from the last character backwards: full stop, emoji,
    // dash. The emoji ends where the placeholder ends, and the dash moves right by the width left
    // over.
    EXPECT_EQ(drawn(right, 0), laidOut(right, 5));
    EXPECT_EQ(drawn(right, 1).max(), laidOut(right, 4).max());
    EXPECT_EQ(drawn(right, 2).x, laidOut(right, 0).x + room - bracket.height);

    right.setRichText(false);
    // Without rich text the ten characters of the source are drawn one by one, four vertices each.
    EXPECT_EQ(right.mesh().vertexCount(), 40);
}

TEST_F(EmojiTexts, ASplitPlaceholderIsDrawnOnceOnItsSecondLine) {
    // An even width, so that no rounding moves the quads.
    const auto width = static_cast<float>(show("").GetLength(U"mmmm[0") / 2 * 2 + 2);
    EmojiText& left = show("mmmm[:smile]b", Alignment::UpperLeft, width);
    ASSERT_EQ(left.mesh().vertexCount(), 24);
    EXPECT_EQ(drawn(left, 4).min(), laidOut(left, 6).min());
    const float firstPart = laidOut(left, 5).max().x - laidOut(left, 4).x;
    // The b is moved right by the width of "[0", the part of the placeholder that stayed on the
    // first line.
    EXPECT_EQ(drawn(left, 5).x, laidOut(left, 8).x + firstPart);

    EmojiText& right = show("mmmm[:smile]b", Alignment::UpperRight, width);
    ASSERT_EQ(right.mesh().vertexCount(), 24);
    EXPECT_EQ(drawn(right, 1).max(), laidOut(right, 7).max());
    EXPECT_EQ(drawn(right, 2).x, laidOut(right, 5).x);

    left.setTruncate(true);
    left.rectTransform().setSize({width, 30});
    // A height of 30 holds one line at this font size. The emoji belongs to the second line and
    // goes with it, leaving four letters.
    EXPECT_EQ(left.mesh().vertexCount(), 16);
}

TEST_F(EmojiTexts, ALinksBoxIsItsOwnInkInEveryAlignmentAndAfterEveryRebuild) {
    for (std::int32_t alignment = 0; alignment < 9; ++alignment) {
        // Emoji before and inside the link shift its quads, so boxes taken from the plain layout
        // would miss the ink. The second pass shows that a rebuild replaces the boxes and does not
        // add to them.
        EmojiText& text = show("[:smile]球[:笑] <a href=x>S[:smile]op</a>[:smile]!", static_cast<Alignment>(alignment));
        for (int rebuild = 0; rebuild < 2; ++rebuild, text.SetVerticesDirty()) {
            const Rect ink = blueInk(text);
            EXPECT_THAT(text.links().at(0).boxes, ElementsAre(ink)) << alignment;
        }
    }

    // Captured with a line feed that the conversion no longer makes.
    EmojiText& widened = show("go to the <a href=x>Shop</a>", Alignment::UpperLeft, 120);
    widened.rectTransform().setSize({500, 300});
    const Rect ink = blueInk(widened);
    EXPECT_THAT(widened.links().at(0).boxes, ElementsAre(ink));
}

TEST_F(EmojiTexts, ClicksOnEitherLineOfALinkReachEveryHandler) {
    EmojiText& text = show("<a href=shop>Shopping mall</a> here", Alignment::UpperLeft, 130);
    LuaState& lua = runningScripts();
    lua.doString(R"(heard = ""
        local text = Engine.SceneObject.find("Item"):findComponent("EmojiText")
        text.onHrefClick = EmojiText.VoidOnHrefClick(function(self, name) heard = heard .. self[1] .. name end, {"+"})
        text:AddHrefClickLuaFunction(function(name) heard = heard .. "," .. name end))");
    const std::vector<Rect> boxes = text.links().at(0).boxes;
    ASSERT_EQ(boxes.size(), 2u);

    // The third point is half a width beyond the right edge of the second box and must hit
    // nothing. Adding (85, 550), the middle of the text's rectangle, 20 + 130 / 2 and 400 + 300 /
    // 2, turns text space into screen space.
    for (const Vector2& point : {boxes[0].center(), boxes[1].center(), boxes[1].center() + Vector2(boxes[1].width, 0)})
        clickAt(point + Vector2(85, 550));
    // Each of the two hits calls the delegate with its own table first and the added function
    // second.
    EXPECT_EQ(lua.find("heard").toString(), "+shop,shop+shop,shop");
}

TEST_F(EmojiTexts, TheMarkupAndTheTableAreCapturedOnce) {
    EmojiText& text = show("one");
    text.emojiContentData = "header\nnew\t[:new]\t1\t0\t0\t1";
    text.setText("two");
    text.mesh();
    EXPECT_EQ(text.text(), "one");

    // Emptying both captured strings makes the next build take the new text. The table is not read
    // again, so [:new] stays unknown while [:smile] is still replaced.
    text.realHrefString = text.realString = "";
    text.setText("[:new][:smile]");
    text.mesh();
    EXPECT_EQ(text.text(), "[:new][01]");
}

TEST_F(EmojiTexts, PictureHasEmojiFromTheAtlasAndGlyphsFromTheFont) {
    EmojiText& text = show("[:笑]█");
    const auto material = makeAsset<Material>("UI/Emoji");
    // The atlas has one colour all over, so the exact cell does not matter here. The text's blue
    // must tint the glyph but not the emoji.
    material->setTexture("_EmojiTex", makeAsset<Texture>(Bitmap(4, 4, Color32{255, 128, 0, 255})));
    text.setMaterial(material);
    text.setColor({0, 0, 1, 1});
    runFrames();

    const Bitmap picture = Window::capture();
    const auto middleOf = [&](std::size_t index) {
        // The text is 500 wide here, so its middle lies at 20 + 500 / 2 = 270 across.
        const glm::ivec2 point = drawn(text, index).center() + Vector2(270, 550);
        return picture.at(point.x, point.y);
    };
    EXPECT_THAT(middleOf(0), IsRgb(255, 128, 0));
    EXPECT_THAT(middleOf(1), IsRgb(0, 0, 255));
}

}  // namespace
}  // namespace Tarvik
