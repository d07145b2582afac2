#pragma once

#include "common/TQSerializable.h"
#include "framework2/profile/PlayerCloudData.h"

namespace TQGameplay {

/// What a profile stores. A game derives a class with its own fields, a Describe and a Record.
class TQPlayerProfileData : public TQPlugin::TQSerializable {
public:
    static void Describe(TypeBuilder<TQPlayerProfileData>& type) {
        type.Name("TQGameplay.TQPlayerProfileData");
        type.Field("cloudData", &TQPlayerProfileData::cloudData);
        type.Field("profileName", &TQPlayerProfileData::profileName);
    }

    PlayerCloudData cloudData;
    std::string profileName = "Default";
};

} // namespace TQGameplay
