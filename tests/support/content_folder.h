/// A content folder that a test fills and then packs.
#pragma once

#include <string>

#include "engine/scene/application.h"
#include "pack/packer.h"
#include "support/temp_folder.h"

namespace Testing {

inline const std::string& packageFolder() {
    return Engine::Application::host().packagePath;
}

class ContentFolder : public TempFolder {
public:
    ContentFolder() { write("VersionCode.txt", "1.0.0\n"); }

    void pack(const std::string& out = packageFolder(), const Tarvik::Pack::Options& options = {}) const {
        Tarvik::Pack::pack(path(), out, options);
    }
};

}  // namespace Testing
