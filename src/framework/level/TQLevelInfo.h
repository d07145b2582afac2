#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "framework/session/TQFrameworkBehaviour.h"

class Light;

namespace TQ_GameplayFramework {

class TQGame;

/// A level's own time limit for one game mode.
struct TQLevelOverrides {
    static void Describe(TypeBuilder<TQLevelOverrides>& type);

    std::string gameMode;   ///< a game's gameModeName
    float timeLimit = 0.0f; ///< minutes
};

/// The settings of a level. A scene without one is no level, and gets no game.
class TQLevelInfo : public TQFrameworkBehaviour {
public:
    struct LightingInfo {
        static void Describe(TypeBuilder<LightingInfo>& type);

        Vector3 SunDirection() const { return sunDirection; }
        void SetSunDirection(Vector3 direction) { sunDirection = Normalized(direction); }
        void CreateSunFlare();
        /// Keeps the flare at its distance from the main camera.
        void PlaceSunFlare() const;
        void Publish();

        Handle<Light> SunLight; ///< when set, it gives the next three
        Vector3 sunDirection = kDown;
        float SunBrightness = 1.0f;
        Color SunColor{0.5f, 0.5f, 0.5f};
        Color AmbientColor = kWhite;
        float AmbientBrightness = 0.2f;
        float DynamicLightingBrightness = 1.0f;
        Color ParticleColor{0.5f, 0.5f, 0.5f};
        Color UnlitCharacterColor{0.5f, 0.5f, 0.5f};
        Handle<SceneObject> SunFlarePrefab;
        float SunFlareDistance = 300.0f; ///< metres from the camera
        Handle<SceneObject> SunFlareInstance;
    };

    /// Notes for whoever lights the level; the game does not read them.
    struct LightProbesInfo {
        static void Describe(TypeBuilder<LightProbesInfo>& type);

        float m_spotlightRange = 80.0f;
        float m_spotlightIntensity = 0.7f;
        Color m_lightingAmbientColor = kWhite;
        float m_lightingAmbientIntensity = 1.0f;
        Handle<SceneObject> m_envRoot;
        std::vector<Handle<SceneObject>> m_whiteList;
    };

    struct WeatherInfo {
        static void Describe(TypeBuilder<WeatherInfo>& type);

        void Publish() const;

        Vector4 WindDirectionAndSpeed{1.0f, 0.0f, 1.0f, 1.0f};
    };

    static void Describe(TypeBuilder<TQLevelInfo>& type);

    /// Null outside a level.
    static TQLevelInfo* Instance();

    void OnActivate() override;
    void OnDeactivate() override;
    void OnBegin() override;
    void OnLevelLoaded() override { ApplyFog(); }

    /// Hands the lighting and the wind to the shaders.
    virtual void UpdateShaders();
    void UpdateSunPosition() const { lightingInfo.PlaceSunFlare(); }
    /// Switches the fog off at low quality.
    void ApplyFog();

    /// The game for when the level is loaded without a pending one; may be null.
    TQGame* GetDefaultGameModePrefab() const;
    std::string ToString() const { return levelName + " Info"; }

    std::string levelName = "Unnamed Level";
    LightingInfo lightingInfo;
    LightProbesInfo lightProbesInfo;
    WeatherInfo weatherInfo;
    std::vector<TQLevelOverrides> levelOverrides;

private:
    Handle<TQGame> m_defaultGameModePrefab;
};

} // namespace TQ_GameplayFramework
