/*
 * Turns the source of an emoji text into the text that is laid out. convertLinks swaps link tags
 * for colour tags and notes the vertex range of each link's text; relocateLinks moves those ranges
 * when the shown text has other line breaks. substituteEmoji then puts numbered placeholders where
 * the EmojiTable lists a token, and records the old and new positions so that a range in the old
 * text can be mapped to the new one.
 */
#include "ui/widgets/emoji_markup.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/ui/markup.h"

namespace Tarvik {
namespace {

constexpr std::u32string_view kLinkOpen = U"<a href=";
constexpr std::u32string_view kLinkClose = U"</a>";
constexpr std::u32string_view kColorOpen = U"<color='#0030ff'>";
constexpr std::u32string_view kColorClose = U"</color>";
constexpr std::u32string_view kTokenOpen = U"[:";
constexpr std::size_t kNowhere = std::u32string_view::npos;

// Columns 0 and 2 are not read. kFieldCount is a minimum: a line with more fields passes.
enum TableField : std::size_t { kToken = 1, kX = 3, kY = 4, kSize = 5, kFieldCount = 6 };

bool endsName(char32_t code) {
    constexpr std::u32string_view kEnds = U"> \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return kEnds.find(code) != kNowhere || (code >= U'\u2000' && code <= U'\u200A');
}

struct LinkMatch {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::u32string_view name;
    std::u32string_view text;
};

// Finds the first complete link at or after `from`. With the name "shop" and the text "Go", a link
// at 0 has its text at 13 and its end at 19. An opening tag whose name is empty, or is not
// followed at once by '>', is passed over.
std::optional<LinkMatch> findLink(std::u32string_view source, std::size_t from) {
    for (std::size_t at = source.find(kLinkOpen, from); at != kNowhere; at = source.find(kLinkOpen, at + 1)) {
        const std::u32string_view rest = source.substr(at + kLinkOpen.size());
        const std::u32string_view name(rest.begin(), std::ranges::find_if(rest, endsName));
        if (name.empty() || !rest.substr(name.size()).starts_with(U'>')) continue;

        const std::size_t text = at + kLinkOpen.size() + name.size() + 1;
        const std::size_t close = source.find(kLinkClose, text);
        // Without a closing tag after this text there is none after a later opening either.
        if (close == kNowhere) break;
        return LinkMatch{at, close + kLinkClose.size(), name, source.substr(text, close - text)};
    }
    return std::nullopt;
}

/// Empty when there is none.
std::u32string_view findToken(std::u32string_view text, std::size_t from) {
    for (std::size_t at = text.find(kTokenOpen, from); at != kNowhere; at = text.find(kTokenOpen, at + 1)) {
        const std::size_t close = text.find(U']', at);
        if (close == kNowhere) break;
        // An empty token, "[:]", is passed over and the search goes on behind it.
        if (close > at + kTokenOpen.size()) return text.substr(at, close + 1 - at);
    }
    return {};
}

// The end is the last vertex, not one past it: two characters at position 20 give 80 to 87.
void setRange(HrefInfo& link, std::size_t position, std::size_t length) {
    link.startIndex = static_cast<std::int32_t>(position) * kVerticesPerCharacter;
    link.endIndex = static_cast<std::int32_t>(position + length) * kVerticesPerCharacter - 1;
}

}  // namespace

void EmojiTable::read(std::string_view text) {
    const std::vector<std::string_view> lines = split(text, '\n');
    for (std::size_t index = 1; index < lines.size(); ++index) {
        if (lines[index].empty() || lines[index] == "\r") continue;
        const std::vector<std::string_view> fields = split(lines[index], '\t');
        if (fields.size() < kFieldCount)
            throw Error("Line {} of the emoji table has {} fields instead of six", index + 1, fields.size());

        const auto number = [&](TableField field) {
            const std::optional<float> value = parseNumber<float>(fields[field]);
            if (value && std::isfinite(*value)) return *value;
            throw Error("Line {} of the emoji table: \"{}\" is not a number", index + 1, excerpt(fields[field]));
        };
        // The numbers are parsed before anything is inserted, so a line with a bad one adds no
        // entry. For a repeated token emplace leaves the first entry as it was.
        if (!entries_.emplace(toCharacters(fields[kToken]), EmojiInfo{number(kX), number(kY), number(kSize)}).second)
            throw Error("Line {} of the emoji table lists \"{}\" again", index + 1, excerpt(fields[kToken]));
    }
}

const EmojiInfo* EmojiTable::find(std::u32string_view token) const {
    const auto found = entries_.find(token);
    return found != entries_.end() ? &found->second : nullptr;
}

namespace EmojiMarkup {

Converted convertLinks(std::u32string_view source, const std::function<bool(std::u32string_view)>& isTooWide) {
    Converted result;
    std::size_t copied = 0;
    while (const std::optional<LinkMatch> match = findLink(source, copied)) {
        std::u32string stretch(source.substr(copied, match->begin - copied));
        result.text += stretch;
        if (isTooWide(stretch.append(match->text))) result.text += U'\n';
        result.text += kColorOpen;

        HrefInfo& link = result.links.emplace_back();
        link.name = toUtf8(match->name);
        // Taken while the text ends with the opening colour tag, so the range covers the link's
        // text without its tags.
        setRange(link, result.text.size(), match->text.size());
        result.text.append(match->text).append(kColorClose);
        copied = match->end;
    }
    result.text += source.substr(copied);
    return result;
}

// Searches for each link's text together with its colour tags, going forward from the last hit, so
// two links with the same text get different places. The links must be in text order with ranges
// from convertLinks, since the opening tag is taken to stand right before the text. A link that is
// not found keeps its range.
void relocateLinks(Converted& converted, std::u32string_view shown) {
    if (converted.text == shown) return;
    std::size_t from = 0;
    for (HrefInfo& link : converted.links) {
        const auto position = static_cast<std::size_t>(link.startIndex / kVerticesPerCharacter);
        const auto length = static_cast<std::size_t>((link.endIndex + 1) / kVerticesPerCharacter) - position;
        const std::u32string_view colored =
            std::u32string_view(converted.text)
                .substr(position - kColorOpen.size(), kColorOpen.size() + length + kColorClose.size());

        const std::size_t found = shown.find(colored, from);
        if (found == kNowhere) continue;
        setRange(link, found + kColorOpen.size(), length);
        from = found + colored.size();
    }
}

Substituted substituteEmoji(std::u32string_view text, const EmojiTable& table, std::int32_t length) {
    const std::int32_t digits = std::max(length, kShortestPlaceholder) - 2;
    Substituted result;
    result.text.reserve(text.size());

    std::size_t copied = 0;
    for (std::u32string_view token; !(token = findToken(text, copied)).empty();) {
        const auto at = static_cast<std::size_t>(token.data() - text.data());
        result.text += text.substr(copied, at - copied);
        copied = at + token.size();

        const EmojiInfo* emoji = table.find(token);
        if (!emoji) {
            result.text += token;
            continue;
        }
        // The width is a minimum: with two digits the hundredth placeholder is "[100]", five
        // characters long, so the true size is recorded.
        const std::string number = fmt::format("[{:0{}}]", result.placeholders.size() + 1, digits);
        // For "a[:hi]b" and length 4 the new text is "a[01]b", with position 1, len 4 and tokenEnd
        // 6.
        result.placeholders.push_back({{emoji->x, emoji->y, emoji->size, static_cast<std::int32_t>(number.size())},
                                       static_cast<std::int32_t>(result.text.size()),
                                       static_cast<std::int32_t>(copied)});
        for (const char each : number) result.text += static_cast<char32_t>(each);
    }
    result.text += text.substr(copied);
    return result;
}

}  // namespace EmojiMarkup
}  // namespace Tarvik
