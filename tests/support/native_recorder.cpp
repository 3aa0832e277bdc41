#include "support/native_recorder.h"

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace Testing {

using namespace Engine;

class NativeRecorder::Recorded final : public JavaObject {
public:
    Recorded(NativeRecorder& recorder, std::string_view name) : recorder_(recorder), name_(name) {}

    static std::string written(const JavaArguments& arguments) {
        std::vector<std::string> texts;
        for (const JavaValue& argument : arguments) texts.push_back(std::visit(Writer(), argument));
        return fmt::format("({})", fmt::join(texts, ", "));
    }

private:
    struct Writer {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(std::int32_t number) const { return std::to_string(number); }
        std::string operator()(std::int64_t number) const { return std::to_string(number) + "L"; }
        std::string operator()(const std::string& text) const { return '"' + text + '"'; }
        std::string operator()(const JavaRef& object) const {
            return "<" + dynamic_cast<Recorded&>(*object).name_ + ">";
        }
    };

    JavaValue invoke(std::string_view method, const JavaArguments& arguments) override {
        const std::string call = fmt::format("{}.{}{}", name_, method, written(arguments));
        recorder_.calls_.push_back(call);
        if (recorder_.failing.contains(std::string(method))) throw Error("Java exception in {}", method);
        return read(recorder_.answers.contains(call) ? call : method);
    }

    JavaValue read(std::string_view member) override {
        const auto answer = recorder_.answers.find(std::string(member));
        return answer != recorder_.answers.end() ? answer->second : JavaValue();
    }

    NativeRecorder& recorder_;
    std::string name_;
};

NativeRecorder& NativeRecorder::installed() {
    const auto recorder = std::make_shared<NativeRecorder>();
    recorder->answers["currentActivity"] = recorder->object("Activity");
    install(recorder);
    return *recorder;
}

JavaRef NativeRecorder::object(std::string_view name) {
    return std::make_shared<Recorded>(*this, name);
}

JavaRef NativeRecorder::openClass(std::string_view className) {
    return object(afterLast(className, '.'));
}

JavaRef NativeRecorder::construct(std::string_view className, const JavaArguments& arguments) {
    calls_.push_back(fmt::format("new {}{}", className, Recorded::written(arguments)));
    return openClass(className);
}

}  // namespace Testing
