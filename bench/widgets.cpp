/*
 * Measures the time the word filter needs for a chat line and the allocations that rebuilding an
 * emoji text makes. The filter gets generated words and a line that surely contains some of them.
 * The text is rebuilt at two lengths, so that the fixed cost cancels out and only the growth per
 * character remains.
 */
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/ui/markup.h"
#include "support/ui_screen.h"
#include "targets.h"
#include "ui/widgets/emoji_text.h"
#include "ui/widgets/shielded_word_manager.h"

namespace {

using namespace Tarvik;

/// Words and chat share 500 Chinese characters, so that every character of the line begins many words.
std::string ideographs(std::uint32_t seed, std::size_t length) {
    std::u32string text;
    while (text.size() < length) {
        // Unsigned arithmetic wraps, and one seed always gives the same text. The shift below
        // skips the low bits, which repeat soonest in such a sequence.
        seed = seed * 1664525u + 1013904223u;
        text += static_cast<char32_t>(U'\u4E00' + (seed >> 8) % 500);
    }
    return toUtf8(text);
}

void measureWordFilter() {
    std::vector<std::string> words;
    // Words have 2 to 5 characters: index 5 gives 3.
    for (std::uint32_t index = 0; index < 20'000; ++index) words.push_back(ideographs(index, 2 + index % 4));
    WBShieldedWordManager filter;
    filter.LoadShieldedWord(words);

    // The four words have 2, 3, 4 and 5 characters, which with the 186 before them makes 200. The
    // seed lies beyond those of the words.
    const std::string line = ideographs(50'000, 186) + words[100] + words[201] + words[302] + words[403];
    if (filter.CheckShieldedWord(line) == line) throw Error("the chat line holds no listed word");
    const double seconds = Bench::secondsPerCall([&] { filter.CheckShieldedWord(line); });
    Bench::atMost("200 characters against 20,000 words / frame", seconds / Testing::kFrame, 0.03);
}

double allocationsOfRebuild(std::size_t repeats) {
    Testing::UiScreen screen;
    auto& text = screen.add<EmojiText>({0, 0, 500, 900});
    text.emojiContentData = "header\nsmile\t[:smile]\t1\t0\t0\t1";
    std::string markup = "<a href=more>More</a> ";
    for (std::size_t i = 0; i < repeats; ++i) markup += "goal [:smile] 好球 ";
    text.setText(markup);
    // The first build is not counted; marking the vertices dirty below asks for a second one with
    // the same text.
    text.mesh();
    return static_cast<double>(Bench::allocationsOf([&text] {
        text.SetVerticesDirty();
        text.mesh();
    }));
}

/// Only buffers that double as they grow may account for the difference.
void measureEmojiText() {
    // The two texts differ by 100 repeats of 17 characters, counting each tag as the 8 characters
    // written. The limit thus allows 34 further allocations for 1700 characters.
    constexpr double kFurtherCharacters = 100 * 17;
    Bench::atMost("emoji text rebuild: allocations / further character",
                  (allocationsOfRebuild(110) - allocationsOfRebuild(10)) / kFurtherCharacters, 0.02);
}

}  // namespace

BENCH_GROUP(wordFilter, measureWordFilter);
BENCH_GROUP(emojiText, measureEmojiText);
