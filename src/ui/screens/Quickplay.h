#pragma once

namespace TQ_SnowboardGame {
class SnowboardLevelDefinition;
class SnowboardPlayerProfile;
} // namespace TQ_SnowboardGame

namespace TQ_SnowboardGame::UI::Quickplay {

/// An event is one track with its objectives. True also when there are none.
bool IsEventComplete(const SnowboardPlayerProfile& profile);
void SkipEvent(SnowboardPlayerProfile& profile);

/// Keeps the event, or moves on from a complete one, and draws a rider, an outfit and a board. Gives the track.
/// Throws ContentError when the database has no track or no rider to offer.
const SnowboardLevelDefinition& SetUpRun(SnowboardPlayerProfile& profile);

} // namespace TQ_SnowboardGame::UI::Quickplay
