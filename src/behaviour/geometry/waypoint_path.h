#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "framework/prelude.h"

namespace Tarvik {

/// Points to visit in order, and a cursor on the one that is next. Asking an empty path for a point is an error.
class WaypointPath {
public:
    WaypointPath() = default;
    WaypointPath(std::span<const Vector3> points, bool looped)
        : waypoints_(points.begin(), points.end()), looped_(looped) {}

    std::int32_t waypointIndex() const { return curWaypoint_; }
    std::int32_t waypointLength() const { return static_cast<std::int32_t>(waypoints_.size()); }

    /// The point at the cursor, or the last one once the path is finished.
    const Vector3& CurrentWaypoint() const { return Finished() ? LastWaypoint() : NextWaypoint(); }
    /// The point at the cursor, which must be inside the path.
    const Vector3& NextWaypoint() const { return at(curWaypoint_); }
    const Vector3& LastWaypoint() const { return at(waypointLength() - 1); }

    /// Advances the cursor; false when that finishes the path.
    bool MoveNext();

    bool IsValid() const { return !waypoints_.empty(); }
    bool IsLast() const { return curWaypoint_ + 1 == waypointLength(); }
    bool Finished() const { return curWaypoint_ >= waypointLength(); }

    void LoopOn() { looped_ = true; }
    void LoopOff() { looped_ = false; }

    void AddWaypoint(const Vector3& point) { waypoints_.push_back(point); }
    /// `points` must not be this path's own list.
    void AddWaypointPath(std::span<const Vector3> points);
    void Set(std::span<const Vector3> points);
    void Clear();
    std::vector<Vector3>& Get() { return waypoints_; }

private:
    const Vector3& at(std::int32_t index) const;

    std::vector<Vector3> waypoints_;
    std::int32_t curWaypoint_ = 0;
    bool looped_ = false;
};

}  // namespace Tarvik
