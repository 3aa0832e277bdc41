/// Takes the native layer's place and writes down what it is asked.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/native_layer.h"

namespace Testing {

/// A call reads `Activity.DoRestart(5)`; its arguments `"text"`, `5`, `5L`, `true`, `null` or `<Intent>`. Classes go by
/// the last part of their name.
class NativeRecorder final : public Engine::NativeLayer, public std::enable_shared_from_this<NativeRecorder> {
public:
    /// A new recorder, which is the native layer from now on.
    static NativeRecorder& installed();

    Engine::JavaRef object(std::string_view name);
    /// The calls since the last time.
    std::vector<std::string> take() { return std::exchange(calls_, {}); }

    /// By a member's name, or by a whole call as it is written down; null for any other.
    std::map<std::string, Engine::JavaValue> answers;
    std::set<std::string> failing;  // methods that throw
    Engine::CrashAgentSetup crashAgent;

    Engine::JavaRef openClass(std::string_view className) override;
    Engine::JavaRef construct(std::string_view className, const Engine::JavaArguments& arguments) override;
    void openUrl(const std::string& address) override { calls_.push_back("open " + address); }
    void startCrashAgent(Engine::CrashAgentSetup setup) override { crashAgent = std::move(setup); }

private:
    class Recorded;

    std::vector<std::string> calls_;
};

}  // namespace Testing
