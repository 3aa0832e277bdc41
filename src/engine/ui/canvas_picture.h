/// What one canvas shows: its graphics in drawing order, and their meshes joined into batches.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/ui/graphic.h"

namespace Engine {

class CanvasPicture {
public:
    explicit CanvasPicture(const Canvas& canvas) : canvas_(canvas) {}

    /// Rebuilds the meshes that need it; true when there was one.
    bool refreshMeshes();
    const std::vector<Batch>& batches();
    Graphic* graphicAt(Vector2 screenPoint);

private:
    static constexpr std::int32_t kNoClip = -1;

    struct Clip {
        Ref<RectTransform> rect;
        std::int32_t outer = kNoClip;
        Rect area;  // in the canvas, already cut by the outer clips
    };

    struct Element {
        Ref<Graphic> graphic;
        std::int32_t clip = kNoClip;
    };

    /// What graphics must have in common to be drawn in one call.
    struct Look {
        AssetRef<Material> material;
        AssetRef<Texture> texture;
        std::optional<Rect> clip;

        bool operator==(const Look&) const = default;
    };

    /// The batches stay as they are while this is the same for every element.
    struct Stamp {
        Lifeline graphic;
        std::uint32_t meshVersion = 0;
        std::uint32_t transformVersion = 0;
        const Material* material = nullptr;
        const Texture* texture = nullptr;
        std::optional<Rect> clip;

        bool operator==(const Stamp&) const = default;
    };

    struct Group {
        Look look;
        Rect bounds;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    void refreshElements();
    void collect(const Transform& transform, std::int32_t clip);
    void refreshClips();
    Look lookOf(const Element& element) const;
    void rebatch();
    /// Fills `placed_` with the graphic's vertices in the canvas, and returns the box around them.
    Rect place(Graphic& graphic);
    Group& groupFor(const Look& look, const Rect& bounds);

    const Canvas& canvas_;
    std::uint32_t structureVersion_ = 0;
    std::vector<Element> elements_;
    std::vector<Clip> clips_;
    std::vector<Stamp> stamps_;
    std::vector<Group> groups_;  // those beyond `groupCount_` only keep their memory
    std::size_t groupCount_ = 0;
    std::vector<Vertex> placed_;
    std::vector<Batch> batches_;
};

}  // namespace Engine
