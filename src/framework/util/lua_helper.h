/// How scripts and native code reach the managers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "framework/prelude.h"

namespace Engine {
class LuaFunction;
}

namespace Tarvik {

class FingerManager;
class GameLogger;
class GameManager;
class GameObjectManager;
class LuaManager;
class NetworkManager;
class ObjectPoolManager;
class ParticleManager;
class PlatformBridgeManager;
class ResourceManager;
class SoundManager;

/// The managers in service. The start-up controller enters each one as it creates it.
struct Managers {
    static Managers& current() {
        static Managers managers;
        return managers;
    }

    Ref<ObjectPoolManager> m_ObjectPoolManage;
    Ref<GameLogger> m_LoggerManager;
    Ref<PlatformBridgeManager> m_PlatformBridgeManager;
    Ref<FingerManager> m_FingerManager;
    Ref<GameManager> m_GameManager;

    // A re-login or restart replaces these.
    Ref<ResourceManager> m_ResourceManager;
    Ref<LuaManager> m_LuaManager;
    Ref<GameObjectManager> m_GameObjectManager;
    Ref<NetworkManager> m_NetworkManager;
    Ref<ParticleManager> m_ParticleManager;
    Ref<SoundManager> m_SoundManager;
};

/// Each reference is null until its manager is created, and following it then is an error.
namespace LuaHelper {

inline Ref<GameLogger> GetLoggerManager() {
    return Managers::current().m_LoggerManager;
}
inline Ref<ResourceManager> GetResManager() {
    return Managers::current().m_ResourceManager;
}
inline Ref<NetworkManager> GetNetManager() {
    return Managers::current().m_NetworkManager;
}
inline Ref<SoundManager> GetSoundManager() {
    return Managers::current().m_SoundManager;
}
inline Ref<ParticleManager> GetParticleManager() {
    return Managers::current().m_ParticleManager;
}
inline Ref<ObjectPoolManager> GetObjectPoolManager() {
    return Managers::current().m_ObjectPoolManage;
}
inline Ref<GameManager> GetGameManager() {
    return Managers::current().m_GameManager;
}
inline Ref<LuaManager> GetLuaManager() {
    return Managers::current().m_LuaManager;
}
inline Ref<PlatformBridgeManager> GetPlatformBridgeManager() {
    return Managers::current().m_PlatformBridgeManager;
}
inline Ref<GameObjectManager> GetGameObjectManager() {
    return Managers::current().m_GameObjectManager;
}

/// The name by which scripts mean a class, as in `addComponent`; nothing when no such class is registered.
std::optional<std::string> GetType(std::string_view classname);

// Both hand the data to `func`, which may be null, and log its length.
void OnCallLuaFunc(std::string_view data, const LuaFunction& func);
void OnJsonCallFunc(std::string_view data, const LuaFunction& func);

}  // namespace LuaHelper
}  // namespace Tarvik
