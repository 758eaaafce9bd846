// The ordered, timed initialisation sequence and the bootstrap initializer.
#include <stdexcept>

#include "platform/engine/core/GameObject.h"
#include "sdk/TrevicInitializer.h"
#include "tests/sdk/SdkFixture.h"
#include "tests/support/InitializationLog.h"

namespace sdk_tests {
namespace {

// One callback as it was received. Time and initialized state are read during the call, because
// both may have moved on by the time a test looks at them.
struct Announcement {
    std::string callback;
    float progress;
    std::string text;
    double time;
    bool initialized;
};

// Creating the facade starts the sequence, stepping frames drives it, and the handlers on the
// static callbacks fill `announcements` until "SdkEnd" arrives. The handlers must be in place
// before Trevic::Instance(), since the start callback is already sent during that call. The
// constructor sees to this for the first run; after a Restart() a test has to call Subscribe()
// again before it creates the next facade.
class InitializationSequenceTest : public SdkTest {
  protected:
    InitializationSequenceTest() { Subscribe(); }

    void Subscribe() {
        // Ended() looks at the last entry, so an "SdkEnd" left from an earlier run would stop the
        // next stepping loop before its first frame.
        announcements.clear();
        // The order of this table has no effect on the results: an entry is recorded when its
        // callback fires, so the order in `announcements` is that of the sequence.
        const std::vector<std::pair<std::string, Trevic::StepCallback*>> callbacks{
            {"SdkStart", &Trevic::OnSdkInitializationStart},
            {"SdkEnd", &Trevic::OnSdkInitializationEnd},
            {"PrivacyStart", &Trevic::OnPrivacyInitializationStart},
            {"PrivacyEnd", &Trevic::OnPrivacyInitializationEnd},
            {"GdprStart", &Trevic::OnPrivacyGdprStart},
            {"GdprEnd", &Trevic::OnPrivacyGdprEnd},
            {"AttStart", &Trevic::OnPrivacyAttStart},
            {"AttEnd", &Trevic::OnPrivacyAttEnd},
            {"SocialsStart", &Trevic::OnSocialsInitializationStart},
            {"SocialsEnd", &Trevic::OnSocialsInitializationEnd},
            {"TreviclyticsStart", &Trevic::OnTreviclyticsInitializationStart},
            {"TreviclyticsEnd", &Trevic::OnTreviclyticsInitializationEnd},
            {"RemoteConfigStart", &Trevic::OnRemoteConfigInitializationStart},
            {"RemoteConfigEnd", &Trevic::OnRemoteConfigInitializationEnd},
            {"AnalyticsStart", &Trevic::OnAnalyticsInitializationStart},
            {"AnalyticsEnd", &Trevic::OnAnalyticsInitializationEnd},
            {"AttributionStart", &Trevic::OnAttributionInitializationStart},
            {"AttributionEnd", &Trevic::OnAttributionInitializationEnd},
            {"MediationStart", &Trevic::OnMediationInitializationStart},
            {"MediationEnd", &Trevic::OnMediationInitializationEnd},
        };
        for (const auto& [name, cb] : callbacks) {
            // The init-capture copies the name out of the structured binding. The table it refers
            // to is gone once Subscribe returns, long before the callbacks run.
            cb->Add([this, name = name](float progress, const std::string& text) {
                // IsValueCreated is asked first so that recording a callback cannot itself create
                // a facade.
                const bool initialized = Trevic::IsValueCreated() && Trevic::Instance().Initialized();
                announcements.push_back({name, progress, text, engine->time().time, initialized});
            });
        }
    }

    // Steps until the sequence has announced its end (at most `limit` frames).
    void RunSequence(int limit = 2000) {
        // The limit keeps a stuck sequence from hanging the test, so returning from here does not
        // prove that the end was reached; tests that depend on it assert Ended(). At 60 frames a
        // second, 2000 frames are about 33 s of game time, while a run without partners takes
        // about 3 s.
        for (int i = 0; i < limit && !Ended(); ++i) Step();
    }
    // The empty check has to come first, because back() on an empty vector is undefined.
    bool Ended() const { return !announcements.empty() && announcements.back().callback == "SdkEnd"; }

    // Reads plain log messages only, so an error line such as "Trevic (singleton).HandleSocials
    // failed" does not end up among the steps. The facade's prefix is cut off to match the shared
    // list of expected steps.
    std::vector<std::string> StepLines() const {
        std::vector<std::string> out;
        for (const auto& m : log->Messages(engine::LogType::Log))
            if (m.starts_with("Trevic (singleton).Handle") || m.starts_with("Trevic (singleton).Initialize"))
                out.push_back(m.substr(std::string("Trevic (singleton).").size()));
        return out;
    }

