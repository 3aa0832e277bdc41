#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tarvik {

/// Masks forbidden words. Texts are UTF-8 and are compared exactly. The list only grows, and outlives the scripts
/// until `World::shutdown`.
class WBShieldedWordManager {
public:
    static const std::shared_ptr<WBShieldedWordManager>& GetInstance();

    /// In English, a word that is one space is left out.
    void LoadShieldedWord(std::span<const std::string> totalWord);
    bool HasLoad() const { return !m_ShieldedWordDictionary.empty(); }

    /// Words are masked in the order of the list, except that those inside another word of the text come last.
    std::string CheckShieldedWord(std::string str) const;

private:
    static constexpr std::int32_t kNoWord = -1;

    void add(const std::string& word);
    /// In the order of the list.
    std::vector<std::string_view> wordsIn(std::string_view text) const;

    std::vector<std::string> m_ShieldedWordDictionary;

    // A tree of the words' bytes, so that a check takes no longer for a long list. Node 0 is the root.
    std::unordered_map<std::uint64_t, std::uint32_t> branches_;  // from a node and a byte to the next node
    std::vector<std::int32_t> wordEndingAt_{kNoWord};
};

}  // namespace Tarvik
