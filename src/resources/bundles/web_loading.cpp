/*
 * Fetches pictures and JSON over the web for Lua. The two public methods check their arguments and
 * start a coroutine, which sends the request, waits for it and passes the decoded result to the
 * Lua function. After a failed request or an undecodable picture the function is not called.
 */
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/net/web_request.h"
#include "resources/bundles/resource_manager.h"
#include "resources/files/file_tool.h"

namespace Tarvik {
namespace {

/// An answer that is no picture counts as a failed request.
AssetRef<Texture> decodeOrNull(std::string_view bytes) {
    try {
        return Texture::decode(bytes);
    } catch (const Error&) {
        return nullptr;
    }
}

// The parameters are taken by value, since the coroutine outlives the call that started it.
Routine DownloadTex(std::string url, LuaFunction luafun) {
    const auto request = WebRequest::get(url);
    request->send();
    co_yield request;
    if (request->failed()) co_return;
    if (const auto texture = decodeOrNull(request->data())) luafun.call(makeAsset<Sprite>(texture));
}

Routine DownloadJson(std::string url, LuaFunction luafun) {
    const auto request = WebRequest::get(url);
    request->send();
    co_yield request;
    if (!request->failed()) luafun.call(FileTool::GetUTF8String(request->data()));
}

}  // namespace

void ResourceManager::URLDownloadSprite(const std::string& url, const LuaFunction& luafun) {
    if (luafun && !isBlank(url)) startRoutine(DownloadTex(url, luafun));
}

void ResourceManager::GetUrlJsonData(const std::string& url, const std::string& JsonName,
                                     const LuaFunction& luaFunction) {
    // The two parts are joined as they are: "data/" and "a.json" give "data/a.json", with no slash
    // added.
    if (luaFunction && !isBlank(url) && !isBlank(JsonName)) startRoutine(DownloadJson(url + JsonName, luaFunction));
}

}  // namespace Tarvik
