#pragma once

#include "engine/scene/Component.h"

namespace QL::UI::Utils {

/// Keeps the label on its object at a key's text through changes of language.
class UIAutoLocalize : public Component {
public:
    static void Describe(TypeBuilder<UIAutoLocalize>& type);

    void OnActivate() override;
    void OnDeactivate() override;

    const std::string& Key() const { return m_key; }
    void SetKey(std::string key);
    void UpdateText();

private:
    std::string m_key;
};

} // namespace QL::UI::Utils
