#include "resources/update/installer.h"

#include <chrono>
#include <cstdint>
#include <set>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "framework/config/app_const.h"
#include "framework/config/text_ids.h"
#include "framework/util/launch_assist.h"
#include "framework/util/paths.h"
#include "framework/util/startup.h"
#include "resources/files/file_tool.h"
#include "resources/files/relative_path.h"
#include "resources/update/update_view.h"

namespace Tarvik::Installer {
namespace {

using Names = std::vector<std::string>;

std::string marker() {
    return Util::DataPath() + AppConst::NoUseBackupFlag;
}

// The packer lists no name that begins with a point, so the two notes are in no file's way.
std::string addedNote() {
    return Util::BackupPath() + ".added";
}
std::string unlistedNote() {
    return Util::DataPath() + kUnlistedNote;
}

Names readNote(const std::string& note) {
    if (!FileTool::IsFileExists(note)) return {};
    const std::string text = *LaunchAssist::ReadFileTextFromDataPath(note, false);
    Names names;
    for (const std::string_view name : split(text, '\n'))
        if (staysInItsFolder(name)) names.emplace_back(name);
    return names;
}

void writeNote(const std::string& note, const Names& names) {
    LaunchAssist::WriteFile(note, fmt::to_string(fmt::join(names, "\n")), false);
}

/// Says when the bar is worth a frame: at most fifty times, and not in quick succession.
class ProgressPace {
public:
    bool isDue(float fraction) {
        const auto step = static_cast<std::int32_t>(fraction * kSteps);
        const auto now = Clock::now();
        if (now <= nextTime_ || step == lastStep_) return false;
        nextTime_ = now + kInterval;
        lastStep_ = step;
        return true;
    }

private:
    using Clock = std::chrono::steady_clock;  // the engine's clocks stand still within a frame
    static constexpr float kSteps = 50;
    static constexpr std::chrono::milliseconds kInterval{50};

    Clock::time_point nextTime_;
    std::int32_t lastStep_ = 0;
};

void rollBack() {
    // Left in place, an added file would hide the package's file of that name from the old version.
    for (const std::string& name : readNote(addedNote())) LaunchAssist::DeleteFile(Util::DataPath() + name, false);
    LaunchAssist::DeleteFile(addedNote(), false);
    LaunchAssist::MoveFolder(Util::BackupPath(), Util::DataPath());
}

void dropBackupAndMarker() {
    LaunchAssist::DeleteDirectory(Util::BackupPath(), false);
    LaunchAssist::DeleteFile(marker(), false);
}

void noteAddedFiles(const std::vector<ResourceData>& files) {
    Names added;
    for (const ResourceData& file : files)
        if (!FileTool::IsFileExists(Util::DataPath() + file.mFileName)) added.push_back(file.mFileName);
    writeNote(addedNote(), added);
    LaunchAssist::FlushToDisk(Util::BackupPath());
}

void noteUnlistedFiles(const std::vector<ResourceData>& files) {
    Names names = unlistedFiles();
    for (const ResourceData& file : files) names.push_back(file.mFileName);
    writeNote(unlistedNote(), names);
}

void moveIntoPlace(const std::string& name) {
    const std::string place = Util::DataPath() + name;
    if (FileTool::IsFileExists(place)) LaunchAssist::MoveFile(place, Util::BackupPath() + name);
    LaunchAssist::MoveFile(Util::DownloadPath() + name, place);
}

void flushWithFolders(const std::vector<ResourceData>& files) {
    std::set<std::string> folders{""};
    for (const ResourceData& file : files) {
        const std::string& name = file.mFileName;
        LaunchAssist::FlushToDisk(Util::DataPath() + name);
        for (auto slash = name.find('/'); slash != name.npos; slash = name.find('/', slash + 1))
            folders.insert(name.substr(0, slash));
    }
    for (const std::string& folder : folders) LaunchAssist::FlushToDisk(Util::DataPath() + folder);
}

void commit(const std::vector<ResourceData>& files) {
    noteUnlistedFiles(files);
    flushWithFolders(files);
    LaunchAssist::WriteFile(marker(), "", false);
    LaunchAssist::FlushToDisk(Util::DataPath());

    LaunchAssist::MoveFolder(Util::BackupPath(), Util::GarbagePath());
    LaunchAssist::DeleteFile(marker(), false);
    LaunchAssist::DeleteDirectory(Util::GarbagePath(), true);
}

}  // namespace

void recover() {
    LaunchAssist::DeleteDirectory(Util::GarbagePath(), true);
    if (FileTool::IsFileExists(marker()))
        dropBackupAndMarker();
    else
        rollBack();
}

void prepare() {
    dropBackupAndMarker();
    LaunchAssist::DeleteDirectory(Util::GarbagePath(), true);
}

Routine install(std::vector<ResourceData> files) {
    noteAddedFiles(files);

    const auto total = static_cast<float>(files.size() + 1);  // the commit counts as one
    ProgressPace pace;
    std::size_t moved = 0;
    for (const ResourceData& file : files) {
        moveIntoPlace(file.mFileName);
        const float fraction = static_cast<float>(++moved) / total;
        if (!UpdateView::Instance || !pace.isDue(fraction)) continue;
        UpdateView::Instance->UpdateDescribe(Startup::GetLanguageString(TextId::kInstalling));
        UpdateView::Instance->UpdateProgress(fraction);
        co_yield NextFrame{};
    }
    commit(files);
}

Names unlistedFiles() {
    return readNote(unlistedNote());
}

void forgetUnlistedFiles() {
    LaunchAssist::FlushToDisk(Util::DataPath());
    LaunchAssist::DeleteFile(unlistedNote(), false);
}

}  // namespace Tarvik::Installer
