#pragma once

#include <span>

#include "ui/Utils.h"
#include "ui/screens/UIController.h"

namespace TQ_SnowboardGame::UI {

/// What the options and the extras share: pages behind a bar of tabs, with controls that are wired from tables.
class TabbedScreen : public UIController {
public:
    /// A control, the method that it calls, and where a pad goes from it. Each direction is a list of parts, separated
    /// by spaces, of which the first that is on show is taken.
    struct ControlEntry {
        const char* part;
        const char* method;
        const char* left = "";
        const char* right = "";
        const char* up = "";
        const char* down = "";
    };

    static void Describe(TypeBuilder<TabbedScreen>& type);

    void OnQueueComplete() override;

protected:
    /// By name at any depth, active or not; "ROW/LEFT" is the "LEFT" below "ROW". Throws ContentError when missing.
    SceneObject& Part(std::string_view path) const;
    template <class T>
    T& Part(std::string_view path) const {
        T* component = Part(path).GetComponent<T>();
        if (!component)
            throw ContentError(fmt::format("{} of {} is the wrong kind of widget", path, prefabGO->Name()));
        return *component;
    }

    /// For pointers only.
    void BindControls(std::span<const ControlEntry> entries);
    /// For pointers and for the pad.
    void AddControls(std::span<const ControlEntry> entries);
    /// Does nothing in a template without a title.
    void SetTitle(std::string key);
    /// The end of OnBegin: the safe area, the banner and the greeting popups. The tabs are named from left to right.
    void FinishOpening(std::initializer_list<std::string_view> tabs);
    /// Input that nobody has taken, at a time when this screen may.
    bool IsForMe(const eInputEvent& evt) const { return !evt.isDirty && CanTakePadInput(); }

private:
    NavItems Parts(std::string_view paths) const;
    void AdaptForOverscan(std::initializer_list<std::string_view> tabs);
};

} // namespace TQ_SnowboardGame::UI
