/*
 * Registers the presentation layer's types with the engine, grouped by effects, flares, scenery,
 * rider, and shadows with sound. One call to RegisterPresentationTypes covers them all, and a new
 * type has to be added to a list here as well as having its header included.
 */
#include "presentation/Types.h"

#include "presentation/effects/Contrail.h"
#include "presentation/effects/PrecipitatonSpawner.h"
#include "presentation/effects/SnowTrail.h"
#include "presentation/effects/SnowboardEffectsComponent.h"
#include "presentation/effects/SpeedBlur.h"
#include "presentation/flares/TQFlareCameraSetup.h"
#include "presentation/flares/TQFlareSpawner.h"
#include "presentation/rider/SnowboardAnimationComponent.h"
#include "presentation/rider/SnowboardAppearance.h"
#include "presentation/rider/SnowboardBoard.h"
#include "presentation/rider/SnowboardBoardDresser.h"
#include "presentation/rider/SnowboardBoardRotater.h"
#include "presentation/rider/SnowboardCharacterDresser.h"
#include "presentation/rider/SnowboardFeetIK.h"
#include "presentation/rider/SnowboardHandIK.h"
#include "presentation/rider/SnowboardUICharacterDresser.h"
#include "presentation/scenery/DecorationSpawner.h"
#include "presentation/scenery/DontCull.h"
#include "presentation/scenery/ImagePlane.h"
#include "presentation/scenery/ResetShaderGlobals.h"
#include "presentation/scenery/ResolutionReduction.h"
#include "presentation/scenery/SnowboardCrowdAnimator.h"
#include "presentation/scenery/SnowboardCrowdSpawner.h"
#include "presentation/scenery/TreeConfigurator.h"
#include "presentation/shadows/BlobShadow.h"
#include "presentation/shadows/DirectionalShadow.h"
#include "presentation/sound/SnowboardPawnAudioComponent.h"

void RegisterPresentationTypes() {
    using namespace TQ_SnowboardGame;
    // Precipitator has no include of its own above, because PrecipitatonSpawner.h brings it in.
    // ParticleEffect is absent since it is a plain helper class with no Describe and no component
    // base.
    RegisterTypes<Contrail, PrecipitatonSpawner, Precipitator, SnowTrail, SnowboardEffectsComponent, SpeedBlur>();
    // FlareAtlas and LensFlare likewise have no header named after them here; their declarations
    // arrive through the includes above.
    RegisterTypes<FlareAtlas, LensFlare, TQFlareCameraSetup, TQFlareSpawner>();
    RegisterTypes<DecorationSpawner, DontCull, ImagePlane, ResetShaderGlobals, ResolutionReduction,
                  SnowboardCrowdAnimator, SnowboardCrowdSpawner, TreeConfigurator>();
    RegisterTypes<SnowboardAnimationComponent, SnowboardAppearance, SnowboardBoard, SnowboardBoardDresser,
                  SnowboardBoardRotater, SnowboardCharacterDresser, SnowboardFeetIK, SnowboardHandIK,
                  SnowboardUICharacterDresser>();
    // The sound component shares this call with the shadows, so a search for it by folder should
    // end here.
    RegisterTypes<BlobShadow, DirectionalShadow, SnowboardPawnAudioComponent>();
}
