#include "framework/launch/data_folder.h"

#include "framework/config/app_const.h"
#include "framework/launch/project_manager.h"
#include "framework/util/paths.h"
#include "resources/files/file_tool.h"

namespace Tarvik {

// TODO: these four steps get their work with the hot update.

Routine DataFolder::CheckPath() {
    if (!controller_.IsUpdateMode()) co_return;
}

Routine DataFolder::CheckVersionFile() {
    if (!controller_.IsUpdateMode()) co_return;
}

Routine DataFolder::CheckNeedUpdateFiles() {
    if (!controller_.IsUpdateMode()) co_return;
}

Routine DataFolder::UpdateVersion() {
    if (!controller_.IsUpdateMode()) co_return;
}

bool DataFolder::IsCurLowRes() const {
    return FileTool::IsFileExists(Util::DataPath() + AppConst::LowResFlag);
}

}  // namespace Tarvik
