#pragma once
// Our stand-in of the Usercentrics consent service: as much of it as the
// consent adapter relies on. Every call is recorded in a journal that tests
// read.
//
// Initialize answers in the next web phase: with the scripted error, or with
// a ready status that holds the stored answers, or (when consent must be
// collected) says so with no list. The first consent layer is then dismissed
// with the scripted layer answer in the next web phase, or, when none is
// scripted, only by a test's AnswerFirstLayer. Initialize creates the
// service's own scene object, "Usercentrics", a root that survives scene
// loads. Defaults: stored answers with every known service denied, nothing to
// collect, no error, a controller id, not opted out of sale (US privacy).
// Main thread only; the engine's static reset restores the defaults.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::partners {

struct UsercentricsServiceConsent {
    std::string templateId;
    bool status = false;
    std::string dataProcessor;
    std::string version;
    bool isEssential = false;
};

struct UsercentricsReadyStatus {
    bool shouldCollectConsent = false;
    std::vector<UsercentricsServiceConsent> consents;
};

class Usercentrics {
  public:
    using ReadyCallback = std::function<void(const UsercentricsReadyStatus&)>;
    using ErrorCallback = std::function<void(const std::string& message)>;
    using DismissCallback = std::function<void(const std::vector<UsercentricsServiceConsent>&)>;

    // What the adapter calls. Records "Initialize".
    static void Initialize(ReadyCallback onReady, ErrorCallback onError);
    // Records "ShowFirstLayer".
    static void ShowFirstLayer(DismissCallback onDismiss);
    static std::string GetControllerId();
    // The US privacy (CCPA) data's opted-out flag.
    static bool GetUSPrivacyOptedOut();
    // The service's own scene object once Initialize has run (null before, or once destroyed).
    static GameObject* sceneObject();

    // Scripting.
    // The services every default list holds, by template id or name and processor name.
    static std::vector<UsercentricsServiceConsent> KnownServices(bool status);
    static void SetStoredConsents(std::vector<UsercentricsServiceConsent> consents);
    // Consent must be collected: the ready status asks for the first layer.
    static void SetMustCollect(bool mustCollect);
    // The answer the first layer is dismissed with (none: only AnswerFirstLayer dismisses it).
    static void SetLayerAnswer(std::optional<std::vector<UsercentricsServiceConsent>> consents);
    // Dismisses a shown first layer at once with these consents; false when none is shown.
    static bool AnswerFirstLayer(std::vector<UsercentricsServiceConsent> consents);
    static void SetInitializeError(std::optional<std::string> message);
    static void SetControllerId(std::string id);
    static void SetUSPrivacyOptedOut(bool optedOut);

    static const std::vector<std::string>& journal();
    static void Reset();
};

}  // namespace engine::partners
