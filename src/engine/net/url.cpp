/*
 * Turns text into percent-encoded form and back, one byte at a time, and tells the addresses of
 * local files from those that must be fetched. `encodeForm` relies on `urlEncode` and
 * `localPathOf` on `urlDecode`; none of them keeps state.
 */
#include "engine/net/url.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iterator>

namespace Engine {
namespace {

constexpr std::string_view kFileScheme = "file://";

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string urlDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        std::uint8_t byte = 0;
        // `from_chars` must stop right behind the second digit, so "%4G" is copied as it stands.
        // What was decoded is not read again: "%2541" gives "%41".
        const bool escaped = text.size() >= 3 && text[0] == '%' &&
                             std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += escaped ? static_cast<char>(byte) : text[0];
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c))
            encoded += c;
        else
            fmt::format_to(std::back_inserter(encoded), "%{:02X}", static_cast<std::uint8_t>(c));
    }
    return encoded;
}

std::string encodeForm(const WebFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        // Each field adds at least its '=', so the form is empty only before the first one, even
        // if that has an empty name.
        if (!form.empty()) form += '&';
        form += urlEncode(name) + '=' + urlEncode(value);
    }
    return form;
}

std::optional<std::string> localPathOf(std::string_view address) {
    if (address.starts_with('/')) return std::string(address);
    if (!address.starts_with(kFileScheme)) return std::nullopt;

    // Most callers just put the scheme before a path, so a percent sign may well be meant literally.
    std::string path(address.substr(kFileScheme.size()));
    std::error_code ignored;
    return std::filesystem::exists(path, ignored) ? path : urlDecode(path);
}

}  // namespace Engine
