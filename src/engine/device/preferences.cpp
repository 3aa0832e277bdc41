#include "engine/device/preferences.h"

#include <filesystem>
#include <map>
#include <utility>
#include <variant>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/preferences_file.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"

namespace Engine::Preferences {
namespace {

using PreferencesFile::Value;
using PreferencesFile::Values;

class Store {
public:
    Store() {
        World::atShutdown([] { Log::guarded(Preferences::save); });
        Application::pauseChanged().subscribe([](bool) { Log::guarded(Preferences::save); }).detach();
        try {
            if (!Files::isFile(path_)) return;
            PreferencesFile::Contents contents = PreferencesFile::read(Files::read(path_));
            values_ = std::move(contents.values);
            for (const std::string& problem : contents.refused)
                Log::error(fmt::format("{} is damaged, and loses an entry: {}", path_, problem));
        } catch (const std::exception& error) {
            Log::error(fmt::format("{} is damaged and counts as empty: {}", path_, error.what()));
        }
    }

    const Values& values() const { return values_; }

    Values& change() {
        changed_ = true;
        if (!std::exchange(saveIsDue_, true)) World::post(Preferences::save);
        return values_;
    }

    void save() {
        saveIsDue_ = false;
        if (!changed_ || folder_.empty()) return;
        std::filesystem::create_directories(folder_);
        Files::replaceAtomically(path_, PreferencesFile::write(values_));
        changed_ = false;
    }

private:
    std::string folder_ = Application::host().persistentDataPath;
    std::string path_ = folder_ + "/preferences.json";
    Values values_;
    bool changed_ = false;  // stays set after a failed save, so that the next one tries again
    bool saveIsDue_ = false;
};

Store& store() {
    static Store opened;
    return opened;
}

// Apart from the store, since the command line sets them before the persistent folder is known.
std::map<std::string, std::string>& overrides() {
    static std::map<std::string, std::string> texts;
    return texts;
}

template <class T>
T stored(const std::string& key, const T& fallback) {
    const auto found = store().values().find(key);
    const T* value = found != store().values().end() ? std::get_if<T>(&found->second) : nullptr;
    return value ? *value : fallback;
}

void set(const std::string& key, Value value) {
    overrides().erase(key);
    const auto found = store().values().find(key);
    if (found == store().values().end() || found->second != value) store().change()[key] = std::move(value);
}

}  // namespace

std::string getString(const std::string& key, const std::string& fallback) {
    const auto overridden = overrides().find(key);
    return overridden != overrides().end() ? overridden->second : stored(key, fallback);
}

std::int32_t getInt(const std::string& key, std::int32_t fallback) {
    const auto overridden = overrides().find(key);
    if (overridden == overrides().end()) return stored(key, fallback);
    return parseNumber<std::int32_t>(overridden->second).value_or(fallback);
}

bool has(const std::string& key) {
    return overrides().contains(key) || store().values().contains(key);
}

void setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void setInt(const std::string& key, std::int32_t value) {
    set(key, value);
}

void remove(const std::string& key) {
    overrides().erase(key);
    if (has(key)) store().change().erase(key);
}

void clear() {
    overrides().clear();
    store().change().clear();
}

void overrideForRun(const std::string& key, const std::string& text) {
    overrides()[key] = text;
}

void save() {
    store().save();
}

}  // namespace Engine::Preferences
