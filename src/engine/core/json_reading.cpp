#include "engine/core/json_reading.h"

#include <algorithm>
#include <string_view>

#include "engine/core/text.h"

namespace Engine {
namespace {

/// Whether `tail` can be what the library writes after the token that it quotes: the closing quote, "; expected "
/// and the name of what it expected, such as "'[', '{', or a literal". A token may hold those words itself, but what
/// follows them in it is then a token's bytes, not this short plain tail.
bool isExpectation(std::string_view tail) {
    constexpr std::size_t kLongest = 40;
    return tail.size() <= kLongest && std::ranges::all_of(tail, [](char byte) { return byte >= ' ' && byte <= '~'; });
}

}  // namespace

std::string describeJsonError(const std::exception& error) {
    std::string_view detail = error.what();
    if (const std::size_t nameEnd = detail.find("] "); nameEnd != detail.npos) detail.remove_prefix(nameEnd + 2);
    // The library quotes the token that it stopped at as it read it, which may be a whole file long and hold bytes
    // that are not UTF-8.
    for (const std::string_view opening : {"last read: '", "overflow parsing '"}) {
        const std::size_t start = detail.find(opening);
        if (start == detail.npos) continue;
        const std::string_view head = detail.substr(0, start + opening.size());
        std::string_view token = detail.substr(head.size());
        std::string_view tail;
        if (const std::size_t expected = token.rfind("'; expected ");
            expected != token.npos && isExpectation(token.substr(expected)))
            tail = token.substr(expected);
        else if (token.ends_with('\''))
            tail = token.substr(token.size() - 1);
        token.remove_suffix(tail.size());
        return fmt::format("{}{}{}", head, excerpt(token), tail);
    }
    return std::string(detail);
}

}  // namespace Engine
