#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "target.h"

namespace Fuzz {

/// Changes a JSON text value by value. Changed byte by byte, hardly any input would get past the parser.
class JsonMutator {
public:
    /// Learns from the seeds which values their keys take.
    explicit JsonMutator(const Inputs& seeds);

    /// Nothing when the input is not JSON. What precedes its first brace is kept.
    std::optional<std::string> mutate(std::string_view input, std::uint32_t seed);

private:
    using Json = nlohmann::ordered_json;

    /// A value of a document, and the nearest key above it.
    struct Place {
        Json* value;
        std::string_view key;
    };

    static Json parse(std::string_view input);
    static void collect(Json& value, std::string_view key, std::vector<Place>& places);

    void change(const Place& place);
    void changeList(Json& list, std::string_view key);
    void changeObject(Json& object, std::string_view key);
    Json valueFor(std::string_view key);
    Json anyValue();
    Json oddNumber();

    bool oneIn(std::size_t count) { return below(count) == 0; }
    std::size_t below(std::size_t limit) { return random_() % limit; }
    auto& oneOf(auto& range) { return range[below(std::size(range))]; }

    std::map<std::string, std::vector<Json>, std::less<>> known_;
    std::mt19937 random_;
};

}  // namespace Fuzz
