// The facade's mediation operations: log lines, hook calls, callbacks and the
// first-of-session events, in editor mode, with no adapter and with one.
#include <functional>

#include "tests/sdk/SdkFixture.h"
#include "tests/support/ScriptedMediation.h"

namespace sdk_tests {
namespace {

using testing_support::ScriptedMediation;
// Starts the facade's log lines and also the reason it gives a failure callback when no adapter is
// registered.
constexpr const char* kName = "Trevic (singleton)";

// A row pairs one call with what should be seen of it in the partner's journal and among the
// analytics events. A single test body can then check all operations in each mode.
struct Operation {
    std::string name;
    // Calls the operation with callbacks that log what they are told.
    std::function<void(Trevic&, SuccessCallback, FailureCallback)> call;
    std::string hookEntry;   // in the scripted partner's journal; empty for banners
    std::string firstEvent;  // the first-of-session event it sends, if any
    bool hasCallbacks = true;
};

// The three Show rows name a first-of-session event, with the placement after the bar:
// "0:FirstRewarded|chest", or nothing after it where the operation has no placement. The Has and
// Destroy rows send none. The banner calls take no callbacks, so their lambdas ignore both.
std::vector<Operation> Operations() {
    return {
        {"MEDIATION_ShowBanner", [](Trevic& t, auto, auto) { t.MEDIATION_ShowBanner(); }, "ShowBanner",
         "0:FirstBanner|", false},
        {"MEDIATION_DestroyBanner", [](Trevic& t, auto, auto) { t.MEDIATION_DestroyBanner(); },
         "DestroyBanner", "", false},
        {"MEDIATION_HasInterstitial",
         [](Trevic& t, SuccessCallback s, FailureCallback f) { t.MEDIATION_HasInterstitial(s, f); },
         "HasInterstitial", ""},
        {"MEDIATION_ShowInterstitial",
         [](Trevic& t, SuccessCallback s, FailureCallback f) { t.MEDIATION_ShowInterstitial(s, f); },
         "ShowInterstitial", "0:FirstInterstitial|"},
        {"MEDIATION_HasRewarded",
         [](Trevic& t, SuccessCallback s, FailureCallback f) { t.MEDIATION_HasRewarded(s, f); },
         "HasRewarded", ""},
        {"MEDIATION_ShowRewarded",
         [](Trevic& t, SuccessCallback s, FailureCallback f) { t.MEDIATION_ShowRewarded("chest", s, f); },
         "ShowRewarded chest", "0:FirstRewarded|chest"},
    };
}

// Editor and NoAdapter both run without a partner. They differ in the answer: the editor reports
// success, while a missing adapter is a failure with a reason.
enum class Mode { Editor, NoAdapter, AdapterSucceeds, AdapterFails };

// The constructor sets up the situation that GetParam() names: the editor setting before the
// restart, then the facade, the analytics recording and, in the adapter modes, the scripted
// partner. A test then observes an operation in three places: Lines() for the log, `journal` for
// analytics events and partner.journal() for calls that reached the adapter.
class MediationOperationsTest : public SdkTest, public ::testing::WithParamInterface<Mode> {
  protected:
    MediationOperationsTest() {
        settings.editor = GetParam() == Mode::Editor;
        Restart();
        Trevic::Instance();
        RecordAnalyticsHooks();
        if (GetParam() == Mode::AdapterSucceeds || GetParam() == Mode::AdapterFails) {
            partner.Install<Trevic>();
            const auto answer = GetParam() == Mode::AdapterFails ? ScriptedMediation::Fails("no fill")
                                                                 : ScriptedMediation::Succeeds();
            // Only the operations with callbacks are given an answer; the banner calls report
            // nothing back.
            for (auto op : {ScriptedMediation::Op::HasInterstitial, ScriptedMediation::Op::ShowInterstitial,
                            ScriptedMediation::Op::HasRewarded, ScriptedMediation::Op::ShowRewarded})
                partner.Script(op, answer);
        }
        // Drops what the setup logged, so that tests see only the lines of their own calls.
        log->Clear();
    }

