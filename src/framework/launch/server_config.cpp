/*
 * Checks the configuration server's JSON reply, keeps its data as a flat map of texts, and copies
 * the addresses in it to `AppConst`. A reply passes requireSuccess, then fills the map, and then
 * its update servers are listed; applyGameServer reads the game server from the map in a separate
 * call. Reads by key go through `get`, which answers from a fixed table in development mode, so
 * its callers need not know the source.
 */
#include "framework/launch/server_config.h"

#include <optional>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "engine/net/url.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "framework/config/app_const.h"
#include "framework/config/text_ids.h"
#include "framework/util/log.h"
#include "framework/util/startup.h"

namespace Tarvik {
namespace {

using Json = nlohmann::json;

constexpr std::int32_t kMostExtraUpdateUrls = 9;

constexpr std::pair<std::string_view, std::string_view> kDebugServerConfig[] = {
    {"NoticeName", "Notice.nocache"},
    {"SocketAddress", "127.0.0.1"},
    {"SocketPort", "6100"},
    {"DomainAddress", ""},
};

/// The server's configuration replaces these for the game; the next game in the process starts from what the
/// deployment settings gave.
void restoreTheSettingsAtShutdown() {
    // One flag serves both callers. The capture copies the five settings at the moment of the
    // call, so callers must make it before their first assignment.
    static bool due = false;
    World::atShutdown(due, [kept = std::tuple{AppConst::UpdateUrl, AppConst::UpdateUrlList, AppConst::SocketAddress,
                                              AppConst::SocketPort, AppConst::DomainAddress}] {
        // Assigned by position: the order must match the captured tuple.
        std::tie(AppConst::UpdateUrl, AppConst::UpdateUrlList, AppConst::SocketAddress, AppConst::SocketPort,
                 AppConst::DomainAddress) = kept;
    });
}

/// Null, arrays and objects have no text.
std::optional<std::string> textOf(const Json& value) {
    // A string comes out without its quotes, the others in JSON spelling: 6100 gives "6100" and
    // true gives "true".
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    return std::nullopt;
}

// Empty for a missing member, for one without a text, and for a reply that is no object, where
// find returns the end.
std::string memberText(const Json& object, const char* key) {
    const auto member = object.find(key);
    return member == object.end() ? "" : textOf(*member).value_or("");
}

// Must not return: requireSuccess reads `number` right after rejecting an absent one.
[[noreturn]] void reject(const std::string& urlData, const std::string& message, const std::string& detail) {
    Startup::OnLuanchError(message, {"ErrorType", "ServerConfig", "UrlData", urlData, "Error", detail});
}

[[noreturn]] void rejectAsUnusable(const std::string& urlData, const std::string& reason, const std::string& detail) {
    reject(urlData, formatText(Startup::GetLanguageString(TextId::kBadServerConfig), urlData, reason), detail);
}

void requireSuccess(const Json& reply, const std::string& urlData) {
    if (reply.is_discarded() || reply.is_null()) rejectAsUnusable(urlData, "N == null", "N == null");

    // Going through the text accepts the number 0 and the string "0" alike.
    const auto number = parseNumber<std::int32_t>(memberText(reply, "errorno"));
    if (!number) rejectAsUnusable(urlData, "errorno == null", "errorno == null");
    if (*number != 0) {
        // The server's error number doubles as an id in the language table; its own message goes
        // into the error detail.
        rejectAsUnusable(urlData, Startup::GetLanguageString(*number),
                         fmt::format("({}){}", *number, memberText(reply, "errormsg")));
    }
}

}  // namespace

bool ServerConfig::isBuiltIn() {
    return AppConst::DebugMode && !AppConst::EditTestUpdate;
}

std::string ServerConfig::requestPath(bool isDebug, const std::string& dataVersion) {
    const HostSettings& host = Application::host();
    return fmt::format("/info/Android/{}?PackageName={}&VersionID={}&ResVersion={}", isDebug ? "debug" : "release",
                       urlEncode(host.identifier), urlEncode(host.version), urlEncode(dataVersion));
}

void ServerConfig::CreateServerConfig(std::string_view jsonData, const std::string& urlData) {
    // With the last argument false, malformed text gives a discarded value instead of an
    // exception, and requireSuccess rejects that.
    const Json reply = Json::parse(jsonData, nullptr, false);
    requireSuccess(reply, urlData);

    // A reply that fails requireSuccess leaves the previous map in place; one that merely lacks
    // UpdateUrl has already replaced it.
    m_ServerConfig.clear();
    if (const auto data = reply.find("data"); data != reply.end() && data->is_object()) {
        for (const auto& [key, value] : data->items())
            if (auto text = textOf(value)) m_ServerConfig.emplace(key, *std::move(text));
    }

    // A null UpdateUrl counts as missing, because textOf gave it no entry. The check is what lets
    // listUpdateServers use at().
    if (!m_ServerConfig.contains("UpdateUrl")) reject(urlData, "No UpdateUrl!", "No UpdateUrl!");
    listUpdateServers();
}

void ServerConfig::listUpdateServers() const {
    restoreTheSettingsAtShutdown();
    AppConst::UpdateUrl = m_ServerConfig.at("UpdateUrl") + "/";
    Util::ZQV_Log("更新地址：" + AppConst::UpdateUrl);
    AppConst::UpdateUrlList = {AppConst::UpdateUrl};

    for (std::int32_t number = 1; number <= kMostExtraUpdateUrls; ++number) {
        // The numbers must run without a gap: given UpdateUrlEx1 and UpdateUrlEx3, only the first
        // is listed.
        const auto extra = m_ServerConfig.find(fmt::format("UpdateUrlEx{}", number));
        if (extra == m_ServerConfig.end()) break;
        Util::ZQV_Log("更新地址：" + extra->second);
        AppConst::UpdateUrlList.push_back(extra->second + "/");
    }
}

std::string ServerConfig::get(std::string_view key) const {
    if (isBuiltIn()) {
        for (const auto& [name, value] : kDebugServerConfig)
            if (name == key) return std::string(value);
        return {};
    }
    const auto entry = m_ServerConfig.find(key);
    return entry == m_ServerConfig.end() ? "" : entry->second;
}

bool ServerConfig::isOn(std::string_view key) const {
    const std::string value = get(key);
    return !value.empty() && value != "0";
}

void ServerConfig::applyGameServer() const {
    const std::string prefix = isOn("IsAudit") ? "Audit" : "";
    const std::string portText = get(prefix + "SocketPort");
    // The conditional yields an optional, so an empty text becomes a present 0, and only a
    // non-empty text that does not parse is an error. The built-in table's "6100" gives 6100.
    const auto port = portText.empty() ? 0 : parseNumber<std::int32_t>(portText);
    if (!port) throw Error("the server's {}SocketPort \"{}\" is not an integer", prefix, excerpt(portText));
    const std::string domain = get(prefix + "DomainAddress");

    // Nothing in `AppConst` has changed up to here, so a bad port leaves the old server whole.
    restoreTheSettingsAtShutdown();
    AppConst::SocketAddress = get(prefix + "SocketAddress");
    AppConst::SocketPort = *port;
    AppConst::DomainAddress = domain == "0" ? "" : domain;
}

}  // namespace Tarvik
