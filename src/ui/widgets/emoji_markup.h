/// The markup of an emoji text: its links, its emoji tokens and the table behind them. Positions count characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "framework/prelude.h"

namespace Tarvik {

inline constexpr std::int32_t kVerticesPerCharacter = 4;

/// A square of the atlas, in texture coordinates from its lower-left corner.
struct EmojiInfo {
    float x = 0;
    float y = 0;
    float size = 0;
    std::int32_t len = 0;  // of the placeholder; 0 in the table
};

class EmojiTable {
public:
    /// A header line, then lines of tab-separated fields: any, token, any, x, y, size. A bad line is an error that
    /// names it; the lines before it stay in the table.
    void read(std::string_view text);

    /// `token` is whole, as in "[:smile]". Null when it is not listed.
    const EmojiInfo* find(std::u32string_view token) const;

private:
    struct TokenHash : std::hash<std::u32string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::u32string, EmojiInfo, TokenHash, std::equal_to<>> entries_;
};

struct HrefInfo {
    std::int32_t startIndex = 0;  // the first and the last vertex of the link's text, in the converted text
    std::int32_t endIndex = 0;
    std::string name;
    std::vector<Rect> boxes;  // one for each line
};

namespace EmojiMarkup {

/// Placeholders are "[01]" at the least.
inline constexpr std::int32_t kShortestPlaceholder = 4;

struct Converted {
    std::u32string text;
    std::vector<HrefInfo> links;
};

/// Turns each `<a href=name>text</a>` into coloured text. `isTooWide` is asked about the link's text together with
/// what stands between it and the link before, and its yes starts the link on a new line.
Converted convertLinks(std::u32string_view source, const std::function<bool(std::u32string_view)>& isTooWide);

/// Points the links at their coloured text in `shown`, such as the same source converted at another width.
void relocateLinks(Converted& converted, std::u32string_view shown);

/// One token that was replaced.
struct Placeholder {
    EmojiInfo emoji;
    std::int32_t position = 0;  // of its first character in the new text
    std::int32_t tokenEnd = 0;  // the position after the token in the old text

    std::int32_t end() const { return position + emoji.len; }
};

struct Substituted {
    std::u32string text;
    std::vector<Placeholder> placeholders;  // in text order
};

/// Replaces the tokens that the table lists by their running numbers in brackets, padded to `length` characters.
Substituted substituteEmoji(std::u32string_view text, const EmojiTable& table, std::int32_t length);

}  // namespace EmojiMarkup
}  // namespace Tarvik
