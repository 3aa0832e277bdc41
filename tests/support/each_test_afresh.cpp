/*
 * Gives each test its own folder tree by pairing two gtest events: the start event makes the
 * folders, redirects TMPDIR and replaces the host settings, and the end event undoes the
 * redirection. The outer TMPDIR is kept between the two, so the next test's folder does not land
 * inside this one's.
 */
#include "support/each_test_afresh.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/scene/application.h"
#include "engine/scene/world.h"

namespace Testing {

void EachTestAfresh::install() {
    testing::UnitTest::GetInstance()->listeners().Append(new EachTestAfresh);
}

void EachTestAfresh::OnTestStart(const testing::TestInfo&) {
    if (const char* outer = std::getenv("TMPDIR")) outerTemporaryFolder_ = outer;
    folder_ = std::make_unique<TempFolder>();
    for (const char* name : {"temp", "package", "data"}) std::filesystem::create_directory(*folder_ / name);
    // Every TempFolder of the test, and whatever the program puts in the system's temporary folder, lies in its own.
    setenv("TMPDIR", (*folder_ / "temp").c_str(), 1);
    Engine::Application::host() = {
        .packagePath = *folder_ / "package", .persistentDataPath = *folder_ / "data", .fast = true};
}

void EachTestAfresh::OnTestEnd(const testing::TestInfo&) {
    // The world goes first, while the folders it was given still exist.
    Engine::World::shutdown();
    if (outerTemporaryFolder_)
        setenv("TMPDIR", std::exchange(outerTemporaryFolder_, std::nullopt)->c_str(), 1);
    else
        unsetenv("TMPDIR");
    folder_.reset();
}

}  // namespace Testing
