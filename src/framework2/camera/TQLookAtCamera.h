#pragma once

#include "engine/render/Camera.h"

namespace TQGameplay {

/// Turns its object to face a camera whenever the object is about to be drawn.
class TQLookAtCamera : public Component {
public:
    static void Describe(TypeBuilder<TQLookAtCamera>& type);

    void OnBeforeRender(Camera&) override;

private:
    void MirrorAgainstParent();

    bool m_horizontalAlign = false; ///< stays upright
    bool m_adjustToXScale = false;  ///< keeps its x scale opposite in sign to its parent's
    Handle<Camera> m_camera;        ///< the main one unless set
};

} // namespace TQGameplay
