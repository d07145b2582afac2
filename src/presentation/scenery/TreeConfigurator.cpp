/*
 * Shows one of a tree's three models according to the vegetation quality, whatever the distance to
 * the camera. It does so on activation and again whenever quality settings are applied, until
 * deactivation ends the subscription.
 */
#include "presentation/scenery/TreeConfigurator.h"

#include "engine/render/renderers/LodGroup.h"
#include "framework/quality/TQQualitySettings.h"

namespace TQ_SnowboardGame {

void TreeConfigurator::Describe(TypeBuilder<TreeConfigurator>& type) {
    type.Name("TQ_SnowboardGame.TreeConfigurator").Base<Component>();
    type.Field("low", &TreeConfigurator::low);
    type.Field("med", &TreeConfigurator::med);
    type.Field("high", &TreeConfigurator::high);
}

void TreeConfigurator::OnActivate() {
    // Models assigned beforehand are kept; the search by name only fills the gaps, with LOD0 as
    // the most detailed.
    if (!high)
        high = GetObject().Find("LOD0");
    if (!med)
        med = GetObject().Find("LOD1");
    if (!low)
        low = GetObject().Find("LOD2");
    TQQualitySettings::OnQualitySettingsApplied.Subscribe(this, &TreeConfigurator::Configure);
    // The event reports only later changes, so the current settings are applied here.
    Configure();
}

void TreeConfigurator::OnDeactivate() {
    TQQualitySettings::OnQualitySettingsApplied.Unsubscribe(this);
}

void TreeConfigurator::Configure() {
    if (TQQualitySettings::useLowResScene)
        return;
    // A LOD group would go on switching the models by itself and undo the choice below.
    if (LodGroup* group = GetComponent<LodGroup>())
        group->Destroy();

    const eQualityLevel quality = TQQualitySettings::vegitationQuality;
    // Ultra takes high, High takes med, and anything else takes low.
    const SceneObject* wanted = quality == eQualityLevel::Ultra ? high : quality == eQualityLevel::High ? med : low;
    // If the chosen model is absent the others stay as they are, so the tree does not vanish.
    if (!wanted)
        return;
    for (SceneObject* level : {low.Get(), med.Get(), high.Get()}) {
        if (level)
            level->SetActive(level == wanted);
    }
}

} // namespace TQ_SnowboardGame
