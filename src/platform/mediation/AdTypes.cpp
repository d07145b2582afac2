/*
 * Gives the mediator and placement enums their text names, as lists that follow the order of the
 * enumerators in AdTypes.h.
 */
#include "platform/mediation/AdTypes.h"

namespace TQMediation {

EnumNames DescribeEnum(eMediator) {
    // Position is the only link to the enum: Pellux is the third enumerator, value 2, so its name
    // stands third. A mediator inserted in the enum alone would shift the names after it.
    return NamesInOrder({"MoPub", "IronSource", "Pellux", "qty"});
}

EnumNames DescribeEnum(ePlacementId) {
    // Runs from None at 0 to qty at 27, so a new placement goes at the same place in both lists.
    return NamesInOrder({"None",
                         "AdSize_320x50",
                         "AdSize_320x250",
                         "AdSize_Tablet_320x50",
                         "AdSize_Tablet_468x60",
                         "AdSize_Tablet_320x250",
                         "AdSize_Tablet_728x90",
                         "AdSize_Tablet_1024x768",
                         "AdMobInterstitialId",
                         "AdSize_500x130",
                         "AdSize_292x60",
                         "AdSize_300x250",
                         "AdSize_250x250",
                         "AdSize_160x600",
                         "AdSize_WP",
                         "AdSize_AdDuplexInterstitial",
                         "AdSize_300x50",
                         "AdSize_SmaatoInterstitial",
                         "AdSize_120x600",
                         "AdSize_480x80",
                         "AdSize_300x600",
                         "PubCenterVideo",
                         "RewardVideo",
                         "RewardVideoTablet",
                         "OfferWall",
                         "RewardVideoTwo",
                         "RewardVideoTabletTwo",
                         "qty"});
}

} // namespace TQMediation