    std::vector<Announcement> announcements;
};

using testing_support::kSdkInitializationSteps;

TEST_F(InitializationSequenceTest, WithNoPartnerEveryStepRunsInOrderWithRisingProgress) {
    Trevic& trevic = Trevic::Instance();
    RunSequence();
    ASSERT_TRUE(Ended());
    EXPECT_EQ(StepLines(), kSdkInitializationSteps);
    ASSERT_EQ(announcements.size(), 20u);
    // Twenty announcements divide 100 evenly: the first carries 5, the twelfth 60 and the last
    // 100. Adding or removing a callback pair changes every one of these values.
    for (std::size_t i = 0; i < announcements.size(); ++i) {
        EXPECT_FLOAT_EQ(announcements[i].progress, 5.0f * static_cast<float>(i + 1))
            << announcements[i].callback;
    }
    EXPECT_EQ(announcements.front().text, "Initialization - Start");
    EXPECT_EQ(announcements[11].text, "Remote Config - End");
    EXPECT_EQ(announcements.back().text, "Initialization - End");
    EXPECT_TRUE(announcements.back().initialized);
    EXPECT_FALSE(announcements[18].initialized);  // MediationEnd comes before
    EXPECT_TRUE(trevic.Initialized());
    // 29 waits of 0.1 s of game time, each ending on the first frame past it.
    EXPECT_GE(announcements.back().time, 2.9 - 1e-9);
    // Each of the 29 waits can overshoot by up to one frame, so 29/60 s, about 0.48 s, is allowed
    // on top of 2.9 s.
    EXPECT_LT(announcements.back().time, 2.9 + 29.0 / 60.0 + 1e-9);

    // Two more seconds of frames would reveal an end callback that is sent again.
    Steps(120);
    EXPECT_EQ(std::count_if(announcements.begin(), announcements.end(),
                            [](const Announcement& a) { return a.callback == "SdkEnd"; }),
              1);
}

TEST_F(InitializationSequenceTest, StepDurationsAreTimedOnTheRealTimeClock) {
    Trevic::Instance();
    RunSequence();
    using K = Trevic::StopwatchDictionaryKey;
    const auto d = [](K k) { return Trevic::StopwatchDictionary.at(k).Duration; };
    // At 60 frames a second a 0.1 s wait lasts 6 or 7 frames.
    EXPECT_GE(d(K::PrivacyAtt), 100);
    // Seven frames of 1/60 s make 116.7 ms, so 117 is the upper bound in whole milliseconds.
    EXPECT_LE(d(K::PrivacyAtt), 117);
    // Privacy covers both the GDPR and the ATT sub-step with three waits each, so it lasts at
    // least six times 100 ms.
    EXPECT_GE(d(K::Privacy), 600);
    // The remote config step is timed inside the Treviclytics step, which adds three waits of its
    // own. Durations nest, so summing all entries would count some time twice.
    EXPECT_GE(d(K::Treviclytics), d(K::RemoteConfig) + 300);
    EXPECT_GE(d(K::Initialization), 2500);
    // With frames of 1/8 s every 0.1 s wait lasts exactly one frame, and the
    // durations follow the clock exactly.
    Restart();
    Subscribe();
    Trevic::Instance();
    // Stepped by hand because RunSequence uses the default frame length.
    for (int i = 0; i < 2000 && !Ended(); ++i) Step(0.125);
    // Eighths are exact in binary, so no rounding error builds up: six waits give 750 ms, and
    // Treviclytics gets one wait of remote config plus three of its own, 500 ms.
    EXPECT_EQ(d(K::PrivacyGdpr), 125);
    EXPECT_EQ(d(K::PrivacyAtt), 125);
    EXPECT_EQ(d(K::Privacy), 750);
    EXPECT_EQ(d(K::Treviclytics), 125 + 375);
}

TEST_F(InitializationSequenceTest, InitializedTurnsTrueWithTheEndCallbackAndNotBefore) {
    Trevic& trevic = Trevic::Instance();
    // With both left at -1 the comparison at the end would pass without any callback, which the
    // Ended() assertion rules out.
    long firstFrameSeenTrue = -1, endFrame = -1;
    // Adding this after Instance() is early enough, because the end callback comes only after
    // frames have been stepped.
    Trevic::OnSdkInitializationEnd.Add([&](float, const std::string&) { endFrame = frame(); });
    for (int i = 0; i < 2000 && !Ended(); ++i) {
        Step();
        // Here the state is read after the step, while the recorder reads it inside the callbacks.
        // Together they show that the flag is already up when subscribers are told, and not in any
        // earlier frame.
        if (trevic.Initialized() && firstFrameSeenTrue < 0) firstFrameSeenTrue = frame();
    }
    ASSERT_TRUE(Ended());
    for (std::size_t i = 0; i + 1 < announcements.size(); ++i)
        EXPECT_FALSE(announcements[i].initialized) << announcements[i].callback;
    EXPECT_TRUE(announcements.back().initialized);
    EXPECT_EQ(firstFrameSeenTrue, endFrame);
}

TEST_F(InitializationSequenceTest, AStepDurationAFloatCannotHoldExactlyReadsInWholeMilliseconds) {
    // Frames of 0.1 s: each 0.1 s wait lasts one frame, the privacy step
    // (two sub-steps of three waits) 0.6 s, which reads 600 ms, not 599.
    Trevic::Instance();
    // 0.1 has no exact binary form, so a sum of such frames can fall just short of 0.6 s. Cutting
    // that off to whole milliseconds would lose one.
    for (int i = 0; i < 2000 && !Ended(); ++i) Step(0.1);
    ASSERT_TRUE(Ended());
    using K = Trevic::StopwatchDictionaryKey;
    const auto d = [](K k) { return Trevic::StopwatchDictionary.at(k).Duration; };
    EXPECT_EQ(d(K::PrivacyGdpr), 100);
    EXPECT_EQ(d(K::PrivacyAtt), 100);
    EXPECT_EQ(d(K::Privacy), 600);
    EXPECT_EQ(d(K::Socials), 100);
}

TEST_F(InitializationSequenceTest, PartnersAreCalledInTheirStepsWithThePrivacyArguments) {
    std::vector<std::string> calls;
    Trevic::FuncPrivacyGetUserId.Set([] { return std::string("user-1"); });
    // Consent is given for "ok" alone. An empty optional never equals a string, so a missing id
    // counts as refused.
    Trevic::FuncPrivacyGetConsentByDpsTemplateIdOrName.Set(
        [](const std::optional<std::string>& id) { return id == "ok"; });
    auto consentRoutine = [&](engine::Transform* t) -> engine::Routine {
        calls.push_back(std::string("gdpr:") + (t ? t->gameObject()->name() : "none"));
        // The routine stays suspended for five frames. "gdpr done" must still precede the socials
        // call, so the sequence has to wait for the routine to finish and not merely start it.
        co_await engine::WaitFrames{5};
        calls.push_back("gdpr done");
    };
    Trevic::FuncPrivacyGdpr.Set(consentRoutine);
    Trevic::ActionsSocialsInit.Add([&](FuncPrivacyUserId user, FuncPrivacyConsent consent,
                                       FuncPrivacyFlag ccpa, FuncPrivacyFlag, FuncPrivacyFlag,
                                       engine::Transform*) {
        // The user id and the consent arrive as functions and are called here. No CCPA source is
        // set in this test and the flag then tests false, hence "no ccpa".
        calls.push_back("socials:" + user() + ":" + (consent("ok") ? "yes" : "no") + ":" +
                        (ccpa ? "ccpa" : "no ccpa"));
    });
    auto asyncInit = [&](std::string name) {
        // `name` is captured by copy because the parameter is gone when the routine runs. A
        // coroutine lambda reads its captures through the closure object, also after a co_await,
        // so the closure must outlive the routine.
        return [&calls, name](FuncPrivacyUserId, FuncPrivacyConsent, FuncPrivacyFlag, FuncPrivacyFlag,
                              FuncPrivacyFlag, engine::Transform*) -> engine::Routine {
            calls.push_back(name + " start");
            co_await engine::NextFrame{};
            calls.push_back(name + " done");
        };
    };
    Trevic::Treviclytics::ActionAnalyticsInitTreviclyticsAsync.Set(asyncInit("treviclytics"));
    Trevic::Treviclytics::FunctionRemoteConfigsRefresh.Set([&]() -> engine::Routine {
        calls.push_back("remote config");
        // The co_return makes this lambda a coroutine although it never suspends; without it the
        // function would have to return a Routine itself.
        co_return;
    });
    Trevic::ActionsAnalyticsInit.Add([&](auto&&...) { calls.push_back("analytics sync 1"); });
    Trevic::ActionsAnalyticsInit.Add([&](auto&&...) { calls.push_back("analytics sync 2"); });
    Trevic::ActionsAnalyticsInitAsync.Add(asyncInit("analytics async"));
    Trevic::ActionAttributionInit.Set([&](auto&&...) { calls.push_back("attribution"); });
    Trevic::ActionMediationInit.Set([&](auto&&...) { calls.push_back("mediation sync"); });
    Trevic::ActionMediationInitAsync.Set(asyncInit("mediation async"));

    Trevic::Instance();
    RunSequence();
    // Within a step the synchronous entries run before the asynchronous ones. Each "start" is
    // followed directly by its "done", so no later partner begins while an asynchronous one is
    // still running.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "gdpr:Trevic (singleton)", "gdpr done", "socials:user-1:yes:no ccpa",
                         "treviclytics start", "treviclytics done", "remote config", "analytics sync 1",
                         "analytics sync 2", "analytics async start", "analytics async done", "attribution",
                         "mediation sync", "mediation async start", "mediation async done"}));
    // Three analytics initialisers add 0.3 s of waits to the analytics step.
    EXPECT_GE(Trevic::StopwatchDictionary.at(Trevic::StopwatchDictionaryKey::Analytics).Duration, 400);
}

