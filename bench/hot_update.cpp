/*
 * Times a launch that has to download an update, and measures the peak memory such a download
 * adds. A Publisher packs a small game as version 2 into a folder of a local nginx server; further
 * files are appended there and to files.txt, and only then is the game launched with a version on
 * offer. The speed group divides the best launch by the best run of curl, md5sum and sync over the
 * same files, so its target is a ratio and not a number of seconds. The memory group subtracts a
 * launch that is offered SmallGame::kVersion from one that is offered the huge file.
 */
#include <algorithm>
#include <filesystem>
#include <limits>
#include <random>
#include <string>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/md5.h"
#include "own_memory.h"
#include "support/nginx.h"
#include "support/small_game.h"
#include "targets.h"

namespace {

using namespace Engine;
using namespace Testing;

constexpr int kRuns = 3;
constexpr int kFiles = 200;
// The row labels quote sizes that follow from this: 200 files of one block are 100 MB, and 1000
// blocks are 500 MB.
constexpr std::size_t kBlockBytes = 500'000;

/// A game, and a version 2 of it on a real server.
class Publisher {
public:
    Publisher() {
        game_.script(Bench::printingPeakMegabytes());
        game_.package();
        game_.packInto(nginx.folderOf("2"));
        // A default mt19937 has a fixed seed, so the published bytes are the same in every run.
        std::ranges::generate(block_, [noise = std::mt19937()]() mutable { return static_cast<char>(noise()); });
    }

    // Appends to both the file and the list, so a name may be added only once per Publisher. The
    // file has to be complete before its line is made, because checksum and size are read back
    // from the disk.
    void add(const std::string& name, int blocks) const {
        const std::string file = nginx.folderOf("2") + "/" + name;
        for (int i = 0; i < blocks; ++i) Files::write(file, block_, Files::WriteMode::Append);
        Files::flushToDisk(file);  // or the first measurement would pay for it
        const std::string line =
            fmt::format("{0}|{1}|{2}|{1}\n", name, md5OfFile(file), std::filesystem::file_size(file));
        Files::write(nginx.folderOf("2") + "/files.txt", line, Files::WriteMode::Append);
    }

    // Lets each timed launch start without what the one before left in the game's data folder.
    void wipeDevice() const { std::filesystem::remove_all(game_.data.path()); }

    /// Launches with that version on offer, and answers the program's peak memory.
    double megabytesToLaunch(const std::string& version) {
        nginx.offer(version);
        return Bench::printedNumber(game_.run(nginx.options()));
    }

    Nginx nginx;

private:
    SmallGame game_;
    std::string block_ = std::string(kBlockBytes, '\0');
};

// curl itself expands [1-200] and puts the current number in place of #1, which gives part1 to
// part200. A failing tool ends the chain, and the error keeps a short, broken run from counting as
// the best time.
double secondsOfTools(const Nginx& nginx) {
    const TempFolder folder;
    // Naming the files keeps `sync` from flushing the whole machine.
    const std::string commands = fmt::format(
        "cd '{}' && curl --parallel --fail --silent --noproxy '*' --output 'part#1' '{}/2/part[1-{}]' && md5sum part* "
        "&& "
        "sync part* .",
        folder.path(), nginx.updateUrl(), kFiles);
    return Bench::secondsOf([&commands] {
        if (const Outcome run = Process("sh", {"-c", commands}).wait(); run.status != 0)
            throw Error("the tools failed: {}", run.err);
    });
}

void measureSpeed() {
    Publisher publisher;
    for (int i = 1; i <= kFiles; ++i) publisher.add(fmt::format("part{}", i), 1);

    double update = std::numeric_limits<double>::max();
    double tools = update;
    for (int i = 0; i < kRuns; ++i) {
        publisher.wipeDevice();
        update = std::min(update, Bench::secondsOf([&publisher] { publisher.megabytesToLaunch("2"); }));
        tools = std::min(tools, secondsOfTools(publisher.nginx));
    }
    Bench::atMost("launch with 200 files of 100 MB / curl, md5sum and sync", update / tools, 2);
}

void measureMemory() {
    Publisher publisher;
    publisher.add("huge", 1000);
    // The baseline goes first, while the device has not yet been offered the huge file.
    const double without = publisher.megabytesToLaunch(SmallGame::kVersion);
    Bench::atMost("peak memory added by a download of 500 MB, MB", publisher.megabytesToLaunch("2") - without, 20);
}

}  // namespace

BENCH_GROUP(update, measureSpeed);
BENCH_GROUP(updateMemory, measureMemory);
