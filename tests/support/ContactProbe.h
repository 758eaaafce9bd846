#pragma once
// A behaviour that records the trigger and collision callbacks it receives,
// one line each ("trigger enter <other>", "collision stay <other>", ...), and
// can throw from its trigger enter to test that other handlers still run.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Collision.h"

namespace testing_support {

class ContactProbe : public engine::MonoBehaviour {
  public:
    std::vector<std::string> events;
    bool throwOnEnter = false;
    void OnTriggerEnter(engine::Collider& other) override {
        events.push_back("trigger enter " + other.name());
        if (throwOnEnter) throw std::runtime_error("probe failed");
    }
    void OnTriggerStay(engine::Collider& other) override { events.push_back("trigger stay " + other.name()); }
    void OnTriggerExit(engine::Collider& other) override { events.push_back("trigger exit " + other.name()); }
    void OnCollisionEnter(const engine::Collision& c) override {
        events.push_back("collision enter " + c.gameObject->name());
    }
    void OnCollisionStay(const engine::Collision& c) override {
        events.push_back("collision stay " + c.gameObject->name());
    }
    void OnCollisionExit(const engine::Collision& c) override {
        events.push_back("collision exit " + c.gameObject->name());
    }
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

}  // namespace testing_support
