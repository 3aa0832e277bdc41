/// The base of the services that the start-up controller creates.
#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Tarvik {

class Manager : public Component {
public:
    /// The manager's set-up, once the launch, a re-login or a restart has reached its initialisation step.
    virtual void LaunchInitialize() = 0;

    /// The scripts have reported ready. Only the managers that outlive a re-login hear of it, and they do every time.
    virtual void LuaInitialize() {}
};

namespace ManagerName {

inline constexpr char Lua[] = "LuaManager";
inline constexpr char Game[] = "GameManager";
inline constexpr char Timer[] = "TimeManager";
inline constexpr char Sound[] = "SoundManager";
inline constexpr char Panel[] = "PanelManager";
inline constexpr char Network[] = "NetworkManager";
inline constexpr char Resource[] = "ResourceManager";
inline constexpr char Thread[] = "ThreadManager";
inline constexpr char ObjectPool[] = "ObjectPoolManager";

}  // namespace ManagerName
}  // namespace Tarvik
