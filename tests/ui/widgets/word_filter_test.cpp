/*
 * Checks which words a filter masks, in what order and with how many stars, first on fresh filters
 * and then through the instance that scripts share. The star counts fit one per UTF-16 unit, but
 * at most three for a word: "𠮷" gives two, "dive" three.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/scope_exit.h"
#include "framework/config/app_const.h"
#include "support/lua_fixture.h"
#include "ui/widgets/bindings.h"
#include "ui/widgets/shielded_word_manager.h"

namespace Tarvik {
namespace {

// A word inside another listed word waits: masking "bc" first would turn "abc" into "a**", and
// "abc" would no longer match. Inner words follow the order of the words around them, so "ab" from
// "xab" goes before "bc".
TEST(WordFilter, MasksOuterWordsInListOrderAndInnerOnesLast) {
    const struct {
        std::vector<std::string> words;
        const char* text;
        const char* masked;
    } cases[] = {
        {{"bc", "abc"}, "abcd xbc", "***d x**"},
        {{"abc", "bcd"}, "abcd", "***d"},
        {{"bcd", "abc", "bcd"}, "abcd", "a***"},
        {{"abc", ""}, "ABC ab", "ABC ab"},
        {{"aa"}, "aaaaa", "****a"},
        {{"笨", "𠮷", "笨蛋笨蛋笨"}, "笨,𠮷,笨蛋笨蛋笨\xff", "*,**,***\xff"},
        {{"xab", "ybc", "bc", "ab"}, "xab ybc abc", "*** *** **c"},
        {{" "}, "a b", "a*b"},
    };
    for (const auto& [words, text, masked] : cases) {
        WBShieldedWordManager filter;
        filter.LoadShieldedWord(words);
        EXPECT_EQ(filter.CheckShieldedWord(text), masked);
    }
}

TEST(WordFilter, ScriptsShareOneListThatLeavesOutASpaceInEnglish) {
    Testing::Script lua;
    bindWidgets(lua);
    // The language is global, so it is put back even if the test ends early.
    const Engine::ScopeExit restore(
        [language = std::exchange(AppConst::Language, 3)] { AppConst::Language = language; });
    lua.doString(
        "filter = WBShieldedWordManager.GetInstance() filter:LoadShieldedWord(nil) filter:LoadShieldedWord{' '}");
    EXPECT_EQ(lua.eval("filter:HasLoad()"), "false");
    lua.doString("WBShieldedWordManager.GetInstance():LoadShieldedWord{'dive'}");
    EXPECT_EQ(lua.eval("filter:HasLoad(), filter:CheckShieldedWord('a dive')"), "true, a ***");
}

}  // namespace
}  // namespace Tarvik