TEST_F(InitializationSequenceTest, AThrowingStepIsLoggedAnnouncedAsEndedAndTheSequenceGoesOn) {
    // This entry throws directly from the synchronous walk over the list, so the entry added after
    // it is not reached.
    Trevic::ActionsSocialsInit.Add([](auto&&...) { throw std::runtime_error("socials broke"); });
    int afterThrow = 0;
    Trevic::ActionsSocialsInit.Add([&](auto&&...) { ++afterThrow; });
    // Here the error arises a frame after the routine was started, when it is resumed. A try block
    // around the starting call alone would not catch it.
    Trevic::ActionsAnalyticsInitAsync.Add([](auto&&...) -> engine::Routine {
        co_await engine::NextFrame{};
        throw std::runtime_error("analytics broke later");
    });
    int attribution = 0;
    Trevic::ActionAttributionInit.Set([&](auto&&...) { ++attribution; });

    Trevic& trevic = Trevic::Instance();
    RunSequence();
    ASSERT_TRUE(Ended());
    EXPECT_EQ(StepLines(), kSdkInitializationSteps);
    // The full count shows that a failed step still sends its end callback, so a progress display
    // does not stall on it.
    EXPECT_EQ(announcements.size(), 20u);
    EXPECT_EQ(afterThrow, 0);  // the error stopped that walk
    EXPECT_EQ(attribution, 1);
    EXPECT_TRUE(trevic.Initialized());
    EXPECT_EQ(log->Count(engine::LogType::Exception, "socials broke"), 1);
    EXPECT_EQ(log->Count(engine::LogType::Exception, "analytics broke later"), 1);
    // A failure leaves two entries in the log: the exception with its own text, and an error that
    // names the step.
    EXPECT_EQ(log->Count(engine::LogType::Error, "Trevic (singleton).HandleSocials failed"), 1);
    EXPECT_EQ(log->Count(engine::LogType::Error, "Trevic (singleton).HandleAnalytics failed"), 1);
}

