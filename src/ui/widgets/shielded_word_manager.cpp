/*
 * Replaces listed words in a text with up to three asterisks. Loading puts each word into a list
 * and into a byte tree whose nodes point back to the list. A check walks the tree from every byte
 * of the text to collect the words present, moves those that lie inside others to the end, and
 * then replaces them one after another.
 */
#include "ui/widgets/shielded_word_manager.h"

#include <algorithm>
#include <set>

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/markup.h"
#include "framework/config/app_const.h"
#include "framework/config/language_table.h"
#include "framework/prelude.h"

namespace Tarvik {
namespace {

std::uint64_t branchKey(std::uint32_t node, char byte) {
    // The node takes the upper bits and the byte the lowest eight: node 3 and byte 0x41 make
    // 0x341. Without the cast a negative char would spread its sign over the node's bits.
    return std::uint64_t{node} << 8 | static_cast<std::uint8_t>(byte);
}

std::size_t utf16Length(std::string_view word) {
    std::size_t length = 0;
    // Characters above 0xFFFF take a surrogate pair in UTF-16 and count as two.
    for (const char32_t character : toCharacters(word)) length += character > 0xFFFF ? 2 : 1;
    return length;
}

std::string_view GetShieldedWord(std::size_t nLength) {
    // A word of two units becomes two asterisks, and one of nine becomes three.
    return std::string_view("***").substr(0, nLength);
}

/// Takes out the words that lie inside another, and returns them in the order of the words that hold them.
std::vector<std::string_view> RemoveDuplicateWords(std::vector<std::string_view>& found) {
    std::vector<std::string_view> contained;
    const auto isContained = [&contained](std::string_view word) {
        return std::ranges::find(contained, word) != contained.end();
    };
    for (const std::string_view outer : found)
        for (const std::string_view inner : found)
            if (outer.size() > inner.size() && containsText(outer, inner) && !isContained(inner))
                contained.push_back(inner);
    std::erase_if(found, isContained);
    return contained;
}

}  // namespace

const std::shared_ptr<WBShieldedWordManager>& WBShieldedWordManager::GetInstance() {
    static const auto Instance = std::make_shared<WBShieldedWordManager>();
    // Scripts come and go with the list kept, but the next game in the process loads its own.
    static bool forgetting = false;
    // Only the contents are replaced, so pointers handed out earlier stay valid and see the
    // emptied list.
    World::atShutdown(forgetting, [] { *Instance = {}; });
    return Instance;
}

void WBShieldedWordManager::LoadShieldedWord(std::span<const std::string> totalWord) {
    const bool isEnglish = AppConst::Language == static_cast<std::int32_t>(LanguageType::EN);
    for (const std::string& word : totalWord)
        if (!isEnglish || word != " ") add(word);
}

void WBShieldedWordManager::add(const std::string& word) {
    std::uint32_t node = 0;
    for (const char byte : word) {
        // A new node is numbered with the present size of wordEndingAt_, so the push_back below
        // must follow at once to keep node numbers valid as indices.
        const auto [branch, isNew] =
            branches_.try_emplace(branchKey(node, byte), static_cast<std::uint32_t>(wordEndingAt_.size()));
        if (isNew) wordEndingAt_.push_back(kNoWord);
        node = branch->second;
    }
    // A repeated word is dropped. An empty word ends at the root, which wordsIn never tests.
    if (wordEndingAt_[node] != kNoWord) return;
    wordEndingAt_[node] = static_cast<std::int32_t>(m_ShieldedWordDictionary.size());
    m_ShieldedWordDictionary.push_back(word);
}

std::vector<std::string_view> WBShieldedWordManager::wordsIn(std::string_view text) const {
    // The set drops repeats and sorts by index, which gives the order of the list.
    std::set<std::int32_t> found;
    for (; !text.empty(); text.remove_prefix(1)) {
        std::uint32_t node = 0;
        for (const char byte : text) {
            const auto branch = branches_.find(branchKey(node, byte));
            // The walk goes on past a word's end, so "ab" and "abc" are both found in "abc".
            if (branch == branches_.end()) break;
            node = branch->second;
            if (wordEndingAt_[node] != kNoWord) found.insert(wordEndingAt_[node]);
        }
    }
    std::vector<std::string_view> words;
    words.reserve(found.size());
    // The views point into the list's strings and must not be kept across an add.
    for (const std::int32_t index : found) words.push_back(m_ShieldedWordDictionary[static_cast<std::size_t>(index)]);
    return words;
}

std::string WBShieldedWordManager::CheckShieldedWord(std::string str) const {
    std::vector<std::string_view> words = wordsIn(str);
    const std::vector<std::string_view> contained = RemoveDuplicateWords(words);
    // Longer words go first. With "ab" and "abc" listed, "abc ab" becomes "*** ab" and then "***
    // **"; the other order would turn "abc" into "**c", which "abc" no longer matches.
    words.insert(words.end(), contained.begin(), contained.end());
    for (const std::string_view word : words) str = replaced(str, word, GetShieldedWord(utf16Length(word)));
    return str;
}

}  // namespace Tarvik
