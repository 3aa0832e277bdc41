#include "framework/util/prefs.h"

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "framework/prelude.h"
#include "framework/util/log.h"
#include "framework/util/values.h"

namespace Tarvik::Util {

void SaveStrInLocal(const std::string& key, const std::string& value) {
    Preferences::setString(key, value);
}

std::string LoadStrInLocal(const std::string& key, const std::string& defaultValue) {
    return Preferences::getString(key, defaultValue);
}

void SaveBoolInLocal(const std::string& key, bool value) {
    SaveStrInLocal(key, boolText(value));
}

bool LoadBoolLocal(const std::string& key, bool defaultValue) {
    const std::string text = LoadStrInLocal(key, boolText(defaultValue));
    if (const auto value = parseBool(text)) return *value;
    throw Error("the stored preference \"{}\" is \"{}\", which is neither True nor False", excerpt(key), excerpt(text));
}

void SetStringPrefs(const std::string& key, const std::string& value) {
    if (value == "nil") return LogError("save value is nil, key: " + key);
    SaveStrInLocal(key, value);
}

std::string GetStringPrefs(const std::string& key, const std::string& defaultValue) {
    return LoadStrInLocal(key, defaultValue);
}

void SetIntPrefs(const std::string& key, std::int32_t value) {
    Preferences::setInt(key, value);
}

std::int32_t GetIntPrefs(const std::string& key, std::int32_t defaultValue) {
    return Preferences::getInt(key, defaultValue);
}

void SetBoolPrefs(const std::string& key, bool value) {
    SaveBoolInLocal(key, value);
}

bool GetBoolPrefs(const std::string& key, bool defaultValue) {
    return LoadBoolLocal(key, defaultValue);
}

void DeleteKeyPrefs(const std::string& deleteKey) {
    Preferences::remove(deleteKey);
}

}  // namespace Tarvik::Util