TEST_F(InitializationSequenceTest, AThrowingStepSubscriberDoesNotStopTheSequence) {
    Trevic::OnSocialsInitializationStart.Add(
        [&](float, const std::string&) -> void { throw std::runtime_error("display broke"); });
    Trevic::Instance();
    RunSequence();
    EXPECT_TRUE(Ended());
    // The error comes from an observer and not from a partner, and it too is logged once while the
    // sequence carries on.
    EXPECT_EQ(log->Count(engine::LogType::Exception, "display broke"), 1);
}

TEST_F(InitializationSequenceTest, InTheEditorStepsOnlyWaitAndCallNoPartner) {
    // The order matters: the setting first, then the restart, then the handlers again, and the
    // facade last.
    settings.editor = true;
    Restart();
    Subscribe();
    int partnerCalls = 0;
    Trevic::FuncPrivacyGdpr.Set([&](engine::Transform*) -> engine::Routine {
        ++partnerCalls;
        co_return;
    });
    Trevic::ActionsSocialsInit.Add([&](auto&&...) { ++partnerCalls; });
    Trevic::ActionsAnalyticsInit.Add([&](auto&&...) { ++partnerCalls; });
    Trevic::ActionAttributionInit.Set([&](auto&&...) { ++partnerCalls; });
    Trevic::ActionMediationInit.Set([&](auto&&...) { ++partnerCalls; });
    Trevic::Treviclytics::FunctionRemoteConfigsRefresh.Set([&]() -> engine::Routine {
        ++partnerCalls;
        co_return;
    });
    Trevic::Instance();
    RunSequence();
    EXPECT_EQ(StepLines(), kSdkInitializationSteps);
    EXPECT_EQ(announcements.size(), 20u);
    EXPECT_EQ(partnerCalls, 0);
    // This is the bound of a run without partners, so the registered handlers are neither called
    // nor given extra time.
    EXPECT_LT(announcements.back().time, 2.9 + 29.0 / 60.0 + 1e-9);
}

