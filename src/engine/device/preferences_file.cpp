#include "engine/device/preferences_file.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <utf8.h>
#include <nlohmann/json.hpp>

#include "engine/core/json_reading.h"
#include "engine/core/text.h"

namespace Engine::PreferencesFile {
namespace {

using nlohmann::json;

// Scripts store any bytes, but a JSON string holds only UTF-8; other texts are written as arrays of their bytes.
json textToJson(const std::string& text) {
    if (utf8::is_valid(text.begin(), text.end())) return text;
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string structureText(bool isArray) {
    return isArray ? "an array" : "an object";
}

/// Where the parser stands once it has read `read` bytes of `text`, in the words of its errors.
std::string positionText(std::string_view text, std::size_t read) {
    const std::string_view before = text.substr(0, read);
    const std::size_t lastNewline = before.rfind('\n');
    const std::size_t column = lastNewline == before.npos ? read : read - lastNewline - 1;
    return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1, column);
}

/// Reads the pairs as the parser meets them, so that nothing is built but the values themselves, and a file that
/// nests too deeply is refused at the first level too many. An error quotes a scalar as the file has it, and names
/// only the kind of a structure, which may be large.
class PairReader {
public:
    PairReader(Contents& contents, std::string_view text) : contents_(contents), text_(text) {}

    bool null() { return scalar("null"); }
    bool boolean(bool value) { return scalar(value ? "true" : "false"); }
    bool number_integer(json::number_integer_t value) { return integer(value); }
    bool number_unsigned(json::number_unsigned_t value) { return integer(value); }
    bool number_float(json::number_float_t, const json::string_t& text) { return scalar(excerpt(text)); }
    bool string(json::string_t& text);
    bool binary(json::binary_t&) { return scalar("binary data"); }
    bool key(json::string_t&) { return true; }  // only objects have keys, and an object is always refused
    bool start_object(std::size_t) { return open(false); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(true); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t position, const std::string& token, const json::exception& error);

    /// Set when the file cannot be read on.
    const std::optional<std::string>& failure() const { return failure_; }
    /// Where a number ends that is too large for the parser, which stops there; the entry that holds it is refused.
    std::optional<std::size_t> takeTooLargeNumberEnd() { return std::exchange(tooLargeNumberEnd_, std::nullopt); }
    /// How many of the containers that are open lie inside the list of pairs.
    int openInsideTheList() const { return std::max(depth_ - kList, 0); }
    /// The rest of the entry was passed over, and the parser starts again at the next one, which is read from
    /// `start` of the text on.
    void resumeAfterEntry(std::size_t start);

private:
    enum Level : int { kTop, kList, kPair, kBytes };

    struct Entry {
        std::int32_t items = 0;
        bool isPair = true;  // an array, not an object
        std::string key;
        std::string keyText;  // how an error names the key
        std::optional<Value> value;
        std::optional<std::string> problem;  // the first thing that does not fit
        std::string bytes;                   // of the item being read as bytes
    };

    bool scalar(const std::string& text);
    template <class Integer>
    bool integer(Integer value);
    bool open(bool isArray);
    bool close();
    void misfit(std::string problem);
    void take(Value value);
    void refuseEntry();
    bool fail(std::string why);

