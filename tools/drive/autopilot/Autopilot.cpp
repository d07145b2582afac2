/*
 * Works out one pad state per frame from where the rider is on the course and feeds it to the
 * input. Update finds the course line and builds the route, Decide picks a handler by the pawn's
 * mode, and Feed writes the result. The handlers read the route for what lies ahead. What must
 * outlast a frame is kept in members: the current air, the side of the pipe to head for, and the
 * counters that cycle through tricks and slides.
 */
#include "drive/autopilot/Autopilot.h"

#include "drive/autopilot/PipeAim.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Scenes.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"
#include "riding/controllers/SnowboardPlayerController.h"

using namespace TQ_SnowboardGame;

namespace {

using Kind = RidingLine::Kind;

constexpr int kPadNumber = 99; ///< not the script's own
constexpr PadButton kFrontHand = PadButton::B;
constexpr PadButton kRearHand = PadButton::X;

constexpr float kLetterWorth = 2.0f;
// Weighed by Route against its other stops; one letter is still worth less than the 100 that a
// collision costs.
constexpr float kHuntedLetterWorth = 20.0f;

constexpr float kLookAheadSeconds = 0.7f;
constexpr float kShortestLookAhead = 8.0f;  ///< m
constexpr float kFullSteeringError = 25.0f; ///< degrees off course
constexpr float kPushingSpeed = 10.0f;      ///< m/s below which it tucks
constexpr float kCrouchSeconds = 0.6f;
constexpr float kOllieBeforeLipSeconds = 0.1f;
constexpr float kOllieBeforeRail = 5.0f; ///< m
constexpr float kLinedUpWithRail = 1.5f; ///< m

constexpr float kPipeAngle = 45.0f;      ///< degrees off the pipe's axis
// A cosine of 0.85 is a tilt of about 32 degrees.
constexpr float kPipeFlatCosine = 0.85f; ///< of the ground's tilt, beyond which it lets the wall do the steering
constexpr float kPipeFlatReach = 4.0f;   ///< m either side of the axis
constexpr float kPipeExit = 45.0f;       ///< m before the end at which it stops hitting the walls

constexpr float kSecondsToJudgeAnAir = 0.05f;
/// The rider's springs finish a rotation from here.
constexpr float kReleaseDegreesEarly = 60.0f;
constexpr float kReleaseGrabSeconds = 0.45f; ///< before the landing

/// Enough to choose a slide or to lean, yet short of a flick, two of which would switch the stance.
constexpr float kFirmPush = 0.7f;

const SnowboardPlayerController* LocalController() {
    if (const TQGame* game = TQWorldInfo::Instance()->ActiveGame()) {
        for (const TQController* controller : game->Controllers()) {
            if (const auto* local = dynamic_cast<const SnowboardPlayerController*>(controller))
                return local;
        }
    }
    return nullptr;
}

/// The sideways push that turns the rider's motion towards a direction, undoing the controller's dead zone and curve.
float SteerTowards(const SnowboardPawn& rider, Vector3 direction) {
    // Adding the forward vector gives a rider who stands still a direction to steer from.
    const Vector3 motion = ProjectOnPlane(rider.GetForwardVector() + rider.Body().Velocity(), kUp);
    const float steering =
        Clamp(SignedAngle(motion, ProjectOnPlane(direction, kUp), kUp) / kFullSteeringError, -1.0f, 1.0f);
    // The inverse power undoes the curve, and the Lerp then starts the push at the dead zone's
    // edge, so that small corrections still register. 12.5 degrees off course is a steering of 0.5
    // before both.
    const float push = std::pow(std::abs(steering), 1.0f / SnowboardPlayerController::ControllerSteeringCurve);
    return Lerp(SnowboardPlayerController::ControllerDeadzone.x, 1.0f, push) * Sign(steering);
}

/// A pipe air comes down at about the height at which it left the lip.
float SecondsToLip(const SnowboardPawn& rider, float lipHeight) {
    const float gravity = -Physics::kGravity.y;
    const float rise = rider.Body().Velocity().y;
    const float height = rider.GetTransform().Position().y - lipHeight;
    // The later root of height + rise * t - gravity * t² / 2 = 0. At lip height, rising at 5 m/s
    // under a gravity of 10, that is 1 s. The max keeps the root real for a rider below the lip
    // who is too slow to reach it.
    return (rise + std::sqrt(std::max(rise * rise + 2.0f * gravity * height, 0.0f))) / gravity;
}

// Steps the fall forward with drag and casts a ray along each step. The answer is the start of the
// step that hits, so it can be up to 0.1 s short; with no hit in 80 steps it is 8 s.
float SecondsToSnow(const SnowboardPawn& rider) {
    constexpr float kStep = 0.1f;
    constexpr int kMostSteps = 80;
    static const LayerMask kSnow = LayerMask::Of({"Terrain"});

    const RigidBody& body = rider.Body();
    Vector3 position = body.WorldCenterOfMass();
    Vector3 velocity = body.Velocity();
    for (int step = 0; step < kMostSteps; ++step) {
        velocity += (Physics::kGravity - velocity * body.Drag()) * kStep;
        if (Physics::Raycast({position, velocity}, Length(velocity) * kStep, kSnow))
            return static_cast<float>(step) * kStep;
        position += velocity * kStep;
    }
    return kMostSteps * kStep;
}

} // namespace

