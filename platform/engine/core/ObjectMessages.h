#pragma once
// Messages to scene objects by name: (object name, method name, text), as a
// native plugin calls back into the game.
//
// A component registers a handler under a method name for its own object;
// the handler counts as gone once the component is destroyed. Send queues a
// message; the engine delivers it on the main thread in the next web phase
// to every live handler of that method whose object has that name (in the
// order they registered). A message that finds no such handler logs a
// warning naming the object and the method. An exception a handler throws
// is logged by the engine. Main thread only; the queue and the handlers
// belong to the running engine.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Event.h"
#include "platform/engine/core/Object.h"

namespace engine {

class Component;
class Engine;

class ObjectMessages {
  public:
    using Handler = std::function<void(const std::string& text)>;

    explicit ObjectMessages(Engine& engine);
    ~ObjectMessages();
    ObjectMessages(const ObjectMessages&) = delete;
    ObjectMessages& operator=(const ObjectMessages&) = delete;

    // The running engine's delivery.
    static void Register(const Component& owner, std::string method, Handler handler);
    static void Send(std::string objectName, std::string method, std::string text);

  private:
    struct Entry {
        const Component* owner;
        std::shared_ptr<detail::Life> life;
        std::string method;
        Handler handler;
    };
    struct Message {
        std::string objectName;
        std::string method;
        std::string text;
    };
    void Deliver();

    Engine& engine_;
    Event<>::Token token_;
    std::vector<Entry> entries_;
    std::vector<Message> queue_;
};

}  // namespace engine
