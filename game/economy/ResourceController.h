#pragma once
// One currency's counter row on the HUD: owns the count, keeps it in the
// preference store under "o_<type>_count", shows it, animates gains and
// losses, flies icon copies between the world and the counter, and raises
// change events.
//
// Every change raises ResourceChangedEvent at once and marks the count for
// saving; the frame update writes a marked count at most once every 0.2 s of
// game time and then raises ResourceChangedDelayedEvent. A marked count is
// also written when the row is destroyed and when the app pauses or quits.
// Gains through AddResource(amount, animate) are tallied and shown once per
// frame as "+<tally>". The row's first child (its visible content) is active
// only while the count is above 0. Gains are reported to the statistics.
//
// An amount still flying to the counter (a quest's reward, whose claim is
// already saved) is credited at once when the app pauses or quits or the row
// is destroyed; its landing then adds nothing.
#include <functional>
#include <map>
#include <string>

#include "game/economy/ResourceType.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace game {

class ResourceController : public engine::MonoBehaviour {
  public:
    using ResourceChangedDelegate = std::function<void(ResourceController&)>;
    using DelayedResourceChangedDelegate = std::function<void(ResourceController&)>;
    using ResourceSpendCallbackDelegate = std::function<void(engine::Transform*)>;
    using ResourceAddCallbackDelegate = std::function<void()>;

    static constexpr float kSaveGap = 0.2f;

    engine::Event<ResourceController&> ResourceChangedEvent;
    engine::Event<ResourceController&> ResourceChangedDelayedEvent;

    int startingCount = 0;
    ResourceType resourceType = ResourceType::Gem;
    bool overrideEditorCount = false;
    int editorStartingCount = 0;
    engine::Ref<engine::RectTransform> resourceIcon;
    engine::Ref<engine::Text> resourceCountText;
    engine::Ref<engine::Text> addedResourceCountText;

    bool needsSave = false;
    int resourceCount = 0;
    int addedResourceCount = 0;
    double lastSaveTimestamp = 0;
    std::string saveName;
    std::string iconSprite;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Changes the count by amount and tallies it for the gain text; with
    // animate, flashes the counter green for a gain, red otherwise.
    void AddResource(int amount, bool animate);
    // One icon copy appears at the world point's screen position and flies to
    // the counter; the amount is added when it lands.
    void AddResource(int amount, engine::Vector3 worldPos, bool showAmount,
                     ResourceAddCallbackDelegate callback);
    // iconCount copies burst out from the world point's screen position and
    // fly to the counter; the whole amount is added, and the callback called,
    // when the last-made copy lands. Nothing is added for iconCount 0.
    void AddScatteredResource(int amount, engine::Vector3 worldPos, int iconCount, float scatterScale,
                              ResourceAddCallbackDelegate callback);
    // Spends when the count suffices (false, changing nothing, otherwise). In
    // a development build a held space key makes every spend free.
    bool TrySpendResource(int amount);
    // Spends, then flies an icon copy from the counter to the target and
    // calls back with the target when it arrives.
    bool TrySpendResource(int amount, engine::Transform* spendTarget, ResourceSpendCallbackDelegate callback,
                          bool showAmount);

    void SetResource(int count);
    // Nothing for 0; gains are reported to the statistics.
    void ModifyResource(int amount);
    int GetResource() const { return resourceCount; }
    bool IsVisible() const { return resourceCount > 0; }
    void SaveCurrency() { needsSave = true; }
    // Writes the count to the preference store now.
    void PerformSave();

    void UpdateText();
    void AnimateIconAndText(engine::Color textFlashColor);
    // A copy of the icon at scale 1.5 whose child text shows the amount:
    // "+N" in green for a gain, "-N" in red for a loss, unchanged for 0.
    engine::RectTransform* CloneResourceIcon(int amount);
    // A copy of the icon under its parent, growing from 0 to the scale.
    engine::RectTransform* CloneResourceIcon(float scale);
    // Flies the copy to the counter; on landing the flight's amount is added
    // (flight 0, or one already credited, adds nothing). Without a copy it
    // lands at once.
    void MoveCloneAndCollect(int flight, engine::RectTransform* copy, ResourceAddCallbackDelegate callback);
    void AddWithoutFlight(int amount, const ResourceAddCallbackDelegate& callback);
    engine::Routine SpendIconAnimationRoutine(engine::Ref<engine::Transform> target,
                                              ResourceSpendCallbackDelegate callback,
                                              engine::Ref<engine::RectTransform> copy);

  private:
    // A new flight carrying `amount`; its id.
    int Launch(int amount);
    // Adds the flight's amount if it is still flying.
    void Land(int flight);
    // Adds every amount still flying.
    void CreditFlying();
    // Writes a marked count once the save gap has passed, then raises the delayed event.
    void SaveIfMarked();
    // Writes a marked count now.
    void SaveNowIfMarked();

    std::map<int, int> flying_;  // flight -> amount
    int lastFlight_ = 0;
};

}  // namespace game
