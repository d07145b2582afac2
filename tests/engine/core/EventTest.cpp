/*
 * Checks that an event survives what its handlers do while it is raised: subscribe, unsubscribe,
 * destroy their owner, throw, or destroy the event itself.
 */
#include "support/EngineTest.h"

namespace {

using Events = EngineTest;

TEST_F(Events, MayBeChangedWhileRaised) {
    Event<std::string&> event;
    auto leaver = std::make_unique<Object>();
    Object removed;
    event.Subscribe(leaver.get(), [&](std::string& heard) {
        event.Unsubscribe(&removed);
        event.Subscribe(&m_owner, [](std::string& later) { later += "new "; });
        leaver.reset();
        heard += "leaver ";
    });
    event.Subscribe(&removed, [](std::string& heard) { heard += "removed "; });
    event.Subscribe(&m_owner, [](std::string& heard) { heard += "steady "; });

    std::string heard;
    event.Raise(heard);
    event.Raise(heard);
    // The first raise adds "leaver steady ", the second "steady new ": a handler that is added
    // during a raise is first called by the next one.
    EXPECT_EQ(heard, "leaver steady steady new ");
}

TEST_F(Events, SurviveAHandlerThatThrowsOrDestroysThem) {
    auto event = std::make_unique<Event<>>();
    event->Subscribe(&m_owner, [] { throw std::runtime_error("boom"); });
    event->Subscribe(&m_owner, [&] { event.reset(); });
    event->Subscribe(&m_owner, [] { ADD_FAILURE() << "called after the event was gone"; });
    event->Raise();
    EXPECT_EQ(event, nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("boom"));
}

} // namespace
