/// Moves checked downloads into the data folder so that the next start can repair an interruption at any moment.
///
/// A replaced file goes to the backup folder first, and a note there names the files that replace nothing. The marker
/// "NoUseBackup.txt" commits the install: without it the next start rolls back, with it the next start tidies up.
/// Whatever fails here is a launch error.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "framework/prelude.h"
#include "resources/update/file_list.h"

namespace Tarvik::Installer {

/// In the data folder, the note of files that a committed install added before the list names them.
inline constexpr char kUnlistedNote[] = ".unlisted";

/// At start: rolls back or completes an install that was interrupted.
void recover();

/// Before the downloads.
void prepare();

/// Installs and commits files that lie in the download folder, showing its progress.
Routine install(std::vector<ResourceData> files);

/// The files of a committed install of which the data folder's own list does not tell yet. After an interruption there,
/// the list cannot be trusted on them, whichever version the servers offer by then.
std::vector<std::string> unlistedFiles();

/// The data folder's list has been brought up to date.
void forgetUnlistedFiles();

}  // namespace Tarvik::Installer
