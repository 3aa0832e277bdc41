/// The main thread's side of the connection to the game server.
#pragma once

#include "framework/util/manager.h"

namespace Tarvik {

class NetworkManager final : public Manager {
public:
    static inline Ref<NetworkManager> Instance;

    void LaunchInitialize() override { Instance = this; }
};

}  // namespace Tarvik
