#include "customisation/room/StatLevel.h"

#include "engine/core/Math.h"
#include "gamedata/menus/ScreenRecords.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr float kSteps = 9.0f;
/// What the rounding errors of nine steps can leave.
constexpr float kNoHeadroom = 1e-5f;

} // namespace

bool StatLevel::IsFull() const {
    // The rounded total alone would never reach a maximum such as 0.754.
    return Round(Total() * 100.0f) / 100.0f >= max || NextStep() < kNoHeadroom;
}

float StatLevel::NextStep() const {
    return std::max(std::min((max - base) / kSteps, max - Total()), 0.0f);
}

int StatLevel::NextStepCost() const {
    return CharacterRoomHandlerHelper::StatUpgradeCost(NextStep() + upgrade + addOn, max - base, costFactor);
}

} // namespace TQ_SnowboardGame::UI
