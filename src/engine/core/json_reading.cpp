#include "engine/core/json_reading.h"

#include <string_view>

#include "engine/core/text.h"

namespace Engine {

std::string describeJsonError(const std::exception& error) {
    std::string_view detail = error.what();
    if (const std::size_t nameEnd = detail.find("] "); nameEnd != detail.npos) detail.remove_prefix(nameEnd + 2);
    // The library quotes the token that it stopped at, which may be a whole file long.
    for (const std::string_view opening : {"last read: '", "overflow parsing '"}) {
        const std::size_t start = detail.find(opening);
        if (start == detail.npos) continue;
        const std::size_t first = start + opening.size();
        const std::size_t expected = detail.rfind("'; expected ");
        const std::size_t end = expected != detail.npos && expected >= first ? expected : detail.rfind('\'');
        if (end < first) break;
        return fmt::format("{}{}{}", detail.substr(0, first), excerpt(detail.substr(first, end - first)),
                           detail.substr(end));
    }
    return std::string(detail);
}

}  // namespace Engine
