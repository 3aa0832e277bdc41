/*
 * Starts a program with posix_spawnp, its standard output and error redirected into two files of a
 * temporary folder, and reads those files back. The constructor only starts it. The waiting
 * methods and the destructor poll hasEnded, which reaps the child once and then clears the id, so
 * later waits return without delay and a later signal goes nowhere. Because the output goes to
 * files and not pipes, the child cannot block on a full pipe while the test is busy elsewhere.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "support/paths.h"

namespace Testing {
namespace {

// The pointers lead into the strings themselves, so the texts must stay alive and unchanged while
// the result is in use. The closing null marks the end of the list for posix_spawnp.
std::vector<char*> pointersTo(Arguments& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

double secondsOf(timeval time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

template <class Condition>
bool pollUntil(const Condition& condition, double seconds) {
    // The condition is tried before the clock is read, so even zero seconds gives it one try.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

/// A program that the build made: it may be made for another processor.
bool isBuiltProgram(const std::string& word) {
    // Directories can pass the X_OK test as well, so only regular files count.
    return word.starts_with(buildPath("")) && std::filesystem::is_regular_file(word) && access(word.c_str(), X_OK) == 0;
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
    return stream << "status " << outcome.status << "\n--- out\n" << outcome.out << "--- err\n" << outcome.err;
}

Process::Process(const std::string& program, const Arguments& arguments, const Arguments& environment) {
    Arguments words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The built program may also be an argument of a tool that runs it; the words after it are its own.
    const Arguments emulator = emulatorCommand();
    // With an emulator "emu", the words "tool", a built program and "-x" become "tool", "emu", the
    // program and "-x". An empty emulator command inserts nothing.
    if (const auto built = std::ranges::find_if(words, isBuiltProgram); built != words.end())
        words.insert(built, emulator.begin(), emulator.end());
    Arguments variables = environment;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The files are opened without O_CREAT, so write has to make them first, empty.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, folder_.write("out", "").c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, folder_.write("err", "").c_str(), O_WRONLY, 0);
    // As a terminal's shell starts it, whether or not the tests run under nohup.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t hangUp;
    sigemptyset(&hangUp);
    sigaddset(&hangUp, SIGHUP);
    // An ignored signal stays ignored across exec, so the child gets the default action of SIGHUP
    // back. The set counts only with the flag below.
    posix_spawnattr_setsigdefault(&attributes, &hangUp);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const int error = posix_spawnp(&id_, words[0].c_str(), &files, &attributes, pointersTo(words).data(),
                                   pointersTo(variables).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw Engine::Error("cannot start {}: {}", program, std::strerror(error));
}

Process::~Process() {
    wait(0);
}

bool Process::waitForOutput(const std::string& text, double seconds) {
    const auto printed = [&] { return Engine::containsText(Engine::Files::read(folder_ / "out"), text); };
    // A program may print the text and end between two polls, so the file is read once more after
    // the polling and decides the result.
    pollUntil([&] { return hasEnded() || printed(); }, seconds);
    return printed();
}

void Process::signal(int number) const {
    if (id_ != 0) kill(id_, number);
}

// The given time holds for the first poll only. After it, SIGKILL is sent and each further poll
// lasts one second, until the child has been reaped.
Outcome Process::wait(double seconds) {
    while (!pollUntil([this] { return hasEnded(); }, std::exchange(seconds, 1))) signal(SIGKILL);
    outcome_.out = Engine::Files::read(folder_ / "out");
    outcome_.err = Engine::Files::read(folder_ / "err");
    return outcome_;
}

bool Process::hasEnded() {
    int status = 0;
    rusage usage{};
    // With WNOHANG, wait4 returns 0 while the child still runs. The id is cleared afterwards
    // because the system may give it to another process.
    if (id_ != 0 && wait4(id_, &status, WNOHANG, &usage) != 0) {
        id_ = 0;
        // An exit with 3 gives 3, and an end by SIGKILL, signal 9, gives 137.
        outcome_.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        outcome_.processorSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
    }
    return id_ == 0;
}

}  // namespace Testing
