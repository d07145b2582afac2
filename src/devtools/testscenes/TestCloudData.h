#pragma once

#include "common/TQSerializable.h"
#include "engine/core/Guid.h"

/// The save of the cloud test screen's fake game.
struct TestCloudData : TQPlugin::TQSerializable {
    enum class eUserCloudSaveChoice { none, yes, no };
    friend EnumNames DescribeEnum(eUserCloudSaveChoice) { return NamesInOrder({"none", "yes", "no"}); }

    static void Describe(TypeBuilder<TestCloudData>& type);
    /// A failure is logged and gives nothing. A date that cannot be read is logged and left at its default.
    static std::optional<TestCloudData> FromXML(std::string_view xml);

    RecordRef Record() const override { return RecordOf(*this); }

    float GetGameProgress() const;
    Guid GetCurrentGUID();
    void AddGUIDToHistory(Guid aGUID);
    void DrawDebugGUI() const;

    std::string BoringData = "A boring string.";
    float BoringFloat = 12.0f;
    int BoringUnlocks = 0;
    eUserCloudSaveChoice UserSyncedWithCloud = eUserCloudSaveChoice::none;
    std::vector<Guid> SaveGUIDHistory; ///< oldest first
    float TotalSecondsPlayed = 0.0f;
    std::string SomeDateString = "0001-01-01 00:00:00"; ///< of the last save
};
