/// Mends the checksums of a changed file, so that its reader looks past them at what was changed.
#pragma once

#include <string>

namespace Testing {

/// The checksums of a 7z archive's start header and of the header it points to, when that lies inside the file.
void mendSevenZip(std::string& archive);

/// The checksum of every whole Ogg page.
void mendOgg(std::string& sound);

}  // namespace Testing
