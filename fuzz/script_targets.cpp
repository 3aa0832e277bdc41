// What scripts load besides their code: the protobuf schema by which `pb` turns tables into messages and back.
#include <memory>

#include <fmt/format.h>

#include "engine/core/scope_exit.h"
#include "engine/lua/state.h"
#include "support/paths.h"
#include "support/process.h"
#include "target.h"

namespace Fuzz {
namespace {

using namespace Testing;

/// Reads and writes descriptor sets as JSON, so that the JSON mutator changes a schema field by field.
constexpr char kSchemaCodec[] = R"(
    local pb, cjson = require "pb", require "cjson"
    pb.load(descriptorSchema)
    local kSet = "google.protobuf.FileDescriptorSet"
    function setAsJson(bytes) return cjson.encode(pb.decode(kSet, bytes)) end
    function setFromJson(text) return pb.encode(kSet, cjson.decode(text)) end

    local function addTypes(prefix, types, names)
        for _, type in ipairs(types or {}) do
            local name = prefix .. (type.name or "")
            names[#names + 1] = name
            addTypes(name .. ".", type.nested_type, names)
        end
    end
    function messageNames(text)
        local names = {}
        for _, file in ipairs(cjson.decode(text).file or {}) do
            addTypes(file.package and file.package .. "." or "", file.message_type, names)
        end
        return names
    end)";

/// In a fresh interpreter, as a game's scripts would. Whatever decodes must encode to bytes that decode to the same;
/// the chunk returns what failed.
constexpr char kSchemaUse[] = R"(
    local pb = require "pb"
    pb.load(schema)
    for _, name in ipairs(names) do
        local decodes, decoded = pcall(pb.decode, name, payload)
        if decodes then
            local encodes, encoded = pcall(pb.encode, name, decoded)
            if not encodes then return name .. " decodes but does not encode: " .. encoded end
            if pb.encode(name, pb.decode(name, encoded)) ~= encoded then return name .. " changes on its way back" end
        end
    end)";

constexpr const char* kSchemaFiles[] = {"message.proto", "legacy.proto"};

std::string compiled(const std::string& protoFile, const std::string& folder) {
    const Arguments compile = {"-I", folder, "--include_imports", "-o/dev/stdout", protoFile};
    return Process("/usr/bin/protoc", compile).wait().out;
}

LuaState& codec() {
    static const std::unique_ptr<LuaState> lua = [] {
        auto opened = std::make_unique<LuaState>();
        opened->globals().set("descriptorSchema", compiled("google/protobuf/descriptor.proto", "/usr/include"));
        opened->doString(kSchemaCodec, "schema codec");
        return opened;
    }();
    return *lua;
}

Inputs schemaSeeds() {
    Inputs seeds;
    for (const char* file : kSchemaFiles) {
        const std::string json =
            codec().globals().get<LuaFunction>("setAsJson").callAs<std::string>(compiled(file, sourcePath("fuzz")));
        seeds.push_back(json);
        seeds.push_back(
            "\x08\x96\x01\x12\x03"
            "abc"
            "\x52\x04\x0a\x02"
            "ok" +
            json);
    }
    return seeds;
}

/// The input is the bytes of a message, then the JSON of a descriptor set from its first brace on.
void loadSchema(std::string_view input) {
    const std::size_t brace = input.find('{');
    if (brace == input.npos) return;
    // What the codec dropped is gone before libFuzzer counts the blocks that the input took and freed.
    const ScopeExit collecting([] { codec().collectGarbage(); });
    const LuaTable globals = codec().globals();
    const std::string json(input.substr(brace));
    const std::string schema = globals.get<LuaFunction>("setFromJson").callAs<std::string>(json);

    LuaState game;
    game.globals().set("schema", schema);
    game.globals().set("names", globals.get<LuaFunction>("messageNames").call(json).front());
    game.globals().set("payload", std::string(input.substr(0, brace)));
    const LuaResults failure = game.doString(kSchemaUse, "schema use");
    if (!failure.empty()) fmt::print(stderr, "{}\n", failure.front().toString());
    require(failure.empty());
}

}  // namespace

std::vector<Target> scriptTargets() {
    return {{"schema", schemaSeeds, loadSchema}};
}

}  // namespace Fuzz
