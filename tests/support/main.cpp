#include <gmock/gmock.h>

#include "app/registry.h"
#include "support/host.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const Testing::Host host(Tarvik::registerAllTypes);
    return RUN_ALL_TESTS();
}
