/// A fresh folder that is removed with all it holds.
#pragma once

#include <string>
#include <string_view>

namespace Testing {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// Without a closing "/".
    const std::string& path() const { return path_; }
    std::string operator/(std::string_view relative) const { return path_ + "/" + std::string(relative); }

    /// Creates the folders on the way, and answers the file's path.
    std::string write(std::string_view relative, std::string_view bytes) const;

private:
    std::string path_;
};

}  // namespace Testing
