/*
 * Exposes the engine's maths types, clocks, random generator and log to Lua. The vector classes
 * are built in layers: bindArithmetic adds what colours share with them, bindVector adds lengths
 * and products, and bindVectors adds what depends on the number of components. Each layer returns
 * its binder, so the next can go on chaining to the same class. Operators are bound as Lua
 * metamethods, where several functions under one name serve as overloads for different operands.
 */
#include "engine/core/bindings.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/lua/binder.h"

namespace Engine {
namespace {

// Text for __tostring, so that 0.5 and 2.5 become "(0.5, 2.5)".
std::string listed(std::initializer_list<float> numbers) {
    return fmt::format("({})", fmt::join(numbers, ", "));
}

/// What every vector and the colour can do.
template <class V>
LuaClassBinder<V> bindArithmetic(LuaState& lua, std::string_view name) {
    // Lua passes operands in the order written, so "2 * v" arrives with the number first and needs
    // an overload of its own beside "v * 2". The keyword template is needed in the chain because
    // the binder's type depends on V.
    return lua.bindValue<V>(name)
        .template constructor<>()
        .method("__add", [](const V& a, const V& b) { return a + b; })
        .method("__sub", [](const V& a, const V& b) { return a - b; })
        .method("__mul", [](const V& a, float factor) { return a * factor; })
        .method("__mul", [](float factor, const V& a) { return a * factor; })
        .method("__mul", [](const V& a, const V& b) { return a * b; })
        .function("interpolate", &interpolate<V>);
}

// Adds what makes sense for a vector but not for a colour, on top of the shared arithmetic.
// Division takes only a number on the right. Equality goes through nearlyEqual, whereas
// quaternions, colours and rectangles are compared with ==. Lua hands a unary minus its operand
// twice, which is why __unm has a second parameter that it ignores.
template <class V>
LuaClassBinder<V> bindVector(LuaState& lua, std::string_view name) {
    return bindArithmetic<V>(lua, name)
        .field("x", &V::x)
        .field("y", &V::y)
        .property("length", [](const V& v) { return length(v); })
        .property("sqrLength", [](const V& v) { return sqrLength(v); })
        .property("normalized", [](const V& v) { return normalized(v); })
        .method("dot", [](const V& a, const V& b) { return dot(a, b); })
        .method("distance", [](const V& a, const V& b) { return distance(a, b); })
        .method("__div", [](const V& a, float divisor) { return a / divisor; })
        .method("__unm", [](const V& a, const V&) { return -a; })
        .method("__eq", [](const V& a, const V& b) { return nearlyEqual(a, b); })
        .staticProperty("zero", [] { return V(0.0f); })
        .staticProperty("one", [] { return V(1.0f); });
}

void bindVectors(LuaState& lua) {
    // The constructor from numbers is added here because the count of its arguments differs for
    // each vector; the one without arguments comes from bindArithmetic.
    bindVector<Vector2>(lua, "Engine.Vector2").constructor<float, float>().method("__tostring", [](const Vector2& v) {
        return listed({v.x, v.y});
    });
    // Cross products, angles and the named directions are bound for three dimensions only.
    bindVector<Vector3>(lua, "Engine.Vector3")
        .constructor<float, float, float>()
        .field("z", &Vector3::z)
        .method("cross", [](const Vector3& a, const Vector3& b) { return cross(a, b); })
        .method("angleBetween", &angleBetween)
        .method("signedAngle", &signedAngle)
        .method("clampLength", &clampLength)
        .method("__tostring", [](const Vector3& v) { return listed({v.x, v.y, v.z}); })
        .staticField("right", &kRight)
        .staticField("up", &kUp)
        .staticField("forward", &kForward);
    bindVector<Vector4>(lua, "Engine.Vector4")
        .constructor<float, float, float, float>()
        .field("z", &Vector4::z)
        .field("w", &Vector4::w)
        .method("__tostring", [](const Vector4& v) { return listed({v.x, v.y, v.z, v.w}); });
}

void bindQuaternion(LuaState& lua) {
    // Scripts give the parts as x, y, z, w, but the C++ constructor takes w first, so the factory
    // reorders them: no rotation is (0, 0, 0, 1) in a script. __tostring prints the same order as
    // the factory takes. The two products differ by their right operand: a quaternion joins two
    // rotations, with the right one applied first, and a vector is rotated.
    lua.bindValue<Quaternion>("Engine.Quaternion")
        .constructor<>()
        .factory([](float x, float y, float z, float w) { return Quaternion(w, x, y, z); })
        .field("x", &Quaternion::x)
        .field("y", &Quaternion::y)
        .field("z", &Quaternion::z)
        .field("w", &Quaternion::w)
        .property("eulerAngles", &eulerAnglesOf)
        .method("__mul", [](const Quaternion& a, const Quaternion& b) { return a * b; })
        .method("__mul", [](const Quaternion& a, const Vector3& v) { return a * v; })
        .method("__eq", [](const Quaternion& a, const Quaternion& b) { return a == b; })
        .method("__tostring", [](const Quaternion& q) { return listed({q.x, q.y, q.z, q.w}); })
        .function("rotationAbout", &rotationAbout)
        .function("rotationFromEuler", &rotationFromEuler)
        .function("lookRotation", &lookRotation)
        .function("lookRotation", [](const Vector3& forward) { return lookRotation(forward); })
        .staticField("identity", &kNoRotation);
}

void bindColorAndRect(LuaState& lua) {
    // Built on bindArithmetic instead of bindVector, so colours have no length, dot product,
    // division or negation in scripts.
    bindArithmetic<Color>(lua, "Engine.Color")
        .constructor<float, float, float>()
        .constructor<float, float, float, float>()
        .field("r", &Color::r)
        .field("g", &Color::g)
        .field("b", &Color::b)
        .field("a", &Color::a)
        .method("__eq", [](const Color& a, const Color& b) { return a == b; })
        .method("__tostring", [](const Color& c) { return listed({c.r, c.g, c.b, c.a}); })
        .function("parse", &parseColor)
        .staticField("white", &kWhite)
        .staticField("black", &kBlack)
        .staticField("transparent", &kTransparent);
    // The corners, size and centre are worked out from the four fields and have no setters; a
    // script moves or resizes a rectangle through x, y, width and height.
    lua.bindValue<Rect>("Engine.Rect")
        .constructor<>()
        .constructor<float, float, float, float>()
        .field("x", &Rect::x)
        .field("y", &Rect::y)
        .field("width", &Rect::width)
        .field("height", &Rect::height)
        .property("min", &Rect::min)
        .property("max", &Rect::max)
        .property("size", &Rect::size)
        .property("center", &Rect::center)
        .method("contains", &Rect::contains)
        .method("__eq", [](const Rect& a, const Rect& b) { return a == b; })
        .method("__tostring", [](const Rect& r) { return listed({r.x, r.y, r.width, r.height}); });
}

void bindServices(LuaState& lua) {
    // Of the clocks only the scale can be set, and setScale throws for a value outside its range.
    // The calls that move the clocks are left unbound, since those belong to the frame loop.
    lua.bindTable("Engine.Time")
        .staticProperty("now", &Time::now)
        .staticProperty("delta", &Time::delta)
        .staticProperty("realNow", &Time::realNow)
        .staticProperty("realDelta", &Time::realDelta)
        .staticProperty("scale", &Time::scale, &Time::setScale)
        .staticProperty("frameCount", &Time::frameCount)
        .staticProperty("stepCount", &Time::stepCount);
    // The game's own generator stays out of reach: a draw by a script would change the match.
    lua.bindClass<Random>("Engine.Random")
        .constructor<std::int32_t>()
        .method("value", &Random::value)
        .method("range", &Random::range)
        .method("rangeInt", &Random::rangeInt);
    lua.bindTable("Engine.Log")
        .function("info", &Log::info)
        .function("warning", &Log::warning)
        .function("error", &Log::error);
}

}  // namespace

void bindCore(LuaState& lua) {
    bindVectors(lua);
    bindQuaternion(lua);
    bindColorAndRect(lua);
    bindServices(lua);
}

}  // namespace Engine
