/// What every test and benchmark starts as: a fast, headless run with an empty package and an empty data folder.
#pragma once

#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"

namespace Testing {

class Host {
public:
    explicit Host(void (*registerTypes)()) {
        Engine::Application::host() = {
            .packagePath = package_.path(), .persistentDataPath = data_.path(), .fast = true};
        registerTypes();
    }
    ~Host() { Engine::World::shutdown(); }

private:
    TempFolder package_;
    TempFolder data_;
};

}  // namespace Testing
