/*
 * Turns content nodes into the plain values of editor fields. Scalars and text come straight from
 * the node, vectors and rectangles go through a helper that insists on an exact count of numbers,
 * and colours take either numbers or text. Each overload replaces the whole value, and malformed
 * tuples and colours are reported through the node they came from.
 */
#include "engine/scene/field_codecs.h"

#include <array>

#include "engine/core/text.h"

namespace Engine {
namespace {

template <std::size_t Count>
std::array<float, Count> readNumbers(const DataNode& data) {
    const std::vector<DataNode> items = data.items();
    // The count must match exactly, as the array below has room for Count numbers and transform
    // checks no bounds.
    if (items.size() != Count) data.fail(fmt::format("expected {} numbers, found {}", Count, items.size()));
    std::array<float, Count> numbers{};
    std::ranges::transform(items, numbers.begin(), &DataNode::asFloat);
    return numbers;
}

template <class T, std::size_t Count>
T readTuple(const DataNode& data) {
    return std::apply([](auto... numbers) { return T{numbers...}; }, readNumbers<Count>(data));
}

}  // namespace

void readPlain(bool& value, const DataNode& data) {
    value = data.asBool();
}
void readPlain(float& value, const DataNode& data) {
    value = data.asFloat();
}
void readPlain(double& value, const DataNode& data) {
    value = data.asNumber();
}
void readPlain(std::string& value, const DataNode& data) {
    value = data.asString();
}
void readPlain(Vector2& value, const DataNode& data) {
    value = readTuple<Vector2, 2>(data);
}
void readPlain(Vector3& value, const DataNode& data) {
    value = readTuple<Vector3, 3>(data);
}
void readPlain(Vector4& value, const DataNode& data) {
    value = readTuple<Vector4, 4>(data);
}
void readPlain(Quaternion& value, const DataNode& data) {
    value = rotationFromEuler(readTuple<Vector3, 3>(data));
}
void readPlain(Rect& value, const DataNode& data) {
    value = readTuple<Rect, 4>(data);
}

void readPlain(Color& value, const DataNode& data) {
    if (data.isArray()) {
        // Lists of any length but three take the four-number path, so [1, 0] fails with "expected
        // 4 numbers, found 2".
        value = data.items().size() == 3 ? readTuple<Color, 3>(data) : readTuple<Color, 4>(data);
        return;
    }
    const std::optional<Color> color = parseColor(data.asString());
    if (!color) data.fail(fmt::format("\"{}\" is not a colour", excerpt(data.asString())));
    value = *color;
}

}  // namespace Engine
