/*
 * Turns the graphics below a canvas into batches and finds the graphic under a screen point.
 * `collect` lists active graphics in drawing order, each with the index of its clip, and the list
 * is kept until the structure version moves. `batches` brings meshes, elements and clips up to
 * date, compares a stamp of each element with the last one, and regroups only if something
 * differs. Hit tests walk the same list backwards, so what is drawn last is asked first.
 */
#include "engine/ui/canvas_picture.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

// Clamps negative extents to 0, so the intersection of rectangles that lie apart comes out empty.
Rect between(Vector2 low, Vector2 high) {
    return {low.x, low.y, std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)};
}

Rect intersection(const Rect& a, const Rect& b) {
    return between(glm::max(a.min(), b.min()), glm::min(a.max(), b.max()));
}

// Rectangles that only share an edge do not overlap, so neighbours side by side can still be
// batched freely.
bool overlap(const Rect& a, const Rect& b) {
    const Rect shared = intersection(a, b);
    return shared.width > 0.0f && shared.height > 0.0f;
}

// An object without filters accepts every point; an inactive filter has no say.
bool filtersAccept(const Graphic& graphic, Vector2 screenPoint, const Camera* camera) {
    return std::ranges::all_of(graphic.sceneObject().components(), [&](const auto& component) {
        auto* filter = dynamic_cast<RaycastFilter*>(component.get());
        return !filter || !component->isActive() || filter->IsRaycastLocationValid(screenPoint, camera);
    });
}

}  // namespace

void CanvasPicture::refreshElements() {
    // Stores the current version and compares the one it replaces, so the list is collected once
    // for each change.
    if (std::exchange(structureVersion_, Canvas::structureVersion()) == Canvas::structureVersion()) return;
    elements_.clear();
    clips_.clear();
    collect(canvas_.transform(), kNoClip);
}

// Goes depth first, parents before children. An inactive object or a disabled canvas drops
// everything below it. `clip` is a copy, so a clip found here reaches the children but not the
// siblings.
void CanvasPicture::collect(const Transform& transform, std::int32_t clip) {
    const SceneObject& object = transform.sceneObject();
    if (!object.isActive()) return;
    if (const auto* canvas = object.findComponent<Canvas>(); canvas && !canvas->isEnabled()) return;

    // Added before the object's own clip is looked up, so a `RectClip` cuts what is below it and
    // not the graphics beside it.
    for (Graphic* graphic : object.findComponents<Graphic>())
        if (graphic->isActive()) elements_.push_back({graphic, clip});
    if (const auto* clipper = object.findComponent<RectClip>(); clipper && clipper->isActive()) {
        clips_.push_back({clipper->rectTransform(), clip, {}});
        clip = static_cast<std::int32_t>(clips_.size()) - 1;
    }
    for (const Transform* child : transform.children()) collect(*child, clip);
}

void CanvasPicture::refreshClips() {
    // One forward pass is enough: `collect` adds an outer clip before those inside it, so the
    // outer area is already final when an inner one is cut by it.
    for (Clip& clip : clips_) {
        clip.area = clip.rect->boundsIn(canvas_.transform());
        if (clip.outer != kNoClip)
            clip.area = intersection(clip.area, clips_[static_cast<std::size_t>(clip.outer)].area);
    }
}

bool CanvasPicture::refreshMeshes() {
    refreshElements();
    bool rebuilt = false;
    for (const Element& element : elements_) {
        Graphic* graphic = element.graphic.get();
        if (!graphic) continue;
        const std::uint32_t before = graphic->meshVersion();
        // Called for its effect; a version that has moved afterwards shows that the mesh was built
        // anew.
        graphic->mesh();
        rebuilt |= graphic->meshVersion() != before;
    }
    return rebuilt;
}

CanvasPicture::Look CanvasPicture::lookOf(const Element& element) const {
    Look look{element.graphic->material(), element.graphic->mainTexture(), std::nullopt};
    if (element.clip != kNoClip) look.clip = clips_[static_cast<std::size_t>(element.clip)].area;
    return look;
}

const std::vector<Batch>& CanvasPicture::batches() {
    refreshMeshes();
    // Building meshes may have raised the structure version, so the list is checked once more
    // before it is used.
    refreshElements();
    refreshClips();

    // A different count is a change in itself: when the last graphic goes, the stamps that remain
    // may all be equal.
    bool changed = stamps_.size() != elements_.size();
    stamps_.resize(elements_.size());
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        const Graphic& graphic = *elements_[i].graphic;
        const Look look = lookOf(elements_[i]);
        const Stamp stamp{graphic.lifeline(),  graphic.meshVersion(), graphic.transform().version(),
                          look.material.get(), look.texture.get(),    look.clip};
        changed |= std::exchange(stamps_[i], stamp) != stamp;
    }
    if (changed) rebatch();

    const Matrix4 toWorld = canvas_.transform().localToWorld();
    // Vertices are in canvas coordinates, so the matrix is renewed on every call, even when the
    // batches are kept.
    for (Batch& batch : batches_) batch.toWorld = toWorld;
    return batches_;
}

