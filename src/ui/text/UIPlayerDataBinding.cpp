/*
 * Gives the inherited binding a getter for the player's name or EXP, chosen by an authored ID, and
 * then refreshes the label. The getters look the profile up at each reading, so they follow a
 * change of profile.
 */
#include "ui/text/UIPlayerDataBinding.h"

#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ui/text/Texts.h"

namespace TQ_SnowboardGame::UI {

namespace {

const SnowboardPlayerProfile& RequireProfile() {
    const SnowboardPlayerProfile* profile = UIWidget::CurrentPlayerProfile();
    // GetLabelValue catches this and logs it, and the label keeps its text.
    if (!profile)
        throw std::runtime_error("there is no player profile");
    return *profile;
}

} // namespace

EnumNames DescribeEnum(UIPlayerDataBinding::eBindingID) {
    using enum UIPlayerDataBinding::eBindingID;
    return {{"none", none}, {"playername", playername}, {"playerexp", playerexp}};
}

void UIPlayerDataBinding::Describe(TypeBuilder<UIPlayerDataBinding>& type) {
    type.Name("TQ_SnowboardGame.UI.UIPlayerDataBinding").Base<UILabelDataBinding>();
    type.Field("binding", &UIPlayerDataBinding::m_binding);
}

void UIPlayerDataBinding::OnBegin() {
    InitializeBinding();
    UpdateText();
}

void UIPlayerDataBinding::InitializeBinding() {
    // A getter set from outside wins, and then even an ID of none is no error.
    if (GetStringValue || GetLongValue)
        return;
    if (m_binding == eBindingID::playername)
        GetStringValue = [] { return TextWith("profile_name_text", RequireProfile().playerName); };
    else if (m_binding == eBindingID::playerexp)
        GetStringValue = [] { return TextWith("profile_exp_text", RequireProfile().profileEXP); };
    else
        Log::Error("No binding set for binding ID:{}", EnumToString(m_binding));
}

} // namespace TQ_SnowboardGame::UI
