#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/core/Type.h"

namespace TQMediation {

enum class eMediator { MoPub, IronSource, Pellux, qty };
enum class eSceneAdSize { FullBanner, SmallBanner, NoBanner };
enum class AdType { Banner, MediumBanner, Interstitial, Video, None, qty };
enum class eAdState { Idle, Loading, Loaded, Showing, Close, qty };

enum class ePlacementId {
    None,
    AdSize_320x50,
    AdSize_320x250,
    AdSize_Tablet_320x50,
    AdSize_Tablet_468x60,
    AdSize_Tablet_320x250,
    AdSize_Tablet_728x90,
    AdSize_Tablet_1024x768,
    AdMobInterstitialId,
    AdSize_500x130,
    AdSize_292x60,
    AdSize_300x250,
    AdSize_250x250,
    AdSize_160x600,
    AdSize_WP,
    AdSize_AdDuplexInterstitial,
    AdSize_300x50,
    AdSize_SmaatoInterstitial,
    AdSize_120x600,
    AdSize_480x80,
    AdSize_300x600,
    PubCenterVideo,
    RewardVideo,
    RewardVideoTablet,
    OfferWall,
    RewardVideoTwo,
    RewardVideoTabletTwo,
    qty,
};

EnumNames DescribeEnum(eMediator);
EnumNames DescribeEnum(ePlacementId);

using PlacementIds = std::map<ePlacementId, std::string>;
/// The settings of an ad network, by name: texts, and tables such as PlacementIds under "ids".
using MediatorData = std::map<std::string, std::any>;

/// Where one request for an ad stands. Times are in seconds.
struct AdStatus {
    eAdState CurrentState = eAdState::Idle;
    float LoadingStarted = 0.0f;
    float LoadingFinished = 0.0f;
    float CloseRequested = 0.0f;
};

} // namespace TQMediation
