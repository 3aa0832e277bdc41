// The hot update once the lists are in: the data folder's list and files against the servers' list, the downloads and
// the install, and the repair of an install that was interrupted.
#include <filesystem>
#include <functional>

#include "engine/core/files.h"
#include "engine/core/scope_exit.h"
#include "engine/core/text.h"
#include "engine/net/url.h"
#include "engine/scene/application.h"
#include "framework/config/app_const.h"
#include "framework/launch/data_folder.h"
#include "framework/launch/project_manager.h"
#include "framework/logging/game_logger.h"
#include "framework/util/lua_helper.h"
#include "framework/util/paths.h"
#include "framework/util/startup.h"
#include "raw_http_server.h"
#include "resources/files/file_tool.h"
#include "resources/update/file_list.h"
#include "support/frames.h"
#include "support/small_game.h"
#include "support/temp_folder.h"
#include "target.h"

namespace Fuzz {
namespace {

using namespace Testing;

constexpr char kServerVersion[] = "2";
constexpr char kDataVersion[] = "1";
/// The most bytes of a file that the input makes; a list may claim more.
constexpr std::int64_t kMostFileBytes = 1 << 16;
constexpr double kUpdatePatience = 60.0;  // wall-clock seconds

/// The files of the folder, in the ranges asked for, as a server that keeps to the rules sends them.
std::string serveFile(const std::string& folder, const std::string& request) {
    const std::size_t start = request.find(' ') + 1;
    const std::string path = folder + urlDecode(request.substr(start, request.find(' ', start) - start));
    if (!Files::isFile(path)) return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

    const std::string bytes = Files::read(path);
    const std::size_t range = request.find("\r\nRange: bytes=");
    if (range == request.npos)
        return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", bytes.size(), bytes);

    const std::string_view asked = std::string_view(request).substr(range + 16);
    const std::size_t dash = asked.find('-');
    const auto first = parseNumber<std::size_t>(asked.substr(0, dash)).value_or(0);
    const auto last = std::min(
        parseNumber<std::size_t>(asked.substr(dash + 1, asked.find('\r') - dash - 1)).value_or(0), bytes.size() - 1);
    if (first >= bytes.size() || first > last)
        return "HTTP/1.1 416 Range Not Satisfiable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    return fmt::format(
        "HTTP/1.1 206 Partial Content\r\nContent-Length: {}\r\nContent-Range: bytes {}-{}/{}\r\n"
        "Connection: close\r\n\r\n{}",
        last - first + 1, first, last, bytes.size(), bytes.substr(first, last - first + 1));
}

/// A game in update mode whose launch is over, with an update server of its own that serves a folder.
struct UpdatingGame {
    UpdatingGame() {
        Application::host().packagePath = package.path();
        game.script("function OnReady() end");
        game.configure(R"("ResUpdateVersion": "2", "NoMatchMd5": "1")");
        game.server.reply("/update/2/files.txt", "");
        game.startHere();
        require(waitUntil([] { return ProjectManager::m_RunState == RunState::RunState_Run; }, kUpdatePatience));
        server.answer([folder = served.path()](const std::string& request) { return serveFile(folder, request); });
        AppConst::UpdateUrlList = {server.url()};
        // What one input reports or logs must be let go within that input. The game's log server keeps every
        // request, and the logger files its records once a second and reuses each only 200 records later.
        AppConst::OssWebUrl = server.url() + "log";
        LuaHelper::GetLoggerManager()->setEnabled(false);
    }

    TempFolder package;
    TempFolder served;
    SmallGame game;
    RawHttpServer server;
};

UpdatingGame& updatingGame() {
    static UpdatingGame game;
    return game;
}

std::vector<std::string_view> sectionsOf(std::string_view text) {
    std::vector<std::string_view> sections = partsOf(text);
    sections.resize(std::max<std::size_t>(sections.size(), 4));
    return sections;
}

/// The same bytes for a name wherever it lies, so that a file can be told from another of the same size.
std::string contentOf(const ResourceData& entry) {
    const auto size = static_cast<std::size_t>(std::clamp<std::int64_t>(entry.mSize, 0, kMostFileBytes));
    return std::string(size, static_cast<char>('a' + std::hash<std::string>()(entry.mFileName) % 26));
}

/// Refuses an input whose names cannot all be files, such as "a" and "a/b".
void writeFile(const std::string& path, std::string_view bytes) {
    std::error_code failed;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failed);
    if (failed) throw Error("cannot make the folder of {}: {}", path, failed.message());
    Files::write(path, bytes);
}