void CanvasPicture::rebatch() {
    groupCount_ = 0;
    const Rect screen = RectTransform::of(canvas_.sceneObject()).rect();
    for (const Element& element : elements_) {
        Graphic& graphic = *element.graphic;
        // Fully transparent graphics are not drawn, but `graphicAt` does not look at colour, so
        // they can still take presses.
        if (graphic.color().a <= 0.0f || graphic.tint().a <= 0.0f) continue;
        const Look look = lookOf(element);
        // Cut to what can be seen, so that hidden parts neither count as overlap nor keep a
        // graphic that is wholly off the canvas.
        const Rect bounds = intersection(place(graphic), look.clip.value_or(screen));
        if (!overlap(bounds, screen)) continue;

        Group& group = groupFor(look, bounds);
        // Mesh indices count from 0, so they are shifted by the vertices already in the group:
        // after 4 vertices, 0, 1, 2 become 4, 5, 6. This must be read before the insert.
        const auto first = static_cast<std::uint32_t>(group.vertices.size());
        group.vertices.insert(group.vertices.end(), placed_.begin(), placed_.end());
        for (const std::uint32_t index : graphic.mesh().indices()) group.indices.push_back(first + index);
    }

    batches_.clear();
    for (const Group& group : std::span(groups_).first(groupCount_))
        batches_.push_back(
            {group.vertices, group.indices, group.look.material.get(), group.look.texture.get(), group.look.clip});
    // Lets go of the materials and textures of groups not needed this time; the groups stay for
    // later use.
    for (Group& unused : std::span(groups_).subspan(groupCount_)) unused.look = {};
}

// Leaves the mesh in `placed_`, in canvas coordinates and tinted, and returns its bounds. The next
// call overwrites `placed_`, so the caller must copy it first.
Rect CanvasPicture::place(Graphic& graphic) {
    const Transform& root = canvas_.transform();
    const Transform& own = graphic.transform();
    const Quaternion turn = glm::conjugate(root.rotation()) * own.rotation();
    const Vector3 scale = own.scale() / root.scale();
    // One local unit to the right and one up, as seen in the canvas; each vertex is then a sum of
    // the two.
    const Vector2 right = turn * (kRight * scale.x), up = turn * (kUp * scale.y);

    Vector2 origin = root.inverseTransformPoint(own.position());
    if (graphic.snapsToPixels()) {
        const Vector2 corner = RectTransform::of(canvas_.sceneObject()).rect().min();
        // Rounds in pixels counted from the canvas's corner: at scale 2, an offset of 10.3 units
        // is 20.6 pixels, becomes 21, and ends as 10.5 units.
        origin = corner + glm::round((origin - corner) * canvas_.scaleFactor()) / canvas_.scaleFactor();
    }

    const auto vertices = graphic.mesh().vertices();
    placed_.assign(vertices.begin(), vertices.end());
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (Vertex& vertex : placed_) {
        const Vector2 point = origin + right * vertex.position.x + up * vertex.position.y;
        vertex.position = {point, 0.0f};
        if (graphic.tint() != kWhite) vertex.color = toColor32(toColor(vertex.color) * graphic.tint());
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // An empty mesh would leave the limits inverted; the empty rectangle makes `rebatch` skip it.
    return placed_.empty() ? Rect{} : between(low, high);
}

/// A graphic may join an earlier group of its look as long as nothing drawn after that group lies under it.
CanvasPicture::Group& CanvasPicture::groupFor(const Look& look, const Rect& bounds) {
    for (std::size_t i = groupCount_; i-- > 0;) {
        Group& group = groups_[i];
        // Asked before the overlap: a graphic may lie over its own group, since its triangles are
        // appended and so drawn later.
        if (group.look == look) {
            group.bounds =
                between(glm::min(group.bounds.min(), bounds.min()), glm::max(group.bounds.max(), bounds.max()));
            return group;
        }
        // Joining anything earlier would put the graphic beneath this group. The bounds span all
        // members and the gaps between them, so this may cost a batch but not the order.
        if (overlap(group.bounds, bounds)) break;
    }

    // Takes up a group left from an earlier round if there is one.
    if (groupCount_ == groups_.size()) groups_.emplace_back();
    Group& group = groups_[groupCount_++];
    group.look = look;
    group.bounds = bounds;
    group.vertices.clear();
    group.indices.clear();
    return group;
}

Graphic* CanvasPicture::graphicAt(Vector2 screenPoint) {
    refreshElements();
    refreshClips();
    const Vector3 inWorld = canvas_.screenToWorld(screenPoint);
    // Clip areas are in canvas coordinates, while the graphic's own rectangle is tested in world
    // space, so both forms of the point are needed.
    const Vector2 inCanvas = canvas_.transform().inverseTransformPoint(inWorld);
    for (auto element = elements_.rbegin(); element != elements_.rend(); ++element) {
        Graphic& graphic = *element->graphic;
        if (!graphic.raycastTarget) continue;
        if (element->clip != kNoClip && !clips_[static_cast<std::size_t>(element->clip)].area.contains(inCanvas))
            continue;
        if (graphic.rectTransform().containsWorldPoint(inWorld) &&
            filtersAccept(graphic, screenPoint, canvas_.viewCamera()))
            return &graphic;
    }
    return nullptr;
}

}  // namespace Engine
