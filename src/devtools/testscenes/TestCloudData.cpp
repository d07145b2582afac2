/*
 * Reads, measures and shows the save data of a made-up game. Describe ties the members to the
 * names used in the stored text, FromXML builds a record from that text and repairs its date, and
 * the history methods make sure a save has an identifier when asked for one.
 */
#include "devtools/testscenes/TestCloudData.h"

#include "engine/gui/DebugGui.h"
#include "host/device/HostDevice.h"
#include "platform/cloud/TQCloudSave.h"

using TQPlugin::TQCloudSave;

void TestCloudData::Describe(TypeBuilder<TestCloudData>& type) {
    type.Name("TestCloudData");
    type.Field("BoringData", &TestCloudData::BoringData);
    type.Field("BoringFloat", &TestCloudData::BoringFloat);
    type.Field("BoringUnlocks", &TestCloudData::BoringUnlocks);
    type.Field("UserSyncedWithCloud", &TestCloudData::UserSyncedWithCloud);
    type.Field("SaveGUIDHistory", &TestCloudData::SaveGUIDHistory);
    type.Field("TotalSecondsPlayed", &TestCloudData::TotalSecondsPlayed);
    // The stored name is "SomeDate" although the member is SomeDateString. Changing it would keep
    // existing saves from filling the date.
    type.Field("SomeDate", &TestCloudData::SomeDateString);
}

std::optional<TestCloudData> TestCloudData::FromXML(std::string_view xml) {
    std::optional<TestCloudData> record = TQSerializable::FromXML<TestCloudData>(xml);
    // The replacement comes from a fresh record, so the default date is written in one place only.
    // The rest of the record is kept.
    if (record && !TQCloudSave::CheckDateText(record->SomeDateString))
        record->SomeDateString = TestCloudData().SomeDateString;
    return record;
}

float TestCloudData::GetGameProgress() const {
    // Progress starts at 0.12 and gains 0.1 per unlock: 5 unlocks give 0.62, and 9 would give
    // 1.02, which is cut to 1.
    return Clamp(static_cast<float>(BoringUnlocks) / 10.0f + 0.12f, 0.0f, 1.0f);
}

// Not const, because asking an empty history for its identifier creates one and stores it. Later
// calls return that same one until another is added.
Guid TestCloudData::GetCurrentGUID() {
    if (SaveGUIDHistory.empty())
        AddGUIDToHistory(Guid::New());
    return SaveGUIDHistory.back();
}

void TestCloudData::AddGUIDToHistory(Guid aGUID) {
    TQCloudSave::AppendToHistory(SaveGUIDHistory, aGUID);
}

void TestCloudData::DrawDebugGUI() const {
    const auto show = [](std::string_view name, const auto& value) {
        // The doubled braces print as single ones, so 3 unlocks show as BoringUnlocks={3}.
        DebugGui::Label(fmt::format("{}={{{}}}", name, value));
    };
    show("BoringData", BoringData);
    show("BoringFloat", BoringFloat);
    show("BoringUnlocks", BoringUnlocks);
    for (std::size_t index = 0; index < SaveGUIDHistory.size(); ++index)
        show(fmt::format("SaveGUIDHistory[{}]", index), SaveGUIDHistory[index].ToString());
    show("TotalSecondsPlayed", TotalSecondsPlayed);
    show("GameProgress", GetGameProgress());
    show("SomeDateString", SomeDateString);
    show("DeviceName", HostDevice::Model());
    show("UserSyncedWithCloud", EnumToString(UserSyncedWithCloud));
}
