/// The phone's side of the app: Java classes and objects called by name, and messages back to a scene object.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/log.h"

namespace Engine {

class JavaObject;

/// The Java side may let an object go with the last reference to it.
using JavaRef = std::shared_ptr<JavaObject>;
/// The first alternative is Java's null, and the result of a method that has none.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, JavaRef>;
using JavaArguments = std::vector<JavaValue>;

/// A text that may be null.
using JavaText = std::optional<std::string>;

inline JavaValue toJava(JavaValue value) {
    return value;
}
template <class T>
JavaValue toJava(const std::optional<T>& value) {
    return value ? JavaValue(*value) : JavaValue();
}

/// An instance, or a class, whose members are then its static ones. A missing member and a Java exception are thrown,
/// and so is a result of another type than the one asked for; ask for a `std::optional` to allow null.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    template <class Result = void, class... Arguments>
    Result call(std::string_view method, const Arguments&... arguments) {
        [[maybe_unused]] JavaValue result = invoke(method, {toJava(arguments)...});
        if constexpr (!std::is_void_v<Result>) return as(std::move(result), method, std::type_identity<Result>());
    }

    template <class Result>
    Result field(std::string_view name) {
        return as(read(name), name, std::type_identity<Result>());
    }

protected:
    virtual JavaValue invoke(std::string_view method, const JavaArguments& arguments) = 0;
    virtual JavaValue read(std::string_view field) = 0;

private:
    template <class T>
    static T as(JavaValue value, std::string_view member, std::type_identity<T>) {
        if (!std::holds_alternative<T>(value)) throwUnexpected(member, value);
        return std::get<T>(std::move(value));
    }
    template <class T>
    static std::optional<T> as(JavaValue value, std::string_view member, std::type_identity<std::optional<T>>) {
        if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
        return as(std::move(value), member, std::type_identity<T>());
    }
    [[noreturn]] static void throwUnexpected(std::string_view member, const JavaValue& value);
};

/// What the crash-reporting agent is started with, in the order in which it is told.
struct CrashAgentSetup {
    using Extras = std::map<std::string, std::string>;

    bool debugMode = false;
    JavaText channel;
    JavaText version;
    JavaText user;
    std::int64_t delayMilliseconds = 0;
    LogType reportFrom = LogType::Exception;  // the least grave lines that are reported unasked
    bool quitAfterReport = false;
    std::function<void(const LogLine&)> onLog;
    bool handleExceptions = false;
    std::function<Extras()> extras;  // asked anew for each report
};

/// Main thread only, `sendMessage` aside.
class NativeLayer {
public:
    /// The engine's own Java class, whose static field "currentActivity" holds the activity.
    static constexpr std::string_view kPlayerClass = "com.tarvik.engine.Player";

    virtual ~NativeLayer() = default;

    /// The desktop's stand-in, until another is installed.
    static NativeLayer& current();
    static void install(std::shared_ptr<NativeLayer> layer);

    /// The way back: in the next frame, the named scene object's components get `method` with `text`. Any thread.
    static void sendMessage(std::string objectName, std::string method, std::string text);

    static JavaRef activityOf(JavaObject& playerClass) { return playerClass.field<JavaRef>("currentActivity"); }
    JavaRef currentActivity() { return activityOf(*openClass(kPlayerClass)); }

    // Neither answers null.
    virtual JavaRef openClass(std::string_view className) = 0;
    virtual JavaRef construct(std::string_view className, const JavaArguments& arguments) = 0;

    /// Hands an address to the system's opener.
    virtual void openUrl(const std::string& address) = 0;
    virtual void startCrashAgent(CrashAgentSetup setup) = 0;
};

}  // namespace Engine
