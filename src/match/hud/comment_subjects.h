/// Whom a comment or a feedback panel is about. The pitch hands these to the scripts as they are.
#pragma once

#include <cstdint>
#include <vector>

namespace Tarvik {

/// The two players a comment may name, each given as a tree node gives a player.
struct CommentSubjects {
    std::int32_t playerIndex1 = 0;
    std::int32_t playerIndex2 = 0;
    bool isAttacker1 = false;
    bool isAttacker2 = false;
    bool isTrivial1 = false;
    bool isTrivial2 = false;
};

/// One of the two players that the ability panel compares.
struct AbilitySubject {
    bool isAttacker = false;
    std::int32_t playerIndex = 0;
    std::vector<std::int32_t> abilities;
    std::int32_t commentType = 0;
};

}  // namespace Tarvik
