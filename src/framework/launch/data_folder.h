/// The launch steps that keep the local data folder consistent and bring it to the update servers' version.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "framework/prelude.h"
#include "resources/update/file_list.h"

namespace Tarvik {

class ProjectManager;

/// Each step acts only in update mode.
class DataFolder {
public:
    explicit DataFolder(ProjectManager& controller) : controller_(controller) {}

    /// Finishes or rolls back an interrupted install.
    Routine CheckPath();
    /// Starts the folder afresh when the package is newer.
    Routine CheckVersionFile();
    /// Works out which files to download and which to delete.
    Routine CheckNeedUpdateFiles();
    /// Downloads and installs them, and commits the new version.
    Routine UpdateVersion();

    /// Whether the folder holds the low-resolution data.
    bool IsCurLowRes() const;

    /// Whether a list's name is one of the files that the update keeps in the folder for itself. A list that names
    /// one is wrong, and the update leaves that file alone.
    static bool isOwnFile(const std::string& name);

    std::string m_Version_Apk;  // of the package's data
    std::string m_Version_Data = "200101.0000.10000";

private:
    static Routine ResetDataPath();
    /// Whether the folder has the servers' version, in the chosen resolution.
    bool holdsTarget() const;
    void compare(const FileList& data, const FileList& web, const std::set<std::string>& bad);
    Routine downloadAndInstall();
    void recordVersion();

    ProjectManager& controller_;
    std::string m_Files_Web;  // the text of the servers' list
    std::vector<ResourceData> m_NeedUpdateFileList;
    std::vector<ResourceData> m_NeedRemoveFileList;
};

}  // namespace Tarvik
