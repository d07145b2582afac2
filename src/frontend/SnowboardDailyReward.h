#pragma once

#include <array>
#include <cstdint>
#include <string>

class Component;

namespace TQ_SnowboardGame::UI::SnowboardDailyReward {

// The popups call the method `targetDone` of `targetMono` when they are closed.

/// EXP for the first day of a streak, the second, and every later one.
inline constexpr std::array<int, 3> rewardValues = {500, 750, 1000};

/// Announces a waiting reward, once. The first call ever starts the calendar.
bool TryShowDailyRewardPopup(Component* targetMono, std::string targetDone);
bool CanShowRewardAvailablePopup();
void ShowDailyRewardAvailablePopup(Component* targetMono, std::string targetDone);

/// Collects today's reward, pays its EXP into the profile and saves both at once, so that no day is kept without its
/// EXP; says so in a popup. Gives the EXP, which the caller only shows; 0 when there is none.
std::int64_t TryConsumeReward(Component* targetMono, std::string targetDone);
void ShowRewardConsumedPopup(std::int64_t consumedEXP, Component* targetMono, std::string targetDone);

} // namespace TQ_SnowboardGame::UI::SnowboardDailyReward
