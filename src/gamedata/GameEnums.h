/*
 * Declares the option and state enumerations shared by the game. Those before eStatType each have
 * a DescribeEnum overload, chosen by argument type alone, that supplies their names. NamesInOrder
 * pairs names with values by position, so a value that is inserted or moved must be inserted or
 * moved in its list too.
 */
#pragma once

#include "engine/core/Type.h"
#include "framework/session/eSnowboardGameMode.h"
#include "gamedata/Namespace.h"

// The described enumerations are saved by name: renaming a value makes stored profiles unreadable.
namespace TQ_SnowboardGame {

enum class SteeringSystem { STICK, TILT };
inline EnumNames DescribeEnum(SteeringSystem) {
    return NamesInOrder({"STICK", "TILT"});
}

enum class PlayingHand { RightHanded, LeftHanded };
inline EnumNames DescribeEnum(PlayingHand) {
    return NamesInOrder({"RightHanded", "LeftHanded"});
}

enum class ToggleValue { OFF, ON };
inline EnumNames DescribeEnum(ToggleValue) {
    return NamesInOrder({"OFF", "ON"});
}

enum class OpacityLevel { LOW, MED, HIGH, MAX, TOTAL_OPACITY };
inline EnumNames DescribeEnum(OpacityLevel) {
    return NamesInOrder({"LOW", "MED", "HIGH", "MAX", "TOTAL_OPACITY"});
}

// MAX_LEVEL is 5, one past MAX; the factor tables hold five entries and clamp the index to 4, so
// both read the same factor.
enum class SensitivityLevel { LOWEST, LOW, MEDIUM, HIGH, MAX, MAX_LEVEL };
inline EnumNames DescribeEnum(SensitivityLevel) {
    return NamesInOrder({"LOWEST", "LOW", "MEDIUM", "HIGH", "MAX", "MAX_LEVEL"});
}

// OFF is 0 and selects the 0.0 entry of both volume tables.
enum class AudioLevel { OFF, LOW, MEDIUM, HIGH, MAX, MAX_LEVEL };
inline EnumNames DescribeEnum(AudioLevel) {
    return NamesInOrder({"OFF", "LOW", "MEDIUM", "HIGH", "MAX", "MAX_LEVEL"});
}

enum class eStanceType { Regular, Goofy };
inline EnumNames DescribeEnum(eStanceType) {
    return NamesInOrder({"Regular", "Goofy"});
}

enum class eDifficulty { easy, medium, hard, expert, super };
inline EnumNames DescribeEnum(eDifficulty) {
    return NamesInOrder({"easy", "medium", "hard", "expert", "super"});
}

enum class UIType { UIIphone, UIRetina, UIIpad, UIIpadRetina, UIIphone5, UIIphone5Retina, UIOther };
inline EnumNames DescribeEnum(UIType) {
    return NamesInOrder({"UIIphone", "UIRetina", "UIIpad", "UIIpadRetina", "UIIphone5", "UIIphone5Retina", "UIOther"});
}

// Standing last, qty equals the number of entries before it, here 4.
enum class eStatType { speed, balance, air, spin, qty };
enum class GameState { PAUSED, STARTING, PLAYING, RESTARTING, ENDING, EDITING, ENDED, UI };
enum class DIFFICULTY_MODE { EASY, HARD };
enum class eMMType { Online, Local, NotDefine, qty };
enum class eFadeState { FadeIn, FadeOut, None, qty };

} // namespace TQ_SnowboardGame
