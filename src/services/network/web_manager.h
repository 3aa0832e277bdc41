#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/net/transfer.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Engine {
class WebRequest;
}

namespace Tarvik {

/// Simple HTTP for native code. Every callback may be empty, and runs on the main thread.
class WebManager final : public Component {
public:
    using OnText = std::function<void(const std::string& text)>;
    using OnError = std::function<void(std::int32_t code, const std::string& message)>;

    // Each gets either an error or a result.
    using MaybeText = std::optional<std::string>;
    using OnWebResponseWithText = std::function<void(const MaybeText& error, const MaybeText& text)>;
    using OnWebResponseWithJson = std::function<void(const MaybeText& error, const nlohmann::json* json)>;

    static inline std::int32_t TimeOut = 3000;  // milliseconds, for each attempt of a text download
    static inline std::int32_t TimeOutCount = 10;

    /// Starts `WebDownLoad` on an object that outlives every scene.
    static void DownLoadGet(std::string url, OnText callback, OnError errorCallBack, bool isCanFail);

    /// A GET with repeated attempts. With `isCanFail`, a failure counts as an empty text.
    static Routine WebDownLoad(std::string url, OnText callback, OnError errorCallBack, bool isCanFail);

    /// One GET, or one POST of the form `param`.
    static Routine Download(std::string url, WebFields param, OnText callback, OnError errorCallBack, bool isGET);

    static Routine HttpGet(std::string url, OnWebResponseWithText response);
    static Routine HttpGet(std::string url, OnWebResponseWithJson response);
    static Routine HttpPost(std::string url, WebFields request, OnWebResponseWithText response);
    static Routine HttpPost(std::string url, WebFields request, OnWebResponseWithJson response);

    /// Hands a finished request's outcome to `response`.
    static void DoWebFallback(const WebRequest& request, const OnWebResponseWithText& response);
    /// Throws when the answer is no JSON object.
    static void DoWebFallback(const WebRequest& request, const OnWebResponseWithJson& response);

    void OnCreate() override;

private:
    static inline Ref<WebManager> _instant;
};

}  // namespace Tarvik