Autopilot::~Autopilot() {
    InputFeed::Unplug(kPadNumber);
}

void Autopilot::Update() {
    const SnowboardPlayerController* controller = LocalController();
    if (controller && !m_line) {
        // Line and route are replaced together, because the route is planned from this line and
        // HuntLetter reads both.
        m_line = Scenes::FindComponent<RidingLine>();
        m_route = m_line ? std::optional(Route(*m_line, m_style.huntsLetters ? kHuntedLetterWorth : kLetterWorth))
                         : std::nullopt;
    }
    const bool isRiding =
        controller && controller->Pawn() && !controller->IsInputLocked() && m_route && Time::Scale() > 0.0f;
    // The empty pad is fed too, so that no button or stick stays held when riding is interrupted.
    Feed(isRiding ? Decide(*controller->Pawn()) : Pad());
}

void Autopilot::Feed(const Pad& pad) {
    InputFeed::SetAxis(PadAxis::LeftX, pad.stick.x, kPadNumber);
    InputFeed::SetAxis(PadAxis::LeftY, pad.stick.y, kPadNumber);
    InputFeed::SetButton(PadButton::A, pad.jump, kPadNumber);
    InputFeed::SetButton(PadButton::Y, pad.grind, kPadNumber);
    // Writes both hands every frame, which releases the one not chosen.
    for (const PadButton hand : {kFrontHand, kRearHand})
        InputFeed::SetButton(hand, pad.grab == hand, kPadNumber);
}

Autopilot::Pad Autopilot::Decide(const Pawn& rider) {
    const CoursePlace place = m_route->Locate(rider.GetTransform().Position());
    // Makes the next air choose a new trick and take a new take-off height.
    if (rider.PawnMode() != eSnowboardPawnMode::InAir)
        m_air.reset();
    const bool isSliding = rider.PawnMode() == eSnowboardPawnMode::Grinding;
    // Adds one on the frame in which a slide ends, however it ends, so that MountRail picks the
    // next slide for the next rail.
    m_slidesDone += std::exchange(m_wasSliding, isSliding) && !isSliding;

    switch (rider.PawnMode()) {
    case eSnowboardPawnMode::InAir: return Fly(rider, place);
    case eSnowboardPawnMode::Grinding: return Balance(rider);
    case eSnowboardPawnMode::Bailed: return {};
    default: break;
    }
    // Asking 45 m ahead drops a pipe before its end. One that starts at 100 m and is 200 m long is
    // ridden as a pipe from 100 to 255 m, and as piste after that.
    const Route::Feature* pipe = m_route->Next(Kind::Pipe, place.distance + kPipeExit);
    return pipe && pipe->distance < place.distance ? RidePipe(rider, place, *pipe) : RidePiste(rider, place);
}