/// Writes each entry's file below the folder; a list refuses a name that would lead out of it.
void placeFiles(std::string_view listText, const std::string& folder) {
    FileList list;
    list.parse(listText);
    for (const ResourceData& entry : list) writeFile(folder + entry.mFileName, contentOf(entry));
}

/// The launch steps from the repair of the data folder to the commit of the new version. A failed step leaves the
/// routine waiting after its input has been given up, so it shares the flag rather than pointing into that frame.
Routine updateSteps(DataFolder* folder, std::shared_ptr<bool> over) {
    co_yield folder->CheckPath();
    co_yield folder->CheckNeedUpdateFiles();
    co_yield folder->UpdateVersion();
    *over = true;
}

Inputs updateSeeds() {
    updatingGame();
    const std::string data = "lua/a.lua|1|10\nlua/b.lua|1|20|\nold.txt|1|5\n";
    const std::string server = "lua/a.lua|2|12\nlua/b.lua|1|20\nnew/c.bin|3|60000\nempty|4|0\n";
    const std::string sep(kPartSeparator);
    return {data + sep + server + sep + data, data + sep + server + sep + "lua/a.lua|1|9\n",
            data + sep + server + sep + data + sep + "lua/a.lua|0|3\n",
            data + sep + server + sep + data + sep + "lua/a.lua|0|3\n" + sep, data + sep + data + sep + data};
}

/// The sections: the data folder's list, the servers' list, the files in the data folder and those in the backup
/// folder (as lists whose sizes the files get), and, when there is a fifth, the marker of a committed install.
void update(std::string_view input) {
    UpdatingGame& updating = updatingGame();
    const std::vector<std::string_view> sections = sectionsOf(input);
    for (const std::string& folder : {Util::DataPath(), Util::DownloadPath(), Util::BackupPath(), Util::GarbagePath(),
                                      updating.served.path() + "/"})
        std::filesystem::remove_all(folder);

    const std::string dataList(sections[0]), serverList(sections[1]);
    writeFile(Util::DataPath() + AppConst::FilesName, dataList);
    writeFile(Util::DataPath() + AppConst::VersionFileName, kDataVersion);
    placeFiles(sections[2], Util::DataPath());
    placeFiles(sections[3], Util::BackupPath());
    if (sections.size() > 4) writeFile(Util::DataPath() + AppConst::NoUseBackupFlag, "");
    // A file of the third section may be the list itself.
    const std::string listBefore = Files::read(Util::DataPath() + AppConst::FilesName);
    const std::string served = updating.served.path() + "/" + kServerVersion + "/";
    tolerate([&] { placeFiles(serverList, served); });
    writeFile(served + AppConst::FilesName, serverList);

    DataFolder& folder = ProjectManager::Instance->dataFolder();
    folder.m_Version_Data = kDataVersion;
    Startup::m_LaunchError = false;
    const auto over = std::make_shared<bool>(false);
    ProjectManager::Instance->Launch_StartCoroutine(updateSteps(&folder, over));
    require(waitUntil([&] { return *over || Startup::m_LaunchError; }, kUpdatePatience));
    const ScopeExit settling([&] { require(awaitIdleClient(updating.server, kUpdatePatience)); });

    // Failed, the update leaves the old version; done, it leaves the servers' files as their list has them. The list
    // is read as a text, whose malformed sequences have become U+FFFD.
    const std::string listNow = Files::read(Util::DataPath() + AppConst::FilesName);
    const std::string serverText = FileTool::GetUTF8String(serverList);
    if (!*over) return require(listNow == listBefore || listNow == serverText);
    require(listNow == serverText && Files::read(Util::DataPath() + AppConst::VersionFileName) == kServerVersion);
    FileList wanted;
    wanted.parse(serverText);
    for (const ResourceData& entry : wanted)
        require(DataFolder::isOwnFile(entry.mFileName) ||
                FileTool::GetFileSize(Util::DataPath() + entry.mFileName) == entry.mSize);
}

}  // namespace

std::vector<Target> updateTargets() {
    return {{"update", updateSeeds, update}};
}

}  // namespace Fuzz
