/*
 * Maps the configuration structs to the names their fields have in the JSON text, and builds a
 * PelluxConfig from such text. Each Describe registers one level of the tree, and nested structs
 * and lists are reached through the fields of the level above. Load relies on these descriptions,
 * so a member that is not registered here keeps its default value.
 */
#include "publisher/PelluxConfig.h"

#include "common/TQSerializableJson.h"

void PelluxConfig::Ads::AdMediator::AdBase::Describe(TypeBuilder<AdBase>& type) {
    type.Name("PelluxConfig.Ads.AdMediator.AdBase");
    type.Field("name", &AdBase::name);
    type.Field("groups", &AdBase::groups);
    type.Field("adunit_id", &AdBase::adunit_id);
    type.Field("device", &AdBase::device);
}

void PelluxConfig::Ads::AdMediator::AdBanner::Describe(TypeBuilder<AdBanner>& type) {
    // Base brings in the four fields registered by AdBase, so only the banner's own size and
    // placement are added here.
    type.Name("PelluxConfig.Ads.AdMediator.AdBanner").Base<AdBase>();
    type.Field("width", &AdBanner::width);
    type.Field("height", &AdBanner::height);
    type.Field("anchor", &AdBanner::anchor);
    type.Field("offset_x", &AdBanner::offset_x);
    type.Field("offset_y", &AdBanner::offset_y);
}

void PelluxConfig::Ads::AdMediator::Describe(TypeBuilder<AdMediator>& type) {
    type.Name("PelluxConfig.Ads.AdMediator");
    type.Field("sdk_key", &AdMediator::sdk_key);
    type.Field("name", &AdMediator::name);
    // The three lists differ in element type: banners carry layout fields, while the other two
    // hold just what AdBase has.
    type.Field("banners", &AdMediator::banners);
    type.Field("interstitials", &AdMediator::interstitials);
    type.Field("rewarded_videos", &AdMediator::rewarded_videos);
}

void PelluxConfig::Ads::Describe(TypeBuilder<Ads>& type) {
    type.Name("PelluxConfig.Ads");
    type.Field("ad_mediators", &Ads::ad_mediators);
}

void PelluxConfig::Events::Trigger::Action::Describe(TypeBuilder<Action>& type) {
    type.Name("PelluxConfig.Events.Trigger.Action");
    type.Field("action", &Action::action);
}

void PelluxConfig::Events::Trigger::Describe(TypeBuilder<Trigger>& type) {
    type.Name("PelluxConfig.Events.Trigger");
    type.Field("event", &Trigger::event);
    type.Field("actions", &Trigger::actions);
    type.Field("wait", &Trigger::wait);
}

void PelluxConfig::Events::Describe(TypeBuilder<Events>& type) {
    type.Name("PelluxConfig.Events");
    type.Field("triggers", &Events::triggers);
}

void PelluxConfig::Localizations::Localization::Describe(TypeBuilder<Localization>& type) {
    type.Name("PelluxConfig.Localizations.Localization");
    // The key and its ten translations are sibling fields of one flat object. A further language
    // needs both a member in the struct and a line here.
    type.Field("key", &Localization::key);
    type.Field("en", &Localization::en);
    type.Field("fr", &Localization::fr);
    type.Field("de", &Localization::de);
    type.Field("es", &Localization::es);
    type.Field("it", &Localization::it);
    type.Field("ru", &Localization::ru);
    type.Field("pt", &Localization::pt);
    type.Field("ko", &Localization::ko);
    type.Field("zh", &Localization::zh);
    type.Field("ja", &Localization::ja);
}

void PelluxConfig::Localizations::Describe(TypeBuilder<Localizations>& type) {
    type.Name("PelluxConfig.Localizations");
    type.Field("texts", &Localizations::texts);
}

void PelluxConfig::Describe(TypeBuilder<PelluxConfig>& type) {
    type.Name("PelluxConfig");
    type.Field("version", &PelluxConfig::version);
    type.Field("ads", &PelluxConfig::ads);
    type.Field("events", &PelluxConfig::events);
    type.Field("localizations", &PelluxConfig::localizations);
}

// Checks the text in two steps: it must parse as JSON with an object at the top, and its values
// must fit the described types. For example, [] is valid JSON but no object, so it ends in
// ContentError.
PelluxConfig PelluxConfig::Load(const std::string& json) {
    // Parsed on its own first, so that a slip in the text is reported with its line.
    const bool isObject = Json::Parse(json).IsObject();
    std::optional<PelluxConfig> config = TQPlugin::TQSerializableJson::FromJson<PelluxConfig>(json, true);
    // Both failures share one exception, thrown before anything is returned, so a caller never
    // gets a half-filled configuration.
    if (!isObject || !config)
        throw ContentError("the configuration has a value of the wrong kind");
    return std::move(*config);
}
