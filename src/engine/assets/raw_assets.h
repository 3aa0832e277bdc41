/// Assets that are a file's bytes and nothing more.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/text.h"
#include "engine/scene/asset.h"

namespace Engine {

class RawAsset : public Asset {
public:
    explicit RawAsset(std::string bytes) : bytes_(std::move(bytes)) {}
    const std::string& bytes() const { return bytes_; }

private:
    void OnUnload() override { std::string().swap(bytes_); }

    std::string bytes_;
};

class TextAsset final : public RawAsset {
public:
    using RawAsset::RawAsset;
    std::string_view text() const { return withoutByteOrderMark(bytes()); }
};

/// An encoded film, for scripts to hand on to whatever plays it; the engine does not.
class VideoClip final : public RawAsset {
public:
    using RawAsset::RawAsset;
};

}  // namespace Engine
