/*
 * Keeps the marked-up source of a text apart from what is drawn, and makes its links clickable.
 * SetVerticesDirty captures the source and converts its links; OnPopulateMesh later puts in the
 * emoji placeholders, fills the mesh and gives the links their boxes. OnPointerClick looks the
 * pointer up in those boxes, so it needs a mesh that is up to date.
 */
#include "ui/widgets/emoji_text.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/markup.h"
#include "ui/widgets/emoji_mesh.h"

namespace Tarvik {
namespace {

constexpr std::int32_t kLongestPlaceholder = 256;  // characters: wider than any screen

}  // namespace

void EmojiText::SetVerticesDirty() {
    Text::SetVerticesDirty();
    // Captured only while empty, because OnPopulateMesh later passes the text with placeholders to
    // storeText, and that text has lost the link tags.
    if (realHrefString.empty()) realHrefString = text();
    m_OutputText = GetOutputText(realHrefString);
    // Comes after the conversion: on the first pass the links keep the ranges of the converted
    // text, which is just what is captured here.
    if (realString.empty()) realString = m_OutputText;
}

std::string EmojiText::GetOutputText(const std::string& source) {
    auto converted = EmojiMarkup::convertLinks(toCharacters(source), [this](std::u32string_view stretch) {
        // A stretch exactly as wide as the rectangle stays on its line. Without a font GetLength
        // gives 0, so a width of 0 or more adds no line feeds.
        return rectTransform().sizeDelta().x < static_cast<float>(GetLength(stretch));
    });
    // What is shown keeps the line feeds of the width at which it was captured.
    EmojiMarkup::relocateLinks(converted, toCharacters(realString));
    m_HrefInfos = std::move(converted.links);
    return toUtf8(converted.text);
}

std::int32_t EmojiText::GetLength(std::u32string_view text) const {
    if (!font()) return 0;
    font()->prepare(text, fontSize(), fontStyle());
    std::int32_t length = 0;
    for (const char32_t character : text) length += font()->glyph(character, fontSize(), fontStyle()).advance;
    return length;
}

void EmojiText::OnPopulateMesh(UiMesh& mesh) {
    if (!font()) return;
    if (!EmojiIndex) EmojiIndex.emplace().read(emojiContentData);

    emojiLenth = std::clamp(emojiLenth, EmojiMarkup::kShortestPlaceholder, kLongestPlaceholder);
    EmojiMarkup::Substituted shown{toCharacters(realString), {}};
    if (richText()) shown = EmojiMarkup::substituteEmoji(shown.text, *EmojiIndex, emojiLenth);
    m_OutputText = toUtf8(shown.text);
    // Stored before the layout is made, since the placeholder positions handed to EmojiMesh count
    // characters of this text.
    storeText(m_OutputText);

    const TextLayout layout = layOut();
    const bool rightAligned = pivotOf(alignment()).x == 1.0f;
    const EmojiMesh drawn(layout, shown.placeholders,
                          {rightAligned, isCustomEmojiSize, 1.0f / pixelsPerUnit(), roundingOffset()}, mesh);

    const auto characterAt = [&shown](std::int32_t vertex) {
        return HrefInfosIndexAdjust(vertex, shown.placeholders) / kVerticesPerCharacter;
    };
    // endIndex is the link's last vertex, while boxesOf wants the character after the end, hence
    // the 1.
    for (HrefInfo& link : m_HrefInfos)
        link.boxes = drawn.boxesOf(characterAt(link.startIndex), characterAt(link.endIndex + 1));
}

std::int32_t EmojiText::HrefInfosIndexAdjust(std::int32_t vertex,
                                             std::span<const EmojiMarkup::Placeholder> placeholders) {
    // Finds the last token that ends at or before the character. Its tokenEnd less its end() is
    // the whole difference so far, earlier tokens included. In "a[:hi]b", shown as "a[01]b",
    // vertex 24 of the "b" becomes 24 - (6 - 5) * 4 = 20.
    const auto after =
        std::ranges::upper_bound(placeholders, vertex / kVerticesPerCharacter, {}, &EmojiMarkup::Placeholder::tokenEnd);
    if (after == placeholders.begin()) return vertex;
    return vertex - (after[-1].tokenEnd - after[-1].end()) * kVerticesPerCharacter;
}

void EmojiText::OnPointerClick(const PointerEvent& event) {
    const std::optional<Vector2> point = rectTransform().screenToLocal(event.position, event.pressCamera.get());
    if (!point) return;
    mesh();  // a change since the last frame has left the links without boxes

    const auto hit = std::ranges::find_if(m_HrefInfos, [&point](const HrefInfo& link) {
        return std::ranges::any_of(link.boxes, [&point](const Rect& box) { return box.contains(*point); });
    });
    // A copy, since a handler may change the text.
    if (hit != m_HrefInfos.end()) onHrefClick(std::string(hit->name));
}

void EmojiText::AddHrefClickLuaFunction(VoidOnHrefClick::Function handler) {
    // Handlers that are already there stay.
    onHrefClick = onHrefClick + VoidOnHrefClick(std::move(handler));
}

void EmojiText::Describe(Fields<EmojiText>& fields) {
    fields.add("emojiContentData", &EmojiText::emojiContentData)
        .add("isCustomEmojiSize", &EmojiText::isCustomEmojiSize)
        .add("customSize", &EmojiText::customSize)
        .add("realString", &EmojiText::realString)
        .add("realHrefString", &EmojiText::realHrefString)
        .add("emojiLenth", &EmojiText::emojiLenth);
}

}  // namespace Tarvik