    Contents& contents_;
    std::string_view text_;
    std::size_t start_ = 0;  // where in the text the parser began
    int depth_ = kTop;
    Entry entry_;
    std::optional<std::string> failure_;
    std::optional<std::size_t> tooLargeNumberEnd_;
};

bool PairReader::string(json::string_t& text) {
    if (depth_ != kPair) return scalar(excerpt(json(text).dump()));
    if (entry_.items == 0) entry_.keyText = excerpt(json(text).dump());
    take(std::move(text));
    return true;
}

template <class Integer>
bool PairReader::integer(Integer value) {
    if (depth_ == kBytes && std::in_range<std::uint8_t>(value)) {
        entry_.bytes += static_cast<char>(value);
        return true;
    }
    if (depth_ != kPair || entry_.items != 1) return scalar(fmt::format("{}", value));
    if (std::in_range<std::int32_t>(value))
        take(static_cast<std::int32_t>(value));
    else {
        misfit(fmt::format("{} does not fit 32 bits", value));
        ++entry_.items;
    }
    return true;
}

bool PairReader::scalar(const std::string& text) {
    switch (depth_) {
        case kTop: return fail("the preferences are not a JSON array");
        case kList: contents_.refused.push_back(fmt::format("{} is no pair of a key and a value", text)); break;
        case kPair:
            if (entry_.items++ == 0) entry_.keyText = text;
            misfit(fmt::format("{} is neither a text nor the bytes of one", text));
            break;
        case kBytes: misfit(fmt::format("{} is no byte", text)); break;
        default: break;  // inside what is refused already
    }
    return true;
}

bool PairReader::open(bool isArray) {
    if (depth_ >= kDeepestJsonNesting)
        return fail(fmt::format("the preferences nest deeper than {} levels", kDeepestJsonNesting));
    if (depth_ == kTop && !isArray) return fail("the preferences are not a JSON array");
    if (depth_ == kList) entry_ = {.isPair = isArray};
    if (depth_ == kPair) {
        if (entry_.items == 0) entry_.keyText = structureText(isArray);
        if (!isArray) misfit("an object is neither a text nor the bytes of one");
        entry_.bytes.clear();
    }
    if (depth_ == kBytes) misfit(fmt::format("{} is no byte", structureText(isArray)));
    ++depth_;
    return true;
}

bool PairReader::close() {
    --depth_;
    if (depth_ == kPair) take(std::move(entry_.bytes));
    if (depth_ != kList) return true;
    if (!entry_.isPair || entry_.items != 2)
        contents_.refused.push_back(fmt::format("{} is no pair of a key and a value", structureText(entry_.isPair)));
    else if (entry_.problem)
        refuseEntry();
    else
        contents_.values[entry_.key] = *std::move(entry_.value);
    return true;
}

void PairReader::misfit(std::string problem) {
    if (!entry_.problem) entry_.problem = std::move(problem);
}

void PairReader::take(Value value) {
    if (entry_.items == 0)
        entry_.key = std::get<std::string>(std::move(value));
    else if (entry_.items == 1)
        entry_.value = std::move(value);
    ++entry_.items;
}

void PairReader::refuseEntry() {
    contents_.refused.push_back(fmt::format("the preference {}: {}", entry_.keyText, *entry_.problem));
}

bool PairReader::parse_error(std::size_t position, const std::string& token, const json::exception& error) {
    constexpr int kNumberTooLarge = 406;  // the library's own number for it
    if (error.id != kNumberTooLarge || depth_ == kTop) {
        // The parser counts from where it began; the error names the place in the file.
        std::string why = describeJsonError(error);
        const std::string from = "at " + positionText(text_.substr(start_), position);
        if (const std::size_t at = why.find(from); start_ > 0 && at != why.npos)
            why.replace(at, from.size(), "at " + positionText(text_, start_ + position));
        return fail(fmt::format("the preferences are not a JSON array: {}", why));
    }
    const std::string problem = fmt::format("{} is too large a number", excerpt(token));
    if (depth_ == kList) contents_.refused.push_back(problem);
    if (depth_ == kPair && entry_.items == 0) entry_.keyText = excerpt(token);
    misfit(problem);
    tooLargeNumberEnd_ = position;
    return false;
}

void PairReader::resumeAfterEntry(std::size_t start) {
    start_ = start;
    if (depth_ > kList && entry_.isPair) refuseEntry();
    if (depth_ > kList && !entry_.isPair) contents_.refused.emplace_back("an object is no pair of a key and a value");
    depth_ = kTop;
}

bool PairReader::fail(std::string why) {
    failure_ = std::move(why);
    return false;
}

/// Where the entry that holds `at` ends, with `open` of its containers still open: past their last bracket, or the
/// end of the text. Nothing is checked but brackets and strings, for the entry is refused anyway.
std::size_t endOfEntry(std::string_view text, std::size_t at, int open) {
    bool inString = false;
    for (; at < text.size() && open > 0; ++at) {
        const char byte = text[at];
        if (inString) {
            if (byte == '\\') ++at;
            inString = byte != '"';
        } else if (byte == '"') {
            inString = true;
        } else if (byte == '[' || byte == '{') {
            ++open;
        } else if (byte == ']' || byte == '}') {
            --open;
        }
    }
    return at;
}

}  // namespace

std::string write(const Values& values) {
    std::string lines;
    for (const auto& [key, value] : values) {
        const auto* text = std::get_if<std::string>(&value);
        lines += lines.empty() ? "\n" : ",\n";
        lines += json::array({textToJson(key), text ? textToJson(*text) : json(std::get<std::int32_t>(value))}).dump();
    }
    return '[' + lines + "\n]\n";
}

Contents read(std::string text) {
    Contents contents;
    PairReader reader(contents, text);
    // The parser stops at a number beyond a double. The rest of its entry is passed over, and the comma after it
    // becomes the bracket of a list of the remaining entries, which the parser reads as a document of its own; its
    // errors are told in places of the whole file.
    for (std::size_t start = 0;;) {
        if (json::sax_parse(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), &reader)) return contents;
        const std::optional<std::size_t> numberEnd = reader.takeTooLargeNumberEnd();
        if (!numberEnd) {
            contents.fault = reader.failure().value_or("the preferences cannot be read");
            return contents;
        }

        std::size_t at = endOfEntry(text, start + *numberEnd, reader.openInsideTheList());
        at = text.find_first_not_of(" \t\r\n", at);
        reader.resumeAfterEntry(at);
        if (at != text.npos && text[at] == ',') {
            // As in any list, a comma is followed by an entry.
            if (const std::size_t next = text.find_first_not_of(" \t\r\n", at + 1);
                next != text.npos && text[next] == ']') {
                contents.fault = fmt::format(
                    "the preferences are not a JSON array: parse error at {}: syntax error while parsing value - "
                    "unexpected ']'; expected '[', '{{', or a literal",
                    positionText(text, next + 1));
                return contents;
            }
            text[at] = '[';
            start = at;
        } else if (at != text.npos && text[at] == ']' && text.find_first_not_of(" \t\r\n", at + 1) == text.npos) {
            return contents;
        } else {
            contents.fault = "the preferences are not a JSON array: it ends after a number that is too large";
            return contents;
        }
    }
}

}  // namespace Engine::PreferencesFile
