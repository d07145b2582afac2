#pragma once

#include "framework/players/TQPawn.h"

namespace TQ_GameplayFramework {

/// A behaviour that shares its object with a pawn.
class TQPawnComponent : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<TQPawnComponent>& type);

    void OnActivate() override;

    /// Null before the first activation, and on an object without a pawn.
    TQPawn* Pawn() const { return m_pawn; }

private:
    Handle<TQPawn> m_pawn;
};

} // namespace TQ_GameplayFramework
