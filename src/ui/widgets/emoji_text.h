#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/events.h"
#include "engine/ui/text.h"
#include "ui/events/multicast.h"
#include "ui/widgets/emoji_markup.h"

namespace Tarvik {

/// A text with pictures, "[:smile]", and links, "<a href=name>text</a>". It captures its markup once: to show another,
/// empty `realHrefString` and `realString` first. The pictures need a material with the shader "UI/Emoji".
class EmojiText : public Text, public ClickHandler {
public:
    using VoidOnHrefClick = Multicast<const std::string&>;

    /// What `EmojiMarkup::convertLinks` takes for a link.
    static constexpr std::string_view s_HrefRegex = R"(<a href=([^>\n\s]+)>(.*?)(</a>))";

    /// The emoji table. All texts share that of the first one to be drawn.
    std::string emojiContentData;
    /// Makes an emoji as wide as its placeholder, instead of as high as a bracket.
    bool isCustomEmojiSize = false;
    float customSize = 1.1f;  // only stored
    /// What is shown: the markup with its links converted.
    std::string realString;
    /// The markup.
    std::string realHrefString;
    /// Characters of room that an emoji takes in its line.
    std::int32_t emojiLenth = EmojiMarkup::kShortestPlaceholder;
    VoidOnHrefClick onHrefClick;

    void SetVerticesDirty() override;
    void OnPointerClick(const PointerEvent& event) override;

    void AddHrefClickLuaFunction(VoidOnHrefClick::Function handler);
    /// In whole pixels, at the text's font and size.
    std::int32_t GetLength(std::u32string_view text) const;
    /// Their boxes are those of the last rebuild.
    const std::vector<HrefInfo>& links() const { return m_HrefInfos; }

    static void Describe(Fields<EmojiText>& fields);

protected:
    void OnPopulateMesh(UiMesh& mesh) override;
    /// Converts the links, and records them.
    virtual std::string GetOutputText(const std::string& source);

private:
    /// Where a vertex of the converted text lies once the tokens before it are placeholders.
    static std::int32_t HrefInfosIndexAdjust(std::int32_t vertex,
                                             std::span<const EmojiMarkup::Placeholder> placeholders);

    static inline std::optional<EmojiTable> EmojiIndex;

    std::string m_OutputText;
    std::vector<HrefInfo> m_HrefInfos;
};

}  // namespace Tarvik
