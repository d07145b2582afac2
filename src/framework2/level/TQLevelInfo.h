#pragma once

#include "framework/level/TQLevelInfo.h"
#include "framework2/session/TQFrameworkBehaviour.h"

namespace TQGameplay {

using Shared::TQLevelOverrides;

class TQGame;

/// The settings of a level. A scene without one is no level to this framework, and gets no game from it.
class TQLevelInfo : public TQFrameworkBehaviour {
public:
    using WeatherInfo = Shared::TQLevelInfo::WeatherInfo;

    /// What it adds is for derived levels.
    struct LightingInfo : Shared::TQLevelInfo::LightingInfo {
        static void Describe(TypeBuilder<LightingInfo>& type);

        bool LevelHasFog = true;
        Color ShadowColor = kWhite;
        float ShadowBrightness = 0.2f;
    };

    static void Describe(TypeBuilder<TQLevelInfo>& type);

    /// Null outside a level.
    static TQLevelInfo* Instance() { return s_instance; }

    void OnActivate() override;
    void OnDeactivate() override;
    void OnBegin() override;
    /// Switches the fog off at low quality.
    void OnLevelLoaded() override;

    /// The game for when the level is loaded without a pending one; may be null.
    virtual TQGame* DefaultGameModePrefab() const;
    virtual void UpdateShaders();
    void UpdateSunPosition() const { lightingInfo.PlaceSunFlare(); }
    const std::vector<TQLevelOverrides>& LevelOverrides() const { return m_levelOverrides; }
    std::string ToString() const { return levelName + " Info"; }

    std::string levelName = "Unnamed Level";
    LightingInfo lightingInfo;
    WeatherInfo weatherInfo;

private:
    static inline Handle<TQLevelInfo> s_instance;

    Handle<TQGame> m_defaultGameModePrefab;
    std::vector<TQLevelOverrides> m_levelOverrides;
};

} // namespace TQGameplay
