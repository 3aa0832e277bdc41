/// Stored preferences. A boolean is kept as the text "True" or "False"; reading any other text as one throws.
#pragma once

#include <cstdint>
#include <string>

namespace Tarvik::Util {

void SaveStrInLocal(const std::string& key, const std::string& value);
std::string LoadStrInLocal(const std::string& key, const std::string& defaultValue);
void SaveBoolInLocal(const std::string& key, bool value);
bool LoadBoolLocal(const std::string& key, bool defaultValue);

/// Refuses the text "nil", which is what a script's missing value looks like.
void SetStringPrefs(const std::string& key, const std::string& value);
std::string GetStringPrefs(const std::string& key, const std::string& defaultValue);
void SetIntPrefs(const std::string& key, std::int32_t value);
std::int32_t GetIntPrefs(const std::string& key, std::int32_t defaultValue);
void SetBoolPrefs(const std::string& key, bool value);
bool GetBoolPrefs(const std::string& key, bool defaultValue);
void DeleteKeyPrefs(const std::string& deleteKey);

}  // namespace Tarvik::Util
