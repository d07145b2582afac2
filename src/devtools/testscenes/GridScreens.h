/*
 * Declares six service screens on the button grid of GridScreen. Each supplies DrawControls, and
 * those that log events also override OnActivate, which is where LogEvent has to be called.
 */
#pragma once

#include "devtools/testscenes/GridScreen.h"

class TestManagerTwitter : public GridScreen {
public:
    static void Describe(TypeBuilder<TestManagerTwitter>& type);

    void OnActivate() override;

private:
    void DrawControls() override;

    static inline int count = 0; ///< of text posts, in the whole run
};

class TestManagerMail : public GridScreen {
public:
    static void Describe(TypeBuilder<TestManagerMail>& type);

    void OnActivate() override;

private:
    void DrawControls() override;
};

class TestManagerGameNetwork : public GridScreen {
public:
    static void Describe(TypeBuilder<TestManagerGameNetwork>& type);

    // Fills the two identifiers from the settings, while the score keeps the default given below.
    TestManagerGameNetwork();

    void OnActivate() override;

    std::string LeaderboardID;
    std::string AchievementID;
    // Sent as it stands by the button that reports a score; nothing in this class changes it.
    std::int64_t LeaderboardScore = 100;

private:
    void DrawControls() override;
};

class TestManagerLocalNotification : public GridScreen {
public:
    // The last value, qty, equals the number of real kinds, here 2. A new kind goes before it, and
    // at the same place in the list of names below, which is matched by order.
    enum class eNotificationType { Once, Repeated, qty };
    friend EnumNames DescribeEnum(eNotificationType) { return NamesInOrder({"Once", "Repeated", "qty"}); }

    static void Describe(TypeBuilder<TestManagerLocalNotification>& type);

    void OnActivate() override;
    /// The action that the scheduled notification names.
    void NotificationAction() { ++counter; }

private:
    void DrawControls() override;

    // Belongs to this object, so a new screen starts again at 0, unlike the static count of the
    // Twitter screen.
    int counter = 0;
};

class TestManagerPushNotification : public GridScreen {
public:
    static void Describe(TypeBuilder<TestManagerPushNotification>& type);

private:
    void DrawControls() override;
};

class TestManagerDolby : public GridScreen {
public:
    static void Describe(TypeBuilder<TestManagerDolby>& type);

private:
    void DrawControls() override;
};
