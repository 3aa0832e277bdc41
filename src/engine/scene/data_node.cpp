/*
 * Parses JSON text into a shared `Document` and hands out `DataNode`s, light views that point at
 * one value inside it. Each node carries its place, such as `waves[2].speed`, and passes the
 * document, the place and the origin for scene references on to its children. The `as...` readers
 * check the kind of value first and end in `fail`, which throws a `ContentError` with file and
 * place. `blame` gives errors from other code the same form, and lets those that already have it
 * pass.
 */
#include "engine/scene/data_node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/json_reading.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_info.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

/// An error that already names its file.
struct ContentError : Error {
    using Error::Error;
};

/// Where the parser stands, kept only to name the place of a key that stands twice.
class ParsePlace {
public:
    // A container is itself an element of the list around it, so the outer index moves on before
    // the new level opens. In `[10, {"a": 1}]` the number moves it from -1 to 0 and the object to
    // 1.
    void enter(bool isArray) {
        step();
        open_.push_back({isArray});
    }
    void leave() { open_.pop_back(); }
    void step() {
        if (!open_.empty() && open_.back().isArray) ++open_.back().index;
    }

    /// False when the key stands twice in the object being read.
    bool addKey(const std::string& key) {
        open_.back().key = key;
        return open_.back().keys.insert(key).second;
    }

    /// The object being read, named as `DataNode` names places.
    std::string innermost() const {
        // Leaves out the last level, since that is the object being read and its key is the one at
        // fault. For `{"a": {"b": 1, "b": 2}}` the place is `a`; at the top level it is empty.
        std::string place;
        for (auto container = open_.begin(); container + 1 < open_.end(); ++container) {
            if (container->isArray)
                place += fmt::format("[{}]", container->index);
            else
                place += (place.empty() ? "" : ".") + excerpt(container->key);
        }
        return place;
    }

private:
    struct Container {
        bool isArray = false;
        std::int64_t index = -1;
        std::string key;
        std::set<std::string> keys;
    };
    std::vector<Container> open_;
};

