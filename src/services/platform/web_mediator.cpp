/*
 * Setters only record what the web view should show, and `OnFrame` hands the whole record to the
 * activity. A load request is sent once, while visibility and margins go out in every frame.
 * Script calls share the single address slot with page loads, so a later request replaces one that
 * has not yet been sent. Messages from the page travel the other way, when a caller polls for
 * them.
 */
#include "services/platform/web_mediator.h"

#include <utility>

#include "engine/core/text.h"
#include "engine/net/url.h"
#include "engine/ui/rect_transform.h"

namespace Tarvik {
namespace {

/// The inside of a JavaScript string. It travels in an address, where "%27" would turn back into a quote and "#"
/// could end it.
std::string scriptEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // "it's 5%" becomes "it\'s 5\x25". The backslash is escaped too, or it would change the
        // meaning of the character after it.
        if (c == '\\' || c == '\'')
            escaped += {'\\', c};
        else if (byte < ' ' || c == '%' || c == '#')
            escaped += fmt::format("\\x{:02X}", byte);
        else
            escaped += c;
    }
    // Older engines take the Unicode line and paragraph separators for line ends.
    return replaced(replaced(escaped, "\u2028", "\\u2028"), "\u2029", "\\u2029");
}

}  // namespace

WebMediatorMessage::WebMediatorMessage(std::string_view raw) {
    const auto pieces = split(raw, '?');
    path = pieces.front();
    if (pieces.size() < 2) return;
    // Items without "=" are skipped, and a repeated key keeps its last value. Plus signs become
    // blanks before decoding, so that "a+b%2Bc" gives "a b+c" and an encoded plus survives.
    for (const std::string_view item : split(pieces[1], '&'))
        if (const auto parts = split(item, '='); parts.size() >= 2)
            args[std::string(parts[0])] = urlDecode(replaced(parts[1], "+", " "));
}

void WebMediator::SetMargin(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    leftMargin = left;
    topMargin = top;
    rightMargin = right;
    bottomMargin = bottom;
}

// The insets are added to the stored margins, so set those first. With `offsetMin` (10, 20) and
// `offsetMax` (-30, -40), left grows by 10, bottom by 20, right by 30 and top by 40.
void WebMediator::Show(std::string url) {
    LoadUrl(std::move(url));
    if (const auto* rectangle = RectTransform::from(&transform())) {
        leftMargin += static_cast<std::int32_t>(rectangle->offsetMin().x);
        bottomMargin += static_cast<std::int32_t>(rectangle->offsetMin().y);
        topMargin -= static_cast<std::int32_t>(rectangle->offsetMax().y);
        rightMargin -= static_cast<std::int32_t>(rectangle->offsetMax().x);
    }
    visibility = true;
}

void WebMediator::LoadUrl(std::string url) {
    loadRequest = true;
    lastRequestedUrl = std::move(url);
}

// A blank page replaces the current one. A second call before the next frame also replaces the
// first one's callback.
void WebMediator::Hide(std::function<void()> callback) {
    hideCallback = std::move(callback);
    visibility = false;
    LoadUrl("about:blank");
}

void WebMediator::CallJavascript(std::string_view method, std::string_view args) {
    LoadUrl(fmt::format("javascript:{}('{}')", method, scriptEscaped(args)));
}

void WebMediator::MakeTransparentWebViewBackground() const {
    activity()->call("makeTransparentWebViewBackground");
}

std::optional<WebMediatorMessage> WebMediator::PollMessage() const {
    const JavaText raw = activity()->call<JavaText>("pollWebViewMessage");
    if (!raw || raw->empty()) return std::nullopt;
    return WebMediatorMessage(*raw);
}

void WebMediator::OnStart() {
    playerClass_ = NativeLayer::current().openClass(NativeLayer::kPlayerClass);
}

void WebMediator::OnFrame() {
    activity()->call("updateWebView", lastRequestedUrl, loadRequest, visibility, leftMargin, topMargin, rightMargin,
                     bottomMargin);
    loadRequest = false;
    // The callback is taken out before it runs, so it cannot run twice and may itself call `Hide`
    // with a new one. If the view is shown again before this point, the callback waits for the
    // next hidden frame.
    if (!visibility && hideCallback) std::exchange(hideCallback, nullptr)();
}

// Read each time, since Android may replace the activity.
JavaRef WebMediator::activity() const {
    // Before `OnStart` there is no class to read from, so the layer is asked directly.
    return playerClass_ ? NativeLayer::activityOf(*playerClass_) : NativeLayer::current().currentActivity();
}

}  // namespace Tarvik
