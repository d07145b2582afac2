/*
 * Finds the parts of the room's template by name, keeps pointers to them and binds the buttons to
 * methods of the handler, also by name. prefabGO has to be set first, since Part throws without
 * it. The order of the steps matters: ConfigBoard uses the padlock from ConfigCommon and the
 * arrows from ConfigButtons, and SetDefaultPos needs the page objects that the other steps fill
 * in.
 */
#include "customisation/room/BoardSwipe.h"
#include "customisation/room/CharacterRoomHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiText.h"
#include "engine/gui/GuiToggle.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "framework/overscan/TQOverscanHelper.h"
#include "gamedata/SnowboardConst.h"
#include "presentation/rider/SnowboardBoardDresser.h"
#include "presentation/rider/SnowboardUICharacterDresser.h"
#include "ui/Utils.h"

namespace TQ_SnowboardGame::UI {

namespace {

using eUIType = CharacterRoomHandler::eUIType;

constexpr Vector3 kArrowTouchScale{2.5f, 2.0f, 1.0f};
constexpr float kDesignAspect = 1.684f;
constexpr float kBoardShiftPerAspect = 4.0f;

// Picks the entry of the offset lists. Both iPhone types share one, both iPad types share another,
// and a type not named here gets Other_1280.
eUIType ScreenFamily() {
    switch (SnowboardConst::GAME_UI) {
    case UIType::UIRetina: return eUIType::iOS_960;
    case UIType::UIIphone:
    case UIType::UIIphone5: return eUIType::iOS_1136;
    case UIType::UIIpad:
    case UIType::UIIpadRetina: return eUIType::iOS_1024;
    default: return eUIType::Other_1280;
    }
}

Vector3 OffsetForScreen(const std::vector<CharacterRoomHandler::UIElementOffset>& offsets) {
    // The lists must have exactly one entry for each family. The test also keeps the index below
    // within the list.
    if (offsets.size() != static_cast<std::size_t>(eUIType::qty))
        throw ContentError("the character room needs one preview offset for each family of screens");
    return offsets[static_cast<std::size_t>(ScreenFamily())].offset;
}

} // namespace

// Throws rather than give null, so callers use the result without a test. A missing template gives
// the same error as a missing part.
SceneObject& CharacterRoomHandler::Part(std::string_view name) const {
    SceneObject* part = prefabGO ? prefabGO->FindDescendant(name) : nullptr;
    if (!part)
        throw ContentError(fmt::format("the character room's template has no \"{}\"", name));
    return *part;
}

void CharacterRoomHandler::ConfigCommon() {
    m_boardBackground = Part("BG_IMAGE").GetComponent<Renderer>();
    m_padlock = Part("LOCK_PAD").GetComponent<GuiSprite>();
    // A template with the wrong layer still works: the padlock is moved at run time and a warning
    // is logged.
    if (const int popupLayer = Layers::Index("ui_popup"); m_padlock->GetObject().Layer() != popupLayer) {
        Log::Warning("Lock pad is not ui_popup layer! It will render behind the character... patching...");
        m_padlock->GetObject().SetLayer(popupLayer);
    }
    // The title is optional, so it is looked up without Part. SlideIn tests titleText before it
    // uses it.
    if (const SceneObject* title = prefabGO->Find("BG_LAYER/TITLE_TEXT"))
        titleText = title->GetComponent<GuiText>();
}

void CharacterRoomHandler::ConfigCommonPanel() {
    m_commonPanel.object = &Part("PANEL_COMMON");
    m_costText = Utils::FindPart<GuiText>(m_commonPanel.object, "COST_TEXT");
    // Searched under the common panel, because the room's own title has an object of the same name
    // under BG_LAYER.
    m_subtitleText = Utils::FindPart<GuiText>(m_commonPanel.object, "TITLE_TEXT");
    m_ownedGO = &Part("OWNED_TEXT");
}

void CharacterRoomHandler::ConfigButtons() {
    const auto button = [this](std::string_view name, std::string method, Vector3 touchScale = kOne) {
        // The handler's method is bound by its name, so a method that is renamed needs its string
        // changed here too.
        return Utils::QuickButtonSetup(&Part("BUTTONS"), name, this, std::move(method), touchScale);
    };
    button("BTN_BACK", "OnBack", SnowboardConst::BACK_CONTINUE_BUTTON_SCALE);
    continueBTN = button("BTN_CONTINUE", "OnContinue", SnowboardConst::BACK_CONTINUE_BUTTON_SCALE);
    // Bound to the rider's purchase to begin with. The padlock's double tap calls whatever method
    // this button holds.
    purchaseBTN = button("BTN_PURCHASE", "OnUnlockCharacter", SnowboardConst::PURCHASE_BUTTON_SCALE);
    leftArrowBTN = button("BTN_LEFT_ARROW", "OnLeftArrow", kArrowTouchScale);
    rightArrowBTN = button("BTN_RIGHT_ARROW", "OnRightArrow", kArrowTouchScale);
    goofyStanceBTN = button("BTN_STANCE_GOOFY", "OnGoofyStance");
    regularStanceBTN = button("BTN_STANCE_REGULAR", "OnRegularStance");
    // Decided once, when the buttons are set up.
    button("BTN_OFFER", "OnMoreExp")->GetObject().SetActive(CanOfferFreeExp());
    SyncStanceState();

    const auto tab = [this](std::string_view name, std::string method) {
        GuiToggle* toggle = Part(name).GetComponent<GuiToggle>();
        toggle->Bind(this, std::move(method));
        return toggle;
    };
    characterBTN = tab("CHARACTER_BTN", "OnCharacter");
    outfitBTN = tab("OUTFIT_BTN", "OnOutfit");
    boardBTN = tab("BOARDS_BTN", "OnBoard");
}

void CharacterRoomHandler::ConfigSelection() {
    SceneObject* page = &Part("CHAR_SELECTION");
    PanelOf(LockerRoomState::PlayerSelection).object = page;
    sUpgradeBTN = Utils::QuickButtonSetup(page, "BTN_UPGRADE", this, "OnUpgrade");
    sDescText = Utils::FindPart<GuiText>(page, "DESC_TEXT");
    characterDresser->GetTransform().SetLocalPosition(OffsetForScreen(CharacterUIOffset));
}

void CharacterRoomHandler::ConfigUpgrade() {
    SceneObject* page = &Part("CHAR_UPGRADE");
    PanelOf(LockerRoomState::PlayerUpgrade).object = page;
    btnConfirm = Utils::QuickButtonSetup(page, "CONFIRM", this, "OnUpgradeConfirm");
    Utils::QuickButtonSetup(page, "CANCEL", this, "OnUpgradeBack");

    // One name serves twice: "SPEED" is the row itself and "BTN_SPEED" its button on the page. The
    // rows are appended, so a second run would double them.
    const auto addRow = [&](eStatType stat, const std::string& name, std::string method) {
        m_statRows.emplace_back(stat, Part(name), *Utils::QuickButtonSetup(page, "BTN_" + name, this, method));
    };
    addRow(eStatType::speed, "SPEED", "OnSpeedUpgrade");
    addRow(eStatType::balance, "BALANCE", "OnBalanceUpgrade");
    addRow(eStatType::air, "OLLIE", "OnOllieUpgrade");
    addRow(eStatType::spin, "SPIN", "OnSpinUpgrade");
}

void CharacterRoomHandler::ConfigOutfit() {
    PanelOf(LockerRoomState::OutfitSelection).object = &Part("OUTFIT");
    m_outfitDescText = Part("PLAYER_OUTFIT_LIST").GetComponent<GuiText>();
}

void CharacterRoomHandler::ConfigBoard() {
    SceneObject* page = &Part("UI_COMPO");
    PanelOf(LockerRoomState::BoardSelection).object = page;
    m_boardDescText = Part("DESC_LIST").GetComponent<GuiText>();
    m_howToUnlockBTN = Utils::QuickButtonSetup(page, "BTN_HOW_TO_UNLOCK", this, "OnUnlockBoard");

    Vector3 offset = OffsetForScreen(BoardUIOffset);
    // Only this family covers many shapes of screen, so its board moves with the aspect ratio. At
    // 1280 by 720 the ratio is 1.778, and (1.684 - 1.778) * 4 shifts it by about -0.375; at 4:3
    // the shift is about +1.4.
    if (ScreenFamily() == eUIType::Other_1280)
        offset.x += (kDesignAspect - Screen::Size().x / Screen::Size().y) * kBoardShiftPerAspect;
    uiBoardDresser->GetTransform().SetLocalPosition(offset);
    // All three are dereferenced here, so ConfigCommon and ConfigButtons must have run.
    uiBoardDresser->GetComponent<BoardSwipe>()->SetZone(*m_padlock, *leftArrowBTN, *rightArrowBTN);
}

// Has to run before the first slide, while the pages stand where the template put them. A page
// that had slid out would record 20 as its resting place and never come back into view.
void CharacterRoomHandler::SetDefaultPos() {
    for (Panel& page : m_pages)
        page.restX = page.object->GetTransform().LocalPosition().x;
    // The common panel rests where the outfit page does, whatever its own position in the
    // template.
    m_commonPanel.restX = PanelOf(LockerRoomState::OutfitSelection).restX;
}

void CharacterRoomHandler::AdaptElementsForTV() {
    using Support::eOverscanAxis;
    using Support::TQOverscanHelper;
    const Camera& camera = Gui::GetCamera();
    // The left arrow is moved alone and sideways only, while the three tabs go as one group along
    // both axes.
    TQOverscanHelper::MoveRendererInsideOverscan(camera, &leftArrowBTN->GetObject(), eOverscanAxis::X);

    const TQOverscanHelper::Names tabs = {"BUTTONS/CHARACTER_BTN", "BUTTONS/OUTFIT_BTN", "BUTTONS/BOARDS_BTN"};
    TQOverscanHelper::MoveRendererGroupInsideOverscan(camera, tabs, {tabs.back()}, eOverscanAxis::XY);
}

} // namespace TQ_SnowboardGame::UI
