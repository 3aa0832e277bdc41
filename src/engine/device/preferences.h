/// Texts and integers that last from run to run, kept in "preferences.json" in the persistent folder.
/// Changes reach the disk within a frame, and at a pause or a quit. Of a file that cannot be read to its end, the
/// entries before the fault are kept, and an entry that does not fit is left out; either way the file is reported and
/// first copied to a name of its own, of which the newest three stay.
/// Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace Engine::Preferences {

/// A key that is absent, or holds the other kind of value, gives the fallback.
std::string getString(const std::string& key, const std::string& fallback = {});
std::int32_t getInt(const std::string& key, std::int32_t fallback = 0);
bool has(const std::string& key);

void setString(const std::string& key, const std::string& value);
void setInt(const std::string& key, std::int32_t value);
void remove(const std::string& key);
void clear();

/// Makes the key read as `text` (or as the integer it spells) until it is set or removed. Never stored.
void overrideForRun(const std::string& key, const std::string& text);

/// Writes pending changes now.
void save();

}  // namespace Engine::Preferences
