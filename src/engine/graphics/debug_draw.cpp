/*
 * Keeps debug lines in one shared state until their time runs out and turns them into a batch of
 * vertices and indices. `line` adds to the list, `batch` reads it, and hiding empties it.
 */
#include "engine/graphics/debug_draw.h"

#include <cstdint>
#include <numeric>
#include <vector>

#include "engine/core/clock.h"
#include "engine/graphics/drawable.h"

namespace Engine::DebugDraw {
namespace {

struct Line {
    Vertex from, to;
    double until;
};

constinit struct {
    bool visible = false;
    std::int64_t sweptFrame = 0;
    std::vector<Line> lines;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
} state;

// Sweeps once a frame at most. `line` sweeps before it adds, so a line of 0 seconds outlives the
// rest of its frame.
void dropExpired() {
    if (state.sweptFrame == Time::frameCount()) return;
    state.sweptFrame = Time::frameCount();
    std::erase_if(state.lines, [](const Line& line) { return line.until <= Time::now(); });
}

}  // namespace

bool visible() {
    return state.visible;
}

void setVisible(bool visible) {
    state.visible = visible;
    if (!visible) state.lines.clear();
}

void line(Vector3 from, Vector3 to, Color color, float seconds) {
    if (!state.visible) return;
    dropExpired();
    state.lines.push_back({{from, toColor32(color)}, {to, toColor32(color)}, Time::now() + seconds});
}

// Two lines give four vertices and the indices 0, 1, 2, 3, one pair to a line.
Batch batch() {
    dropExpired();
    state.vertices.clear();
    for (const Line& line : state.lines) state.vertices.insert(state.vertices.end(), {line.from, line.to});
    state.indices.resize(state.vertices.size());
    std::iota(state.indices.begin(), state.indices.end(), 0U);
    return {.vertices = state.vertices, .indices = state.indices, .lines = true};
}

}  // namespace Engine::DebugDraw
