#include "resources/update/bindings.h"

#include <utility>

#include "engine/lua/binder.h"
#include "engine/scene/world.h"
#include "resources/update/read_web_file_data.h"
#include "resources/update/thread_manager.h"
#include "resources/update/update_view.h"
#include "resources/update/web_download.h"

namespace Engine {

/// A notice's argument: what the worker put there, or any value of a script's.
template <>
struct LuaConvert<std::any> {
    static LuaMatch match(lua_State*, int) { return LuaMatch::Loose; }
    static std::string kind(lua_State*) { return "any"; }
    static std::any get(lua_State* state, int slot) { return LuaVariant(state, slot); }

    static void push(lua_State* state, const std::any& value) {
        if (!pushAsOneOf<std::string, std::int64_t, Tarvik::DownloadCompletion, LuaVariant>(state, value))
            LuaStack::pushNil(state);
    }

private:
    template <class... T>
    static bool pushAsOneOf(lua_State* state, const std::any& value) {
        return ((value.type() == typeid(T) && (LuaStack::push(state, std::any_cast<const T&>(value)), true)) || ...);
    }
};

}  // namespace Engine

namespace Tarvik {
namespace {

/// A script's function as a callback that any thread may copy and drop.
class ScriptCallback {
public:
    static NotiCallback of(const LuaFunction& function) { return function ? ScriptCallback(function) : NotiCallback(); }

    static LuaFunction functionIn(const NotiCallback& callback) {
        const auto* script = callback.target<ScriptCallback>();
        return script ? script->held_->function : nullptr;
    }

    void operator()(const NotiData& data) const { held_->function.call(data); }

private:
    struct Held {
        // Letting go of a handle touches the interpreter, which belongs to the main thread.
        ~Held() {
            World::post([last = std::move(function)] {});
        }
        LuaFunction function;
    };

    explicit ScriptCallback(const LuaFunction& function) { held_->function = function; }

    std::shared_ptr<Held> held_ = std::make_shared<Held>();
};

void setParameters(ThreadEvent& event, const std::vector<LuaVariant>& values) {
    event.evParams.clear();
    for (const LuaVariant& value : values) event.evParams.push_back(value.toString());
}

NotiData makeNotice(std::string name, std::optional<std::vector<std::any>> parameters) {
    return {std::move(name), std::move(parameters).value_or(std::vector<std::any>())};
}

void bindWorker(LuaState& lua) {
    lua.bindClass<ThreadManager, Manager>("Tarvik.ThreadManager")
        .method("AddEvent", &ThreadManager::AddEvent)
        .method("AddEvent_CallBack",
                [](ThreadManager& self, const LuaFunction& func, const NotiData& data) {
                    self.AddEvent_CallBack(ScriptCallback::of(func), data);
                })
        .method("PushWebClient", &ThreadManager::PushWebClient);
    lua.bindClass<ThreadEvent>("ThreadEvent")
        .constructor<>()
        .field("Key", &ThreadEvent::Key)
        .property(
            "evParams", [](const ThreadEvent& self) { return self.evParams; }, &setParameters)
        .property(
            "callBackFunc", [](const ThreadEvent& self) { return ScriptCallback::functionIn(self.callBackFunc); },
            [](ThreadEvent& self, const LuaFunction& func) { self.callBackFunc = ScriptCallback::of(func); });
    lua.bindClass<NotiData>("NotiData")
        .factory(&makeNotice)
        .field("evName", &NotiData::evName)
        .field("evParam", &NotiData::evParam);
    lua.bindClass<DownloadCompletion>("DownloadCompletion")
        .readOnlyField("Cancelled", &DownloadCompletion::Cancelled)
        .readOnlyField("Error", &DownloadCompletion::Error);
    lua.bindClass<WebDownload>("WebDownload")
        .constructor<>()
        .constructor<std::int32_t>()
        .property("Timeout", &WebDownload::Timeout, &WebDownload::setTimeout);
    lua.bindTable("NotiConst")
        .constant("START_UP", NotiConst::START_UP)
        .constant("DISPATCH_MESSAGE", NotiConst::DISPATCH_MESSAGE)
        .constant("UPDATE_MESSAGE", NotiConst::UPDATE_MESSAGE)
        .constant("UPDATE_EXTRACT", NotiConst::UPDATE_EXTRACT)
        .constant("UPDATE_DOWNLOAD", NotiConst::UPDATE_DOWNLOAD)
        .constant("UPDATE_PROGRESS", NotiConst::UPDATE_PROGRESS);
}

}  // namespace

void bindUpdate(LuaState& lua) {
    bindWorker(lua);
    lua.bindClass<ReadWebFileData>("Tarvik.ReadWebFileData")
        .constructor<>()
        .method("Do", &ReadWebFileData::Do)
        .readOnlyField("data", &ReadWebFileData::data)
        .readOnlyField("text", &ReadWebFileData::text);
    lua.bindClass<UpdateView>("UpdateView")
        .staticField("Instance", &UpdateView::Instance)
        .function("CreateView", &UpdateView::CreateView)
        .method("InitView", &UpdateView::InitView)
        .method("SetDefaultUpdateView", &UpdateView::SetDefaultUpdateView)
        .method("SetUpdateState", &UpdateView::SetUpdateState)
        .method("SetProgressState", &UpdateView::SetProgressState)
        .method("UpdateProgress", &UpdateView::UpdateProgress)
        .method("UpdateDescribe", &UpdateView::UpdateDescribe)
        .method("UpdateGameVersionCode", &UpdateView::UpdateGameVersionCode)
        .method("UpdateResVersionCode", &UpdateView::UpdateResVersionCode);
}

}  // namespace Tarvik
