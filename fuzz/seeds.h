/// Good inputs, taken from the sample, the tests and the documentation.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "target.h"

namespace Engine {
class TypeInfo;
}

namespace Fuzz {

/// The bytes of every file below the folder whose name ends so, by its path from there.
std::map<std::string, std::string> filesIn(const std::string& folder, std::string_view ending = "");

/// The raw string literals of the tests that hold this text.
Inputs testLiteralsWith(std::string_view text);

/// What docs/content sets in backticks or quotes: the names of types, fields and enumerators among them.
const std::vector<std::string>& documentedWords();

/// The documented classes of this kind that content can create.
std::vector<const TypeInfo*> documentedTypes(const TypeInfo& base);

}  // namespace Fuzz