    // The facade's mediation lines and the callbacks' lines, in order.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& line : log->Messages())
            if (line.find("MEDIATION") != std::string::npos || line.starts_with("callback"))
                out.push_back(line);
        return out;
    }

    // The callbacks write to the same log as the facade, so a single comparison also checks that
    // they fall between the start and end lines.
    void Run(const Operation& op) {
        op.call(
            Trevic::Instance(), [] { engine::Debug::Log("callback success"); },
            [](const std::string& reason) { engine::Debug::Log("callback fail: " + reason); });
    }

    ScriptedMediation partner;
};

TEST_P(MediationOperationsTest, EachOperationLogsCallsItsHookAndAnswersOnce) {
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        log->Clear();
        journal.clear();
        // The partner's journal is not cleared between operations. Its size is noted instead, so
        // that exactly one new entry can be demanded afterwards.
        const std::size_t hookCalls = partner.journal().size();
        Run(op);

        std::vector<std::string> expected;
        const std::string start =
            std::string(kName) + "." + op.name +
            (op.name == "MEDIATION_ShowRewarded" ? " start, placement: chest" : " start");
        const std::string end = std::string(kName) + "." + op.name + " end";
        switch (GetParam()) {
            case Mode::Editor:
                // In the editor no start or end line is expected, so a banner call leaves no line
                // at all.
                if (op.hasCallbacks) expected = {"callback success"};
                break;
            case Mode::NoAdapter:
                expected.push_back(start);
                // The facade answers in the adapter's place, for example "Trevic
                // (singleton).MEDIATION_HasRewarded: no mediation adapter is registered". The end
                // line still follows.
                if (op.hasCallbacks)
                    expected.push_back("callback fail: " + std::string(kName) + "." + op.name +
                                       ": no mediation adapter is registered");
                expected.push_back(end);
                break;
            case Mode::AdapterSucceeds:
                expected.push_back(start);
                if (op.hasCallbacks) expected.push_back("callback success");
                expected.push_back(end);
                break;
            case Mode::AdapterFails:
                expected.push_back(start);
                // The adapter's reason is passed on unchanged, without the facade's prefix.
                if (op.hasCallbacks) expected.push_back("callback fail: no fill");
                expected.push_back(end);
                break;
        }
        EXPECT_EQ(Lines(), expected);

        const bool adapter = GetParam() == Mode::AdapterSucceeds || GetParam() == Mode::AdapterFails;
        if (adapter) {
            // An ASSERT, because back() on the next line is undefined if the journal is empty.
            ASSERT_EQ(partner.journal().size(), hookCalls + 1);
            EXPECT_EQ(partner.journal().back(), op.hookEntry);
        } else {
            EXPECT_EQ(partner.journal().size(), hookCalls);
        }
        // Each Show kind occurs once in the table, so its event is due in this single pass. It is
        // sent even without an adapter or when the request fails, but not in the editor.
        const bool sendsFirst = GetParam() != Mode::Editor && !op.firstEvent.empty();
        EXPECT_EQ(journal, sendsFirst ? std::vector<std::string>{op.firstEvent} : std::vector<std::string>{});
    }
}

TEST_P(MediationOperationsTest, EmptyCallbacksAreAllowedAndNeverCalled) {
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        EXPECT_NO_THROW(op.call(Trevic::Instance(), {}, {}));
    }
    // An exception that was caught on the way would not reach EXPECT_NO_THROW but could still show
    // up in the log, so both are checked.
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
}

