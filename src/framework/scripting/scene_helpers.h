/// Short operations on scene objects that would each cost a script several calls into the engine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/asset.h"
#include "framework/prelude.h"

namespace Engine {
class Animator;
class Canvas;
class Component;
class Material;
class SceneObject;
class SkinnedMeshRenderer;
class Text;
class TimelineDirector;
class Transform;
}  // namespace Engine

namespace Tarvik::Util {

/// With all its descendants.
void SetObjLayer(Transform* obj, std::string_view layerName);
void ClearChild(Transform* go);
/// Flips the active flag of every particle system's object, on `go` and below it.
void SetParticleSystemNotActiveSelf(SceneObject& go);
Component* FindChildAndGetComponent(Transform& tran, std::string_view path, std::string_view sType);

void TranSetText(Transform& tran, const std::string& text);
void TextExchange(Text& txt, std::string_view from, std::string_view to);

void SetAnimationSpeed(Transform& tran, std::string_view aName, float speed);
float GetAnimationLength(SceneObject& mobj, std::string_view aniName);
float GetCurrentAnimatorLength(Animator& anim);
/// The first clip with "FadeIn" in its name, but not at its very beginning; likewise "FadeOut".
std::optional<std::string> GetOpenAnimationName(SceneObject& obj);
std::optional<std::string> GetCloseAnimationName(SceneObject& obj);
void SetPlayAbleTrack(TimelineDirector& director, std::string_view key, SceneObject* obj);

void SetTransformToLocal(Transform& tran);
void SetTranlocalPosition(Transform& tran, float x, float y, float z);
void SetLocalPostion(Transform& trans, float x, float y, float z);
/// One frame's step, which is not shortened near the target.
void MoveToPosition(Transform& tran, float speed, float x, float y, float z);
void TrunToRotation(Transform& tran, float x, float y, float z);
void SetParentAndToLocal(Transform& child, Transform* parent);
/// A name that is taken under `parent` gets the first free suffix of "_0", "_1", …
void SetTranParent(Transform& child, Transform& parent, bool worldPositionStays);
Vector3 GetRotateRoundPos(const Vector3& pos, const Vector3& center, const Vector3& axis, float angle);

/// Makes `go` a canvas of the UI camera, laid out for 1080 by 1920.
Canvas& AddUICompToPanel(SceneObject& go);
void SetCanvasAllShaderChannels(SceneObject& go);
Vector2 GetContentSize(SceneObject& tran);
void SetScreenOrientation(std::int32_t Orientation);

AssetRef<Material> CreateMaterial(std::string_view shaderPath);
/// Gives `skeleton` one renderer with all the meshes, skinned to its own bones of the same names.
void CombineObject(SceneObject& skeleton, const std::vector<Ref<SkinnedMeshRenderer>>& skinMeshes);

}  // namespace Tarvik::Util
