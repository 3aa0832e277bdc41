/// The web view that the activity draws over the game.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/native_layer.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Tarvik {

/// What a page leaves for the game: "path?key=value&key=value".
struct WebMediatorMessage {
    explicit WebMediatorMessage(std::string_view raw);

    std::string path;
    std::map<std::string, std::string> args;  // the values decoded
};

/// Keeps the wanted state of the view, and hands it to the activity in every frame.
class WebMediator final : public Component {
public:
    static inline bool isClearCache = false;
    static void SetClearCache() { isClearCache = true; }
    static void SetCache() { isClearCache = false; }

    /// Pixels from the screen's edges.
    void SetMargin(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    /// The margins go with every frame's exchange, so there is nothing to apply.
    void ApplyMarginsPlatform() const {}

    /// On a UI rectangle, this adds the rectangle's insets to the margins.
    void Show(std::string url);
    void LoadUrl(std::string url);
    /// The callback runs once, when the activity has been told.
    void Hide(std::function<void()> callback = {});
    bool IsVisible() const { return visibility; }

    /// Calls a function of the page, which gets `args` as one string, whatever it holds.
    void CallJavascript(std::string_view method, std::string_view args);
    void MakeTransparentWebViewBackground() const;
    std::optional<WebMediatorMessage> PollMessage() const;

    void OnStart() override;
    void OnFrame() override;

private:
    JavaRef activity() const;

    std::string lastRequestedUrl;
    bool loadRequest = false;
    bool visibility = false;
    std::int32_t leftMargin = 0;
    std::int32_t topMargin = 0;
    std::int32_t rightMargin = 0;
    std::int32_t bottomMargin = 0;
    std::function<void()> hideCallback;
    JavaRef playerClass_;
};

}  // namespace Tarvik
