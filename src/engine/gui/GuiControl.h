#pragma once

#include "engine/gui/GuiPointer.h"
#include "engine/gui/GuiSprite.h"

enum class GuiControlState { Normal, Over, Active, Disabled };

/// A sprite that pointers can press. Its own looks and those of the elements below it follow its state.
class GuiControl : public GuiSprite {
public:
    static void Describe(TypeBuilder<GuiControl>& type);

    /// Finds, on the object that content named as the target, the component that has the method.
    void OnRead() override;
    void OnDeactivate() override;

    GuiControlState State() const { return m_disabled ? GuiControlState::Disabled : m_state; }
    /// Over is how a focus shows: it lasts until Normal is set, wherever the mouse goes.
    void SetState(GuiControlState state);
    /// A disabled control shows its locked look and swallows presses.
    void SetControlEnabled(bool enabled);
    bool IsControlEnabled() const { return !m_disabled; }

    /// Whose method a click calls by name. Either may be empty.
    void Bind(Component* newTarget, std::string newMethod);
    /// Does what a tap does, unless the control is disabled.
    void Click();

    /// The control that a press on this one goes to.
    virtual GuiControl* Receiver() { return this; }
    void Receive(const GuiPointer& pointer);
    /// A drag that began on it stays with it wherever the pointer goes.
    virtual bool KeepsDrag() const { return false; }
    /// `grown` includes the touch scale.
    bool Covers(const GuiFrame& object, Vector2 world, bool grown) const;

    /// The name of a look that applies in every state, under the state's own.
    virtual std::string_view LookName() const { return {}; }
    GuiControlState PreviousState() const { return m_previousState; }
    /// How far the look has come from the previous state, 0..1.
    float StateBlend() const;

    Event<const GuiPointer&> input;
    Event<> clicked;
    Event<> stateChanged;

    Handle<Component> target;
    std::string method;
    /// Grows the area that a finger can press. The growth yields to a neighbour's own area, and a mouse gets none.
    Vector2 touchScale{1.0f, 1.0f};
    std::optional<Rect> touchRect; ///< in the object's local space, in place of the sprite's area
    bool interactive = true;       ///< false makes it a picture that presses pass through
    bool slideOn = false;          ///< a held pointer presses it by sliding on, and lets go by sliding off

protected:
    /// After the state has been updated, and before `input` is raised.
    virtual void OnPointer(const GuiPointer& pointer);
    /// Before `clicked` and the method.
    virtual void OnClick() {}

private:
    void RefreshState(GuiControlState before);

    GuiControlState m_state = GuiControlState::Normal;
    GuiControlState m_previousState = GuiControlState::Normal;
    float m_changedAt = 0.0f; ///< unscaled seconds
    bool m_disabled = false;
    bool m_focused = false;
};
