/*
 * Lets a tester set up ad mediation and then try out its calls. OnCreate ties the controller's
 * events to the log and lists the mediators with their settings. DrawGUI shows the set-up buttons
 * until mediation is started, and the ad buttons from then on. A mediator has to be added before
 * the start button appears.
 */
#include "devtools/testscenes/TestManagerAds.h"

#include "engine/gui/DebugGui.h"
#include "platform/PlatformSupport.h"
#include "platform/TQPlugins.h"
#include "platform/settings/PluginDatabase.h"

using TQMediation::eMediator;
using TQMediation::TQMediationController;

namespace {

constexpr float kGroupGap = 3.0f;

} // namespace

// Looked up from the hub at each use, so no reference is kept between drawings. The hub must have
// a controller.
TQMediationController& TestManagerAds::MediationController() {
    return *TestScenes::Hub().MediationController();
}

void TestManagerAds::OnCreate() {
    // A static flag, so it applies beyond this screen, and nothing here clears it again. It is set
    // before the controller is fetched.
    TQMediationController::AdDebug = true;
    TQMediationController& ads = MediationController();
    ads.rewardReceivedEvent.Subscribe(this, [](int amount) { Log::Info("rewardReceivedEvent::aArg:{}", amount); });
    ads.videoAdReadyEevent.Subscribe(this, [] { Log::Info("videoAdReadyEevent"); });
    ads.videoAdRequestFailedEevent.Subscribe(this, [] { Log::Info("videoAdRequestFailedEevent"); });
    ads.offerRequestFailedEevent.Subscribe(this, [] { Log::Info("offerRequestFailedEevent"); });
    ads.videoAdRequestCancelledEvent.Subscribe(this, [] { Log::Info("videoAdRequestCancelledEvent"); });

    const TQPlugin::PluginDatabase* settings = TQPlugin::PluginDatabase::Instance();
    // The settings table of a mediator is taken once, here, but whether it is enabled is a
    // function, so that DrawSetUp gets the current answer at each drawing.
    m_adManagerPair = {
        {eMediator::MoPub, settings->MoPubDataHashtable(), [settings] { return settings->MoPubEnabled(); }},
        {eMediator::IronSource, settings->IronSourceDataHashtable(),
         [settings] { return settings->IronSourceEnabled(); }},
    };
    // The override replaces the base method, so the base's own set-up has to be called by hand. It
    // runs after the events and the mediator list are ready.
    TestManagerBase::OnCreate();
}

void TestManagerAds::DrawGUI() {
    BeginLeftBox("TestManagerAds", 0.75f);
    // The flag is only ever set, so this object does not return to the set-up buttons after the
    // start.
    if (m_isMediationStarted)
        DrawAdControls();
    else
        DrawSetUp();
    DebugGui::Space(10.0f);
    if (Button("Back to MainTestScene"))
        TestScenes::OpenMenu();
    DebugGui::EndBox();
}

void TestManagerAds::DrawSetUp() {
    for (const AdManagerPair& pair : m_adManagerPair) {
        // A mediator is offered if it has a settings table, is enabled and has not been added yet.
        // Its button is therefore gone at the next drawing after a press, and it cannot be added
        // twice.
        const bool isOffered =
            pair.hashtable && pair.isEnabled() && std::ranges::count(m_addedMediators, pair.mediator) == 0;
        if (isOffered && Button("Add mediator:" + EnumToString(pair.mediator))) {
            m_addedMediators.push_back(pair.mediator);
            MediationController().AddMediator(pair.mediator, pair.hashtable);
        }
    }
    // Without a mediator there is nothing to start. Returning here also makes front() below valid.
    if (m_addedMediators.empty())
        return;

    // The text depends on how many were added: one gives "without" and the mediator's name, two
    // give "with" and no name.
    const std::string start =
        m_addedMediators.size() == 1
            ? "Start Mediation <color=red>without</color> mediation URL for " + EnumToString(m_addedMediators.front())
            : "Start Mediation <color=green>with</color> mediation URL";
    if (Button(start)) {
        MediationController().StartMediation();
        // Set after the call, so if StartMediation throws, the set-up buttons stay.
        m_isMediationStarted = true;
    }
}

void TestManagerAds::DrawAdControls() {
    TQMediationController& ads = MediationController();
    // The two banner buttons make the same call and differ only in its argument, false here and
    // true below.
    if (Button("ShowBannerAd"))
        ads.DEBUG_ShowBannerAd(false);
    if (Button("ShowBannerAd Skip LB"))
        ads.DEBUG_ShowBannerAd(true);
    if (Button("CloseBannerAd"))
        ads.CloseBannerAd();

    DebugGui::Space(kGroupGap);
    if (Button("ShowFullScreenAd"))
        ads.ShowFullScreenAd();
    if (Button("ShowFullScreenMediumAd"))
        ads.ShowFullScreenMediumAd();

    DebugGui::Space(kGroupGap);
    // Shown for information only: the reward buttons below are drawn whatever the answer is.
    DebugGui::Label(fmt::format("HasRewardSupport:{}", TQPlugin::BoolText(ads.HasRewardSupport())));
    if (Button("RequestOffer"))
        ads.RequestOffer();
    if (Button("ShowOffer"))
        ads.ShowOffer();
    if (Button("RequestPendingReward"))
        ads.RequestPendingReward();

    DebugGui::Space(kGroupGap);
    // Requesting and showing a video are separate buttons, and both pass 0, so they refer to the
    // same value.
    if (Button("RequestVideoAd"))
        ads.DEBUG_RequestVideoAd(0);
    if (Button("Request Interstitial Ad"))
        ads.DEBUG_RequestInterstitialAd();
    if (Button("ShowVideoAd"))
        ads.ShowVideoAd(0);
}
