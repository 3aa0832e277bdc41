/*
 * Throws the error for elementAt, out of line from its template.
 */
#include "engine/core/error.h"

namespace Engine {

void throwBadIndex(std::string_view what, std::int64_t index, std::size_t count) {
    throw Error("{} {} is out of range: there are {}", what, index, count);
}

}  // namespace Engine
