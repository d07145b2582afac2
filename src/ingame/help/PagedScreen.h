#pragma once

#include "ui/screens/UIController.h"

class GuiText;

namespace TQ_SnowboardGame::UI {

/// A screen of pages that the arrows and a swipe anywhere turn, round and round. It is itself the root of its template,
/// which has the pages under "PAGES" and the counter "PAGE_TEXT".
class PagedScreen : public UIController {
public:
    static void Describe(TypeBuilder<PagedScreen>& type);

    void OnCreate() override { prefabGO = &GetObject(); }
    void Tick() override;

    void OnLeft() { Turn(-1); }
    void OnRight() { Turn(1); }
    virtual void SyncPage() = 0;

protected:
    void OnDisableImpl() override {}
    /// Left and right turn the page once the highlight can go no further that way.
    void MoveHighlightOrTurn(eInputNavigation direction, eInputEvent& evt);

    SceneObject& Pages() const;
    virtual int PageCount() const = 0;
    /// Hides every other page, and writes the counter and the title.
    void ShowPage(std::string_view name);
    /// Makes that button of the template call the method.
    SceneObject* Wire(std::string_view button, std::string method, Vector3 touchScale = kOne);

    std::vector<const char*> titlesKey;
    int pageIndex = 0;

private:
    void Turn(int by);

    Handle<GuiText> titleSprietText;
};

} // namespace TQ_SnowboardGame::UI
