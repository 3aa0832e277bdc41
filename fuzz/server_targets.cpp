// What servers send: the game server's stream, the configuration reply, file lists and chat texts.
#include <filesystem>

#include "engine/scene/scene_object.h"
#include "framework/config/app_const.h"
#include "framework/config/language_table.h"
#include "framework/launch/server_config.h"
#include "resources/update/file_list.h"
#include "seeds.h"
#include "services/network/network_manager.h"
#include "services/network/protocal.h"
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

constexpr char kEmojiTable[] =
    "Name\tKey\tFrames\tX\tY\tSize\nsmile\t[:smile]\t1\t0.25\t0.5\t0.125\n笑\t[:笑]\t1\t0\t0\t0.5\n";

Inputs streamSeeds() {
    LuaState& lua = runningScripts();
    const Arguments compile = {"-I", sourcePath("fuzz"), "-o/dev/stdout", "message.proto"};
    lua.globals().set("schema", Process("/usr/bin/protoc", compile).wait().out);
    lua.doString(kHandlers);
    SceneObject::create("Network").addComponent<NetworkManager>().LaunchInitialize();

    const std::string fields =
        GameServer::message("Game.Fields", "\6" + GameServer::field("text") + "\3eight by", 1, 2);
    const std::string proto =
        GameServer::message("Game.Proto", GameServer::field(lua.doString("return sample()")[0].string()));
    return {fields, proto, fields + proto, GameServer::message("Game.Json", GameServer::field(R"([1, "a", [null]])"))};
}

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
    require(payloads == payloadsOf(stream, 1 + stream.size() % 7));
    for (const std::string& payload : payloads) {
        NetworkManager::AddEvent(Protocal::ProtobuffMessage, payload, static_cast<std::int32_t>(payload.size()));
        runFrames();
    }
}

Inputs configSeeds() {
    Inputs seeds = testLiteralsWith("\"errorno\"");
    seeds.emplace_back(R"({"errorno": 0, "data": {
        "UpdateUrl": "http://127.0.0.1/a", "UpdateUrlEx1": "http://127.0.0.1/b", "IsAudit": "0", "SocketPort": 6100,
        "SocketAddress": "127.0.0.1", "DomainAddress": "0", "AuditSocketPort": "6101"}})");
    return seeds;
}

void receiveConfig(std::string_view reply) {
    AppConst::DebugMode = false;
    ServerConfig config;
    config.CreateServerConfig(reply, "/info");
    config.applyGameServer();
}

Inputs listSeeds() {
    Inputs seeds = {"a/b.txt|7|12\r\nc\\d.txt|x|0|900150983cd24fb0d6963f7d28e17f72\n", kEmojiTable};
    for (const auto& [path, text] : filesIn(buildPath("package"), ".txt")) seeds.push_back(text);
    return seeds;
}

void readLists(std::string_view text) {
    tolerate([&] { LanguageTable().parse(text); });
    tolerate([&] { EmojiTable().read(text); });

    FileList list;
    tolerate([&] { list.parse(text); });
    for (const ResourceData& entry : list) {
        const std::string path = (std::filesystem::path("/data") / entry.mFileName).lexically_normal().string();
        require(path.starts_with("/data/") && path != "/data/" && list.find(entry.mFileName) == &entry);
    }
}

Inputs markupSeeds() {
    return {
        "Hi [:smile] <a href=shop>去[:笑]店</a>\n[:frown]",
        "<b>a <i>b</i></b> <size=40>c [:smile]</size> <color=#ff0000>d</color> <color='red'><a href=x>e\nf</a></color>",
        "one two three four five six <a href=a>seven eight nine ten</a>[:smile][:smile] <a href=b></a>"};
}

void showMarkup(std::string_view markup) {
    UiScreen screen;
    for (const float width : {90.0f, 500.0f}) {
        auto& text = screen.add<EmojiText>({20, 400, width, 120});
        text.emojiContentData = kEmojiTable;
        text.isCustomEmojiSize = width < 100;
        text.setText(std::string(markup));
    }
    clickAt({60, 510});
    screen.root.destroyNow();
}

}  // namespace

std::vector<Target> serverTargets() {
    return {{"stream", streamSeeds, receiveStream},
            {"config", configSeeds, receiveConfig},
            {"lists", listSeeds, readLists},
            {"emoji", markupSeeds, showMarkup}};
}

}  // namespace Fuzz
