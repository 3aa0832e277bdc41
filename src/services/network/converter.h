/// Byte order.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <type_traits>

namespace Tarvik::Converter {

// Converts numbers between the machine's byte order and a fixed one. A value passes unchanged
// where the orders agree and is otherwise reversed, 0x1234 becoming 0x3412, so the same call
// serves reading and writing.
template <class T>
concept Number = std::is_arithmetic_v<T>;

template <Number T>
constexpr T swapByteOrder(T v) {
    auto bytes = std::bit_cast<std::array<std::byte, sizeof(T)>>(v);
    std::ranges::reverse(bytes);
    return std::bit_cast<T>(bytes);
}

template <Number T>
constexpr T GetLittleEndian(T v) {
    return std::endian::native == std::endian::little ? v : swapByteOrder(v);
}

template <Number T>
constexpr T GetBigEndian(T v) {
    return std::endian::native == std::endian::big ? v : swapByteOrder(v);
}

}  // namespace Tarvik::Converter
