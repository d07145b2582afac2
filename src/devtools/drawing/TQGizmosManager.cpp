/*
 * Fades the shapes by age and drops the expired ones in the late tick, while the debug pass draws
 * whatever is left.
 */
#include "devtools/drawing/TQGizmosManager.h"

namespace TQPlugin::TQUtilities {

void TQGizmosManager::Describe(TypeBuilder<TQGizmosManager>& type) {
    type.Name("TQPlugin.TQUtilities.TQGizmosManager").Base<Component>();
}

void TQGizmosManager::LateTick() {
    // Overwrites the alpha that the caller set. With a TTL of 10, a shape 4 seconds old gets 0.6.
    for (const auto& shape : m_activeGizmos)
        shape->Color.a = 1.0f - shape->NormTTL();
    std::erase_if(m_activeGizmos, [](const auto& shape) { return shape->IsExpired(); });
}

void TQGizmosManager::OnDrawDebug() {
    for (const auto& shape : m_activeGizmos)
        shape->Draw();
}

} // namespace TQPlugin::TQUtilities