Json parseStrictly(std::string_view text) {
    ParsePlace place;
    // Called by the parser at each step. Duplicates have to be caught here, because the finished
    // object holds one entry for each key and no longer shows that there were two. Returning true
    // keeps the value; the errors thrown leave through `Json::parse`.
    const auto check = [&place](int depth, Json::parse_event_t event, const Json& value) {
        using Event = Json::parse_event_t;
        if (depth > kDeepestJsonNesting) throw Error("nested deeper than {} levels", kDeepestJsonNesting);
        if (event == Event::object_start || event == Event::array_start) place.enter(event == Event::array_start);
        if (event == Event::object_end || event == Event::array_end) place.leave();
        if (event == Event::value) place.step();
        if (event == Event::key && !place.addKey(value.get<std::string>())) {
            const std::string where = place.innermost();
            throw Error("{}{}the key {} stands twice in one object", where, where.empty() ? "" : ": ",
                        excerpt(value.dump()));
        }
        return true;
    };
    return Json::parse(text, check, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

/// "FILE:LINE:COLUMN: what is wrong", as compilers write it, so that editors can jump there.
std::string describeSyntaxError(const nlohmann::json::parse_error& error, std::string_view text,
                                std::string_view fileName) {
    // The library counts the byte it stopped at from 1, and may stop one past the end.
    const std::size_t stop = std::min<std::size_t>(error.byte == 0 ? 0 : error.byte - 1, text.size());
    const std::string_view before = text.substr(0, stop);
    const std::size_t lineStart = before.rfind('\n') == before.npos ? 0 : before.rfind('\n') + 1;
    const auto line = std::ranges::count(before, '\n') + 1;
    const std::string described = describeJsonError(error);
    std::string_view detail = described;
    // Drop "parse error at line 1, column 5: ", which names the place less exactly than the byte does.
    if (const std::size_t placeEnd = detail.find(": "); placeEnd != detail.npos) detail.remove_prefix(placeEnd + 2);
    return fmt::format("{}:{}:{}: {}", fileName, line, stop - lineStart + 1, detail);
}

}  // namespace

struct DataNode::Document {
    Json root;
    std::string fileName;
    std::shared_ptr<AssetResolver> assets;
};

DataNode DataNode::parse(std::string_view text, std::string fileName, std::shared_ptr<AssetResolver> assets) {
    auto document = std::make_shared<Document>();
    // The handlers go from the most derived type to the most general, as the first match wins. The
    // last one also takes the errors of the check in `parseStrictly`. `fileName` is moved only
    // after this block, because the handlers need it.
    try {
        document->root = parseStrictly(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw ContentError(describeSyntaxError(error, text, fileName));
    } catch (const nlohmann::json::exception& error) {
        throw ContentError("{}: malformed JSON: {}", fileName, describeJsonError(error));
    } catch (const std::exception& error) {
        throw ContentError("{}: {}", fileName, error.what());
    }
    document->fileName = std::move(fileName);
    document->assets = std::move(assets);

    DataNode node;
    // Points into the document's heap memory, which stays where it is when the `shared_ptr` is
    // moved on the next line.
    node.value_ = &document->root;
    node.document_ = std::move(document);
    return node;
}

bool DataNode::isNull() const {
    return value_->is_null();
}
bool DataNode::isNumber() const {
    return value_->is_number();
}
bool DataNode::isString() const {
    return value_->is_string();
}
bool DataNode::isArray() const {
    return value_->is_array();
}
bool DataNode::isObject() const {
    return value_->is_object();
}

bool DataNode::asBool() const {
    expect(value_->is_boolean(), "true or false");
    return value_->get<bool>();
}

double DataNode::asNumber() const {
    expect(isNumber(), "a number");
    return value_->get<double>();
}

float DataNode::asFloat() const {
    // Checked as a double before the conversion: 1e39 is a valid double but lies beyond the range
    // of a float.
    if (std::abs(asNumber()) > std::numeric_limits<float>::max()) fail(fmt::format("{} is too large", asNumber()));
    return static_cast<float>(asNumber());
}

std::int64_t DataNode::asInteger(std::int64_t min, std::int64_t max) const {
    expect(value_->is_number_integer(), "a whole number");
    // The parser stores large positive numbers as unsigned. 18446744073709551615 would turn into
    // -1 in the conversion below and could pass the range check, so `fits` is worked out from the
    // unsigned value. A number written as 3.0 has already failed, as it is stored as floating
    // point.
    const bool fits = !value_->is_number_unsigned() || std::in_range<std::int64_t>(value_->get<std::uint64_t>());
    const auto number = value_->get<std::int64_t>();
    if (!fits || number < min || number > max)
        fail(fmt::format("{} is not in {} to {}", excerpt(value_->dump()), min, max));
    return number;
}

const std::string& DataNode::asString() const {
    expect(isString(), "a text");
    // The reference points into the document, so it holds only while some node keeps that document
    // alive.
    return value_->get_ref<const std::string&>();
}

std::vector<DataNode> DataNode::items() const {
    expect(isArray(), "a list");
    std::vector<DataNode> items;
    items.reserve(value_->size());
    // `items.size()` is read before the push, so it is the index of the current item: the third
    // item of `waves` is called `waves[2]`.
    for (const Json& item : *value_) items.push_back(child(item, fmt::format("{}[{}]", place_, items.size())));
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::members() const {
    expect(isObject(), "an object");
    std::vector<std::pair<std::string, DataNode>> members;
    members.reserve(value_->size());
    for (const auto& [key, value] : value_->get_ref<const Json::object_t&>())
        members.emplace_back(key, member(value, key));
    return members;
}

std::optional<DataNode> DataNode::find(std::string_view key) const {
    expect(isObject(), "an object");
    // An absent key gives `nullopt`, but a key that is present with null gives a node whose
    // `isNull` is true. Callers can tell the two apart.
    for (const auto& [name, value] : value_->get_ref<const Json::object_t&>())
        if (name == key) return member(value, key);
    return std::nullopt;
}

DataNode DataNode::operator[](std::string_view key) const {
    if (auto found = find(key)) return *std::move(found);
    fail(fmt::format("\"{}\" is missing", key));
}

void DataNode::allowOnly(std::initializer_list<std::string_view> keys) const {
    // Fails on the member's own node, so the error names the unknown key and not just the object
    // around it.
    for (const auto& [key, value] : members())
        if (std::ranges::find(keys, key) == keys.end()) value.fail("unknown field");
}

AssetRef<Asset> DataNode::asAsset(const TypeInfo& type) const {
    AssetRef<Asset> asset;
    if (isObject()) {
        blame([&] {
            // The pointer from `create` lives until the end of this statement, and by then the
            // `AssetRef` has taken its own share through `shared_from_this`. `type` has to
            // describe an `Asset`, as the cast does not check it.
            asset = static_cast<Asset*>(type.create().get());
            type.readFields(*asset, *this);
            asset->OnLoaded();
        });
    } else if (!isNull()) {
        // Reached for anything but an object or null, so a number or a list fails here as not
        // being a text.
        const std::string& reference = asString();
        if (document_->assets) blame([&] { asset = document_->assets->resolve(reference, type); });
        if (!asset) fail(fmt::format("there is no {} \"{}\"", type.name, excerpt(reference)));
    }
    return asset;
}

Object* DataNode::asSceneReference(const TypeInfo& type) const {
    if (isNull()) return nullptr;
    SceneObject& object = sceneObjectAtPath();
    // The object itself is tried before its components, so a reference whose type is the scene
    // object's own gives the object.
    if (type.matches(object)) return &object;
    if (Component* component = object.findComponent(type)) return component;
    fail(fmt::format("\"{}\" has no {}", object.path(), type.name));
}

SceneObject& DataNode::sceneObjectAtPath() const {
    const std::string& path = asString();
    if (!origin_) fail("this file cannot refer to scene objects");

    const std::vector<std::string_view> steps = split(path, '/');
    auto step = steps.begin();
    Transform* at = &origin_->transform();
    // `/Ship/Gun` splits into an empty step, `Ship` and `Gun`. `steps[1]` is looked up among the
    // file's top objects, and the walk goes on from `Gun`, two steps in.
    if (path.starts_with('/')) {
        const auto top =
            std::ranges::find(*tops_, steps[1], [](const auto& object) -> auto& { return object->name(); });
        at = top == tops_->end() ? nullptr : &(*top)->transform();
        step += 2;
    }
    // Stops as soon as a step leads nowhere, such as `..` on an object without a parent or a name
    // that `find` does not know. `at` is then null and the path is reported as a whole.
    for (; at && step != steps.end(); ++step) {
        if (*step == "..")
            at = at->parent();
        else if (*step != ".")
            at = at->find(*step);
    }
    if (!at) fail(fmt::format("there is no object \"{}\"", excerpt(path)));
    return at->sceneObject();
}

DataNode DataNode::at(std::string place) const {
    return child(*value_, std::move(place));
}

DataNode DataNode::within(SceneObject& object, std::shared_ptr<const std::vector<Ref<SceneObject>>> tops) const {
    DataNode node = *this;
    node.origin_ = object;
    node.tops_ = std::move(tops);
    return node;
}

const std::string& DataNode::fileName() const {
    return document_->fileName;
}

std::string DataNode::describe(std::string_view problem) const {
    return fmt::format("{}: {}{}{}", fileName(), place_, place_.empty() ? "" : ": ", problem);
}

void DataNode::fail(std::string_view problem) const {
    throw ContentError(describe(problem));
}

void DataNode::blame(const std::function<void()>& work) const {
    try {
        work();
    } catch (const ContentError&) {
        throw;
    } catch (const Error& error) {
        fail(error.what());
    }
}

DataNode DataNode::child(const Json& value, std::string place) const {
    DataNode node;
    node.document_ = document_;
    // Keeps only the address, so `value` must be a reference into this document and never a copy.
    node.value_ = &value;
    node.place_ = std::move(place);
    node.origin_ = origin_;
    node.tops_ = tops_;
    return node;
}

DataNode DataNode::member(const Json& value, std::string_view key) const {
    return child(value, fmt::format("{}{}{}", place_, place_.empty() ? "" : ".", excerpt(key)));
}

void DataNode::expect(bool holds, std::string_view expected) const {
    if (holds) return;
    // A list or object is named by its kind, since its whole text could fill the message:
    // `expected a number, found array`.
    fail(fmt::format("expected {}, found {}", expected,
                     value_->is_structured() ? value_->type_name() : excerpt(value_->dump())));
}

}  // namespace Engine
