#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/native_layer.h"
#include "framework/util/manager.h"

namespace Tarvik {

class BuglyManager;
class PushManager;
class SDKManager;
class WebMediator;

/// The door to the app's Android activity. The native side answers with the messages that `Describe` lists.
class PlatformBridgeManager final : public Manager {
public:
    enum class NativeOperateType : std::int32_t { enOperateType_WriteAppScore = 101 };
    using UrlParams = std::map<std::string, std::string, std::less<>>;

    static void Describe(Fields<PlatformBridgeManager>& fields);

    /// The bridge is set up by `InitPlatform`, as soon as it is created.
    void LaunchInitialize() override {}

    /// Starts the hand-shake with the SDK, each time anew.
    void InitPlatform();
    /// The first call tells the activity where to send its messages.
    JavaRef GetAndroidJavaObject();

    // The SDK.
    std::int32_t m_SDKType() const;
    void SendSDKMsgToPlatform(const JavaText& msg);
    bool IsHadExitBox() const;
    void ShowSdkExitBox() { activity().call("ShowSdkExitBox"); }
    void SendGameLogin(const JavaText& /*account*/) const {}
    std::string OnGetPlatformParam(const JavaText& /*stMsg*/) const { return {}; }

    // The device.
    std::int32_t ScreenWidth() const;
    std::int32_t ScreenHeight() const;
    JavaText OSVersion() { return activity().call<JavaText>("OSVersion"); }
    JavaText Adjust_ID() { return activity().call<JavaText>("Adjust_ID"); }
    JavaText IDfa() { return activity().call<JavaText>("IDfa"); }
    JavaText GetDeviceBrand() { return activity().call<JavaText>("getDeviceBrand"); }
    JavaText GetDeepLinkUrl() { return activity().call<JavaText>("getDeeplinkUrl"); }
    std::string GetDeviceUniqueId();
    bool IsNotchScreen() { return activity().call<bool>("isNotchScreen"); }
    /// Judged by a battery that is too good to be true; false where there is no word of one.
    bool IsAndroidEmulator();

    // The phone's services.
    bool SendEmail(const JavaText& text, const JavaText& title, const JavaText& address) {
        return activity().call<bool>("SendEmail", text, title, address);
    }
    void DoGameRestart(std::int32_t delay) { activity().call("DoRestart", delay); }
    void copy2Clipboard(const JavaText& text) { activity().call("copyText2Clipboard", text); }
    void ShowStatusBar() { activity().call("showStatusBar"); }
    void HideStatusBar() { activity().call("hideStatusBar"); }
    /// In its own app or, where that is not installed, in the browser.
    void OfficialCommunityHandler();

    /// The margins are pixels. The first call puts the view on `trans`, where it stays for as long as that object does.
    void OpenWeb(Transform* trans, const JavaText& url, std::int32_t left, std::int32_t up, std::int32_t right,
                 std::int32_t down);
    void CloseWeb();

    /// Takes the web parameters from the member "urlparam" of a JSON object. After an error the old ones stay.
    void SetWebParam(const JavaText& json);
    JavaText GetUrlValue(std::string_view key) const;
    /// "a=1&b=2", not decoded; nothing for a blank text. Throws when a key comes twice.
    static std::optional<UrlParams> AnalysisUrlParam(const JavaText& text);

    // From the native side.
    void ReceiveLaunchInitMsgFromSDK(const std::string& msg);
    void ReceiveMsgFromSDK(const std::string& msg);
    void OnNotificationClicked(const std::string& notifyId);
    void ScreenCapture(const std::string& ignored);

    std::shared_ptr<SDKManager> m_SDKManager;
    JavaRef jo;  // the activity, from its first use
    // The scripts may read these two, but nothing sets them.
    std::shared_ptr<BuglyManager> m_BuglyManager;
    std::shared_ptr<PushManager> m_PushManager;

private:
    JavaObject& activity() { return *GetAndroidJavaObject(); }

    Ref<WebMediator> wv;
    UrlParams urlParam;
};

}  // namespace Tarvik
