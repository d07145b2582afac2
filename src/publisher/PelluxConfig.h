/*
 * Defines the configuration as a tree of plain value types that own their strings and lists. Each
 * described level has a static Describe that registers its fields, and Load uses those to fill the
 * whole tree. PelluxSdk keeps the latest result, and PXDebugGUI reads its triggers from there.
 */
#pragma once

#include "engine/core/Reflection.h"

/// The publisher's configuration, as far as the game reads it. The library gets the text itself, with any further keys.
struct PelluxConfig {
    struct Ads {
        struct AdMediator {
            struct AdBase {
                static void Describe(TypeBuilder<AdBase>& type);

                std::string name;
                std::vector<std::string> groups;
                std::string adunit_id;
                std::string device;
            };

            struct AdBanner : AdBase {
                static void Describe(TypeBuilder<AdBanner>& type);

                // Numbers start at zero, so a banner whose keys are left out has defined values.
                int width = 0;
                int height = 0;
                std::string anchor;
                int offset_x = 0;
                int offset_y = 0;
            };

            // These two add no fields to AdBase. A field of their own would also need a Describe
            // of their own, as AdBanner has.
            struct AdInterstitial : AdBase {};
            struct AdRewardedVideo : AdBase {};

            static void Describe(TypeBuilder<AdMediator>& type);

            std::string sdk_key;
            std::string name;
            std::vector<AdBanner> banners;
            std::vector<AdInterstitial> interstitials;
            std::vector<AdRewardedVideo> rewarded_videos;
        };

        static void Describe(TypeBuilder<Ads>& type);

        std::vector<AdMediator> ad_mediators;
    };

    struct Events {
        struct Trigger {
            struct Action {
                static void Describe(TypeBuilder<Action>& type);

                // Plain text; loading does not check it against a set of known actions.
                std::string action;
            };

            static void Describe(TypeBuilder<Trigger>& type);

            // PXDebugGUI uses this both as the button's label and as the event it emits.
            std::string event;
            std::vector<Action> actions;
            bool wait = false;
        };

        static void Describe(TypeBuilder<Events>& type);

        std::vector<Trigger> triggers;
    };

    struct Localizations {
        struct Localization {
            static void Describe(TypeBuilder<Localization>& type);

            std::string key;
            // One member per language, each empty unless the text supplies it.
            std::string en, fr, de, es, it, ru, pt, ko, zh, ja;
        };

        static void Describe(TypeBuilder<Localizations>& type);

        std::vector<Localization> texts;
    };

    static void Describe(TypeBuilder<PelluxConfig>& type);

    /// Unknown keys are skipped, and a missing section reads as an empty one. Throws ContentError.
    static PelluxConfig Load(const std::string& json);

    std::string version;
    Ads ads;
    Events events;
    Localizations localizations;
};
