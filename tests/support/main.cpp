#include <gmock/gmock.h>

#include "app/registry.h"
#include "engine/registry.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

/// Each test starts as a fast, headless run with every type registered, an empty package and an empty data folder.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    const Testing::TempFolder package;
    const Testing::TempFolder data;
    Engine::Application::host() = {.packagePath = package.path(), .persistentDataPath = data.path(), .fast = true};
#ifdef ENGINE_ONLY
    Engine::registerEngineTypes();
#else
    Tarvik::registerAllTypes();
#endif

    const int status = RUN_ALL_TESTS();
    Engine::World::shutdown();
    return status;
}