class BootstrapTest : public InitializationSequenceTest {
  protected:
    BootstrapTest() {
        // The scene body runs when the scene is loaded, not here, so it may use `config` although
        // that is assigned only at the end of this constructor.
        AddScene(0, "Bootstrap", [this] {
            auto* root = engine::GameObject::Create("TrevicInitializer");
            initializer = root->AddComponent<TrevicInitializer>();
            initializer->trevicConfigObject = config;
            engine::GameObject::Create("AdapterA", &root->transform());
            engine::GameObject::Create("AdapterB", &root->transform());
        });
        // Recording a time for each load lets a test check both how often the scene opened and
        // when.
        AddScene(1, "Entry", [this] { entryLoads.push_back(engine->time().time); });
        config = std::make_shared<TrevicConfigObject>();
    }

    std::shared_ptr<TrevicConfigObject> config;
    TrevicInitializer* initializer = nullptr;
    std::vector<double> entryLoads;
};

TEST_F(BootstrapTest, TheInitializerPublishesTheConfigurationAndMovesItsChildrenUnderTheFacade) {
    engine->LoadScene(0);
    // Checked before any step: the configuration and the frame rate settings are in place as soon
    // as LoadScene returns. The move of the children is looked at one frame later.
    EXPECT_EQ(Trevic::TrevicConfigObject, config);
    EXPECT_EQ(engine->app().targetFrameRate, 60);
    EXPECT_EQ(engine->app().vSyncCount, 0);
    Step();
    ASSERT_TRUE(Trevic::IsValueCreated());
    const engine::Transform& facade = Trevic::Instance().transform();
    ASSERT_EQ(facade.childCount(), 2);
    EXPECT_EQ(facade.GetChild(0)->gameObject()->name(), "AdapterA");
    EXPECT_EQ(facade.GetChild(1)->gameObject()->name(), "AdapterB");
    EXPECT_TRUE(log->Contains("Trevic (singleton)"));
}

TEST_F(BootstrapTest, TheEntrySceneOpensOnce025SecondsAfterTheEndCallback) {
    engine->LoadScene(0);
    RunSequence();
    ASSERT_TRUE(Ended());
    const double endTime = announcements.back().time;
    EXPECT_TRUE(log->Contains("TrevicInitializer.OnSdkInitializationEnd"));
    EXPECT_TRUE(log->Contains("TrevicInitializer.OnSdkInitializationEndInternal"));
    // Two seconds are far more than the 0.25 s delay and the load need, so a second load would be
    // recorded as well.
    Steps(120);
    ASSERT_EQ(entryLoads.size(), 1u);
    // The load starts on the first frame 0.25 s after the callback and takes
    // a few frames to activate.
    const double frames = engine->settings().asyncLoadFrames + 2;
    EXPECT_GE(entryLoads[0], endTime + 0.25);
    EXPECT_LE(entryLoads[0], endTime + 0.25 + frames / 60.0 + 1e-9);
    EXPECT_EQ(engine->activeScene().buildIndex, 1);
    EXPECT_TRUE(Trevic::Instance().alive());
    // The adapters are still there after the scene change because they now hang under the facade,
    // whose object is persistent.
    EXPECT_EQ(Trevic::Instance().transform().childCount(), 2);
}

TEST_F(BootstrapTest, ADisabledInitializerHasUnsubscribedAndLoadsNothing) {
    engine->LoadScene(0);
    Step();
    // Disabled after the first frame, when the facade exists, but well before the end callback
    // that would make it open the entry scene.
    initializer->SetEnabled(false);
    RunSequence();
    Steps(120);
    EXPECT_TRUE(entryLoads.empty());
    EXPECT_EQ(engine->activeScene().buildIndex, 0);
}

}  // namespace
}  // namespace sdk_tests
