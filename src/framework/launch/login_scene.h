/// Loads the login scene, whose update view shows the launch's progress, and the manifest that it takes to do so.
#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "framework/prelude.h"

namespace Tarvik {

class ProjectManager;

class LoginScene {
public:
    static inline std::string LoginSceneName = "login";

    explicit LoginScene(ProjectManager& controller) : controller_(controller) {}

    /// From the bundles, which hold the updated scene; failing that, from the package.
    Routine load();

    /// In update mode, proves that the bundles' scene works, and with `checkApk` that the package's does too.
    Routine CheckLoginScene(bool checkApk);

    /// Reads the bundle manifest unless `m_IniRes` says that it has been read.
    Routine InitializeResource();

    void UpdateViewVersionCode() const;

    bool m_IniRes = false;

private:
    Routine loadFromBundles();
    static Routine loadFromPackage();
    void closeBundles();
    bool createView() const;
    [[noreturn]] void OnCheckLoginSceneError(bool isData) const;

    ProjectManager& controller_;
};

}  // namespace Tarvik
