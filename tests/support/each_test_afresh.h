/// Starts every test of a process as a fresh process would start it: in a temporary folder of its own, with an empty
/// package and data folder, and with the world, the clocks and the run as the program first has them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace Testing {

class EachTestAfresh final : public testing::EmptyTestEventListener {
public:
    /// Adds itself to the listeners of the tests of this process.
    static void install();

    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;

private:
    std::unique_ptr<TempFolder> folder_;
    std::optional<std::string> outerTemporaryFolder_;
};

}  // namespace Testing
