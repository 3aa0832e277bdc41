/// The exception behind every failure; its message names the thing and the value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace Engine {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    /// `Error("no region {} on a grid of {}", id, count)`
    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}

    /// Where it happened, for errors that know: a script's traceback.
    virtual std::string_view stackTrace() const { return {}; }
};

[[noreturn]] void throwBadIndex(std::string_view what, std::int64_t index, std::size_t count);

/// The element at an index that came from data; `what` names it in the error ("player number").
template <class Range>
decltype(auto) elementAt(Range&& range, std::int64_t index, std::string_view what) {
    if (index < 0 || std::cmp_greater_equal(index, std::size(range))) throwBadIndex(what, index, std::size(range));
    return range[static_cast<std::size_t>(index)];
}

}  // namespace Engine
