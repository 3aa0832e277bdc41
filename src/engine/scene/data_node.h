/// Checked reading of JSON content. Every error names the file and the place in it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/asset.h"

namespace Engine {

class SceneObject;
class TypeInfo;

/// Finds the assets that a file refers to by name.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;

    /// Null when there is no such asset of that type, or an error that says why.
    virtual AssetRef<Asset> resolve(std::string_view reference, const TypeInfo& type) = 0;
};

/// One value of a document. It keeps the document alive, so it may be stored and read later.
class DataNode {
public:
    /// Comments are allowed. Without a resolver, every reference to an asset is an error.
    static DataNode parse(std::string_view text, std::string fileName, std::shared_ptr<AssetResolver> assets = nullptr);

    bool isNull() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool asBool() const;
    double asNumber() const;
    float asFloat() const;
    std::int64_t asInteger(std::int64_t min, std::int64_t max) const;
    const std::string& asString() const;

    std::vector<DataNode> items() const;

    /// In the order of the file.
    std::vector<std::pair<std::string, DataNode>> members() const;
    std::optional<DataNode> find(std::string_view key) const;
    DataNode operator[](std::string_view key) const;

    /// Fails on any other key.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    /// Null, the name of an asset, or an asset's fields written in place.
    AssetRef<Asset> asAsset(const TypeInfo& type) const;

    /// Null, or the path of a scene object: "." is the object being read, ".." its parent, "Name/Child" lies below it,
    /// and "/Name/Child" starts at the top of the file. With a component type, the result is that object's component.
    Object* asSceneReference(const TypeInfo& type) const;

    /// The same value, called `place` in errors.
    DataNode at(std::string place) const;

    /// The same value, with scene references starting from `object`; `tops` are the file's objects without a parent.
    DataNode within(SceneObject& object, std::shared_ptr<const std::vector<Ref<SceneObject>>> tops) const;

    const std::string& fileName() const;

    /// "file: place: problem", as `fail` throws it.
    std::string describe(std::string_view problem) const;
    [[noreturn]] void fail(std::string_view problem) const;

    /// Runs `work`; an error from it that names no place in a file gets this one.
    void blame(const std::function<void()>& work) const;

private:
    struct Document;

    DataNode() = default;
    DataNode child(const nlohmann::ordered_json& value, std::string place) const;
    DataNode member(const nlohmann::ordered_json& value, std::string_view key) const;
    void expect(bool holds, std::string_view expected) const;
    SceneObject& sceneObjectAtPath() const;

    std::shared_ptr<const Document> document_;
    const nlohmann::ordered_json* value_ = nullptr;
    std::string place_;
    Ref<SceneObject> origin_;
    std::shared_ptr<const std::vector<Ref<SceneObject>>> tops_;
};

}  // namespace Engine
