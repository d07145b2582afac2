#pragma once

#include "common/TQSingleton.h"
#include "devtools/drawing/TQGizmos.h"

namespace TQPlugin::TQUtilities {

/// Keeps shapes until they expire. They show through a camera that has a GizmoView.
class TQGizmosManager : public TQPattern::TQSingleton<TQGizmosManager> {
public:
    static void Describe(TypeBuilder<TQGizmosManager>& type);

    void AddShape(std::shared_ptr<TQGizmosShape> shape) { m_activeGizmos.push_back(std::move(shape)); }

    void LateTick() override;
    void OnDrawDebug() override;

private:
    std::vector<std::shared_ptr<TQGizmosShape>> m_activeGizmos;
};

} // namespace TQPlugin::TQUtilities
