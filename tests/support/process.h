/// Runs a program and gathers what it prints.
#pragma once

#include <sys/types.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace Testing {

using Arguments = std::vector<std::string>;

struct Outcome {
    int status = 0;  // 128 + its number when a signal ended the program
    std::string out;
    std::string err;
    double processorSeconds = 0;
};

/// For `EXPECT_EQ(run.status, 0) << run`.
std::ostream& operator<<(std::ostream& stream, const Outcome& outcome);

/// A program that still runs when this object goes is killed.
class Process {
public:
    /// `environment` holds "NAME=VALUE" texts, which go before the test's own.
    Process(const std::string& program, const Arguments& arguments, const Arguments& environment = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// False when the program ends, or the time runs out, before the text is on its standard output.
    bool waitForOutput(const std::string& text, double seconds = 120);

    void signal(int number) const;

    /// Kills a program that takes longer than that.
    Outcome wait(double seconds = 300);

private:
    bool hasEnded();

    TempFolder folder_;
    pid_t id_ = 0;  // 0 once it has ended
    Outcome outcome_;
};

}  // namespace Testing
