// What servers send: the game server's stream, the configuration reply, file lists and chat texts.
#include <filesystem>
#include <string>

#include "engine/core/files.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/scene_object.h"
#include "framework/config/app_const.h"
#include "framework/config/language_table.h"
#include "framework/launch/server_config.h"
#include "framework/util/digest.h"
#include "framework/util/paths.h"
#include "framework/util/startup.h"
#include "raw_http_server.h"
#include "resources/files/file_tool.h"
#include "resources/update/download_info.h"
#include "resources/update/file_list.h"
#include "seeds.h"
#include "services/network/network_manager.h"
#include "services/network/protocal.h"
#include "support/frames.h"
#include "support/game_server.h"
#include "support/paths.h"
#include "support/process.h"
#include "support/running_scripts.h"
#include "support/ui_screen.h"
#include "target.h"
#include "ui/widgets/emoji_text.h"

namespace Fuzz {
namespace {

using namespace Testing;

// `Network` answers any name with a function that does nothing. `Fields` lets the input choose its
// reads: each byte, modulo 8 and plus 1, picks a name from `reads`. In `sample`, `id` is a string
// because a double cannot hold -9007199254740993, which is one beyond 2^53 in size.
constexpr char kHandlers[] = R"(
    local pb, cjson = require "pb", require "cjson"
    pb.load(schema)
    Network = setmetatable({}, {__index = function() return function() end end})
    local reads = {"ReadByte", "ReadShort", "ReadInt", "ReadLong", "ReadFloat", "ReadDouble", "ReadString", "ReadBuffer"}
    Game = {
        Fields = function(buffer) for _ = 1, 20 do buffer[reads[buffer:ReadByte() % #reads + 1]](buffer) end end,
        Proto = function(buffer) pb.encode("Everything", pb.decode("Everything", buffer:ReadBuffer())) end,
        Json = function(buffer) cjson.decode(buffer:ReadString()) end,
    }
    function sample()
        return pb.encode("Everything", {
            id = "-9007199254740993", score = 7, form = -3, flags = 1, side = "AWAY", name = "Ann", crest = "\0\255",
            ready = true, odds = {0.5, 2}, parts = {{goals = 1}}, rates = {win = 0.5}, members = {[4] = {}}, replay = {}})
    end)";

/// Wall-clock seconds that a loopback connection may take to open or to end; longer is a hang.
constexpr double kSocketPatience = 10.0;

/// Wall-clock seconds that the download may take, when each request is answered at once.
constexpr double kDownloadPatience = 30.0;

// Both a seed for the list readers and the table behind `showMarkup`, so its keys must stay those
// that the markup seeds use.
constexpr char kEmojiTable[] =
    "Name\tKey\tFrames\tX\tY\tSize\nsmile\t[:smile]\t1\t0.25\t0.5\t0.125\n笑\t[:笑]\t1\t0\t0\t0.5\n";

// Also sets up what the inputs run against: the Lua handlers and the network manager. `schema`
// must be a global before the handlers load, since their chunk passes it to `pb.load` at once.
Inputs streamSeeds() {
    LuaState& lua = runningScripts();
    const Arguments compile = {"-I", sourcePath("fuzz"), "-o/dev/stdout", "message.proto"};
    lua.globals().set("schema", Process("/usr/bin/protoc", compile).wait().out);
    lua.doString(kHandlers);
    SceneObject::create("Network").addComponent<NetworkManager>().LaunchInitialize();

    // Byte 6 picks the seventh read, `ReadString`, which takes the field; byte 3 picks the fourth,
    // `ReadLong`, which takes the eight bytes of "eight by".
    const std::string fields =
        GameServer::message("Game.Fields", "\6" + GameServer::field("text") + "\3eight by", 1, 2);
    const std::string proto =
        GameServer::message("Game.Proto", GameServer::field(lua.doString("return sample()")[0].string()));
    return {fields, proto, fields + proto, GameServer::message("Game.Json", GameServer::field(R"([1, "a", [null]])"))};
}

// Feeds the stream in pieces, the last of which may be shorter, and drains the complete frames
// after each. A piece size of 0 is allowed only with an empty stream, where the loop does not run;
// otherwise it would never advance.
Inputs payloadsOf(std::string_view stream, std::size_t pieceSize) {
    FrameStream frames;
    Inputs payloads;
    for (std::size_t at = 0; at < stream.size(); at += pieceSize) {
        frames.append(stream.substr(at, pieceSize));
        while (const auto payload = frames.next()) payloads.emplace_back(*payload);
    }
    return payloads;
}

void receiveStream(std::string_view stream) {
    const Inputs payloads = payloadsOf(stream, stream.size());
    // How the bytes are cut must not change the frames. The second size is 1 to 7 and comes from
    // the length, so that a finding repeats: 20 bytes arrive as 7, 7 and 6.
    require(payloads == payloadsOf(stream, 1 + stream.size() % 7));
    for (const std::string& payload : payloads) {
        NetworkManager::AddEvent(Protocal::ProtobuffMessage, payload, static_cast<std::int32_t>(payload.size()));
        runFrames();
    }
}

// Made on first use and shared by the seeds and all inputs, so its connection count goes on rising
// from input to input.
GameServer& gameServer() {
    static GameServer server;
    return server;
}

// The stream's seeds come first because they also create the manager that `receiveOverSocket`
// reaches through `Instance`.
Inputs socketSeeds() {
    Inputs seeds = streamSeeds();
    gameServer().becomeTheGameServer();
    // Longer than one read, so that a frame waits at the front for the next pass.
    seeds.push_back(GameServer::message("Game.Json", GameServer::field("[\"" + std::string(9000, 'x') + "\"]")));
    // A frame with an empty payload, with an ordinary message right behind it.
    seeds.push_back(GameServer::frame("") + seeds.front());
    return seeds;
}

/// Each input has a connection of its own, which the server ends once it has sent the input.
void receiveOverSocket(std::string_view stream) {
    GameServer& server = gameServer();
    NetworkManager& manager = *NetworkManager::Instance;
    // Read before connecting: earlier inputs have left their connections in the count, and only a
    // rise above it shows that this input's own has arrived.
    const int before = server.connections();
    manager.SendConnect();
    require(waitUntil([&] { return server.connections() > before && server.hasClient(); }, kSocketPatience));
    server.send(stream);
    server.closeClient();
    // The next input must find the manager unconnected, so this one does not end before that.
    require(waitUntil([&] { return manager.IsNoConnect(); }, kSocketPatience));
    // The connection's thread has been joined, but what it logged last waits for the next frame.
    runFrames();
}

RawHttpServer& updateServer() {
    static RawHttpServer server;
    return server;
}

// States the true length of the body. Each line in `headers` must bring its own line end, because
// the blank line follows directly; an empty `headers` adds nothing. Replies with a false length or
// none are written out by hand below.
std::string httpReply(std::string_view statusLine, std::string_view headers, std::string_view body) {
    return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n{}\r\n{}", statusLine, body.size(), headers, body);
}

Inputs downloadSeeds() {
    const std::string body = "0123456789abcdef0123";  // 20 bytes
    const std::string entry = fmt::format("a/b.txt|code|{}|{}", body.size(), Util::md5(body));
    const std::string whole = httpReply("200 OK", "", body);
    // The 20 bytes in two parts: 0 to 11 are the first 12, and 12 to 19 the other 8.
    const std::string first = httpReply("206 Partial Content", "Content-Range: bytes 0-11/20\r\n", body.substr(0, 12));
    const std::string rest = httpReply("206 Partial Content", "Content-Range: bytes 12-19/20\r\n", body.substr(12));
    // Range units ignore case in HTTP, and `*` stands for a total that the server does not know.
    const std::string restInCapitals =
        httpReply("206 Partial Content", "Content-Range: BYTES 12-19/*\r\n", body.substr(12));
    const std::string unreadable =
        httpReply("206 Partial Content", "Content-Range: bytes 0-11\r\n", body.substr(0, 12));
    // Chunk sizes are hexadecimal, so 14 announces the 20 bytes; the chunk of size 0 ends the
    // body.
    const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n14\r\n" + body + "\r\n0\r\n\r\n";
    const std::string missing = httpReply("404 Not Found", "Connection: close\r\n", "gone");
    const std::string moved = "HTTP/1.1 302 Found\r\nLocation: /2/a/b.txt\r\nContent-Length: 0\r\n\r\n";
    // Announces far more than the four bytes that follow. The next reply does the same with the
    // largest signed 64-bit number and also lacks a `Content-Range`.
    const std::string shortOne = "HTTP/1.1 200 OK\r\nContent-Length: 900000000\r\n\r\n0123";
    const std::string endless = "HTTP/1.1 206 Partial Content\r\nContent-Length: 9223372036854775807\r\n\r\n0123";

    Inputs seeds;
    // Each row is one download, its replies in the order of the requests. In `{first, whole}`, for
    // example, a client that asks for the rest gets the entire file from its start. A reply must
    // not contain the separator, or `partsOf` would cut it in two.
    for (const auto& replies : std::vector<Inputs>{{whole},
                                                   {first, rest},
                                                   {chunked},
                                                   {missing, whole},
                                                   {moved, whole},
                                                   {shortOne, rest, whole},
                                                   {first, missing, first, rest},
                                                   {first, whole},
                                                   {first, restInCapitals},
                                                   {unreadable, first, rest},
                                                   {first, endless, whole}}) {
        std::string seed = entry;
        for (const std::string& reply : replies) seed += std::string(kPartSeparator) + reply;
        seeds.push_back(std::move(seed));
    }
    return seeds;
}

/// The entry of a file list, then the replies that its requests get in turn. A file that is accepted must be whole.
void downloadFile(std::string_view input) {
    const std::vector<std::string_view> pieces = partsOf(input);
    FileList list;
    list.parse(pieces.front());
    if (list.begin() == list.end()) return;
    const ResourceData& entry = *list.begin();

    RawHttpServer& server = updateServer();
    // One request more than there are replies means that the script has run out, which `settled`
    // takes as the end. With no replies at all, the first request is enough.
    const std::size_t replies = pieces.size() - 1;
    server.answer(Inputs(pieces.begin() + 1, pieces.end()));
    AppConst::UpdateUrlList = {server.url()};
    Startup::m_Version_Web = "2";
    Startup::m_LaunchError = false;
    // Without this, a file left by an earlier input could be resumed or accepted here.
    FileTool::DeleteDirectory(Util::DownloadPath(), true);

    // A download that is given up is stopped on the client's thread, after it has been let go here.
    const ScopeExit settling([&] { require(awaitIdleClient(server, kDownloadPatience)); });
    // Declared after `settling` and therefore destroyed before it, so that the wait for an idle
    // client begins once the download is gone.
    DownLoadInfo download(entry);
    bool accepted = false;
    // Once it has been accepted, a file is not checked again.
    const auto settled = [&] { return accepted || (accepted = download.Check()) || server.requests() > replies; };
    require(waitUntil(settled, kDownloadPatience));
    // Running out of replies without a file is a proper outcome; only an accepted file has
    // something to prove.
    if (!accepted) return;

    // An empty file is written without a request, and its digest is not looked at.
    const std::string path = Util::DownloadPath() + entry.mFileName;
    require(FileTool::GetFileSize(path) == entry.mSize && (entry.mSize == 0 || Util::md5file(path) == entry.mMD5));
}

Inputs configSeeds() {
    Inputs seeds = testLiteralsWith("\"errorno\"");
    // Gives one port as a number and the other as a string, so that both spellings are among the
    // seeds.
    seeds.emplace_back(R"({"errorno": 0, "data": {
        "UpdateUrl": "http://127.0.0.1/a", "UpdateUrlEx1": "http://127.0.0.1/b", "IsAudit": "0", "SocketPort": 6100,
        "SocketAddress": "127.0.0.1", "DomainAddress": "0", "AuditSocketPort": "6101"}})");
    return seeds;
}

void receiveConfig(std::string_view reply) {
    AppConst::DebugMode = false;
    ServerConfig config;
    // An `Error` from here leaves the function as a refusal, so the game server is applied only
    // after a reply that was read without one.
    config.CreateServerConfig(reply, "/info");
    config.applyGameServer();
}

Inputs listSeeds() {
    Inputs seeds = {"a/b.txt|7|12\r\nc\\d.txt|x|0|900150983cd24fb0d6963f7d28e17f72\n", kEmojiTable};
    // Needs the package in the build folder: the directory iterator throws when the folder does
    // not exist.
    for (const auto& [path, text] : filesIn(buildPath("package"), ".txt")) seeds.push_back(text);
    return seeds;
}

void readLists(std::string_view text) {
    // Each reader has its own `tolerate`, so a text that one refuses still reaches the next.
    tolerate([&] { LanguageTable().parse(text); });
    tolerate([&] { EmojiTable().read(text); });

    FileList list;
    tolerate([&] { list.parse(text); });
    for (const ResourceData& entry : list) {
        // Normalising resolves "..": "a/../../x" becomes "/x" and fails the prefix, while "a/.."
        // becomes "/data/" itself, hence the second test. An absolute name would replace "/data"
        // altogether. `find` must return this very entry, so a name may not occur twice. After a
        // refused parse, the entries already held are checked too.
        const std::string path = (std::filesystem::path("/data") / entry.mFileName).lexically_normal().string();
        require(path.starts_with("/data/") && path != "/data/" && list.find(entry.mFileName) == &entry);
    }
}

// Mixes known emoji with `[:frown]`, which the table lacks, quoted and bare attributes, a link
// across a line break and a link without text.
Inputs markupSeeds() {
    return {
        "Hi [:smile] <a href=shop>去[:笑]店</a>\n[:frown]",
        "<b>a <i>b</i></b> <size=40>c [:smile]</size> <color=#ff0000>d</color> <color='red'><a href=x>e\nf</a></color>",
        "one two three four five six <a href=a>seven eight nine ten</a>[:smile][:smile] <a href=b></a>"};
}

void showMarkup(std::string_view markup) {
    UiScreen screen;
    // The narrow box uses the custom emoji size and the wide one does not, so each input goes
    // through both settings.
    for (const float width : {90.0f, 500.0f}) {
        auto& text = screen.add<EmojiText>({20, 400, width, 120});
        text.emojiContentData = kEmojiTable;
        text.isCustomEmojiSize = width < 100;
        text.setText(std::string(markup));
    }
    // The point lies in both boxes: 60 is between 20 and 110, and 510 between 400 and 520.
    clickAt({60, 510});
    screen.root.destroyNow();
}

}  // namespace

// `stream` and `socket` rely on state that their seed functions set up, so those must have run in
// the process before the first input does.
std::vector<Target> serverTargets() {
    return {{"stream", streamSeeds, receiveStream},    {"socket", socketSeeds, receiveOverSocket},
            {"download", downloadSeeds, downloadFile}, {"config", configSeeds, receiveConfig},
            {"lists", listSeeds, readLists},           {"emoji", markupSeeds, showMarkup}};
}

}  // namespace Fuzz
