/// A sample of a plain value class.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace Tarvik {

struct TestObjectClass {
    TestObjectClass(std::string name, std::int32_t value1, float value2)
        : name(std::move(name)), value1(value1), value2(value2) {}

    std::string LuaToString() const { return fmt::format("name={} value1={} = value2={}", name, value1, value2); }

    std::string name;
    std::int32_t value1;
    float value2;
};

}  // namespace Tarvik
