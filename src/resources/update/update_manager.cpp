#include "resources/update/update_manager.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "framework/config/app_const.h"
#include "framework/config/text_ids.h"
#include "framework/util/log.h"
#include "framework/util/paths.h"
#include "framework/util/startup.h"
#include "framework/util/values.h"
#include "resources/files/file_tool.h"
#include "resources/update/download_info.h"
#include "resources/update/installer.h"
#include "resources/update/update_view.h"

namespace Tarvik {
namespace {

constexpr std::int64_t kFramesPerRefresh = 10;
constexpr double kSpeedWindow = 5.0;  // seconds

std::int64_t totalSizeOf(const std::vector<ResourceData>& files) {
    constexpr std::int64_t kLargestTotal = std::numeric_limits<std::int64_t>::max() / 2;  // the display doubles it
    std::int64_t total = 0;
    for (const ResourceData& file : files) {
        if (file.mSize < 0 || file.mSize > kLargestTotal - total)
            throw Error("the file list gives {} the impossible size {}", file.mFileName, file.mSize);
        total += file.mSize;
    }
    return total;
}

/// A download is kept under its file's name and ".Temp" until it is checked. Were that the name of another file of
/// the same update, or of a folder of one, the two would write over each other's bytes, in whichever order the list
/// names them; such a list is refused before anything is fetched.
void requireOwnPartialNames(const std::vector<ResourceData>& files) {
    std::set<std::string_view> names;
    for (const ResourceData& file : files) names.insert(file.mFileName);
    for (const ResourceData& file : files) {
        const std::string partial = file.mFileName + ".Temp";
        auto clash = names.find(partial);
        if (clash == names.end()) clash = names.lower_bound(partial + "/");
        if (clash == names.end() || !(*clash == partial || clash->starts_with(partial + "/"))) continue;
        throw Error(
            "the file list names both \"{}\" and \"{}\"; the first is downloaded as \"{}\", so the two "
            "cannot be fetched together",
            excerpt(file.mFileName), excerpt(*clash), excerpt(partial));
    }
}

std::string sizeText(std::int64_t bytes) {
    return Util::ConverToSizeUnit(static_cast<std::uint64_t>(bytes));
}

/// What the disk of the folder, or of the nearest folder above it that exists, has free for this program.
std::optional<std::int64_t> freeBytesAt(std::filesystem::path folder) {
    std::error_code failed;
    while (!std::filesystem::exists(folder, failed) && folder.has_relative_path()) folder = folder.parent_path();
    const std::filesystem::space_info space = std::filesystem::space(folder, failed);
    if (failed) {
        Util::LogWarning(fmt::format("The free space of {} is unknown: {}", folder.string(), failed.message()));
        return std::nullopt;
    }
    return static_cast<std::int64_t>(
        std::min<std::uintmax_t>(space.available, std::numeric_limits<std::int64_t>::max()));
}

/// The sizes are what the message is for. Its text is this program's own, so a game's table may lack it or give its
/// id a text of another meaning (a server's error numbers are looked up there too); without places for both sizes,
/// this wording stands in.
std::string noRoomText(std::int64_t needed, std::int64_t free) {
    constexpr char kOwnWording[] = "The update needs {0}, and {1} is free.";
    std::string pattern = Startup::GetLanguageString(TextId::kNoRoomForUpdate);
    if (pattern.find("{0}") == std::string::npos || pattern.find("{1}") == std::string::npos) pattern = kOwnWording;
    return formatText(pattern, sizeText(needed), sizeText(free));
}

/// The list's sizes are only a claim, so the files still to fetch are weighed against the disk before any is, and
/// before anything is changed. A leftover ".Temp" file goes when its file starts, so its bytes count as free.
void requireRoomFor(const std::vector<ResourceData>& files) {
    std::int64_t needed = 0;
    std::int64_t leftovers = 0;
    for (const ResourceData& file : files) {
        const std::string path = downloadedPath(file);
        if (FileTool::IsFileExists(path)) continue;
        needed += file.mSize;
        leftovers += FileTool::GetFileSize(path + ".Temp");
    }
    const std::optional<std::int64_t> free = freeBytesAt(Util::DownloadPath());
    if (!free) return;
    // A disk may report the most that the count can hold.
    const std::int64_t room = std::min(*free, std::numeric_limits<std::int64_t>::max() - leftovers) + leftovers;
    if (needed > room) Startup::OnLuanchError(noRoomText(needed, room), {});
}

/// Players are shown two thirds of the real sizes.
std::string shownSize(std::int64_t bytes) {
    return sizeText(bytes * 2 / 3);
}

}  // namespace

UpdateManager::UpdateManager() = default;
UpdateManager::~UpdateManager() = default;

FileList& UpdateManager::GetResourceDataByFile(std::string_view text, FileList& list) {
    list.parse(text);
    return list;
}

Routine UpdateManager::StartUpdate(std::vector<ResourceData> files) {
    Util::Log(fmt::format("下载文件数:{}", files.size()));
    if (files.empty()) co_return;

    std::ranges::stable_sort(files, std::greater(), &ResourceData::mSize);
    DownLoadInfo::m_IsMatchMd5 = Startup::GetServerConfig("NoMatchMd5") != "1";
    m_DownLoadTotalSize = totalSizeOf(files);
    requireOwnPartialNames(files);
    requireRoomFor(files);
    Installer::prepare();

    m_IsDownLoading = true;
    StartDownloadCheck();
    co_yield download(files);
    m_IsDownLoading = false;
    m_DownloadStep.clear();

    if (!Startup::m_LaunchError) co_yield Installer::install(std::move(files));
}

// Large and small files take turns so that the bytes started stay near the average: the large ones begin early
// without holding back all the rest.
Routine UpdateManager::download(std::vector<ResourceData> largestFirst) {
    const auto count = static_cast<std::int64_t>(largestFirst.size());
    const std::int64_t average = m_DownLoadTotalSize / count;
    auto largest = largestFirst.begin();
    auto smallest = largestFirst.rbegin();
    std::int64_t started = 0;
    for (std::int64_t i = 0; i < count && !Startup::m_LaunchError; ++i) {
        const ResourceData& file = started < i * average ? *largest++ : *smallest++;
        m_DownloadingFiles.push_back(std::make_unique<DownLoadInfo>(file));
        started += file.mSize;
        co_yield fewerInFlightThan(std::max(AppConst::UpdateThreadNum, 1));
    }
    co_yield fewerInFlightThan(1);
}

Until UpdateManager::fewerInFlightThan(std::int32_t count) const {
    return Until([this, count] { return Startup::m_LaunchError || std::cmp_less(m_DownloadingFiles.size(), count); });
}

void UpdateManager::StartDownloadCheck() {
    Startup::Launch_StartCoroutine(watchDownloads());
}

Routine UpdateManager::watchDownloads() {
    while (m_IsDownLoading && !Startup::m_LaunchError) {
        for (auto file = m_DownloadingFiles.end(); file != m_DownloadingFiles.begin();) {
            if (!(*--file)->Check()) continue;
            m_CurrentDownLoadSize += (*file)->data().mSize;
            file = m_DownloadingFiles.erase(file);
        }
        co_yield NextFrame{};
    }
}

std::int64_t UpdateManager::GetDownloadingSize() const {
    std::int64_t size = 0;
    for (const auto& file : m_DownloadingFiles) size += file->progress();
    return size;
}

void UpdateManager::OnFrame() {
    if (!m_IsDownLoading || Time::frameCount() % kFramesPerRefresh != 0 || !UpdateView::Instance) return;

    const std::int64_t done = m_CurrentDownLoadSize + GetDownloadingSize();
    UpdateView::Instance->UpdateDescribe(
        fmt::format("{}{}/{}    {}{}/s", Startup::GetLanguageString(TextId::kDownloaded), shownSize(done),
                    shownSize(m_DownLoadTotalSize), Startup::GetLanguageString(TextId::kDownloadSpeed),
                    sizeText(sampleSpeed(done))));
    UpdateView::Instance->UpdateProgress(static_cast<float>(done) /
                                         static_cast<float>(std::max<std::int64_t>(m_DownLoadTotalSize, 1)));
}

std::int64_t UpdateManager::sampleSpeed(std::int64_t done) {
    const double now = Time::realNow();
    m_DownloadStep.push_back({now, done});
    while (now - m_DownloadStep.front().Time > kSpeedWindow) m_DownloadStep.pop_front();

    const DownLoadStep& oldest = m_DownloadStep.front();
    const auto gained = static_cast<double>(done - oldest.DownLoadSize);
    return now > oldest.Time ? static_cast<std::int64_t>(gained / (now - oldest.Time)) : 0;
}

void UpdateManager::OnDestroy() {
    m_IsDownLoading = false;
    m_DownloadingFiles.clear();
}

}  // namespace Tarvik
