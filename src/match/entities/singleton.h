#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"
#include "framework/prelude.h"

namespace Tarvik {

/// A base for a class whose one object is made, with a line in the log, when it is first asked for. It goes with the
/// game at `World::shutdown`, and the next game makes its own.
template <class T>
class Singleton {
public:
    static T& sharedInstance() {
        static std::unique_ptr<T> instance;
        static bool forgetting = false;
        if (!instance) {
            instance.reset(new T);
            Log::info("----->sharedInstance = True, " + Types::nameOf(typeid(T)));
            World::atShutdown(forgetting, [] { instance.reset(); });
        }
        return *instance;
    }

protected:
    Singleton() = default;
};

}  // namespace Tarvik
