#pragma once

#include "ui/text/UILabelDataBinding.h"

namespace TQ_SnowboardGame::UI {

/// A label that binds itself to the player's name or EXP.
class UIPlayerDataBinding : public UILabelDataBinding {
public:
    enum class eBindingID { none = 0, playername = 102940219, playerexp = 1874912785 };

    static void Describe(TypeBuilder<UIPlayerDataBinding>& type);

    void OnBegin() override;
    /// Leaves a getter that is set already.
    void InitializeBinding();

private:
    eBindingID m_binding = eBindingID::none;
};

EnumNames DescribeEnum(UIPlayerDataBinding::eBindingID);

} // namespace TQ_SnowboardGame::UI
