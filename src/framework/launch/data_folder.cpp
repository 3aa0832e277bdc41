#include "framework/launch/data_folder.h"

#include <filesystem>
#include <memory>

#include "engine/core/scope_exit.h"
#include "engine/net/web_request.h"
#include "engine/scene/scene_object.h"
#include "framework/config/app_const.h"
#include "framework/launch/project_manager.h"
#include "framework/launch/text_readers.h"
#include "framework/util/launch_assist.h"
#include "framework/util/launch_events.h"
#include "framework/util/log.h"
#include "framework/util/paths.h"
#include "resources/files/file_tool.h"
#include "resources/update/data_helper.h"
#include "resources/update/download_info.h"
#include "resources/update/installer.h"
#include "resources/update/update_manager.h"

namespace Tarvik {
namespace {

// The levels of start progress that the comparison reports.
constexpr std::int32_t kComparisonBegun = 10;
constexpr std::int32_t kPackageListRead = 20;
constexpr std::int32_t kServerListWanted = 30;

std::string dataFile(const std::string& name) {
    return Util::DataPath() + name;
}

std::string readDataFile(const std::string& name) {
    return *LaunchAssist::ReadFileTextFromDataPath(dataFile(name), false);
}

std::shared_ptr<WebRequest> fetchFromPackage(const char* name) {
    auto request = WebRequest::get(Util::AppContentPath() + name);
    request->send();
    return request;
}

Routine copyFromPackage(const char* name) {
    const auto request = fetchFromPackage(name);
    co_yield request;
    if (!request->failed()) LaunchAssist::WriteFile(dataFile(name), request->text(), false);
}

FileList listOf(std::string_view text) {
    FileList list;
    UpdateManager::GetResourceDataByFile(text, list);
    return list;
}

/// The file that a list's name stands for: "a//b" and "a/./b" are both "a/b".
std::string fileNamed(const std::string& name) {
    return std::filesystem::path(name).lexically_normal().generic_string();
}

bool liesInDataFolder(const ResourceData& entry) {
    const std::string path = dataFile(entry.mFileName);
    return FileTool::IsFileExists(path) && FileTool::GetFileSize(path) == entry.mSize;
}

std::set<std::string> badFilesOf(const FileList& data, const FileList& package) {
    const std::vector<std::string> unlisted = Installer::unlistedFiles();
    std::set<std::string> bad(unlisted.begin(), unlisted.end());
    for (const ResourceData& entry : data)
        if (!package.holds(entry) && !liesInDataFolder(entry) && !DataFolder::isOwnFile(entry.mFileName))
            bad.insert(entry.mFileName);
    return bad;
}

/// The downloads of an interrupted run are kept only for the same version and resolution.
void claimDownloadFolder() {
    const std::string record = dataFile(AppConst::VersionFileName_Update);
    if (LaunchAssist::ReadFileTextFromDataPath(record, true) == updateTarget()) return;
    LaunchAssist::DeleteDirectory(Util::DownloadPath(), false);
    // Were the old record to stay, it would vouch for the new target's files.
    if (!LaunchAssist::WriteFile(record, updateTarget(), true)) LaunchAssist::DeleteFile(record, false);
}

}  // namespace

// Installed, such a file would be overwritten or deleted at once, and be wanted again at every start.
bool DataFolder::isOwnFile(const std::string& name) {
    const std::string file = fileNamed(name);
    for (const char* own : {AppConst::FilesName, AppConst::VersionFileName, AppConst::VersionFileName_Update,
                            AppConst::LowResFlag, AppConst::NoUseBackupFlag, Installer::kUnlistedNote})
        if (file == own) return true;
    return false;
}

Routine DataFolder::CheckPath() {
    if (controller_.IsUpdateMode()) Installer::recover();
    co_return;
}

Routine DataFolder::CheckVersionFile() {
    if (!controller_.IsUpdateMode()) co_return;

    const auto request = fetchFromPackage(AppConst::VersionFileName);
    co_yield request;
    if (!request->failed()) m_Version_Apk = request->text();

    if (FileTool::IsFileExists(dataFile(AppConst::VersionFileName))) {
        m_Version_Data = readDataFile(AppConst::VersionFileName);
        const bool outdated = DataHelper::IsVersionHigh(m_Version_Apk, m_Version_Data);
        if (!outdated && FileTool::IsFileExists(dataFile(AppConst::FilesName))) co_return;
    }
    co_yield ResetDataPath();
    m_Version_Data = m_Version_Apk;
}

Routine DataFolder::ResetDataPath() {
    LaunchAssist::DeleteDirectory(Util::DataPath(), false);
    co_yield copyFromPackage(AppConst::VersionFileName);
    co_yield copyFromPackage(AppConst::FilesName);
}

Routine DataFolder::CheckNeedUpdateFiles() {
    if (!controller_.IsUpdateMode()) co_return;
    m_NeedUpdateFileList.clear();
    m_NeedRemoveFileList.clear();
    Util::PostOssWeb_StartProgress(kComparisonBegun);

    const auto request = fetchFromPackage(AppConst::FilesName);
    co_yield request;
    const FileList package = listOf(request->failed() ? "" : request->text());
    Util::PostOssWeb_StartProgress(kPackageListRead);

    FileList data = listOf(readDataFile(AppConst::FilesName));
    const std::set<std::string> bad = badFilesOf(data, package);
    if (AppConst::TestForceUpdate) {
        m_Version_Data.clear();
        data = {};
    }
    if (holdsTarget() && bad.empty()) co_return;

    Util::PostOssWeb_StartProgress(kServerListWanted);
    LaunchAssist::ReadWebFileText serverList;
    const std::string path = updateTarget() + "/" + AppConst::FilesName;
    co_yield serverList.Do(AppConst::UpdateUrlList, path, true);
    m_Files_Web = *serverList.text;
    compare(data, listOf(m_Files_Web), bad);
}

void DataFolder::compare(const FileList& data, const FileList& web, const std::set<std::string>& bad) {
    std::set<std::string> wanted;
    for (const ResourceData& entry : web) {
        wanted.insert(fileNamed(entry.mFileName));
        if (isOwnFile(entry.mFileName))
            Util::LogError(fmt::format("The servers' file list names the data folder's own {}", entry.mFileName));
        else if (!data.holds(entry) || bad.contains(entry.mFileName))
            m_NeedUpdateFileList.push_back(entry);
    }
    // Spelt another way by the servers, a name may still be a file that they want, which is not to be deleted.
    for (const ResourceData& entry : data)
        if (!wanted.contains(fileNamed(entry.mFileName))) m_NeedRemoveFileList.push_back(entry);
    for (const std::string& name : Installer::unlistedFiles())
        if (!wanted.contains(fileNamed(name))) m_NeedRemoveFileList.push_back({.mFileName = name});
}

Routine DataFolder::UpdateVersion() {
    if (!controller_.IsUpdateMode()) co_return;
    // Even at the servers' version there may be files to delete: those that the folder's list names and the servers'
    // no longer has, and those that an interrupted install left unlisted. Only the commit deletes them, and it also
    // writes the servers' list, which ends the tracking of the unlisted ones.
    if (holdsTarget() && m_NeedUpdateFileList.empty() && m_NeedRemoveFileList.empty()) {
        LaunchAssist::DeleteDirectory(Util::DownloadPath(), true);
        co_return;
    }

    claimDownloadFolder();
    co_yield downloadAndInstall();
    if (Startup::m_LaunchError) co_return;
    recordVersion();

    LoginScene& login = controller_.loginScene();
    login.UpdateViewVersionCode();
    login.m_IniRes = false;
    if (controller_.isDebug) co_yield login.CheckLoginScene(false);
    co_yield login.InitializeResource();
}

Routine DataFolder::downloadAndInstall() {
    const Ref<UpdateManager> updater = &controller_.sceneObject().addComponent<UpdateManager>();
    const ScopeExit dismiss([&updater] {
        if (updater) updater->destroy();
    });
    co_yield updater->StartUpdate(m_NeedUpdateFileList);
}

void DataFolder::recordVersion() {
    // First, because only the old list remembers these files.
    for (const ResourceData& entry : m_NeedRemoveFileList) LaunchAssist::DeleteFile(dataFile(entry.mFileName), true);

    LaunchAssist::WriteFile(dataFile(AppConst::FilesName), m_Files_Web, false);
    LaunchAssist::WriteFile(dataFile(AppConst::VersionFileName), Startup::m_Version_Web, false);
    if (Startup::isLowres)
        LaunchAssist::WriteFile(dataFile(AppConst::LowResFlag), "", false);
    else
        LaunchAssist::DeleteFile(dataFile(AppConst::LowResFlag), false);
    Installer::forgetUnlistedFiles();

    LaunchAssist::DeleteDirectory(Util::DownloadPath(), true);
    m_Version_Data = Startup::m_Version_Web;
}

bool DataFolder::holdsTarget() const {
    return m_Version_Data == Startup::m_Version_Web && IsCurLowRes() == Startup::isLowres;
}

bool DataFolder::IsCurLowRes() const {
    return FileTool::IsFileExists(dataFile(AppConst::LowResFlag));
}

}  // namespace Tarvik
