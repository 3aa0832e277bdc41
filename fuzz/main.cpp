// pemarin-fuzz --target=NAME [options of libFuzzer] CORPUS_FOLDER. Without a target it lists their names.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>

#include <fmt/format.h>

#include "app/registry.h"
#include "engine/core/files.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "framework/scripting/lua_manager.h"
#include "framework/util/lua_helper.h"
#include "json_mutator.h"
#include "support/paths.h"
#include "support/temp_folder.h"
#include "target.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace Fuzz {
namespace {

constexpr unsigned kOneInHowManyIgnoresJson = 8;

Target target;
std::optional<JsonMutator> mutator;

Target chooseTarget(std::span<char*> arguments) {
    std::string names;
    for (const auto& group : {serverTargets(), contentTargets(), matchTargets(), scriptTargets(), deviceTargets(),
                              updateTargets(), fileTargets()}) {
        for (const Target& candidate : group) {
            for (const std::string_view argument : arguments)
                if (argument == fmt::format("--target={}", candidate.name)) return candidate;
            names += fmt::format("{}\n", candidate.name);
        }
    }
    fmt::print("{}", names);
    std::exit(arguments.size() > 1 ? 2 : 0);
}

void startGame() {
    static const Testing::TempFolder data;
    Application::host() = {
        .packagePath = Testing::buildPath("package"), .persistentDataPath = data.path(), .fast = true};
    registerAllTypes();
    // libFuzzer ends with `exit`, which destroys a thread's own objects before any static.
    thread_local const ScopeExit closing([] { World::shutdown(); });
}

/// libFuzzer checks for leaks after an input only while inputs free as many blocks as they take. What the scripts
/// dropped is therefore collected before the count, rather than by a later input.
void collectScriptGarbage() {
    if (const Ref<LuaManager> scripts = LuaHelper::GetLuaManager()) scripts->LuaGC();
}

/// Unless the last argument is a single input, given to repeat a finding.
void plant(const Inputs& seeds, const std::string& corpusFolder) {
    if (!std::filesystem::is_directory(corpusFolder)) return;
    for (std::size_t i = 0; i < seeds.size(); ++i) Files::write(fmt::format("{}/seed-{}", corpusFolder, i), seeds[i]);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span arguments(*argv, static_cast<std::size_t>(*argc));
    target = chooseTarget(arguments);
    startGame();
    const Inputs seeds = target.seeds();
    plant(seeds, arguments.back());
    mutator.emplace(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tolerate([&] { target.run({reinterpret_cast<const char*>(data), size}); });
    collectScriptGarbage();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    char* const text = reinterpret_cast<char*>(data);
    if (seed % kOneInHowManyIgnoresJson != 0) {
        const auto changed = mutator->mutate({text, size}, seed);
        if (changed && changed->size() <= maxSize) return changed->copy(text, maxSize);
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

}  // namespace Fuzz
