/*
 * Keeps the mediator's name and a copy of its placement ids for the adapters built on this base.
 */
#include "platform/mediation/TQAdSystem.h"

namespace TQMediation {

void TQAdSystem::Describe(TypeBuilder<TQAdSystem>& type) {
    type.Name("TQMediation.TQAdSystem").Base<Component>();
}

void TQAdSystem::Initialize(const std::string& aName, const std::optional<MediatorData>& data) {
    m_name = aName;
    m_adPlacementIds.reset();
    if (!data || !data->contains("ids"))
        return;
    // An entry of another type gives null here rather than an exception, so the ids stay unset.
    if (const auto* ids = std::any_cast<PlacementIds>(&data->at("ids")))
        m_adPlacementIds = *ids;
}

} // namespace TQMediation
