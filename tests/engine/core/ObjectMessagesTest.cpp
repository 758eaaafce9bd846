// Messages to scene objects by name: delivered on a later web phase to the
// live handlers of that object and method, in registration order; one that
// finds no handler warns; a throwing handler is logged and the others run.
#include "platform/engine/core/ObjectMessages.h"

#include <stdexcept>

#include "platform/engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::ObjectMessages;

class ObjectMessagesTest : public testing_support::EngineTest {
  protected:
    // Creates a new object per call, so two calls with "Shop" give two objects of the same name.
    // The handler copies tag because it runs long after this call has returned.
    engine::MonoBehaviour* Receiver(const char* object, const char* method, const std::string& tag) {
        auto* b = engine::GameObject::Create(object)->AddComponent<engine::MonoBehaviour>();
        ObjectMessages::Register(*b, method,
                                 [this, tag](const std::string& text) { got.push_back(tag + ":" + text); });
        return b;
    }
    // Collects "tag:text" in the order in which the handlers ran.
    std::vector<std::string> got;
};

TEST_F(ObjectMessagesTest, ReachesTheHandlersOfThatObjectAndMethodOnTheNextWebPhase) {
    Receiver("Shop", "OnBuy", "a");
    Receiver("Shop", "OnSell", "b");
    Receiver("Bank", "OnBuy", "c");
    // Registered after "b" and "c", which must be skipped: the first for its method, the second
    // for its object. The expected result is "a" and then "d".
    Receiver("Shop", "OnBuy", "d");
    ObjectMessages::Send("Shop", "OnBuy", "gems");
    EXPECT_TRUE(got.empty()) << "sending delivers nothing at once";
    Step();
    EXPECT_EQ(got, (std::vector<std::string>{"a:gems", "d:gems"}));
    // A second frame with nothing newly sent must add nothing.
    Step();
    EXPECT_EQ(got.size(), 2u) << "a message is delivered once";
}

TEST_F(ObjectMessagesTest, AMessageThatFindsNoHandlerWarns) {
    engine::MonoBehaviour* gone = Receiver("Shop", "OnBuy", "a");
    struct Case {
        const char* object;
        const char* method;
    };
    // The step lets the destroy take effect before anything is sent, so the handler registered
    // above is gone by then.
    engine::Destroy(gone->gameObject());
    Step();
    // Three ways to miss: an object that was destroyed, a name no object had, and a method without
    // a handler.
    for (const Case& c : {Case{"Shop", "OnBuy"}, Case{"Nobody", "OnBuy"}, Case{"Shop", "OnSell"}}) {
        // Leaves this case's warning alone in the log, since the whole list is compared.
        log->Clear();
        ObjectMessages::Send(c.object, c.method, "x");
        Step();
        EXPECT_EQ(log->Messages(engine::LogType::Warning),
                  std::vector<std::string>{std::string("SendMessage: no object \"") + c.object +
                                           "\" has a handler \"" + c.method + "\"; the message is dropped"});
    }
    EXPECT_TRUE(got.empty());
}

TEST_F(ObjectMessagesTest, AThrowingHandlerIsLoggedAndTheNextStillRuns) {
    auto* b = engine::GameObject::Create("Shop")->AddComponent<engine::MonoBehaviour>();
    // Registered before "next", so the exception comes first and "next" shows that delivery went
    // on. The two handlers sit on different objects with the same name.
    ObjectMessages::Register(*b, "OnBuy", [](const std::string&) { throw std::runtime_error("bad text"); });
    Receiver("Shop", "OnBuy", "next");
    ObjectMessages::Send("Shop", "OnBuy", "x");
    Step();
    // The exception is logged once and does not leave Step.
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 1);
    EXPECT_EQ(got, std::vector<std::string>{"next:x"});
}

}  // namespace
