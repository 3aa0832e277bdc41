/*
 * Walks the dependencies depth first and erases from the caller's own map each step that returns
 * to a bundle on the current trail. With a needing b and b needing a, the walk starts at a,
 * reports "a -> b -> a" and takes a out of b's list.
 */
#include "resources/bundles/dependency_cycles.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

namespace Tarvik {
namespace {

struct CycleSearch {
    std::map<std::string, std::vector<std::string>>& dependencies;
    std::set<std::string> visited;
    std::vector<std::string> trail;
    std::vector<std::string> cycles;

    /// True when the bundle is already on the trail.
    bool visit(const std::string& bundle) {
        if (const auto start = std::ranges::find(trail, bundle); start != trail.end()) {
            cycles.push_back(fmt::format("{} -> {}", fmt::join(start, trail.end(), " -> "), bundle));
            return true;
        }
        const auto entry = dependencies.find(bundle);
        // This must follow the trail check, because a bundle on the trail has been visited too and
        // its closing step would otherwise be kept.
        if (entry == dependencies.end() || !visited.insert(bundle).second) return false;

        trail.push_back(bundle);
        std::erase_if(entry->second, [this](const std::string& dependency) { return visit(dependency); });
        trail.pop_back();
        return false;
    }
};

}  // namespace

std::vector<std::string> cutDependencyCycles(std::map<std::string, std::vector<std::string>>& dependencies) {
    CycleSearch search{dependencies};
    for (const auto& [bundle, direct] : dependencies) search.visit(bundle);
    return std::move(search.cycles);
}

}  // namespace Tarvik
