#pragma once

#include "common/TQPattern.h"

/// The frame of a remote configuration. Nothing is fetched: the one value that the game asks for is fixed.
class SnowboardRemoteConfigManager : public TQPattern::TQSingleton<SnowboardRemoteConfigManager> {
public:
    enum class eState { idle, firebaseinit, fetching, complete, error };
    friend EnumNames DescribeEnum(eState) {
        return NamesInOrder({"idle", "firebaseinit", "fetching", "complete", "error"});
    }

    // In unscaled seconds.
    static constexpr float FETCH_DELAY = 0.2f;
    static constexpr float COMPLETE_REFETCH_TIMEOUT = 5.0f;
    static constexpr float ERROR_REFETCH_TIMEOUT = 15.0f;
    static constexpr float DONT_TIMEOUT = -1.0f;
    static constexpr std::string_view ACTIVE_MEDIATORS = "active_mediators";

    static inline Event<> OnInitComplete;

    static void Describe(TypeBuilder<SnowboardRemoteConfigManager>& type);

    void Initialize();
    void Tick() override { m_stateMachine.UpdateState(); }

    /// Names separated by commas.
    std::string GetActiveMediator() const { return "MoPub"; }
    void DebugLog(std::string_view) const {}

private:
    std::function<void()> FetchAfter(float seconds);

    TQPattern::TQStateMachine<eState> m_stateMachine;
};
