/*
 * Sets the host up before the listener, whose start event replaces the host's folders for each
 * test.
 */
#include <gmock/gmock.h>

#include "app/registry.h"
#include "support/each_test_afresh.h"
#include "support/host.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const Testing::Host host(Tarvik::registerAllTypes);
    Testing::EachTestAfresh::install();
    return RUN_ALL_TESTS();
}
