#include "framework/config/language_table.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "framework/prelude.h"

namespace Tarvik {

void LanguageTable::parse(std::string_view text) {
    const auto lines = split(text, '\n');
    for (std::size_t i = 1; i < lines.size(); ++i) parseLine(replaced(trimmed(lines[i]), "\\n", "\n"));
}

void LanguageTable::parseLine(std::string_view line) {
    if (isBlank(line)) return;
    const auto columns = split(line, '\t');
    const auto id = parseNumber<std::int32_t>(columns.front());
    if (!id) return;

    auto& texts = texts_[*id];
    for (std::size_t i = 0; i < kLanguageCount; ++i)
        texts[i] = i + 1 < columns.size() ? std::string(columns[i + 1]) : fmt::format("{}_empty_lang", *id);
}

std::string LanguageTable::find(std::int32_t id, LanguageType language) const {
    const auto entry = texts_.find(id);
    if (entry == texts_.end()) return {};
    const std::size_t column = static_cast<std::size_t>(language) - 1;
    return entry->second[column < kLanguageCount ? column : 0];
}

}  // namespace Tarvik
