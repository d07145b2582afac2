/*
 * Registers the UI's component classes with the engine in one call. A class such as UIDatePicker
 * describes itself through a static Describe, which gives its name, fields and methods; the lists
 * here only say which classes take part. A new component needs its include, since the templates
 * work on the full class, and an entry in one of the lists.
 */
#include "ui/Types.h"

#include "ui/controls/ToggleButtonArrow.h"
#include "ui/controls/UIButtonExtention.h"
#include "ui/controls/UIButtonExtentionMulti.h"
#include "ui/controls/UIButtonTouchExtention.h"
#include "ui/controls/UIChildCollider.h"
#include "ui/controls/UIDatePicker.h"
#include "ui/controls/UIShowRandomChild.h"
#include "ui/controls/UISliderExtention.h"
#include "ui/controls/UITextTouch.h"
#include "ui/controls/UIToggleExtension.h"
#include "ui/effects/AnimateColor.h"
#include "ui/effects/AutoScale.h"
#include "ui/effects/AutoShake.h"
#include "ui/effects/FadeInOut.h"
#include "ui/effects/Fades.h"
#include "ui/effects/FontBumpEffect.h"
#include "ui/navigation/UIFocusGroup.h"
#include "ui/popup/PopUpController.h"
#include "ui/popup/UnsavedCareerNotice.h"
#include "ui/screens/ProfileStrip.h"
#include "ui/screens/UIMenuButton.h"
#include "ui/sound/AudioAnimation.h"
#include "ui/sound/MusicBarController.h"
#include "ui/sound/UISoundController.h"
#include "ui/text/LabelAlignment.h"
#include "ui/text/LabelLocalizeText.h"
#include "ui/text/LanguageStyles.h"
#include "ui/text/TQTextController.h"
#include "ui/text/TQTextGlow.h"
#include "ui/text/TQUnderlineText.h"
#include "ui/text/TQUrlText.h"
#include "ui/text/UIAutoLocalize.h"
#include "ui/text/UIPlayerDataBinding.h"

void RegisterUITypes() {
    using namespace TQ_SnowboardGame::UI;
    RegisterTypes<PopUpController, UnsavedCareerNotice, ProfileStrip, UIMenuButton, UIFocusGroup>();
    // TouchArea has a Describe too but is not listed: it is a plain struct that two of these
    // classes hold as a field.
    RegisterTypes<UIButtonExtention, UIButtonExtentionMulti, UIButtonTouchExtention, UIToggleExtension,
                  UISliderExtention>();
    // Only the two arrows are listed and not their base ToggleButtonArrow, whose constructor is
    // protected and wants a direction.
    RegisterTypes<ToggleButtonArrowL, ToggleButtonArrowR, UIChildCollider, UIDatePicker, UIShowRandomChild,
                  UITextTouch>();
    RegisterTypes<FadeInOut, FadeIn, FadeOut, UIButtonPulsating, FontBumpEffect, AnimateColor, AnimatePulse, AutoScale,
                  AutoShake>();
    RegisterTypes<UISoundController, MusicBarController, AudioAnimation>();
    RegisterTypes<LabelLocalizeText, QL::UI::Utils::UIAutoLocalize, LanguageFontHandler, AutoFont, FontInfo,
                  TQTextLanguageOffset>();
    RegisterTypes<TQTextController, TQTextGlow, UILabelDataBinding, UIPlayerDataBinding>();
    RegisterTypes<AlignAfterLabel, AlignAroundGO, AlignButtonWithLabel>();
    // These three live outside the namespace that the using directive opens, hence the full names.
    RegisterTypes<TQPlugin::UI::TQClickableText, TQPlugin::UI::TQUrlText, TQPlugin::UI::TQUnderlineText>();
}
