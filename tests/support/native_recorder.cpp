/*
 * Stands in for Java objects: each call on one is written as text, added to the recorder's list
 * and answered from its table. Objects refer to their recorder weakly, so one that is kept too
 * long throws an error and does not touch freed memory. The recorder must therefore be owned by a
 * shared pointer, as installed() makes it.
 */
#include "support/native_recorder.h"

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace Testing {

using namespace Engine;

class NativeRecorder::Recorded final : public JavaObject {
public:
    Recorded(std::weak_ptr<NativeRecorder> recorder, std::string_view name)
        : recorder_(std::move(recorder)), name_(name) {}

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
        // The cast to a reference throws std::bad_cast for an object of another kind.
        std::string operator()(const JavaRef& object) const {
            return "<" + dynamic_cast<Recorded&>(*object).name_ + ">";
        }
    };

    JavaValue invoke(std::string_view method, const JavaArguments& arguments) override {
        NativeRecorder& recorder = alive(method);
        const std::string call = fmt::format("{}.{}{}", name_, method, written(arguments));
        // Written down before the check for failure, so a call that throws appears in the list
        // too.
        recorder.calls_.push_back(call);
        if (recorder.failing.contains(std::string(method))) throw Error("Java exception in {}", method);
        // An answer to the whole call wins over one to the method's name: with answers for both
        // "Activity.DoRestart(5)" and "DoRestart", the argument 5 gets the first and 6 the second.
        return read(recorder.answers.contains(call) ? call : method);
    }

    // Reading a member leaves no line in the list. Answers go by the bare name, so objects of
    // different classes share them.
    JavaValue read(std::string_view member) override {
        const NativeRecorder& recorder = alive(member);
        const auto answer = recorder.answers.find(std::string(member));
        return answer != recorder.answers.end() ? answer->second : JavaValue();
    }

    /// An object may outlive the recorder that made it, when another has taken the native layer's place.
    NativeRecorder& alive(std::string_view member) const {
        const auto recorder = recorder_.lock();
        if (!recorder) throw Error("{}.{}: the recorder that made this object is no longer installed", name_, member);
        return *recorder;
    }

    std::weak_ptr<NativeRecorder> recorder_;
    std::string name_;
};

NativeRecorder& NativeRecorder::installed() {
    const auto recorder = std::make_shared<NativeRecorder>();
    // Gives code that asks for the current activity an object to call, where it would otherwise
    // get null.
    recorder->answers["currentActivity"] = recorder->object("Activity");
    install(recorder);
    // The test's end leaves the native layer as the process found it.
    World::atShutdown([] { install(nullptr); });
    return *recorder;
}

JavaRef NativeRecorder::object(std::string_view name) {
    return std::make_shared<Recorded>(weak_from_this(), name);
}

// Opening a class is not recorded, and "android.content.Intent" becomes an object named "Intent".
JavaRef NativeRecorder::openClass(std::string_view className) {
    return object(afterLast(className, '.'));
}

JavaRef NativeRecorder::construct(std::string_view className, const JavaArguments& arguments) {
    // Keeps the full class name, unlike calls on the object that is returned.
    calls_.push_back(fmt::format("new {}{}", className, Recorded::written(arguments)));
    return openClass(className);
}

}  // namespace Testing
