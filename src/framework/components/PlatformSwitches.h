#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "platform/TQApplication.h"

namespace TQPlugin::TQUtilities {

/// What the program runs on, as opposed to the store that it was built for.
enum class RuntimePlatform { Android, Editor, Other };

inline EnumNames DescribeEnum(RuntimePlatform) {
    return NamesInOrder({"Android", "Editor", "Other"});
}

/// Switches its object off on the listed systems.
class TQDisableOnPlatform : public Component {
public:
    static void Describe(TypeBuilder<TQDisableOnPlatform>& type);

    void OnCreate() override;

private:
    std::vector<RuntimePlatform> m_disabledPlatforms;
};

/// Switches its object off in builds for the listed stores.
class TQDisableOnTQPlatform : public Component {
public:
    static void Describe(TypeBuilder<TQDisableOnTQPlatform>& type);

    void OnCreate() override;

private:
    std::vector<TQApplication::ePlatform> m_disabledPlatforms;
};

} // namespace TQPlugin::TQUtilities
