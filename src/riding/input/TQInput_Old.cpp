/*
 * Runs the game's input device once per frame and turns what it reports into events, a current
 * device and an input slot. The queries about keys, axes, names and slots go through FindDevice,
 * which gives the first device in list order that passes a test. The devices' activity flags are
 * the shared state: NoticeActivity sets them and a touch clears them, so they tell whether a
 * device was used after the screen. The manager is made on demand, and its device is picked when
 * it activates.
 */
#include "riding/input/TQInput_Old.h"

#include "engine/core/Text.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "gamedata/SnowboardConst.h"
#include "platform/device/TQEtcetera.h"
#include "riding/input/SlideOutPad.h"
#include "riding/input/TQControllerAmazon.h"
#include "riding/input/TQControllerHIDJoystick.h"
#include "riding/input/TQControllerXperia.h"

namespace TQ_SnowboardGame::LegacyInput {
namespace {

constexpr std::string_view JOYSTICK_REFERENCE_NAME = "joystick ";
constexpr std::string_view SLOT_REFERENCE_NAME = " by ";
constexpr std::array kRidingSceneWords = {"halfpipe", "level", "bigair", "boardercross", "tutorial"};

// The joystick device is the fallback, so there is a device whatever the platform tests say.
std::unique_ptr<TQControllerBase> CreateDevice() {
    if (TQEtcetera::IsAmazonTV())
        return std::make_unique<TQControllerAmazon>();
    if (TQControllerXperia::IsXperiaPlay())
        return std::make_unique<TQControllerXperia>();
    return std::make_unique<TQControllerHIDJoystick>();
}

/// Empty when the marker is missing.
std::string_view TextAfter(std::string_view text, std::string_view marker) {
    // With "joystick 2 by Some Pad" and the marker "joystick ", the position is 0 and the marker 9
    // characters long, which leaves "2 by Some Pad". The result points into the caller's text and
    // must not outlive it.
    const std::size_t position = text.find(marker);
    return position == text.npos ? std::string_view() : text.substr(position + marker.size());
}

} // namespace

// std::invoke accepts lambdas as well as pointers to members, so callers can pass
// &TQControllerBase::HasActivity directly.
template <class Predicate>
TQControllerBase* TQInput_Old::FindDevice(Predicate matches) const {
    for (const std::unique_ptr<TQControllerBase>& device : m_arControllers) {
        if (std::invoke(matches, *device))
            return device.get();
    }
    return nullptr;
}

template <class Predicate>
bool TQInput_Old::AnyAvailable(Predicate matches) const {
    return FindDevice(
        [&](const TQControllerBase& device) { return device.IsAvailable() && std::invoke(matches, device); });
}

void TQInput_Old::Describe(TypeBuilder<TQInput_Old>& type) {
    type.Name("TQ_SnowboardGame.LegacyInput.TQInput_Old").Base<Component>();
}

TQInput_Old* TQInput_Old::Instance() {
    CreateInstance();
    return INSTANCE;
}

void TQInput_Old::CreateInstance() {
    // Nothing is made during shutdown, so callers of Instance() must be ready for null then.
    if (INSTANCE || Engine::IsShuttingDown())
        return;
    // Any other manager would raise every menu event a second time.
    for (SceneObject* root : std::vector(Scenes::Roots())) {
        // The loop runs over a copy of the root list, because destroying objects could change the
        // original while it is being walked.
        if (!root->IsTemplate()) {
            for (TQInput_Old* other : root->GetComponentsInChildren<TQInput_Old>(true))
                other->GetObject().DestroyNow();
        }
    }
    // OnActivate accepts an INSTANCE that is still null, so it does no harm if it runs before this
    // assignment.
    INSTANCE = &Scenes::Create("TQ_Input_Old").AddComponent<TQInput_Old>();
    SnowboardConst::AnyActiveController = &AnyActiveController;
}

void TQInput_Old::OnActivate() {
    // A duplicate must leave before it is kept across scenes or creates a device of its own.
    if (INSTANCE && INSTANCE != this) {
        GetObject().Destroy();
        return;
    }
    GetObject().KeepAcrossScenes();
    // Activating the same manager again adds no second device.
    if (m_arControllers.empty())
        m_arControllers.push_back(CreateDevice());
}

// Listeners of onUpdate run before the devices read their state. Touches are handled after
// activity, so when both happen in one frame and touches have a listener, the flags end up cleared
// and the touch wins.
void TQInput_Old::Tick() {
    onUpdate.Raise();
    for (const std::unique_ptr<TQControllerBase>& device : m_arControllers)
        device->Update();
    NoticeActivity();
    NoticeTouches();
    FollowBusiestSlot();
}

void TQInput_Old::NoticeActivity() {
    if (!onActivity.HasSubscribers())
        return;
    for (const std::unique_ptr<TQControllerBase>& device : m_arControllers) {
        // The flag limits the event to the first use since it was last cleared. The event goes out
        // before the flag and the current device change, so a handler that asks for
        // CurrentController() still gets the previous one.
        if (!device->HadActivity() && device->HasActivity()) {
            onActivity.Raise(false);
            device->SetActivityState(true);
            m_curController = device.get();
        }
    }
}

void TQInput_Old::NoticeTouches() {
    if (!HasAnyTouch())
        return;
    // The mode changes even when nobody listens to touches, unlike the activity flags below.
    m_nInputMode = eInputMode::Touchscreen;
    if (!onTouch.HasSubscribers())
        return;
    const bool isClick = Input::PointerButton().pressed && Input::LastDevice() == InputDevice::Mouse;
    onTouch.Raise(isClick ? eTouchType::Mouse : eTouchType::Touch);
    // Clearing the flags lets the next key press raise onActivity again.
    ResetEverHadActivity();
}

void TQInput_Old::FollowBusiestSlot() {
    if (m_arControllers.size() < 2)
        return;
    // The first device in list order that has key activity in a slot other than the current one
    // takes over.
    const TQControllerBase* busy = FindDevice([this](const TQControllerBase& device) {
        return device.JoystickSlot != m_nInputSlot && device.HasKeyActivity();
    });
    if (busy) {
        m_nInputSlot = busy->JoystickSlot;
        Log::Info("New input slot:{}", m_nInputSlot);
    }
}

void TQInput_Old::OnLevelLoaded() {
    // The riding words are in lower case and may stand anywhere in the name, so a scene called
    // "Level_03" counts as riding. Any name without one of them selects the UI mode.
    const std::string scene = ToLower(Scenes::Current());
    Log::Info("{}", scene);
    const bool isRiding =
        std::ranges::any_of(kRidingSceneWords, [&](const char* word) { return Contains(scene, word); });
    SetGameInputMode(isRiding ? eGameInputMode::Game : eGameInputMode::UI);
}

void TQInput_Old::SetGameInputMode(eGameInputMode mode) {
    // The new mode is stored before the devices are told, so a device that asks the manager in its
    // handler already sees it. Setting the same mode again notifies nobody.
    const eGameInputMode previous = std::exchange(m_nGameInputMode, mode);
    if (previous == mode)
        return;
    Log::Info("GameInputMode:{}", mode == eGameInputMode::Game ? "Game" : "UI");
    for (const std::unique_ptr<TQControllerBase>& device : m_arControllers)
        device->OnGameInputModeChanged(previous, mode);
}

bool TQInput_Old::GetKey(eKey key) const {
    return AnyAvailable([key](const TQControllerBase& device) { return device.GetKey(key); });
}

bool TQInput_Old::GetKeyUp(eKey key) const {
    return AnyAvailable([key](const TQControllerBase& device) { return device.GetKeyUp(key); });
}

float TQInput_Old::GetAxis(eAxis axis) const {
    // Values are not added up: with two devices at 0 and -0.4 the result is -0.4, and with 0.3 and
    // -0.4 it is 0.3.
    const TQControllerBase* pushed = FindDevice(
        [axis](const TQControllerBase& device) { return device.IsAvailable() && device.GetAxis(axis) != 0.0f; });
    return pushed ? pushed->GetAxis(axis) : 0.0f;
}

bool TQInput_Old::AnyKey() const {
    return AnyAvailable(&TQControllerBase::HasActivity);
}

bool TQInput_Old::AnyKeyOnly() const {
    return AnyAvailable(&TQControllerBase::HasKeyActivity);
}

// Being static, it can be handed to SnowboardConst as a plain function. It answers false without a
// manager and does not create one.
bool TQInput_Old::AnyActiveController() {
    return INSTANCE && INSTANCE->IsInputAvailable();
}

bool TQInput_Old::IsInputAvailable() const {
    // The two conditions may be met by different devices.
    return AnyControllerHadActivity() && FindDevice(&TQControllerBase::IsAvailable);
}

bool TQInput_Old::AnyControllerHadActivity() const {
    return FindDevice(&TQControllerBase::HadActivity);
}

void TQInput_Old::ResetEverHadActivity() {
    for (const std::unique_ptr<TQControllerBase>& device : m_arControllers)
        device->SetActivityState(false);
}

bool TQInput_Old::IsActive(eControllerType type) {
    // The current device is null until one shows activity or is set explicitly, and then no type
    // is active.
    const TQControllerBase* current = INSTANCE ? INSTANCE->m_curController : nullptr;
    return current && current->Type() == type && current->IsAvailable();
}

TQControllerBase* TQInput_Old::GetController(std::string_view name) const {
    return FindDevice([name](const TQControllerBase& device) { return device.Name() == name; });
}

TQControllerBase* TQInput_Old::GetController(eControllerType type) const {
    // The lookup is by name, so it finds a device only if its Name() equals the text of the
    // enumerator.
    return GetController(EnumToString(type));
}

void TQInput_Old::SetController(std::string_view name) {
    if (TQControllerBase* device = GetController(name))
        m_curController = device;
    else
        Log::Error("Controller [{}] not found!", name);
}

void TQInput_Old::SetController(eControllerType type) {
    SetController(EnumToString(type));
}

void TQInput_Old::SetAnotherController(eControllerType type) {
    const auto isAlternative = [type](const TQControllerBase& device) {
        return device.Type() != type && device.IsAvailable();
    };
    if (TQControllerBase* device = FindDevice(isAlternative))
        m_curController = device;
}

TQControllerBase* TQInput_Old::DeviceInSlot(int slot) const {
    return FindDevice([slot](const TQControllerBase& device) { return device.JoystickSlot == slot; });
}

int TQInput_Old::GetFirstAssignedInputSlot() const {
    const TQControllerBase* assigned =
        FindDevice([](const TQControllerBase& device) { return device.JoystickSlot != 0; });
    return assigned ? assigned->JoystickSlot : 0;
}

std::string TQInput_Old::GetInputSlotEngineName() const {
    const TQControllerBase* device = DeviceInSlot(m_nInputSlot);
    return device ? device->JoystickEngineName : "";
}

int TQInput_Old::GetJoystickEngineNameSlot(std::string_view name) {
    Log::Info("{}", name);
    const std::string_view rest = TextAfter(name, JOYSTICK_REFERENCE_NAME);
    // For "2 by Some Pad" the first space from index 1 on is at 1, which leaves "2". Without a
    // space the whole rest is parsed.
    const std::optional<int> slot = ParseInt(rest.substr(0, rest.find(' ', 1)));
    if (!slot)
        Log::Error("Could not parse controller slot number : {}", name);
    return slot.value_or(0);
}

std::string TQInput_Old::GetJoystickEngineName(std::string_view name) {
    return std::string(TextAfter(name, SLOT_REFERENCE_NAME));
}

Vector2 TQInput_Old::RightStick() {
    // The right square ends at the right edge. On a surface of 900 by 300 it starts at x = 600.
    const Vector2 size = SlideOutPad::Current().touchSurfaceSize;
    return GetStick(size.x - size.y, 0.0f);
}

Vector2 TQInput_Old::GetStick(float zeroX, float zeroY) {
    const SlideOutPad& pad = SlideOutPad::Current();
    const float side = pad.touchSurfaceSize.y;
    // The height is the divisor below, so a surface without one reads as a centred stick.
    if (!pad.isTouchSurfaceEnabled || side <= 0.0f)
        return {};
    for (const Vector2& touch : pad.touches) {
        // With the right square at x = 600 and a side of 300, a touch at (750, 75) becomes (0.5,
        // 0.25) and then the stick position (0, 0.5). Y is turned over, so a touch at y = 0 gives
        // 1. The first touch within the square's width decides, and later ones are ignored.
        const Vector2 within = (touch - Vector2(zeroX, zeroY)) / side;
        if (within.x >= 0.0f && within.x <= 1.0f)
            return {within.x * 2.0f - 1.0f, 1.0f - within.y * 2.0f};
    }
    return {};
}

} // namespace TQ_SnowboardGame::LegacyInput
