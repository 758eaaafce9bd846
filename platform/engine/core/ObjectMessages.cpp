/*
 * Queues text messages and, from a callback hooked into the engine's web phase, matches them by
 * method and object name against the registered handlers. Register and Send are static and reach
 * the running engine's instance as a service, and the callback works on that instance's entries_
 * and queue_. The callback captures this, so the destructor has to remove it.
 */
#include "platform/engine/core/ObjectMessages.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace engine {

ObjectMessages::ObjectMessages(Engine& engine) : engine_(engine) {
    token_ = engine_.phase(Engine::Phase::Web).Add([this] { Deliver(); });
}

ObjectMessages::~ObjectMessages() {
    engine_.phase(Engine::Phase::Web).Remove(token_);
}

void ObjectMessages::Register(const Component& owner, std::string method, Handler handler) {
    ObjectMessages& self = Engine::Current().service<ObjectMessages>();
    // Entries of destroyed components are swept out only here, so Deliver still meets dead ones
    // and checks for itself.
    std::erase_if(self.entries_, [](const Entry& e) { return !e.life->alive; });
    self.entries_.push_back({&owner, owner.lifeToken(), std::move(method), std::move(handler)});
}

void ObjectMessages::Send(std::string objectName, std::string method, std::string text) {
    Engine::Current().service<ObjectMessages>().queue_.push_back(
        {std::move(objectName), std::move(method), std::move(text)});
}

void ObjectMessages::Deliver() {
    // Messages sent by a handler wait for the next web phase.
    const std::vector<Message> messages = std::move(queue_);
    // A moved-from vector has no guaranteed content; clearing it makes the queue empty for
    // certain.
    queue_.clear();
    for (const Message& m : messages) {
        // Copied: a handler may register more.
        std::vector<Handler> targets;
        for (const Entry& e : entries_) {
            // The life test has to come first: owner is a raw pointer and dangles once its
            // component is gone.
            if (!e.life->alive || e.method != m.method) continue;
            const GameObject* object = e.owner->gameObject();
            if (object && object->name() == m.objectName) targets.push_back(e.handler);
        }
        if (targets.empty()) {
            Debug::LogWarning("SendMessage: no object \"" + m.objectName + "\" has a handler \"" + m.method +
                              "\"; the message is dropped");
            continue;
        }
        for (const Handler& handler : targets) {
            // Caught per handler, so one that throws does not keep the remaining handlers and
            // messages from running.
            try {
                handler(m.text);
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        }
    }
}

}  // namespace engine
