/// The characters of a text, and the look that its tags give to each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/font.h"

namespace Engine {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string toCharacters(std::string_view utf8);
std::string toUtf8(std::u32string_view characters);

struct StyledCharacter {
    char32_t code = 0;
    Color color;
    FontStyle style = FontStyle::Normal;
    bool isMarkup = false;
};

/// A stretch of characters between `<link=id>` and `</link>`.
struct TextLink {
    std::string id;
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// The tags' own characters stay in the list, so that positions are those of the source text.
struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<TextLink> links;

    static StyledText plain(std::string_view text, Color color, FontStyle style);
    /// A tag that is never closed holds to the end. A tag's colour keeps the opacity of `color`, so text can fade.
    static StyledText marked(std::string_view text, Color color, FontStyle style);
};

}  // namespace Engine