Autopilot::Pad Autopilot::RidePiste(const Pawn& rider, CoursePlace place) const {
    const float speed = Length(rider.Body().Velocity());
    // At 20 m/s this aims 14 m ahead; below about 11 m/s the 8 m minimum holds, as a nearer aim
    // would make the steering twitch.
    const Vector3 aim = m_route->PointAt(place.distance + std::max(speed * kLookAheadSeconds, kShortestLookAhead));
    const bool tucks = m_style.tucks || speed < kPushingSpeed;
    Pad pad{.stick = {SteerTowards(rider, aim - rider.GetTransform().Position()), tucks ? 1.0f : 0.0f}};

    // Holds the jump button over the last 0.6 s before the take-off and lets go there. At 20 m/s,
    // with a kicker's lip at 100 m, the take-off is at 98 m and the crouch starts at 86 m.
    const auto isCrouchingFor = [&](float takeOff) {
        return place.distance < takeOff && place.distance > takeOff - speed * kCrouchSeconds;
    };
    if (const Route::Feature* kicker = m_route->Next(Kind::Kicker, place.distance))
        pad.jump |= isCrouchingFor(kicker->distance + kicker->length - speed * kOllieBeforeLipSeconds);
    if (const Route::Feature* rail = m_route->Next(Kind::Rail, place.distance))
        pad.jump |= isCrouchingFor(rail->distance - kOllieBeforeRail);
    pad.grind = IsAtRail(place);
    return pad;
}

Autopilot::Pad Autopilot::RidePipe(const Pawn& rider, CoursePlace place, const Route::Feature& pipe) {
    if (rider.GroundNormal.y < kPipeFlatCosine) {
        // While on a wall, the opposite one becomes the next target, and the empty pad leaves the
        // steering to the slope. Back on the flat, m_pipeSide still holds that choice.
        m_pipeSide = -Sign(place.offset - pipe.offset);
        return {};
    }
    if (m_style.huntsLetters)
        return HuntLetter(rider, place);
    const Vector3 across = AngleAxis(m_pipeSide * kPipeAngle, kUp) * m_route->HeadingAt(place.distance);
    return {.stick = {SteerTowards(rider, across), 1.0f}};
}

/// Gathers speed on the far side of the flat until the next letter can be reached.
Autopilot::Pad Autopilot::HuntLetter(const Pawn& rider, CoursePlace place) const {
    // Searches the line's own features, not the route's stops, so a letter that the route leaves
    // out is found as well.
    const auto letter = std::ranges::find_if(m_line->features, [&](const Route::Feature& feature) {
        return feature.kind == Kind::Letter && feature.distance > place.distance;
    });
    // A letter near the pipe's axis hangs over the flat and needs no wall, so the route is
    // followed instead.
    if (letter == m_line->features.end() || std::abs(letter->offset) < kPipeFlatReach)
        return RidePiste(rider, place);

    const float side = Sign(letter->offset);
    const Vector3 floor = m_route->PointAt(letter->distance);
    const Vector3 heading = m_route->HeadingAt(place.distance);
    const float pitch = Angle(heading, m_route->PointAt(letter->distance + kShortestLookAhead) - floor);
    const std::optional<float> angle =
        AngleToPickup(place, Length(rider.Body().Velocity()), {letter->distance, letter->offset},
                      letter->position.y - floor.y, pitch);
    // Heads for a point 4 m out on the side away from the letter and 16 m on: from the axis, with
    // the letter on the right, about 14 degrees to the left. AngleToPickup gives an unsigned
    // angle, so that one gets its sign from side.
    const float waitingAngle = std::atan2(-side * kPipeFlatReach - place.offset, 2.0f * kShortestLookAhead) * kRadToDeg;
    return {.stick = {SteerTowards(rider, AngleAxis(angle ? side * *angle : waitingAngle, kUp) * heading), 1.0f}};
}

Autopilot::Pad Autopilot::Fly(const Pawn& rider, CoursePlace place) {
    // Comes before any trick, since the stick now has to choose a slide.
    if (IsAtRail(place))
        return MountRail(rider);

    // Until m_air exists, the present height stands for the lip's; afterwards the recorded one is
    // used.
    const float takeOffHeight = m_air ? m_air->takeOffHeight : rider.GetTransform().Position().y;
    const float secondsLeft = rider.inAirFromHalfpipe ? SecondsToLip(rider, takeOffHeight) : SecondsToSnow(rider);
    if (!m_air) {
        // An ollie's push comes a moment after the take-off.
        if (rider.AirTime() < kSecondsToJudgeAnAir)
            return {};
        // A forward hop counts as no air time, so a trick that needs any is passed over.
        m_air = Air{ChooseTrick(rider, rider.inAirFromHopForward ? 0.0f : secondsLeft), takeOffHeight};
    }
    return {.stick = Turn(rider), .grab = secondsLeft > kReleaseGrabSeconds ? Grab(rider) : std::nullopt};
}

