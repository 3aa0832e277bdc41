/// The launch's two ways of reading a text. Yield `Do`, then take `text`; the reader must outlive its routine.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "framework/prelude.h"

namespace Tarvik::LaunchAssist {

/// Reads a local file through a web request. A failure is a launch error.
class ReadFileText {
public:
    Routine Do(std::string path);

    std::optional<std::string> text;
};

/// Fetches base address + `dataUrl`, moving on to the next address after a failure or a stall. When every attempt
/// has failed it asks the player to try again; it never ends without the text.
class ReadWebFileText {
public:
    Routine Do(std::string url, std::string dataUrl, bool isProgress);
    Routine Do(std::vector<std::string> urlList, std::string dataUrl, bool isProgress);

    bool isDone() const { return text.has_value(); }

    bool isPost = false;  // with an empty form
    std::optional<std::string> text;

private:
    Routine pass(std::vector<std::string> urlList, std::string dataUrl, bool isProgress);
    Routine attempt(std::string address, double stallSeconds, bool isProgress);
    void askToRetry(const std::string& dataUrl);

    std::string error_;  // of the last attempt
    float highestProgress_ = 0;
    std::shared_ptr<bool> retry_ = std::make_shared<bool>();  // shared with the box, which may outlive the fetch
};

}  // namespace Tarvik::LaunchAssist
