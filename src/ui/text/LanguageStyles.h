#pragma once

// Components that adapt the label on their object to the current language.

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

/// Another font size for one language, applied once.
class LanguageFontHandler : public Component {
public:
    static void Describe(TypeBuilder<LanguageFontHandler>& type);

    void OnCreate() override;

private:
    std::string m_language = "EN";
    float m_size = 1.0f;
};

/// Another font for each of some languages, chosen again whenever the text changes.
class AutoFont : public Component {
public:
    static void Describe(TypeBuilder<AutoFont>& type);

    void OnCreate() override;
    void OnBegin() override { RefreshFont(); }
    void RefreshFont();

private:
    std::vector<std::string> m_languages;
    std::vector<std::string> m_changedFonts; ///< one for each language
};

/// Holds the name of a font for a template.
class FontInfo : public Component {
public:
    static void Describe(TypeBuilder<FontInfo>& type);

    const std::string& FontText() const { return fontText; }

private:
    std::string fontText;
};

/// Moves the label for each of some languages, once.
class TQTextLanguageOffset : public Component {
public:
    static void Describe(TypeBuilder<TQTextLanguageOffset>& type);

    void OnCreate() override;

private:
    std::vector<std::string> m_arLanguages;
    std::vector<Vector3> m_offsets; ///< one for each language
};

} // namespace TQ_SnowboardGame::UI