// Works through the flips first and then the spin, counting down m_air's own copy of the trick.
// The stick is held until 60 degrees remain, so one flip is pushed for 300 degrees.
Vector2 Autopilot::Turn(const Pawn& rider) {
    Style::Trick& trick = m_air->trick;
    int& amount = trick.flips != 0 ? trick.flips : trick.spin;
    const Vector2 axis = trick.flips != 0 ? Vector2(0.0f, 1.0f) : Vector2(1.0f, 0.0f);
    const auto degrees = static_cast<float>(trick.flips != 0 ? trick.flips * 360 : trick.spin);

    m_air->degreesTurned += Length(rider.Body().AngularVelocity()) * kRadToDeg * Time::Delta();
    if (m_air->degreesTurned < std::abs(degrees) - kReleaseDegreesEarly)
        return axis * Sign(degrees);
    amount = 0;
    // The springs are still finishing those 60 degrees, so they must not count towards the spin
    // that follows. With nothing left to turn, the test above fails each frame and the stick stays
    // centred.
    m_air->degreesTurned = -kReleaseDegreesEarly;
    return {};
}

/// Lets go of each grab as soon as it is made, except the last.
std::optional<PadButton> Autopilot::Grab(const Pawn& rider) {
    int& grabsLeft = m_air->trick.grabs;
    const bool isGrabbing = !rider.CurrentGrabTrick().IsNone();
    // True just on the frame in which a grab begins, so a held grab is counted once.
    if (!std::exchange(m_air->wasGrabbing, isGrabbing) && isGrabbing && grabsLeft > 1)
        --grabsLeft;
    if (grabsLeft == 0)
        return std::nullopt;
    // The parity flips as grabsLeft falls, which changes hands and so releases the grab just made.
    // With m_nextTrick at 1 and two grabs, the front hand goes first, then the rear one, which
    // holds on.
    return (m_nextTrick + grabsLeft) % 2 == 0 ? kRearHand : kFrontHand;
}

Autopilot::Pad Autopilot::MountRail(const Pawn& rider) const {
    const eGrindType slide = m_style.slides[m_slidesDone % m_style.slides.size()];
    // The direction that gives a slide depends on the side the rider mounts from, so it is looked
    // up through a trick built for that side.
    const eGrindDirection direction = SnowboardGrindTrick(slide, rider.CurrentGrindTrick().Side).Direction;
    const Vector2 stick((direction == eGrindDirection::Right) - (direction == eGrindDirection::Left),
                        (direction == eGrindDirection::Up) - (direction == eGrindDirection::Down));
    return {.stick = stick * kFirmPush, .grind = true};
}

/// Pushes against the lean that is coming.
Autopilot::Pad Autopilot::Balance(const Pawn& rider) {
    constexpr float kFramesAhead = 20.0f;
    constexpr float kIgnoredLean = 0.1f;
    const float drift = rider.Balance() - std::exchange(m_lastBalance, rider.Balance());
    // Extends the last frame's change by 20 frames. A balance going from 0.04 to 0.05 is expected
    // at 0.25, past the ignored 0.1, and is countered already.
    const float coming = rider.Balance() + drift * kFramesAhead;
    return {.stick = {std::abs(coming) > kIgnoredLean ? -kFirmPush * Sign(coming) : 0.0f, 0.0f}};
}

// Tries each trick at most once, starting after the last one tried. Those skipped for lack of air
// also advance m_nextTrick, so the next air goes on from there.
Style::Trick Autopilot::ChooseTrick(const Pawn& rider, float airTime) {
    for (std::size_t tried = 0; tried < m_style.tricks.size(); ++tried) {
        const Style::Trick& trick = m_style.tricks[m_nextTrick++ % m_style.tricks.size()];
        if (trick.AirNeeded(rider.GetSpinMultiplier()) <= airTime)
            return trick;
    }
    return {};
}

bool Autopilot::IsAtRail(CoursePlace place) const {
    // Looking 5 m ahead also ends the match 5 m before the rail does: a rail at 100 m, 20 m long,
    // counts from 95 to 115 m.
    const Route::Feature* rail = m_route->Next(Kind::Rail, place.distance + kOllieBeforeRail);
    return rail && place.distance > rail->distance - kOllieBeforeRail &&
           std::abs(place.offset - rail->offset) < kLinedUpWithRail;
}
