#include "engine/device/preferences.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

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

// A damaged file is kept for a person to look at; the newest few tell as much as all of them.
constexpr std::size_t kKeptCopies = 3;
constexpr std::string_view kCopyPrefix = "preferences.damaged-";
constexpr std::string_view kCopySuffix = ".json";

class Store {
public:
    Store() {
        if (!folder_.empty()) load();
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
        if (damaged_) {
            Log::info(fmt::format("{} is kept as {} before it is replaced", path_, keepAside()));
            damaged_ = false;
        }
        std::filesystem::create_directories(folder_);
        Files::replaceAtomically(path_, PreferencesFile::write(values_));
        changed_ = false;
    }

private:
    void load() {
        std::vector<std::string> damage;
        try {
            if (!Files::isFile(path_)) return;
            PreferencesFile::Contents contents = PreferencesFile::read(Files::read(path_));
            values_ = std::move(contents.values);
            for (const std::string& problem : contents.refused) damage.push_back("loses an entry: " + problem);
            if (contents.fault) {
                const char* kept = values_.empty() ? "counts as empty" : "keeps only the entries before a fault";
                damage.push_back(fmt::format("{}: {}", kept, *contents.fault));
            }
        } catch (const std::exception& error) {
            damage.push_back(fmt::format("counts as empty: {}", error.what()));
        }
        if (damage.empty()) return;

        // A new file replaces the damaged one at once, so that the next run does not keep it aside again.
        std::string kept;
        try {
            kept = fmt::format("; it is kept as {}", keepAside());
            change();
        } catch (const std::exception& error) {
            damaged_ = true;
            kept = fmt::format("; it cannot be kept aside, and is not replaced until it is: {}", error.what());
        }
        for (const std::string& problem : damage)
            Log::error(fmt::format("{} is damaged and {}{}", path_, problem, kept));
    }

    /// Copies the file to a number above those of the earlier copies, and returns that name. Only the newest copies
    /// stay, and a copy that could not be made whole goes, or a file damaged at every start would fill the disk.
    std::string keepAside() const {
        std::vector<std::int32_t> numbers = copyNumbers();
        const std::int32_t number = numbers.empty() ? 1 : numbers.back() + 1;
        const std::string copy = copyPath(number);
        try {
            std::filesystem::copy_file(path_, copy);
            Files::flushToDisk(copy);
        } catch (const std::filesystem::filesystem_error& error) {
            if (error.code() != std::errc::file_exists) removeQuietly(copy);
            throw;
        } catch (...) {
            removeQuietly(copy);
            throw;
        }
        numbers.push_back(number);
        for (std::size_t old = 0; old + kKeptCopies < numbers.size(); ++old) removeQuietly(copyPath(numbers[old]));
        return copy;
    }

    std::string copyPath(std::int32_t number) const {
        return fmt::format("{}/{}{}{}", folder_, kCopyPrefix, number, kCopySuffix);
    }

    /// The numbers of the copies in the folder, lowest first.
    std::vector<std::int32_t> copyNumbers() const {
        std::vector<std::int32_t> numbers;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            const std::string file = entry.path().filename();
            if (!file.starts_with(kCopyPrefix) || !file.ends_with(kCopySuffix)) continue;
            const char* first = file.data() + kCopyPrefix.size();
            const char* last = file.data() + file.size() - kCopySuffix.size();
            std::int32_t number = 0;
            // Only the names that `copyPath` gives, and none whose successor could not be counted.
            const bool ours = first < last && *first != '0' && std::from_chars(first, last, number).ptr == last &&
                              number > 0 && number < std::numeric_limits<std::int32_t>::max();
            if (ours) numbers.push_back(number);
        }
        std::ranges::sort(numbers);
        return numbers;
    }

    static void removeQuietly(const std::string& path) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }

    std::string folder_ = Application::host().persistentDataPath;
    std::string path_ = folder_ + "/preferences.json";
    Values values_;
    bool changed_ = false;  // stays set after a failed save, so that the next one tries again
    bool saveIsDue_ = false;
    bool damaged_ = false;  // and not yet kept aside, so that it must not be replaced
    Subscription saveOnPause_ = Application::pauseChanged().subscribe([](bool) { Log::guarded(Preferences::save); });
};

/// Opened when first asked, from the persistent folder of that moment; saved and closed with the game.
Store& store() {
    static std::optional<Store> opened;
    if (!opened) {
        opened.emplace();
        World::atShutdown([] {
            Log::guarded(Preferences::save);
            opened.reset();
        });
    }
    return *opened;
}

// Apart from the store, since the command line sets them before the persistent folder is known. They hold for one run.
std::map<std::string, std::string>& overrides() {
    static std::map<std::string, std::string> texts;
    static bool forgetting = false;
    World::atShutdown(forgetting, [] { texts.clear(); });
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
