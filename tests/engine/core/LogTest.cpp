// Log types and names, stack-trace texts, and the threaded notification.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "tests/support/EngineFixture.h"

namespace {

using testing_support::EngineTest;

// A plain TEST, since the enum and its names need no running engine. The numbers are pinned, so
// reordering the enum fails here.
TEST(LogTypes, HaveTheEngineValuesAndNames) {
    struct Case {
        engine::LogType type;
        int value;
        const char* name;
    };
    const Case cases[] = {{engine::LogType::Error, 0, "Error"},
                          {engine::LogType::Assert, 1, "Assert"},
                          {engine::LogType::Warning, 2, "Warning"},
                          {engine::LogType::Log, 3, "Log"},
                          {engine::LogType::Exception, 4, "Exception"}};
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.type), c.value) << c.name;
        EXPECT_STREQ(engine::ToString(c.type), c.name);
    }
}

// A function of its own, so that the trace has a known name to look for; the unnamed namespace
// appears in it as {anonymous}.
void WritesFromHere() {
    engine::Debug::LogAssertion("checked");
}

using LogLines = EngineTest;

TEST_F(LogLines, EveryLineCarriesTheFileLineAndFunctionOfItsCaller) {
    WritesFromHere();
    engine::Debug::LogWarning("here");
    // Must stay directly below the LogWarning call, whose line number it works out from its own.
    const int line = __LINE__ - 1;
    const auto entries = log->entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, engine::LogType::Assert);
    // rfind with position 0 can match at the very start alone, so a result of 0 means "starts
    // with". A directory before the file name would fail it.
    EXPECT_EQ(entries[0].stackTrace.rfind("LogTest.cpp:", 0), 0u) << "the base name only";
    EXPECT_NE(entries[0].stackTrace.find(" {anonymous}::WritesFromHere"), std::string::npos)
        << entries[0].stackTrace;
    EXPECT_EQ(entries[1].stackTrace.rfind("LogTest.cpp:" + std::to_string(line) + " ", 0), 0u);
}

TEST_F(LogLines, ExceptionAddsItsTypeAndMessage) {
    engine::Debug::LogException(std::make_exception_ptr(std::out_of_range("too far")));
    // An int is not a std::exception and has no message to read, so its trace says "unknown
    // exception".
    engine::Debug::LogException(std::make_exception_ptr(42));
    const auto entries = log->entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].message, "too far");
    EXPECT_NE(entries[0].stackTrace.find("\nstd::out_of_range: too far"), std::string::npos);
    EXPECT_NE(entries[1].stackTrace.find("\nunknown exception"), std::string::npos);
}

TEST_F(LogLines, ExceptionInAHookNamesTheExceptionType) {
    // The throw must not escape Step: the engine catches it and logs it, and the test reads the
    // last entry.
    struct Throws : engine::MonoBehaviour {
        void Update() override { throw std::invalid_argument("bad"); }
    };
    engine::GameObject::Create("t")->AddComponent<Throws>();
    Step();
    const auto entries = log->entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(entries.back().stackTrace.find("std::invalid_argument: bad"), std::string::npos);
}

TEST_F(LogLines, LinesFromAnotherThreadReachTheMainNotificationAtTheNextFrame) {
    std::vector<std::string> main;
    // The token is kept to remove the handler at the end, because the handler refers to the local
    // list.
    const auto token = engine::Debug::logMessageReceived().Add(
        [&](const engine::LogEntry& e) { main.push_back(e.message); });
    // Joined first, so the line has certainly been logged and what is still open is its delivery
    // on the main thread.
    std::thread([] { engine::Debug::Log("from a worker"); }).join();
    EXPECT_TRUE(main.empty());
    EXPECT_TRUE(log->Contains("from a worker")) << "the threaded notification has it at once";
    Step();
    EXPECT_EQ(main, std::vector<std::string>{"from a worker"});
    engine::Debug::logMessageReceived().Remove(token);
}

}  // namespace
