#include <gmock/gmock.h>

#include "engine/registry.h"
#include "support/each_test_afresh.h"
#include "support/host.h"

/// The engine's tests run without any of the game's types.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const Testing::Host host(Engine::registerEngineTypes);
    Testing::EachTestAfresh::install();
    return RUN_ALL_TESTS();
}
