#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/transform.h"
#include "framework/util/manager.h"

namespace Engine {
class ObjectTemplate;
}

namespace Tarvik {

/// Plays particle effects made from object templates, and uses finished ones again.
class ParticleManager final : public Manager {
public:
    struct ParticleEffect {
        std::int32_t m_iEffectId = 0;
        std::string m_sName;
        double m_fPlayTick = 0;  // the real time of its last start
        Ref<Transform> m_particleTran;
    };

    /// Real seconds after its last start at which an idle instance is destroyed.
    static inline float m_fParticleEffectKeepTime = 60;
    static constexpr char mEffectPath[] = "Assets/GameAssets/Effect/Prefab/";

    void LaunchInitialize() override;
    void OnFrame() override { CheckEffectLife(); }

    /// Answers the effect's id at once, though its template may still be loading. A reused instance keeps its id.
    std::int32_t PlayParticleEffect(const std::string& name, Vector3 position);
    /// Also works on an effect whose template has not arrived yet.
    void StopParticleEffect(std::int32_t id);
    /// Effects that are still loading appear afterwards.
    void Clear();

    /// The first idle instance of that name, or null. Good until the list of instances changes.
    ParticleEffect* GetAvailableParticleSystem(std::string_view name);
    static bool IsParticleEffectPlaying(const ParticleEffect& pe);
    static void SetParticleEffectPlaying(const ParticleEffect& pe);

private:
    void onLoaded(const ObjectTemplate& effect, const std::string& name, std::int32_t id, Vector3 position);
    void CheckEffectLife();

    Ref<Transform> t_EffectRoot;
    std::vector<ParticleEffect> mEffectList;
    std::int32_t effectId = 1000;
    std::vector<std::int32_t> needStopList;
};

}  // namespace Tarvik
