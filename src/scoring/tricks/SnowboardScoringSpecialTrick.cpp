/*
 * Holds the table of special tricks and matches a trick against it. GetActiveSpecialTricks tries
 * each entry in turn; IsActiveTimes looks for the highest multiple that fits, and IsActive tests
 * one multiple against the entry's requirements. A match carries just the type and the count, so
 * callers fetch the rest of the entry through GetSpecialTrick. The trick is only read here;
 * recording and paying a match are left to others.
 */
#include "scoring/tricks/SnowboardScoringSpecialTrick.h"

#include "scoring/tricks/ScoringTable.h"

namespace TQ_SnowboardGame {

namespace {

// An empty optional passes any value, which is different from one holding 0 or false: those demand
// exactly that.
template <class T>
bool Meets(const std::optional<T>& requirement, T value) {
    return !requirement || *requirement == value;
}

// The position of an entry matters, since GetSpecialTrick uses the enum value as an index; a new
// entry must go at the place its enumerator has. The table is built on the first call and lives
// until the program ends, so references into it stay valid. Designated initialisers must follow
// the order in which the struct declares its fields.
const std::vector<SnowboardScoringSpecialTrick>& SpecialTricks() {
    using enum eSpecialTrick;
    using enum eFlipDirection;
    using enum eScoringTrickStartType;
    using enum eGrabType;
    constexpr auto frontside = eJumpSide::Frontside;
    constexpr auto backside = eJumpSide::Backside;
    constexpr auto showSpin = SnowboardScoringSpecialTrick::eDisplayProperty::showSpin;

    // clang-format off
    static const std::vector<SnowboardScoringSpecialTrick> tricks = {
        {.Type = crippler, .Name = "tricks_special_crippler", .FlipCount = 1, .Spin180Count = 3,
         .Side = frontside, .FlipDirection = backward, .HasGrab = true, .Start = halfpipe},
        {.Type = wild_cat, .Name = "tricks_special_wildcat", .FlipCount = 1, .Spin180Count = 0,
         .FlipDirection = backward, .HasGrab = true, .Start = jump, .SpecificGrab = {Mute, Roastbeef, Melon, Crail}},
        {.Type = tamedog, .Name = "tricks_special_tamedog", .FlipCount = 1, .Spin180Count = 0,
         .FlipDirection = forward, .HasGrab = true, .Start = jump, .SpecificGrab = {Mute, Roastbeef, Melon, Crail}},
        {.Type = mctwist, .Name = "tricks_special_mctwist", .FlipCount = 1, .MinSpin180Count = 3,
         .Side = backside, .FlipDirection = forward, .Start = halfpipe, .DisplayProperty = showSpin},
        {.Type = haakon_flip, .Name = "tricks_special_haakonflip", .FlipCount = 1, .MinSpin180Count = 4,
         .IsSwitched = true, .Side = frontside, .FlipDirection = backward, .Start = halfpipe},
        {.Type = lando_roll, .Name = "tricks_special_landoroll", .MinSpin180Count = 3,
         .Side = frontside, .HasGrab = true, .Start = jump, .SpecificGrab = {Method}, .DisplayProperty = showSpin},
        {.Type = misty_flip, .Name = "tricks_special_mistyflip", .FlipCount = 1, .MinSpin180Count = 3,
         .FlipDirection = forward, .HasGrab = true, .SpecificGrab = {Indy}, .DisplayProperty = showSpin},
        {.Type = chicane, .Name = "tricks_special_chicane", .FlipCount = 1, .MinSpin180Count = 1,
         .Side = frontside, .FlipDirection = forward, .HasGrab = false, .Start = jump},
        {.Type = rodeo_flip, .Name = "tricks_special_rodeoflip", .FlipCount = 1, .MinSpin180Count = 4,
         .Side = backside, .FlipDirection = backward, .HasGrab = true, .DisplayProperty = showSpin},
        {.Type = ninety_roll, .Name = "tricks_special_ninetyroll", .FlipCount = 1, .MinSpin180Count = 1,
         .Side = backside, .FlipDirection = backward, .HasGrab = false, .Start = jump},
        {.Type = chucky_flip, .Name = "tricks_special_chuckyflip", .FlipCount = 1, .MinSpin180Count = 3,
         .FlipDirection = backward, .HasGrab = true, .Start = halfpipe, .SpecificGrab = {Melon, Indy, Method}},
        {.Type = rip_flip, .Name = "tricks_special_ripflip", .FlipCount = 1, .MinSpin180Count = 2,
         .Side = frontside, .FlipDirection = backward, .HasGrab = true, .SpecificGrab = {Method}},
        {.Type = sato_flip, .Name = "tricks_special_satoflip", .FlipCount = 1, .MinSpin180Count = 3,
         .Side = frontside, .FlipDirection = forward, .HasGrab = false, .Start = halfpipe, .DisplayProperty = showSpin},
        {.Type = corkscrew, .Name = "tricks_special_corkscrew", .FlipCount = 1, .MinSpin180Count = 8},
    };
    // clang-format on
    return tricks;
}

} // namespace

// Tries the highest multiple first, so a double is not reported as a single. For mctwist, 2 flips
// and 6 half spins fail at 4 and 3, where the flips divide to 0, and fit at 2 with 1 flip and 3
// half spins each. The check for times above 0 comes first because IsActive divides by it.
int SnowboardScoringSpecialTrick::IsActiveTimes(const SnowboardScoringTrick& trick) const {
    int times = kMaxTimes;
    while (times > 0 && !IsActive(trick, times))
        --times;
    return times;
}

// Needs times to be at least 1. The divisions drop remainders, so turns need not be exact
// multiples: 3 flips and 6 half spins fail mctwist at 3, with only 2 half spins each, but pass at
// 2 as 1 flip and 3 half spins. Directions, grab and take-off belong to the whole trick and are
// not divided.
bool SnowboardScoringSpecialTrick::IsActive(const SnowboardScoringTrick& trick, int times) const {
    const int halfSpins = trick.HalfSpinCount() / times;
    const bool turnsFit = Meets(FlipCount, trick.FlipCount() / times) &&
                          Meets(SideFlipCount, trick.SideFlipCount() / times) && Meets(Spin180Count, halfSpins) &&
                          halfSpins >= MinSpin180Count.value_or(0);
    const bool directionsFit = Meets(Side, trick.JumpSide()) && Meets(SpinDirection, trick.SpinDirection()) &&
                               Meets(FlipDirection, trick.FlipDirection());
    // HasGrab set to false demands a trick without grabs, while an empty SpecificGrab accepts
    // whatever the last grab was.
    const bool grabFits = Meets(HasGrab, trick.HasGrab()) &&
                          (SpecificGrab.empty() || std::ranges::count(SpecificGrab, trick.CurrentGrabType()) > 0);
    const bool takeOffFits = Meets(Start, trick.StartType()) && Meets(IsSwitched, trick.IsSwitched());
    return turnsFit && directionsFit && grabFits && takeOffFits;
}

// The value for doing it once; the count is not applied here.
int SnowboardScoringSpecialTrick::Points() const {
    return ScoringTable().GetSpecialTrickPoints(Type);
}

// The checked at() turns a value outside the table into an exception instead of a read past its
// end.
const SnowboardScoringSpecialTrick& SnowboardScoringSpecialTrickManager::GetSpecialTrick(eSpecialTrick trickType) {
    return SpecialTricks().at(static_cast<std::size_t>(trickType));
}

// Entries do not exclude one another, so one trick can match several. A frontside halfpipe air
// with 1 backward flip, 3 half spins and a Method grab gives crippler, chucky_flip and rip_flip,
// each once. The result is empty when nothing fits.
std::vector<SnowboardScoringActiveSpecialTrick>
SnowboardScoringSpecialTrickManager::GetActiveSpecialTricks(const SnowboardScoringTrick& trick) {
    std::vector<SnowboardScoringActiveSpecialTrick> active;
    for (const SnowboardScoringSpecialTrick& special : SpecialTricks()) {
        if (const int times = special.IsActiveTimes(trick); times > 0)
            active.push_back({special.Type, times});
    }
    return active;
}

} // namespace TQ_SnowboardGame
