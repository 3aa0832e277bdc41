/*
 * Publishes `WebRequest` to Lua as the class `Engine.WebRequest`, so that scripts can make
 * requests, send them and read their answers through the names bound here.
 */
#include "engine/net/bindings.h"

#include <map>

#include "engine/lua/binder.h"
#include "engine/net/url.h"
#include "engine/net/web_request.h"

namespace Engine {
namespace {

// The map sorts the fields by name and holds a name once, so b=2 and a=1 go on as the pairs a=1,
// b=2, in that order.
std::shared_ptr<WebRequest> postForm(std::string url, const std::map<std::string, std::string>& fields) {
    return WebRequest::postForm(std::move(url), {fields.begin(), fields.end()});
}

}  // namespace

// The quoted names are what scripts call, so a changed one breaks its callers, even where the C++
// member keeps its own.
void bindNet(LuaState& lua) {
    lua.bindClass<WebRequest, Operation>("Engine.WebRequest")
        .function("get", &WebRequest::get)
        .function("post", &WebRequest::post)
        .function("postForm", &postForm)
        .function("urlEncode", &urlEncode)
        .method("setHeader", &WebRequest::setHeader)
        .method("setTimeout", &WebRequest::setTimeout)
        .method("send", &WebRequest::send)
        .method("sendDetached", &WebRequest::sendDetached)
        .method("abort", &WebRequest::abort)
        .method("responseHeader", &WebRequest::responseHeader)
        .property("url", &WebRequest::url)
        .property("downloadedBytes", &WebRequest::downloadedBytes)
        .property("failed", &WebRequest::failed)
        .property("isNetworkError", &WebRequest::isNetworkError)
        .property("isHttpError", &WebRequest::isHttpError)
        .property("error", &WebRequest::error)
        .property("status", &WebRequest::status)
        .property("data", &WebRequest::data)
        .property("text", &WebRequest::text);
}

}  // namespace Engine