TEST_P(MediationOperationsTest, AnEmptyPlacementLogsTheErrorAndFailsWithItsTextAlone) {
    Trevic::Instance().MEDIATION_ShowRewarded(
        "", [] { engine::Debug::Log("callback success"); },
        [](const std::string& reason) { engine::Debug::Log("callback fail: " + reason); });
    const std::string error = std::string(kName) +
                              ".MEDIATION_ShowRewarded: placement is null or empty. Provide a meaningful and "
                              "accurate placement identifier";
    EXPECT_EQ(log->Messages(engine::LogType::Error), std::vector<std::string>{error});
    // There is no start or end line, so the placement is rejected before the operation begins.
    // This holds in all four modes, the editor included, and the callback gets the very text that
    // was logged.
    EXPECT_EQ(Lines(), (std::vector<std::string>{error, "callback fail: " + error}));
    EXPECT_TRUE(partner.journal().empty());
    EXPECT_TRUE(journal.empty());  // no first-rewarded event
    // The flag was not set: the first real request still sends the event.
    Trevic::Instance().MEDIATION_ShowRewarded("chest", {}, {});
    // The editor sends no first-of-session events, so there is nothing to compare in that mode.
    if (GetParam() != Mode::Editor) {
        EXPECT_EQ(journal, std::vector<std::string>{"0:FirstRewarded|chest"});
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, MediationOperationsTest,
                         ::testing::Values(Mode::Editor, Mode::NoAdapter, Mode::AdapterSucceeds,
                                           Mode::AdapterFails),
                         [](const auto& info) {
                             // GoogleTest builds the test names from these texts, so they must be
                             // unique and use only letters, digits and underscores.
                             switch (info.param) {
                                 case Mode::Editor:
                                     return "Editor";
                                 case Mode::NoAdapter:
                                     return "NoAdapter";
                                 case Mode::AdapterSucceeds:
                                     return "AdapterSucceeds";
                                 case Mode::AdapterFails:
                                     return "AdapterFails";
                             }
                             // None of the listed modes gets here, but without this return the
                             // function could run off its end, which is undefined.
                             return "Unknown";
                         });

class FirstOfSessionTest : public SdkTest {};

TEST_F(FirstOfSessionTest, EachShowKindSendsItsEventOncePerSessionAndAgainAfterAReset) {
    ScriptedMediation partner;
    partner.Install<Trevic>();
    Trevic& trevic = Trevic::Instance();
    RecordAnalyticsHooks();
    for (int i = 0; i < 2; ++i) {
        trevic.MEDIATION_ShowInterstitial({}, {});
        trevic.MEDIATION_ShowBanner();
        trevic.MEDIATION_ShowRewarded("chest", {}, {});
        // A different placement sends no event of its own: the flag belongs to the kind of ad, not
        // to the placement.
        trevic.MEDIATION_ShowRewarded("farm", {}, {});
        trevic.MEDIATION_HasInterstitial({}, {});
        trevic.MEDIATION_HasRewarded({}, {});
        trevic.MEDIATION_DestroyBanner();
    }
    const std::vector<std::string> once{"0:FirstInterstitial|", "0:FirstBanner|", "0:FirstRewarded|chest"};
    EXPECT_EQ(journal, once);
    // Every call still reached the adapter, the second banner too.
    EXPECT_EQ(std::count(partner.journal().begin(), partner.journal().end(), "ShowBanner"), 2);
    // Seven calls in each of two passes make 14 adapter entries, against three analytics events.
    EXPECT_EQ(partner.journal().size(), 14u);

    journal.clear();
    // The reset makes the event due again, once: of the two interstitials that follow, only the
    // first sends it.
    trevic.ResetTrevicSessionValues();
    trevic.MEDIATION_ShowInterstitial({}, {});
    trevic.MEDIATION_ShowInterstitial({}, {});
    EXPECT_EQ(journal, std::vector<std::string>{"0:FirstInterstitial|"});
}

TEST_F(FirstOfSessionTest, TheEventGoesOutBeforeTheRequestReachesTheAdapterAndEvenIfItFails) {
    ScriptedMediation partner;
    partner.Install<Trevic>();
    partner.Script(ScriptedMediation::Op::ShowInterstitial, ScriptedMediation::Fails("no fill"));
    Trevic& trevic = Trevic::Instance();
    std::vector<std::string> order;
    // Stores how many calls the adapter had received when the event went out. "event:0" means the
    // request had not reached it yet, and "failed" after it shows that the later failure did not
    // hold the event back.
    Trevic::ActionsAnalyticsFirstInterstitial.Add(
        [&] { order.push_back("event:" + std::to_string(partner.journal().size())); });
    trevic.MEDIATION_ShowInterstitial({}, [&](const std::string&) { order.push_back("failed"); });
    EXPECT_EQ(order, (std::vector<std::string>{"event:0", "failed"}));
}

}  // namespace
}  // namespace sdk_tests
