#include "engine/ui/markup.h"

#include <cstdint>
#include <optional>
#include <utility>

#include <utf8.h>

#include "engine/core/text.h"

namespace Engine {
namespace {

std::optional<Color> colorNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"black", "#000"}, {"white", "#fff"},  {"grey", "#808080"}, {"red", "#f00"},       {"green", "#008000"},
        {"blue", "#00f"},  {"yellow", "#ff0"}, {"cyan", "#0ff"},    {"orange", "#ffa500"}, {"purple", "#800080"},
    };
    for (const auto& [known, code] : kNames)
        if (equalsIgnoringCase(known, name)) return parseColor(code);
    return parseColor(name);
}

std::string_view unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// The tags that are open at one point of a text.
class OpenTags {
public:
    OpenTags(Color color, FontStyle style, std::vector<TextLink>& links)
        : colors_{color}, style_(style), links_(links) {}

    /// `tag` is what stands between the brackets, which are at `begin` and before `end`. False when it is no tag.
    bool take(std::string_view tag, std::size_t begin, std::size_t end) {
        if (tag == "b" || tag == "/b") return nest(bold_, tag);
        if (tag == "i" || tag == "/i") return nest(italic_, tag);
        if (tag.starts_with("color=")) return openColor(unquoted(tag.substr(tag.find('=') + 1)));
        if (tag == "/color" && colors_.size() > 1) {
            colors_.pop_back();
            return true;
        }
        if (tag.starts_with("link=")) {
            closeLink(begin);
            links_.push_back({std::string(unquoted(tag.substr(tag.find('=') + 1))), end, end});
            inLink_ = true;
            return true;
        }
        return tag == "/link" && closeLink(begin);
    }

    bool closeLink(std::size_t end) {
        if (inLink_) links_.back().end = end;
        return std::exchange(inLink_, false);
    }

    StyledCharacter styled(char32_t code, bool isMarkup) const {
        const auto bit = [](FontStyle style, bool on) { return on ? static_cast<std::int32_t>(style) : 0; };
        const auto style = bit(style_, true) | bit(FontStyle::Bold, bold_ > 0) | bit(FontStyle::Italic, italic_ > 0);
        return {code, colors_.back(), static_cast<FontStyle>(style), isMarkup};
    }

private:
    static bool nest(std::int32_t& depth, std::string_view tag) {
        const bool closes = tag.starts_with('/');
        if (closes && depth == 0) return false;
        depth += closes ? -1 : 1;
        return true;
    }

    bool openColor(std::string_view name) {
        std::optional<Color> color = colorNamed(name);
        if (!color) return false;
        color->a *= colors_.front().a;
        colors_.push_back(*color);
        return true;
    }

    std::vector<Color> colors_;
    FontStyle style_;
    std::int32_t bold_ = 0;
    std::int32_t italic_ = 0;
    std::vector<TextLink>& links_;
    bool inLink_ = false;
};

}  // namespace

std::u32string toCharacters(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (auto at = text.begin(); at != text.end();) {
        const auto invalid = utf8::find_invalid(at, text.end());
        utf8::unchecked::utf8to32(at, invalid, std::back_inserter(characters));
        if (invalid == text.end()) break;
        characters += U'\uFFFD';
        at = invalid + 1;
    }
    return characters;
}

std::string toUtf8(std::u32string_view characters) {
    std::string text;
    utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

StyledText StyledText::plain(std::string_view text, Color color, FontStyle style) {
    StyledText result;
    for (const char32_t code : toCharacters(text)) result.characters.push_back({code, color, style});
    return result;
}

StyledText StyledText::marked(std::string_view text, Color color, FontStyle style) {
    const std::u32string decoded = toCharacters(text);
    const std::u32string_view codes = decoded;
    StyledText result;
    OpenTags tags(color, style, result.links);

    std::size_t markupEnd = 0;
    for (std::size_t at = 0; at < codes.size(); ++at) {
        if (codes[at] == U'<') {
            const std::size_t close = codes.find_first_of(U"<>", at + 1);
            const bool isClosed = close != codes.npos && codes[close] == U'>';
            if (isClosed && tags.take(toUtf8(codes.substr(at + 1, close - at - 1)), at, close + 1))
                markupEnd = close + 1;
        }
        result.characters.push_back(tags.styled(codes[at], at < markupEnd));
    }
    tags.closeLink(codes.size());
    return result;
}

}  // namespace Engine
