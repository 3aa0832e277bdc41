#pragma once

#include <cstdint>

namespace Engine {

/// The keys the game can ask about. A printable key has the code of its lower-case ASCII character.
enum class Key : std::int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,  // also the phone's back key
    Space = 32,
    A = 'a',
    D = 'd',
    S = 's',
    W = 'w',
    Delete = 127,
    Up = 273,
    Down = 274,
    Right = 275,
    Left = 276,
    Home = 278,
    End = 279,
};

}  // namespace Engine
