// The log console: entries, repeat counts, filters, shortening, clearing, the
// full-text popup and the shipped build.
#include <gtest/gtest.h>

#include "platform/engine/io/Clipboard.h"
#include "tests/kit/console/ConsoleFixture.h"

namespace {

using console_test::ConsoleTest;

// The expected full text of an entry: type "Error", message "broken" and stack "s" give "[Error] :
// broken", a line break, then "s".
std::string Formatted(const char* type, const std::string& message, const std::string& stack) {
    return std::string("[") + type + "] : " + message + "\n" + stack;
}

class Console : public ConsoleTest {
  protected:
    // Gives every test of this class a fresh development console. Tests that need the shipped
    // build derive from ConsoleTest directly and call Build themselves.
    Console() { Build(); }
};

TEST_F(Console, RepeatedLinesMakeOneEntryCountedUpToNinetyNinePlus) {
    // All 150 calls sit on one source line and so share a stack trace, which makes them repeats of
    // one entry. The label stops at "99+" while stackCount keeps the true number.
    for (int i = 0; i < 150; ++i) engine::Debug::LogWarning("same warning");
    Step();
    ASSERT_EQ(EntryCount(), 1u);
    EXPECT_EQ(Entry(0)->stackCount, 150);
    EXPECT_EQ(Entry(0)->stackText->text, "99+");
    EXPECT_EQ(Entry(0)->logType, engine::LogType::Warning);
}

TEST_F(Console, CountLabelIsFirstWrittenAtTheSecondLine) {
    const auto same = [] { engine::Debug::Log("again"); };  // one place, one stack trace
    same();
    Step();
    EXPECT_EQ(Entry(0)->stackText->text, "1") << "the template's text";
    same();
    Step();
    EXPECT_EQ(Entry(0)->stackText->text, "2");
    // 2 + 97 = 99, the highest count shown as a number.
    for (int i = 0; i < 97; ++i) same();
    Step();
    EXPECT_EQ(Entry(0)->stackText->text, "99");
    same();
    Step();
    EXPECT_EQ(Entry(0)->stackText->text, "99+") << "at 100";
}

TEST_F(Console, SameTextWithAnotherStackTraceIsAnotherEntry) {
    // These two calls differ in nothing but their source line, and that is part of the stack
    // trace. Joining them in a loop would make one entry.
    engine::Debug::LogWarning("text");
    engine::Debug::LogWarning("text");
    Step();
    ASSERT_EQ(EntryCount(), 2u);
    EXPECT_NE(Entry(0)->fullLog, Entry(1)->fullLog);
}

TEST_F(Console, EntryTextIsTheTypeTheMessageAndTheStackTrace) {
    engine::Debug::LogError("broken");
    // Has to stay directly below the LogError call, since the expected trace takes its line number
    // from here.
    const int line = __LINE__ - 1;
    Step();
    ASSERT_EQ(EntryCount(), 1u);
    // The trace is the file name, the line and the function. The function name is built from the
    // fixture and test names, so renaming either means changing this text.
    const std::string stack = "LogConsoleTest.cpp:" + std::to_string(line) + " " +
                              "{anonymous}::Console_EntryTextIsTheTypeTheMessageAndTheStackTrace_Test::"
                              "TestBody";
    EXPECT_EQ(Entry(0)->fullLog, Formatted("Error", "broken", stack));
    EXPECT_EQ(Entry(0)->logText->color, Entry(0)->errorTextColor);
}

TEST_F(Console, ColoursFollowTheType) {
    engine::Debug::LogAssertion("a");
    engine::Debug::LogWarning("w");
    engine::Debug::LogException(std::make_exception_ptr(std::logic_error("e")));
    engine::Debug::Log("l");
    Step();
    // In the order logged: cyan for the assertion, yellow for the warning, red for the exception,
    // white for the plain line.
    const engine::Color colours[] = {
        {0, 1, 1, 1}, {1, 0.92156863f, 0.015686275f, 1}, {1, 0, 0, 1}, {1, 1, 1, 1}};
    ASSERT_EQ(EntryCount(), std::size(colours));
    for (std::size_t i = 0; i < std::size(colours); ++i)
        EXPECT_EQ(Entry(i)->logText->color, colours[i]) << Entry(i)->fullLog;
}

TEST_F(Console, BlockedWarningIsCreatedHiddenAndTheWarningToggleShowsIt) {
    // Switched off before the line is logged, so the entry is hidden from its creation. It still
    // takes its place in the list, which is why the switch can bring it back.
    warningSwitch->SetIsOn(false);
    EXPECT_TRUE(manager->blockWarning);
    engine::Debug::LogWarning("hidden");
    engine::Debug::Log("shown");
    Step();
    ASSERT_EQ(EntryCount(), 2u);
    EXPECT_FALSE(Entry(0)->gameObject()->activeSelf());
    EXPECT_TRUE(Entry(1)->gameObject()->activeSelf());
    warningSwitch->SetIsOn(true);
    EXPECT_FALSE(manager->blockWarning);
    EXPECT_TRUE(Entry(0)->gameObject()->activeSelf());
    EXPECT_TRUE(Entry(1)->gameObject()->activeSelf()) << "other types stay";
}

TEST_F(Console, ExceptionCountsOnTheErrorToggleAndFollowsTheErrorEntries) {
    Step();  // the toggles start
    engine::Debug::LogException(std::make_exception_ptr(std::runtime_error("boom")));
    engine::Debug::LogError("bad");
    Step();
    // One exception and one error make 2: both types share this toggle's counter, and the switch
    // below hides and shows both.
    EXPECT_EQ(errorToggle->stackTxt->text, "E: 2");
    EXPECT_EQ(warningToggle->stackCount, 0);
    ASSERT_EQ(EntryCount(), 2u);
    EXPECT_NE(Entry(0)->fullLog.find("std::runtime_error: boom"), std::string::npos);
    errorSwitch->SetIsOn(false);
    EXPECT_FALSE(Entry(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Entry(1)->gameObject()->activeSelf());
    errorSwitch->SetIsOn(true);
    EXPECT_TRUE(Entry(0)->gameObject()->activeSelf());
    EXPECT_TRUE(Entry(1)->gameObject()->activeSelf());
}

TEST_F(Console, TogglesCountTheirTypeWithTheirPrefix) {
    Step();
    // A hundred different texts, because the toggle counts lines of its type and not repeats of
    // one entry.
    for (int i = 0; i < 100; ++i) engine::Debug::Log("info " + std::to_string(i));
    engine::Debug::LogWarning("w");
    // Checked without a step after logging: the toggles count when a line is logged, while entries
    // wait for the next step.
    EXPECT_EQ(logToggle->stackTxt->text, "I: 99+");
    EXPECT_EQ(warningToggle->stackTxt->text, "W: 1");
    EXPECT_EQ(ovrel::LogToggleController::CapitalLetterOf(engine::LogType::Assert), "");
}

TEST_F(Console, ClearEmptiesTheListAndZeroesEveryCounter) {
    Step();
    engine::Debug::Log("a");
    engine::Debug::LogWarning("b");
    engine::Debug::LogError("c");
    Step();
    // Held through a Ref, which turns false once the object is destroyed; a raw pointer would be
    // left dangling.
    engine::Ref<engine::GameObject> first = Entry(0)->gameObject();
    manager->ClearButtonClicked();
    EXPECT_EQ(EntryCount(), 0u);
    for (const auto* t : {logToggle.get(), warningToggle.get(), errorToggle.get()}) {
        // After clearing, the label is a bare "0" without the type's prefix, unlike "W: 1" while
        // counting.
        EXPECT_EQ(t->stackTxt->text, "0");
        EXPECT_EQ(t->stackCount, 0);
    }
    // The list is empty at once but the objects live a little longer, so enough steps are run to
    // pass the delay.
    Steps(10);
    EXPECT_FALSE(first) << "destroyed after 0.1 s";
}

TEST_F(Console, OldestEntryLeavesOnceTheListIsFull) {
    for (int i = 0; i <= manager->maxElementCount; ++i) engine::Debug::Log("line " + std::to_string(i));
    Step();
    ASSERT_EQ(EntryCount(), static_cast<std::size_t>(manager->maxElementCount));
    // A result of 0 means the text begins with this. The line break keeps a longer number from
    // matching.
    EXPECT_EQ(Entry(0)->fullLog.find("[Log] : line 1\n"), 0u);
    EXPECT_EQ(manager->liveEntryCount(), manager->maxElementCount);
}

TEST_F(Console, LineLoggedDuringAPrintIsPrintedInTheSameDrain) {
    // Awake runs while the entry's object is being created, so this line arrives in the middle of
    // the manager's drain.
    struct LogsOnCreation : engine::MonoBehaviour {
        void Awake() override { engine::Debug::Log("from a print"); }
    };
    engine->RegisterPrefab("Noisy", [](engine::Transform* parent) {
        auto* g = engine::GameObject::Create("Noisy", parent);
        g->AddComponent<ovrel::LogElementController>();
        g->AddComponent<LogsOnCreation>();
        return g;
    });
    manager->logElementPrefab = "Noisy";
    // Printing "first" creates an object whose Awake logs a line. Printing that line creates a
    // second object, which logs the same text from the same place; that counts as a repeat and
    // ends the chain.
    engine::Debug::LogWarning("first");
    Step();
    ASSERT_EQ(EntryCount(), 2u) << "the first entry's line, then the one its creation wrote";
    EXPECT_EQ(Entry(1)->fullLog.find("[Log] : from a print"), 0u);
    EXPECT_TRUE(manager->entryQueue->entries.empty());
    EXPECT_EQ(manager->liveEntryCount(), 2) << "a repeat only counts up, it makes no new line";
}

TEST_F(Console, MissingTemplateDropsTheLineAndLogsNothing) {
    manager->logElementPrefab = "NoSuchPrefab";
    engine::Debug::Log("x");
    // Cleared between logging and printing, so anything found afterwards was written by the failed
    // print itself.
    log->Clear();
    Step();
    EXPECT_EQ(EntryCount(), 0u);
    EXPECT_TRUE(log->entries().empty());
}

TEST_F(Console, EntryDestroyedElsewhereStopsFollowingTheToggles) {
    engine::Debug::LogWarning("w");
    Step();
    engine::Destroy(Entry(0)->gameObject());
    Step();
    // The one entry was the event's only subscriber, so 0 shows that it removed its handler when
    // destroyed.
    EXPECT_EQ(manager->LogTypeDisplayToggledEvent.size(), 0u);
    warningSwitch->SetIsOn(false);  // raises with no dead handler
    engine::Debug::LogWarning("w");
    Step();
    // The destroyed entry is no longer counted, and the new line gets an entry of its own.
    EXPECT_EQ(manager->liveEntryCount(), 1);
}

TEST_F(Console, FullTextPopupShowsTheEntryAndTheCopyButtonCopiesIt) {
    // Longer than the template's limit of 40, so the entry's label is cut and the popup has to
    // take its text from fullLog.
    engine::Debug::Log(std::string(100, 'x'));
    Step();
    Entry(0)->gameObject()->GetComponent<engine::Button>()->onClick.Raise();
    EXPECT_EQ(popup->logText->text, Entry(0)->fullLog);
    // The target is checked because the alpha itself moves towards it over several frames.
    EXPECT_EQ(popup->canvasVisibility->alpha.targetValue, 1);
    copyButton->onClick.Raise();
    EXPECT_EQ(engine::Clipboard::text(), Entry(0)->fullLog);
    manager->HideButtonClicked();
    EXPECT_EQ(popup->canvasVisibility->alpha.targetValue, 0);
}

TEST_F(Console, ShowFullLogWithoutAPopupDoesNothing) {
    engine::Debug::Log("x");
    Step();
    // The popup goes first and the log is cleared after that, so the click must neither need the
    // popup nor report its absence.
    engine::Destroy(popup->gameObject());
    Step();
    log->Clear();
    Entry(0)->ShowFullLogButtonClicked();
    EXPECT_TRUE(log->entries().empty());
}

TEST_F(Console, ShowAndHideButtonsSwapAndTheConsolePersists) {
    EXPECT_TRUE(manager->showButton->activeSelf());
    EXPECT_FALSE(manager->hideButton->activeSelf());
    manager->ShowButtonClicked();
    EXPECT_FALSE(manager->showButton->activeSelf());
    EXPECT_TRUE(manager->hideButton->activeSelf());
    EXPECT_EQ(manager->scrollViewVisibility->alpha.targetValue, 1);
    EXPECT_EQ(manager->transform().parent(), nullptr) << "detached";
    EXPECT_TRUE(manager->gameObject()->persistent());
}

// The limit counts code points, not bytes: the euro sign has three bytes and the emoji four, yet a
// limit of 1 keeps either one whole. The dots are added as soon as the count reaches the limit,
// even when nothing is cut off.
TEST(ConsoleShortening, CountsCodePointsAndNeverSplitsOne) {
    struct Case {
        std::string text;
        int count;
        std::string shown;
    };
    // The "d" after \xa9 is a separate literal because a hex escape takes in every hex digit that
    // follows it.
    const Case cases[] = {
        {"abcd", 4, "abcd..."},  // exactly the limit is shortened too
        {"abc", 4, "abc"},
        {"abcdef", 4, "abcd..."},
        {"ab\xc3\xa9"
         "d",
         3, "ab\xc3\xa9..."},  // the two-byte é stays whole
        {"\xe2\x82\xac\xe2\x82\xac", 1, "\xe2\x82\xac..."},
        {"\xf0\x9f\x98\x80", 1, "\xf0\x9f\x98\x80..."},
        {"abc", -3, "..."},  // below 0 counts as 0
        {"", 0, "..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ovrel::LogElementController::Shorten(c.text, c.count), c.shown)
            << c.text << " / " << c.count;
}

TEST_F(Console, LongEntryTextIsShortenedForTheLabelOnly) {
    // The limit applies to the whole entry text: the 8 characters of "[Log] : " leave room for 32
    // of the 40 letters. All are ASCII, so substr can count bytes.
    const std::string message(kMaxChars, 'm');
    engine::Debug::Log(message);
    Step();
    EXPECT_EQ(Entry(0)->logText->text, Entry(0)->fullLog.substr(0, kMaxChars) + "...");
}

using ShippedConsole = ConsoleTest;

TEST_F(ShippedConsole, CreatesNoEntryAndItsObjectIsInactive) {
    Build(false);
    EXPECT_FALSE(manager->gameObject()->activeSelf());
    engine::Debug::LogWarning("w");
    // Several steps, so a line that was merely waiting to be printed would have become an entry by
    // now.
    Steps(3);
    EXPECT_EQ(EntryCount(), 0u);
    // An empty queue shows that the line was not even stored.
    EXPECT_TRUE(manager->entryQueue->entries.empty());
    EXPECT_EQ(errorToggle->stackCount, 0);
}

}  // namespace
