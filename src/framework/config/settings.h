#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tarvik {

/// The variables that a deployment may set before the launch, by name: from the package's settings file and from
/// the command line.
class Settings {
public:
    /// `variable` must outlive this object.
    template <class T>
    Settings& add(std::string name, T& variable) {
        variables_.insert_or_assign(std::move(name), &variable);
        return *this;
    }

    /// Sets one variable from its text; a list is written with commas. Throws for an unknown name or a bad value.
    void set(std::string_view name, std::string_view text);

    /// Sets every member of the JSON object in the file. An error names the file and the setting.
    void load(const std::string& path);

private:
    using Variable = std::variant<bool*, std::int32_t*, float*, std::string*, std::vector<std::string>*>;

    std::map<std::string, Variable, std::less<>> variables_;
};

}  // namespace Tarvik
