/// Reads one whole file for the scripts: from the package, the disk or a server.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "framework/prelude.h"

namespace Tarvik {

/// Lives in a shared pointer, so that a read can keep it alive.
class ReadWebFileData : public std::enable_shared_from_this<ReadWebFileData> {
public:
    /// One try, without a time-out. A failure is a launch error.
    Routine Do(std::string address) { return read(shared_from_this(), std::move(address)); }

    // Both are absent until a read has succeeded.
    std::optional<std::string> data;
    std::optional<std::string> text;  // without a byte-order mark; absent too when no bytes came

private:
    static Routine read(std::shared_ptr<ReadWebFileData> self, std::string address);
};

}  // namespace Tarvik
