/*
 * Gives each object a cell with a counter and remembers the count at birth. The object's end
 * raises the counter, so lifelines copied from it stop matching without the object being read.
 */
#include "engine/scene/object.h"

#include <deque>
#include <vector>

#include "engine/core/error.h"
#include "engine/scene/type_info.h"

namespace Engine {
namespace {

struct Cells {
    // A deque, because lifelines keep raw pointers to its elements and growth at the end must not
    // move them.
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;
};

Cells& cells() {
    // Never destroyed: a static reference may be asked after every other static has gone.
    static Cells& instance = *new Cells;
    return instance;
}

}  // namespace

Object::Object() {
    auto& [all, unused] = cells();
    if (unused.empty()) unused.push_back(&all.emplace_back(0));
    lifeline_.cell_ = unused.back();
    lifeline_.generation_ = *lifeline_.cell_;
    unused.pop_back();
}

Object::~Object() {
    endLife();
}

std::string Object::typeName() const {
    return Types::nameOf(typeid(*this));
}

void Object::endLife() {
    // The destructor calls this again after an early end; a second pass would list the cell as
    // unused twice, and two objects would share it.
    if (!isAlive()) return;
    ++*lifeline_.cell_;
    cells().unused.push_back(lifeline_.cell_);
}

void throwDeadReference(const std::type_info& pointerType, bool wasSet) {
    std::string name = Types::nameOf(pointerType);
    name.erase(name.find_first_of(" *"));
    throw wasSet ? Error("the {} has been destroyed but is still used", name) : Error("a {} is used but not set", name);
}

}  // namespace Engine
