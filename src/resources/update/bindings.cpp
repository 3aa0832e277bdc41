#include "resources/update/bindings.h"

#include "engine/lua/binder.h"
#include "resources/update/update_view.h"

namespace Tarvik {

void bindUpdate(LuaState& lua) {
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
