/*
 * Finds the main camera and converts points between world, screen and clip space. `halfViewAt`
 * gives half the extent seen at a distance, and both point conversions and the projection build on
 * it, so they agree on what is in view.
 */
#include "engine/graphics/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/graphics/active_components.h"
#include "engine/graphics/screen.h"
#include "engine/scene/fields.h"

namespace Engine {
namespace {

// Half of 179 degrees stays short of 90, where the tangent has no finite value.
constexpr float kNarrowestView = 0.01f, kWidestView = 179;  // degrees

}  // namespace

Camera* Camera::main() {
    for (Camera* camera : activeComponents<Camera>())
        if (camera->sceneObject().tag() == "MainCamera") return camera;
    return nullptr;
}

// The cast assigns the settings base alone, so the component part stays this camera's own. Scale
// is not copied.
void Camera::copyFrom(const Camera& other) {
    static_cast<CameraSettings&>(*this) = other;
    transform().setPosition(other.transform().position());
    transform().setRotation(other.transform().rotation());
}

Vector2 Camera::pixelSize() const {
    return targetTexture ? Vector2(targetTexture->width(), targetTexture->height()) : Screen::size();
}

float Camera::aspect() const {
    return pixelSize().x / pixelSize().y;
}

// At 60 degrees and distance 10 half the height is tan(30°) * 10, about 5.77; an orthographic view
// ignores the distance.
Vector2 Camera::halfViewAt(float distance) const {
    const float halfAngle = std::clamp(fieldOfView, kNarrowestView, kWidestView) / 2 * kDegreesToRadians;
    return Vector2(aspect(), 1) * (orthographic ? orthographicSize : std::tan(halfAngle) * distance);
}

// The conjugate of a unit quaternion is its inverse, which turns the offset into camera space.
// With an orthographic size of 5 and 600 pixels of height, 2.5 units up gives (0.5 + 1) * 0.5 *
// 600 = 450.
Vector3 Camera::worldToScreenPoint(Vector3 point) const {
    const Vector3 seen = glm::conjugate(transform().rotation()) * (point - transform().position());
    const Vector2 halfView = halfViewAt(seen.z);
    if (halfView.y == 0) return {0, 0, seen.z};  // level with the eye, where a point has no place on the screen
    return {(Vector2(seen) / halfView + 1.0f) * 0.5f * pixelSize(), seen.z};
}

Vector3 Camera::screenToWorldPoint(Vector3 point) const {
    const Vector2 seen = (Vector2(point) / pixelSize() * 2.0f - 1.0f) * halfViewAt(point.z);
    return transform().position() + transform().rotation() * Vector3(seen, point.z);
}

Matrix4 Camera::worldToClip() const {
    const Vector2 half = halfViewAt(nearClip);
    const Matrix4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                            : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(transform().rotation())), -transform().position());
}

// `targetTexture` is the one setting not described here.
void Camera::Describe(Fields<Camera>& fields) {
    fields.add("orthographic", &Camera::orthographic)
        .add("fieldOfView", &Camera::fieldOfView)
        .add("orthographicSize", &Camera::orthographicSize)
        .add("nearClip", &Camera::nearClip)
        .add("farClip", &Camera::farClip)
        .add("depth", &Camera::depth)
        .add("clearMode", &Camera::clearMode)
        .add("backgroundColor", &Camera::backgroundColor)
        .add("cullingMask", &Camera::cullingMask);
}

}  // namespace Engine
