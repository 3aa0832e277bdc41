/*
 * Collects fuzzing seeds at run time from the source tree. `filesIn` loads a folder's files into a
 * map ordered by path, and the test and documentation scans cut their pieces out of those texts.
 * The documentation is scanned once per process, and its words are then looked up as type names.
 */
#include "seeds.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/scene/type_info.h"
#include "support/paths.h"

namespace Fuzz {

std::map<std::string, std::string> filesIn(const std::string& folder, std::string_view ending) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        // The key starts after the folder and one slash, so the folder must come without a slash
        // at its end: "/x/tests/ui/a.cpp" below "/x/tests" gives "ui/a.cpp".
        if (entry.is_regular_file() && path.ends_with(ending))
            files[path.substr(folder.size() + 1)] = Files::read(path);
    }
    return files;
}

Inputs testLiteralsWith(std::string_view text) {
    constexpr std::string_view kOpening = "R\"(";
    Inputs literals;
    for (const auto& [path, source] : filesIn(Testing::sourcePath("tests"), ".cpp")) {
        for (std::size_t at = source.find(kOpening); at != source.npos; at = source.find(kOpening, at)) {
            at += kOpening.size();
            // The first `)"` ends a literal; without one, `npos - at` is so large that `substr`
            // runs to the end of the file.
            std::string literal = source.substr(at, source.find(")\"", at) - at);
            if (containsText(literal, text)) literals.push_back(std::move(literal));
        }
    }
    return literals;
}

const std::vector<std::string>& documentedWords() {
    static const std::vector<std::string> words = [] {
        const auto isLetter = [](unsigned char c) { return std::isalnum(c) != 0; };
        std::set<std::string> found;
        for (const auto& [path, text] : filesIn(Testing::sourcePath("docs/content"))) {
            // Both marks become one, so a single split serves. Prose between marks drops out by
            // its spaces, but a lone word there stays.
            const std::string marked = replaced(text, "\"", "`");
            for (const std::string_view piece : split(marked, '`'))
                if (!piece.empty() && std::ranges::all_of(piece, isLetter)) found.emplace(piece);
        }
        return std::vector(found.begin(), found.end());
    }();
    return words;
}

std::vector<const TypeInfo*> documentedTypes(const TypeInfo& base) {
    std::vector<const TypeInfo*> types;
    for (const std::string& word : documentedWords())
        if (const TypeInfo* type = Types::find(word); type && type->make && type->derivesFrom(base))
            types.push_back(type);
    return types;
}

}  // namespace Fuzz
