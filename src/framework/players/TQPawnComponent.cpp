/*
 * Caches the pawn found on the same object at each activation.
 */
#include "framework/players/TQPawnComponent.h"

namespace TQ_GameplayFramework {

void TQPawnComponent::Describe(TypeBuilder<TQPawnComponent>& type) {
    type.Name("TQ_GameplayFramework.TQPawnComponent").Base<TQFrameworkBehaviour>();
}

// An override has to call this before it uses Pawn().
void TQPawnComponent::OnActivate() {
    TQFrameworkBehaviour::OnActivate();
    m_pawn = GetComponent<TQPawn>();
}

} // namespace TQ_GameplayFramework
