/*
 * Implements stateless helpers that look up components on a scene object, change them and return.
 * They fall into groups for hierarchy and layers, text, animation and timelines, placement, canvas
 * setup, and mesh combining. Missing things are handled in two ways: some lookups give null, zero
 * or nothing, while those the operation cannot do without go through `require` calls or throw an
 * `Error`.
 */
#include "framework/scripting/scene_helpers.h"

#include <map>
#include <ranges>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderers.h"
#include "engine/graphics/screen.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/util/startup.h"
#include "ui/events/content_immediate.h"

namespace Tarvik::Util {
namespace {

constexpr Vector2 kReferenceResolution{1080.0f, 1920.0f};
constexpr float kReferencePixelsPerUnit = 100.0f;

/// The second, third and fourth texture coordinates, the normal and the tangent.
constexpr std::int32_t kAllShaderChannels = 31;

// "PanelFadeIn" matches the word "FadeIn", but "FadeInPanel" does not, because it starts with the
// word. Empty clip slots are skipped, and an object without an `Animation` gives nothing.
std::optional<std::string> findClipName(const SceneObject& object, std::string_view word) {
    const auto* animation = object.findComponent<Animation>();
    if (!animation) return std::nullopt;
    for (const auto& clip : animation->clips)
        if (clip && containsText(clip->name(), word) && !clip->name().starts_with(word)) return clip->name();
    return std::nullopt;
}

/// Answers the direction to the target, which is zero when the transform is there already.
Vector3 turnToward(Transform& transform, const Vector3& target) {
    const Vector3 direction = normalized(target - transform.localPosition());
    // Height is left out of the facing, so the object does not tilt toward a higher or lower
    // target. The returned direction keeps it: from the origin to (3, 4, 0) the object faces along
    // x, while the answer is (0.6, 0.8, 0).
    if (direction != kZero) transform.setRotation(lookRotation({direction.x, 0.0f, direction.z}));
    return direction;
}

bool hasChildNamed(const Transform& parent, std::string_view name) {
    return std::ranges::any_of(parent.children(),
                               [name](const Transform* child) { return child->sceneObject().name() == name; });
}

std::string freeNameUnder(const Transform& parent, const std::string& wanted) {
    if (!hasChildNamed(parent, wanted)) return wanted;
    // As many suffixes are tried as there are children. One child already holds the plain name, so
    // at least one suffix must be free: with children "A" and "A_0", "A_0" is taken and "A_1" is
    // returned.
    for (std::int32_t suffix = 0; suffix < parent.childCount(); ++suffix)
        if (std::string name = fmt::format("{}_{}", wanted, suffix); !hasChildNamed(parent, name)) return name;
    return wanted;
}

}  // namespace

// The layer is looked up once and then applied to inactive objects too, so they are already right
// when switched on. A null `obj` is ignored.
void SetObjLayer(Transform* obj, std::string_view layerName) {
    if (!obj) return;
    const std::int32_t layer = Layers::byName(layerName);
    obj->sceneObject().forEachBelow(Search::IncludeInactive, [layer](SceneObject& object) { object.setLayer(layer); });
}

void ClearChild(Transform* go) {
    if (!go) return;
    // Goes from the last child to the first, so a child that leaves the list cannot shift those
    // still to be visited.
    for (const Transform* child : go->children() | std::views::reverse) child->sceneObject().destroy();
}

void SetParticleSystemNotActiveSelf(SceneObject& go) {
    // Inactive objects must be included, or a second call could not switch back on what the first
    // switched off. Each object flips from its own state, so a mixed group stays mixed.
    for (const auto* particles : go.findComponentsBelow<ParticleSystem>(Search::IncludeInactive))
        particles->sceneObject().setActive(!particles->sceneObject().isActiveSelf());
}

Component* FindChildAndGetComponent(Transform& tran, std::string_view path, std::string_view sType) {
    const SceneObject& child = tran.require(path).sceneObject();
    // An unregistered type name gives null, just like a child without that component.
    const TypeInfo* type = Types::find(sType);
    return type ? child.findComponent(*type) : nullptr;
}

void TranSetText(Transform& tran, const std::string& text) {
    tran.sceneObject().requireComponent<Text>().setText(text);
}

void TextExchange(Text& txt, std::string_view from, std::string_view to) {
    txt.setText(replaced(txt.text(), from, to));
}

void SetAnimationSpeed(Transform& tran, std::string_view aName, float speed) {
    tran.sceneObject().requireComponent<Animation>().setSpeed(aName, speed);
}

float GetAnimationLength(SceneObject& mobj, std::string_view aniName) {
    const auto* animation = mobj.findComponent<Animation>();
    // Zero stands for an object with no `Animation`.
    return animation ? animation->clip(aniName).length() : 0.0f;
}

float GetCurrentAnimatorLength(Animator& anim) {
    return anim.currentStateLength();
}

std::optional<std::string> GetOpenAnimationName(SceneObject& obj) {
    return findClipName(obj, "FadeIn");
}
std::optional<std::string> GetCloseAnimationName(SceneObject& obj) {
    return findClipName(obj, "FadeOut");
}

void SetPlayAbleTrack(TimelineDirector& director, std::string_view key, SceneObject* obj) {
    const auto& tracks = director.timeline->tracks;
    const auto track = std::ranges::find(tracks, key, &Timeline::Track::name);
    if (track == tracks.end())
        throw Error("the timeline of \"{}\" has no track \"{}\"", director.sceneObject().path(), key);
    // The director binds by position, so the iterator is turned into an index. With two tracks of
    // the same name, the first is bound.
    director.bind(static_cast<std::size_t>(track - tracks.begin()), obj);
}

void SetTransformToLocal(Transform& tran) {
    tran.setLocalScale(kOne);
    tran.setLocalRotation(kNoRotation);
    tran.setLocalPosition(kZero);
}

void SetTranlocalPosition(Transform& tran, float x, float y, float z) {
    tran.setLocalPosition({x, y, z});
}
void SetLocalPostion(Transform& trans, float x, float y, float z) {
    SetTranlocalPosition(trans, x, y, z);
}

void MoveToPosition(Transform& tran, float speed, float x, float y, float z) {
    const Vector3 direction = turnToward(tran, {x, y, z});
    // Frame time makes `speed` units per second: at speed 3 and a frame of 0.02 s the step is 0.06
    // units. The target is in the parent's space, like the local position it is compared with.
    if (direction != kZero) tran.setLocalPosition(tran.localPosition() + direction * speed * Time::delta());
}

void TrunToRotation(Transform& tran, float x, float y, float z) {
    turnToward(tran, {x, y, z});
}

void SetParentAndToLocal(Transform& child, Transform* parent) {
    child.setParent(parent, /*keepWorldPlacement=*/false);
    child.setLocalPosition(kZero);
    child.setLocalScale(kOne);
    child.setRotation(kNoRotation);
}

void SetTranParent(Transform& child, Transform& parent, bool worldPositionStays) {
    // The name is settled before the move; afterwards the child would find its own name under
    // `parent` and take a needless suffix.
    child.sceneObject().setName(freeNameUnder(parent, child.sceneObject().name()));
    child.setParent(&parent, worldPositionStays);
}

Vector3 GetRotateRoundPos(const Vector3& pos, const Vector3& center, const Vector3& axis, float angle) {
    // Shifts the centre to the origin, rotates, and shifts back. With pos (2, 0, 0), center (1, 0,
    // 0) and a half turn about y, the offset (1, 0, 0) becomes (-1, 0, 0) and the result is the
    // origin.
    return rotationAbout(axis, angle) * (pos - center) + center;
}

// Existing components are reused, so a second call on the same object only sets the values again.
Canvas& AddUICompToPanel(SceneObject& go) {
    auto& canvas = go.findOrAddComponent<Canvas>();
    auto& scaler = go.findOrAddComponent<CanvasScaler>();
    scaler.scaleMode = ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = kReferenceResolution;
    scaler.referencePixelsPerUnit = kReferencePixelsPerUnit;
    // Picks the side that limits the layout, so the reference area still fits. The reference ratio
    // is 0.5625: a 1536 by 2048 screen has 0.75 and matches height, a 1080 by 2400 screen has 0.45
    // and matches width.
    const bool wide = Screen::size().x / Screen::size().y >= kReferenceResolution.x / kReferenceResolution.y;
    scaler.matchWidthOrHeight = wide ? 1.0f : 0.0f;
    go.findOrAddComponent<GraphicRaycaster>();

    canvas.setRenderMode(RenderMode::ScreenCamera);
    canvas.setCamera(Startup::m_UICamera);
    return canvas;
}

void SetCanvasAllShaderChannels(SceneObject& go) {
    // The object needs a `Canvas` already, such as the one `AddUICompToPanel` adds.
    go.requireComponent<Canvas>().additionalShaderChannels = kAllShaderChannels;
}

Vector2 GetContentSize(SceneObject& tran) {
    // Measuring leaves a `ContentImmediate` on the object, which later calls reuse.
    return tran.findOrAddComponent<ContentImmediate>().GetPreferredSize();
}

void SetScreenOrientation(std::int32_t Orientation) {
    const auto orientation = static_cast<ScreenOrientation>(Orientation);
    // Scripts pass a plain number, so the range is checked before it reaches the screen. Both end
    // values are accepted.
    if (orientation < ScreenOrientation::Portrait || orientation > ScreenOrientation::AutoRotation)
        throw Error("{} is not a screen orientation", Orientation);
    Screen::setOrientation(orientation);
}

AssetRef<Material> CreateMaterial(std::string_view shaderPath) {
    return makeAsset<Material>(shaderPath);
}

// Gathers everything from the parts first, and only then replaces the renderer on `skeleton`.
void CombineObject(SceneObject& skeleton, const std::vector<Ref<SkinnedMeshRenderer>>& skinMeshes) {
    std::map<std::string_view, Transform*> bonesByName;
    // If two bones share a name, the one visited last is used.
    for (Transform* bone : skeleton.findComponentsBelow<Transform>()) bonesByName[bone->sceneObject().name()] = bone;

    std::vector<AssetRef<Material>> materials;
    std::vector<Mesh::CombineEntry> entries;
    std::vector<Ref<Transform>> bones;
    for (const auto& part : skinMeshes) {
        materials.insert(materials.end(), part->materials.begin(), part->materials.end());
        // One entry per sub-mesh, so a mesh with three of them adds three entries.
        for (std::int32_t subMesh = 0; subMesh < part->mesh->subMeshCount(); ++subMesh)
            entries.push_back({part->mesh, subMesh});
        // The parts refer to bones of their own rigs; matching by name redirects them to this
        // skeleton's bones, which are the ones that will move the combined mesh.
        for (const auto& bone : part->bones)
            if (const auto same = bonesByName.find(bone->sceneObject().name()); same != bonesByName.end())
                bones.emplace_back(same->second);
    }
    // Checked before the old renderer is removed, so a failure leaves the skeleton as it was. An
    // empty `skinMeshes` ends here too.
    if (materials.empty()) throw Error("the meshes to combine on \"{}\" have no material", skeleton.path());

    // Removed at once, so that the old renderer is gone before its successor is added.
    if (auto* old = skeleton.findComponent<SkinnedMeshRenderer>()) old->destroyNow();
    auto& combined = skeleton.addComponent<SkinnedMeshRenderer>();
    combined.mesh = makeAsset<Mesh>();
    combined.mesh->combine(entries);
    combined.bones = std::move(bones);
    // The combined mesh is drawn with one material, the first one collected; the others only
    // counted for the check above.
    combined.setMaterial(materials.front());
}

}  // namespace Tarvik::Util
