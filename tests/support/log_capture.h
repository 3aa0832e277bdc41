/// Records what is logged while it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Testing {

class LogCapture {
public:
    std::vector<std::string> lines;
    std::vector<std::string> errors;  // errors, assertions and exceptions

private:
    Engine::Subscription subscription_ = Engine::Log::lineWritten().subscribe([this](const Engine::LogLine& line) {
        lines.push_back(line.text);
        if (line.type != Engine::LogType::Log && line.type != Engine::LogType::Warning) errors.push_back(line.text);
    });
};

/// The message of what `action` throws; empty when it throws nothing.
template <class Action>
std::string errorOf(Action&& action) {
    try {
        action();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace Testing
