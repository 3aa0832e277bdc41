/*
 * Changes a JSON document in one to three places, often with values that the same key held in a
 * seed. The constructor files the members of the seeds' objects under their keys. Each call to
 * mutate parses its input, lists the document's values with their nearest keys and changes one
 * picked at random. The list is made again before the next change, since it points into the
 * document and a change can move or destroy what it points to. The generator is seeded in each
 * call, so the same input and seed give the same result.
 */
#include "json_mutator.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "engine/scene/type_info.h"
#include "seeds.h"

namespace Fuzz {
namespace {

constexpr std::size_t kMostChanges = 3;
constexpr std::ptrdiff_t kMostBrackets = 2000;  // copying and writing a value recurse as deep as it nests

// Zero stands here twice, so it is drawn twice as often as any other.
constexpr std::int64_t kOddIntegers[] = {0,  0,   1,    -1,    2,       3,          7,          11,
                                         51, 255, 4096, 65536, 1 << 24, 2000000000, 2147483647, -2147483648};
constexpr double kOddFractions[] = {0.5, -0.5, 1e-3, 1e-7, 1e-20, 1e-42, 1e10, 1e19, -1e19, 3e38, -3e38};

/// "Camera" names its class, and so does the field "material".
const TypeInfo* typeNamedBy(std::string_view key) {
    std::string name(key);
    // An empty key is fine: name[0] is then the terminating zero, which toupper leaves as it is.
    // The unsigned cast is needed because toupper is undefined for negative values.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return Types::find(name);
}

}  // namespace

JsonMutator::JsonMutator(const Inputs& seeds) {
    for (const std::string& seed : seeds) {
        Json document = parse(seed);
        std::vector<Place> places;
        collect(document, "", places);
        // A value that occurs in several seeds is stored each time, which makes it likelier to be
        // drawn. A seed that does not parse teaches nothing, since its one place is no object.
        for (const Place& place : places)
            if (place.value->is_object())
                for (const auto& [key, value] : place.value->items()) known_[key].push_back(value);
    }
}

std::optional<std::string> JsonMutator::mutate(std::string_view input, std::uint32_t seed) {
    Json document = parse(input);
    if (document.is_discarded()) return std::nullopt;

    random_.seed(seed);
    for (std::size_t left = 1 + below(kMostChanges); left > 0; --left) {
        std::vector<Place> places;
        collect(document, "", places);
        change(oneOf(places));
    }
    return std::string(input.substr(0, input.find('{'))) + document.dump();
}

JsonMutator::Json JsonMutator::parse(std::string_view input) {
    const std::size_t start = input.find('{');
    if (start == input.npos || std::ranges::count(input, '[') > kMostBrackets) return Json::value_t::discarded;
    return Json::parse(input.substr(start), nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
}

// List items inherit the list's key: in {"size": [1, 2]} both numbers get "size". The keys are
// views into the document and last only until it changes.
void JsonMutator::collect(Json& value, std::string_view key, std::vector<Place>& places) {
    places.push_back({&value, key});
    if (!value.is_structured()) return;
    for (auto item = value.begin(); item != value.end(); ++item)
        collect(*item, value.is_object() ? item.key() : key, places);
}

void JsonMutator::change(const Place& place) {
    Json& value = *place.value;
    if (oneIn(8))
        value = valueFor(place.key);
    else if (value.is_object())
        changeObject(value, place.key);
    else if (value.is_array())
        changeList(value, place.key);
    else if (value.is_boolean())
        value = !value.get<bool>();
    else
        value = value.is_number() ? oddNumber() : valueFor(place.key);
}

void JsonMutator::changeList(Json& list, std::string_view key) {
    if (!list.empty() && oneIn(3)) return list.erase(below(list.size()));

    // Half the time a list that is not empty gets one of its own items again. A known value for
    // its key is usually a list itself, so one item is taken from it: [1, 2] adds 1 or 2, not a
    // nested list.
    Json other = list.empty() || oneIn(2) ? valueFor(key) : list;
    list.push_back(other.is_array() && !other.empty() ? oneOf(other) : other);
}

void JsonMutator::changeObject(Json& object, std::string_view key) {
    const TypeInfo* type = typeNamedBy(key);
    if (!object.empty() && oneIn(4)) {
        object.erase(std::next(object.begin(), static_cast<std::ptrdiff_t>(below(object.size()))));
    } else if (type && !type->fields.empty()) {
        // The field is set whether or not the object has it already, so members that no seed
        // mentions can appear.
        const std::string field(oneOf(type->fields).name);
        object[field] = valueFor(field);
    } else if (const Json other = valueFor(key); other.is_object()) {
        object.update(other);
    }
}

JsonMutator::Json JsonMutator::valueFor(std::string_view key) {
    const auto values = known_.find(key);
    return values == known_.end() || oneIn(8) ? anyValue() : oneOf(values->second);
}

JsonMutator::Json JsonMutator::anyValue() {
    switch (below(12)) {
        case 0: return oneIn(2);
        // Numbers in braces become a list; nlohmann makes an object only of pairs that each begin
        // with a string.
        case 1: return {oddNumber(), oddNumber()};
        case 2: return {oddNumber(), oddNumber(), oddNumber()};
        case 3: return {oddNumber(), oddNumber(), oddNumber(), oddNumber()};
        case 4: return oneOf(documentedWords());
        case 5: return oneIn(2) ? "." : oneIn(2) ? ".." : "Child";
        case 6: return oneIn(2) ? Json::object() : oneIn(2) ? Json() : Json::array();
        // Cases 7 to 11 end here, so five draws in twelve give a plain number.
        default: return oddNumber();
    }
}

JsonMutator::Json JsonMutator::oddNumber() {
    return oneIn(3) ? Json(oneOf(kOddFractions)) : Json(oneOf(kOddIntegers));
}

}  // namespace Fuzz
