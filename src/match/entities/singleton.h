#pragma once

#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/type_info.h"
#include "framework/prelude.h"

namespace Tarvik {

/// A base for a class whose one object is made, with a line in the log, when it is first asked for.
template <class T>
class Singleton {
public:
    static T& sharedInstance() {
        static T& instance = create();
        return instance;
    }

protected:
    Singleton() = default;

private:
    static T& create() {
        static T instance;
        Log::info("----->sharedInstance = True, " + Types::nameOf(typeid(T)));
        return instance;
    }
};

}  // namespace Tarvik
