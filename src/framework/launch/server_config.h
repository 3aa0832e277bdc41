/// What the configuration server has told this game: update servers, the game server, and a few switches.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Tarvik {

class ServerConfig {
public:
    /// In development mode a built-in configuration stands in for the server's.
    static bool isBuiltIn();

    /// The path and query of the request, which follow `AppConst::WebUrl`.
    static std::string requestPath(bool isDebug, const std::string& dataVersion);

    /// Checks and keeps a reply, and enters its update servers in `AppConst`. Rejecting it is a launch error.
    void CreateServerConfig(std::string_view jsonData, const std::string& urlData);

    /// Every value reads as a text; a missing one as the empty text.
    std::string get(std::string_view key) const;
    /// Neither empty nor "0".
    bool isOn(std::string_view key) const;

    /// Enters the game server in `AppConst`: in audit mode, the one kept for the store's reviewers.
    void applyGameServer() const;

private:
    void listUpdateServers() const;

    std::map<std::string, std::string, std::less<>> m_ServerConfig;
};

}  // namespace Tarvik
