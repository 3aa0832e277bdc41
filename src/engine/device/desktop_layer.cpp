#include "engine/device/desktop_layer.h"

#include "engine/core/error.h"
#include "engine/device/device.h"
#include "engine/device/native_layer.h"
#include "engine/graphics/window.h"

namespace Engine {
namespace {

constexpr char kLaunchReply[] = R"({"enSDKOperateType": 1, "enSDKOperateResult": 0, "isHadExitBox": false})";

std::string textAt(const JavaArguments& arguments, std::int64_t index) {
    const auto* text = std::get_if<std::string>(&elementAt(arguments, index, "Java argument"));
    return text ? *text : "";
}

/// Any class or object: one that has nothing to say, and takes every order.
class StandIn : public JavaObject {
public:
    explicit StandIn(std::string_view name) : name_(name) {}

protected:
    JavaValue invoke(std::string_view method, const JavaArguments& arguments) override {
        if (method == "getIntExtra") return elementAt(arguments, 1, "Java argument");  // the caller's default
        if (method == "IsNotificationEnabled") return true;
        Log::info(fmt::format("native call without effect here: {}.{}", name_, method));
        return {};
    }

    JavaValue read(std::string_view field) override { throw Error("{}.{} needs the Android layer", name_, field); }

private:
    std::string name_;
};

class Activity final : public StandIn {
public:
    Activity() : StandIn("Activity") {}

private:
    JavaValue invoke(std::string_view method, const JavaArguments& arguments) override {
        if (std::optional<JavaValue> known = answer(method)) return *std::move(known);
        return perform(method, arguments) ? JavaValue() : StandIn::invoke(method, arguments);
    }

    static std::optional<JavaValue> answer(std::string_view method) {
        if (method == "OSVersion") return Device::facts().operatingSystem;
        if (method == "getDeviceBrand") return Device::facts().model;
        if (method == "GetDeviceUniqueId") return Device::uniqueIdentifier();
        if (method == "isNotchScreen" || method == "SendEmail") return false;
        if (method == "Adjust_ID" || method == "IDfa" || method == "getDeeplinkUrl" || method == "pollWebViewMessage")
            return std::string();
        if (method == "registerReceiver") return std::make_shared<StandIn>("Intent");
        if (method == "getPackageManager") return std::make_shared<StandIn>("PackageManager");
        if (method == "getApplicationContext") return std::make_shared<StandIn>("Context");
        if (method == "getObbDir") throw Error("the expansion file's path needs the Android layer");
        return std::nullopt;
    }

    /// False for what is only worth a line in the log.
    bool perform(std::string_view method, const JavaArguments& arguments) {
        if (method == "InitPlatformBridge")
            bridge_ = textAt(arguments, 0);
        else if (method == "OnRecvSDKLaunchInit")
            NativeLayer::sendMessage(bridge_, "ReceiveLaunchInitMsgFromSDK", kLaunchReply);
        else if (method == "copyText2Clipboard" && Window::isOpen())
            Window::copyToClipboard(textAt(arguments, 0));
        else  // The web view reports in every frame; only a request to load is news.
            return method == "updateWebView" && elementAt(arguments, 1, "Java argument") == JavaValue(false);
        return true;
    }

    std::string bridge_;  // the scene object that takes the answers
};

class PlayerClass final : public StandIn {
public:
    PlayerClass() : StandIn(NativeLayer::kPlayerClass) {}

private:
    JavaValue read(std::string_view field) override {
        return field == "currentActivity" ? activity_ : StandIn::read(field);
    }

    JavaRef activity_ = std::make_shared<Activity>();
};

class DesktopLayer final : public NativeLayer {
public:
    JavaRef openClass(std::string_view className) override {
        return className == kPlayerClass ? player_ : std::make_shared<StandIn>(className);
    }

    JavaRef construct(std::string_view className, const JavaArguments&) override {
        return std::make_shared<StandIn>(className);
    }

    void openUrl(const std::string& address) override {
        if (Window::isOpen())
            Window::openInBrowser(address);
        else
            Log::info("no window, so no browser for " + address);
    }

    void startCrashAgent(CrashAgentSetup) override { Log::info("there is no crash-reporting agent here"); }

private:
    JavaRef player_ = std::make_shared<PlayerClass>();
};

}  // namespace

std::shared_ptr<NativeLayer> makeDesktopLayer() {
    return std::make_shared<DesktopLayer>();
}

}  // namespace Engine
