#pragma once

#include <string>
#include <string_view>

namespace TQ_SnowboardGame::Reports {

// What rides tell the platform's services. Each does nothing where its service is missing.

void LevelBegan();
void OpponentDisconnected();
void LetterPickedUp(const std::string& track, char letter);
void ObjectiveCompleted(const std::string& track, std::string_view kind);
void AchievementCompleted(const std::string& tag);
void AchievementExpEarned(int exp, const std::string& source);

/// To the games service. Slow devices leave it until no game is running, when the menus ask again.
void AchievementUnlocked(const std::string& gameNetworkID);

void CloseBanner();
void StartVideoRecording();
void StopVideoRecording();

} // namespace TQ_SnowboardGame::Reports
