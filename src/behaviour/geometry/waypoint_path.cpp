/*
 * Steps a cursor through a list of points and wraps it at the end when the path is looped.
 */
#include "behaviour/geometry/waypoint_path.h"

#include "engine/core/error.h"

namespace Tarvik {

bool WaypointPath::MoveNext() {
    ++curWaypoint_;
    if (looped_ && curWaypoint_ == waypointLength()) curWaypoint_ = 0;
    return !Finished();
}

void WaypointPath::AddWaypointPath(std::span<const Vector3> points) {
    // The cursor stays where it is, so a path that has just finished goes on at the first added
    // point.
    waypoints_.insert(waypoints_.end(), points.begin(), points.end());
}

void WaypointPath::Set(std::span<const Vector3> points) {
    waypoints_ = std::vector(points.begin(), points.end());
    curWaypoint_ = 0;
}

void WaypointPath::Clear() {
    waypoints_.clear();
    curWaypoint_ = 0;
}

const Vector3& WaypointPath::at(std::int32_t index) const {
    return elementAt(waypoints_, index, "way-point");
}

}  // namespace Tarvik
