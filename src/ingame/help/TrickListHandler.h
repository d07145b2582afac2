#pragma once

#include "ingame/help/PagedScreen.h"

struct GuiPointer;

namespace TQ_SnowboardGame::UI {

/// The pages that explain the controls and every trick. SnowboardConst::ShowTrickList opens it over whatever is on the
/// screen, and closing destroys it.
class TrickListHandler : public PagedScreen {
public:
    static void Describe(TypeBuilder<TrickListHandler>& type);

    static inline Event<> onTrickListOpen;
    static inline Event<> onTrickListDone;

    void OnBegin() override;

    /// Before it begins: destroys every page that lacks that number in its name.
    void OnlyShowPage(int page);
    void OnClose();
    void SyncPage() override;

private:
    void OnEnableImpl() override;
    int PageCount() const override;
    void OnPanelPointer(const GuiPointer& pointer);

    Handle<SceneObject> prevArrowGO;
    Handle<SceneObject> nextArrowGO;
};

} // namespace TQ_SnowboardGame::UI
