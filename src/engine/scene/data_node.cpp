#include "engine/scene/data_node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_info.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

/// Everything that reads content recurses as deep as the file nests.
constexpr int kDeepestNesting = 128;

/// An error that already names its file.
struct ContentError : Error {
    using Error::Error;
};

Json parseStrictly(std::string_view text) {
    std::vector<std::set<std::string>> openObjects;
    const auto check = [&openObjects](int depth, Json::parse_event_t event, const Json& value) {
        if (depth > kDeepestNesting) throw Error("nested deeper than {} levels", kDeepestNesting);
        if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == Json::parse_event_t::object_end) openObjects.pop_back();
        if (event == Json::parse_event_t::key && !openObjects.back().insert(value.get<std::string>()).second)
            throw Error("the key {} stands twice in one object", value.dump());
        return true;
    };
    return Json::parse(text, check, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

}  // namespace

struct DataNode::Document {
    Json root;
    std::string fileName;
    std::shared_ptr<AssetResolver> assets;
};

DataNode DataNode::parse(std::string_view text, std::string fileName, std::shared_ptr<AssetResolver> assets) {
    auto document = std::make_shared<Document>();
    try {
        document->root = parseStrictly(text);
    } catch (const std::exception& error) {
        throw ContentError("{}: malformed JSON: {}", fileName, error.what());
    }
    document->fileName = std::move(fileName);
    document->assets = std::move(assets);

    DataNode node;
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
    if (std::abs(asNumber()) > std::numeric_limits<float>::max()) fail(fmt::format("{} is too large", asNumber()));
    return static_cast<float>(asNumber());
}

std::int64_t DataNode::asInteger(std::int64_t min, std::int64_t max) const {
    expect(value_->is_number_integer(), "a whole number");
    const bool fits = !value_->is_number_unsigned() || std::in_range<std::int64_t>(value_->get<std::uint64_t>());
    const auto number = value_->get<std::int64_t>();
    if (!fits || number < min || number > max) fail(fmt::format("{} is not in {} to {}", value_->dump(), min, max));
    return number;
}

const std::string& DataNode::asString() const {
    expect(isString(), "a text");
    return value_->get_ref<const std::string&>();
}

std::vector<DataNode> DataNode::items() const {
    expect(isArray(), "a list");
    std::vector<DataNode> items;
    items.reserve(value_->size());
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
    for (const auto& [name, value] : value_->get_ref<const Json::object_t&>())
        if (name == key) return member(value, key);
    return std::nullopt;
}

DataNode DataNode::operator[](std::string_view key) const {
    if (auto found = find(key)) return *std::move(found);
    fail(fmt::format("\"{}\" is missing", key));
}

void DataNode::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : members())
        if (std::ranges::find(keys, key) == keys.end()) value.fail("unknown field");
}

AssetRef<Asset> DataNode::asAsset(const TypeInfo& type) const {
    AssetRef<Asset> asset;
    if (isObject()) {
        blame([&] {
            asset = static_cast<Asset*>(type.create().get());
            type.readFields(*asset, *this);
            asset->OnLoaded();
        });
    } else if (!isNull()) {
        const std::string& reference = asString();
        if (document_->assets) blame([&] { asset = document_->assets->resolve(reference, type); });
        if (!asset) fail(fmt::format("there is no {} \"{}\"", type.name, reference));
    }
    return asset;
}

Object* DataNode::asSceneReference(const TypeInfo& type) const {
    if (isNull()) return nullptr;
    SceneObject& object = sceneObjectAtPath();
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
    if (path.starts_with('/')) {
        const auto top =
            std::ranges::find(*tops_, steps[1], [](const auto& object) -> auto& { return object->name(); });
        at = top == tops_->end() ? nullptr : &(*top)->transform();
        step += 2;
    }
    for (; at && step != steps.end(); ++step) {
        if (*step == "..")
            at = at->parent();
        else if (*step != ".")
            at = at->find(*step);
    }
    if (!at) fail(fmt::format("there is no object \"{}\"", path));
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

void DataNode::fail(std::string_view problem) const {
    throw ContentError("{}: {}{}{}", fileName(), place_, place_.empty() ? "" : ": ", problem);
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
    node.value_ = &value;
    node.place_ = std::move(place);
    node.origin_ = origin_;
    node.tops_ = tops_;
    return node;
}

DataNode DataNode::member(const Json& value, std::string_view key) const {
    return child(value, fmt::format("{}{}{}", place_, place_.empty() ? "" : ".", key));
}

void DataNode::expect(bool holds, std::string_view expected) const {
    if (holds) return;
    fail(
        fmt::format("expected {}, found {}", expected, value_->is_structured() ? value_->type_name() : value_->dump()));
}

}  // namespace Engine
