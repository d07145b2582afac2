// No source of the game includes these. They are here so that they keep compiling.

#include "common/TQSerializableBinary.h"
#include "framework/components/BitMaskAttribute.h"
#include "framework/level/TQLevelEffectInfo.h"
#include "gamedata/constants/ReservedConstants.h"
#include "platform/web/TQBackendLeaderboardBase.h"
#include "publisher/patterns/PXDebug.h"
