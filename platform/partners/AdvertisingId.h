#pragma once
// Our stand-in of the Android advertising-id service, registered on the
// Android bridge as "com.google.android.gms.ads.identifier.AdvertisingIdClient":
// its static "getAdvertisingIdInfo"(activity) returns an info object whose
// "isLimitAdTrackingEnabled" and "getId" answer as scripted, or throws.
// Every call is recorded in a journal. Defaults: not limited, an id, no
// throw. Main thread only; the engine's static reset restores the defaults.
#include <optional>
#include <string>
#include <vector>

namespace engine::partners {

class AdvertisingId {
  public:
    static constexpr const char* kClassName = "com.google.android.gms.ads.identifier.AdvertisingIdClient";

    // Registers the class on the bridge (the runner and tests do it, once or
    // more); without it the class is missing, as on a device without the
    // service.
    static void Register();

    static void SetLimited(bool limited);
    static void SetId(std::optional<std::string> id);
    // "getAdvertisingIdInfo" throws (the service is missing or failing).
    static void SetThrows(bool throws);

    static const std::vector<std::string>& journal();
    static void Reset();
};

}  // namespace engine::partners
