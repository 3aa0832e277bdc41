/// The side of `ProjectManager` that answers the calls of startup.h, which keeps the rooms below from linking to it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/util/startup.h"

namespace Tarvik {

class StartupController : public Component {
public:
    /// Null until the first scene has been loaded.
    static inline Ref<StartupController> current;

    virtual std::string GetLanguageString(std::int32_t id) const = 0;
    virtual std::string GetServerConfig(std::string_view key) const = 0;
    virtual void Launch_StartCoroutine(Routine routine) = 0;
    virtual void reportLaunchError(const std::string& showError, const ErrorRecord& strField) = 0;
    virtual void OnScriptsReady() = 0;
};

}  // namespace Tarvik
