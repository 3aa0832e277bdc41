/// How a tree node, or the task it gave someone, is getting on.
#pragma once

#include <cstdint>

namespace Engine {

enum class TaskStatus : std::int32_t { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

constexpr TaskStatus successIf(bool holds) {
    return holds ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace Engine
