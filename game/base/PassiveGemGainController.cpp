/*
 * Feeds time to the farm's gem plants in two ways: play time in fixed steps through one shared
 * timer, and time spent in the dungeon as whole cycles credited in one go. Start launches a
 * routine that fills gemPlants from the slots already Active, subscribes to the others, waits a
 * frame and then credits. Both ways read the same gemPlants list, so a plant takes part as soon as
 * its slot is tracked.
 */
#include "game/base/PassiveGemGainController.h"

#include <cmath>
#include <limits>
#include <string>

#include "app/popups/ToastMessagePopup.h"
#include "game/base/FarmController.h"
#include "game/base/FarmSlot.h"
#include "game/base/GemPlant.h"
#include "game/dungeon/DungeonManager.h"
#include "game/economy/ResourceController.h"
#include "game/economy/ResourceManager.h"
#include "kit/pooling/PoolingManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Trace.h"

namespace game {

namespace {
constexpr long long kIntMax = std::numeric_limits<int>::max();

// kCreditText has to contain "{0}": without it find returns npos and replace throws
// std::out_of_range.
std::string CreditText(long long total) {
    std::string text = PassiveGemGainController::kCreditText;
    text.replace(text.find("{0}"), 3, std::to_string(total));
    return text;
}
}  // namespace

void PassiveGemGainController::Start() {
    farmController = GetComponent<FarmController>();
    StartRoutine(TrackAndCredit());
}

// Slots that never became Active still hold a handler bound to this object, so it is taken off
// here.
void PassiveGemGainController::OnDestroy() {
    for (const auto& ref : watched_)
        if (FarmSlot* slot = ref.get()) slot->FarmSlotStateChangedEvent.RemoveAll(this);
}

engine::Routine PassiveGemGainController::TrackAndCredit() {
    for (FarmSlot* slot : gameObject()->GetComponentsInChildren<FarmSlot>(true)) {
        if (slot->GetCurrentState() == FarmSlot::State::Active) {
            StartTrackingFarmSlot(*slot);
        } else {
            slot->FarmSlotStateChangedEvent.Add<&PassiveGemGainController::OnFarmSlotStateChanged>(this);
            watched_.emplace_back(slot);
        }
    }
    // The scan is done before this wait, so a slot that turns Active meanwhile is tracked by its
    // handler and shares in the credit.
    co_await engine::NextFrame{};
    const DungeonManager* dungeon = DungeonManager::instance.get();
    const long long total = CreditTimeAway(dungeon ? dungeon->GetLastTimeSpentInDungeon() : 0);
    if (total > 0)
        if (ovrel::ToastMessagePopup* toast = ovrel::ToastMessagePopup::instance.get())
            toast->ShowAnimated(CreditText(total), kCreditToastSeconds);
}

// Unsubscribing after the first Active state keeps a plant from entering gemPlants twice, and so
// from earning double, if its slot leaves Active and returns.
void PassiveGemGainController::OnFarmSlotStateChanged(FarmSlot& slot) {
    if (slot.GetCurrentState() != FarmSlot::State::Active) return;
    StartTrackingFarmSlot(slot);
    slot.FarmSlotStateChangedEvent.Remove<&PassiveGemGainController::OnFarmSlotStateChanged>(this);
}

void PassiveGemGainController::StartTrackingFarmSlot(FarmSlot& slot) {
    GemPlant* plant = slot.GetGemPlant();
    if (!plant) return;
    gemPlants.emplace_back(plant);
    const FarmController* farm = farmController.get();
    // Without a farm the index is -1, for which GainAt returns 0: the plant is tracked but yields
    // nothing.
    const int index = farm ? farm->GetFarmSlotIndex(slot) : -1;
    plant->SetPassiveGemGainAmount(passiveGemGainDataSO ? passiveGemGainDataSO->GainAt(index) : 0);
}

// Each rate applies to the authored cooldown, so calls add up: at 20 s, two calls with 0.25 take 5
// s each and leave a fill time of 10 s.
void PassiveGemGainController::AddCooldownReduction(float reductionRate) {
    cooldownReduction += passiveGainCooldown * reductionRate;
}

void PassiveGemGainController::FixedUpdate() {
    if (gemPlants.empty()) return;
    if (engine::Time::time() < passiveGainTimestamp) return;
    const float fill = FillTime();
    // The negated comparison also catches NaN, and the test has to come before the division by
    // fill.
    if (!(fill > 0) || !std::isfinite(fill)) {
        if (!fillErrorLogged_)
            engine::Debug::LogError(
                "PassiveGemGainController | The fill time (passiveGainCooldown - "
                "cooldownReduction) is " +
                    std::to_string(fill) + ", not above 0; the gem farm does not fill",
                this);
        fillErrorLogged_ = true;
        return;
    }
    passiveGainTimer += engine::Time::fixedDeltaTime();
    const float ratio = passiveGainTimer / fill;
    for (const auto& ref : gemPlants)
        if (GemPlant* plant = ref.get()) plant->UpdateProgressBar(ratio);
    // The plants get the ratio before this reset, so they see a value of 1 or more once per cycle.
    // Time beyond the fill is dropped, not carried over.
    if (ratio >= 1) {
        passiveGainTimer = 0;
        passiveGainTimestamp = engine::Time::time() + passiveGainDelay;
    }
}

long long PassiveGemGainController::CreditTimeAway(float seconds) {
    const double cycleLength = static_cast<double>(passiveGainCooldown) + passiveGainDelay;
    if (!(cycleLength > 0) || !std::isfinite(cycleLength) || !std::isfinite(seconds) || seconds <= 0)
        return 0;
    // With a 20 s cooldown and a 5 s delay, 130 s away give floor(130 / 25) = 5 cycles; the last 5
    // s earn nothing.
    const double wholeCycles = std::floor(static_cast<double>(seconds) / cycleLength);
    if (!(wholeCycles >= 1)) return 0;
    // Capped before the cast, because converting a double outside the range of long long is
    // undefined.
    const long long cycles =
        wholeCycles > static_cast<double>(kIntMax) ? kIntMax : static_cast<long long>(wholeCycles);
    long long perCycle = 0;
    for (const auto& ref : gemPlants)
        if (const GemPlant* plant = ref.get()) perCycle += std::max(0, plant->GetPassiveGemGainAmount());
    // Leaving here spares up to kIntMax empty rounds of the loop below.
    if (perCycle == 0) return 0;
    long long total = 0;
    int pickUps = 0;
    long long direct = 0;
    const ovrel::PoolingManager* pools = ovrel::PoolingManager::instance.get();
    for (long long c = 0; c < cycles; ++c) {
        // Tested anew each cycle, since earlier pick-ups may have emptied a pool. One live plant
        // without a recipe or a free pooled object moves all remaining cycles to the lump sum.
        const bool dry =
            std::any_of(gemPlants.begin(), gemPlants.end(), [&](const engine::Ref<GemPlant>& ref) {
                const GemPlant* plant = ref.get();
                return plant && (!plant->gemRecipe || !pools || pools->IsPoolEmpty(*plant->gemRecipe));
            });
        if (dry) {
            // Every later yield goes straight to the counter: add them at once.
            const long long rest = std::min(kIntMax, (cycles - c) * std::min(perCycle, kIntMax));
            // At c = 3 of 10 cycles with 4 gems per cycle, rest is 7 * 4 = 28. Both factors are at
            // most kIntMax, so the product fits in 64 bits before it is capped.
            direct += rest;
            total = std::min(kIntMax, total + rest);
            if (ResourceManager* resources = ResourceManager::instance.get())
                if (ResourceController* gems = resources->GetResource(ResourceType::Gem)) {
                    // A count of 2147483600 leaves room for 47 gems; total still reports the full
                    // amount.
                    const long long room = kIntMax - std::max(0, gems->GetResource());
                    gems->AddResource(static_cast<int>(std::min(rest, room)),
                                      false);  // the count stays an int
                }
            break;
        }
        for (const auto& ref : gemPlants) {
            GemPlant* plant = ref.get();
            if (!plant) continue;
            const GemPlant::Yield yield = plant->GainPassiveGem(true);
            pickUps += yield.pickUps;
            direct += yield.direct;
            total = std::min(kIntMax, total + plant->GetPassiveGemGainAmount());
        }
    }
    engine::Trace::Write("farm credit: cycles=" + std::to_string(cycles) + " gems=" + std::to_string(total) +
                             " pickups=" + std::to_string(pickUps) + " direct=" + std::to_string(direct),
                         this);
    return total;
}

}  // namespace game
