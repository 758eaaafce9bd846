#include "game/base/LabController.h"

#include <algorithm>
#include <cstdio>

#include "game/base/LabDoor.h"
#include "game/base/LabWorkshop.h"
#include "game/base/Spaceship.h"
#include "kit/saves/SaveUtility.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Trace.h"

namespace game {

namespace {
bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

void LabController::Data::Repair(int partCount) {
    std::vector<int> kept;
    for (const int index : repairedSpaceshipPartIndexes) {
        if (index < 0 || index >= partCount) {
            engine::Debug::LogError(std::string(SAVE_NAME) + ": repairedSpaceshipPartIndexes holds " +
                                    std::to_string(index) + ", no part of the repair list; it is skipped");
        } else if (Contains(kept, index)) {
            engine::Debug::LogError(std::string(SAVE_NAME) + ": repairedSpaceshipPartIndexes holds " +
                                    std::to_string(index) + " more than once; it is kept once");
        } else {
            kept.push_back(index);
        }
    }
    repairedSpaceshipPartIndexes = std::move(kept);
}

void LabController::Awake() {
    labWorkshop = GetComponentInChildren<LabWorkshop>(true);
    spaceship = GetComponentInChildren<Spaceship>(true);
    if (ovrel::SaveUtility::TryLoadFromDisk(SAVE_NAME, data)) {
        // Only a list to check against can mend the record; without one it is kept as read.
        if (labWorkshop && labWorkshop->spaceshipRepairDataSO) data.Repair(PartCount());
        if (!data.repairedSpaceshipPartIndexes.empty()) UpdateSpaceshipRepairRate();
    }
    if (LabWorkshop* workshop = labWorkshop.get())
        workshop->SpaceshipPartRepairedEvent.Add<&LabController::OnSpaceshipPartRepaired>(this);
    else
        engine::Debug::LogError(
            "LabController | No LabWorkshop under " + gameObject()->name() + "; no repair is recorded", this);
}

void LabController::Start() {
    labDoor_ = GetComponentInChildren<LabDoor>(true);
    if (LabDoor* door = labDoor_.get()) {
        if (data.labDoorUnlocked)
            door->Unlock();
        else
            door->UnlockedEvent.Add<&LabController::OnLabDoorUnlocked>(this);
    } else {
        engine::Debug::LogError("LabController | No LabDoor under " + gameObject()->name(), this);
    }
    if (!data.spaceshipCrashed) {
        if (Spaceship* ship = spaceship.get()) {
            ship->CrashSpaceship();
            data.spaceshipCrashed = true;
            SaveLabData();
        } else {
            engine::Debug::LogError("LabController | No Spaceship under " + gameObject()->name() +
                                        "; the crash landing is skipped",
                                    this);
        }
    }
    TraceInteractables();
}

void LabController::OnDestroy() {
    if (LabWorkshop* workshop = labWorkshop.get()) workshop->SpaceshipPartRepairedEvent.RemoveAll(this);
    if (LabDoor* door = labDoor_.get()) door->UnlockedEvent.RemoveAll(this);
}

int LabController::PartCount() const {
    const LabWorkshop* workshop = labWorkshop.get();
    return workshop ? workshop->PartCount() : 0;
}

bool LabController::IsSpaceshipPartRepaired(int index) const {
    return Contains(data.repairedSpaceshipPartIndexes, index);
}

void LabController::UpdateSpaceshipRepairRate() {
    Spaceship* ship = spaceship.get();
    if (!ship) return;
    // An empty list gives 0 / 0, which the ship reads as 0.
    ship->SetRepairRate(static_cast<float>(RepairedPartCount()) / static_cast<float>(PartCount()));
}

void LabController::OnLabDoorUnlocked(UnlockableInteractable& door) {
    door.UnlockedEvent.Remove<&LabController::OnLabDoorUnlocked>(this);
    data.labDoorUnlocked = true;
    SaveLabData();
}

void LabController::OnSpaceshipPartRepaired(int index) {
    if (index < 0 || index >= PartCount()) {
        engine::Debug::LogWarning("LabController | Part " + std::to_string(index) +
                                      " is not in the repair list; it is not recorded",
                                  this);
        return;
    }
    if (IsSpaceshipPartRepaired(index)) {
        engine::Debug::LogWarning("LabController | Part " + std::to_string(index) +
                                      " is already repaired; it is not recorded again",
                                  this);
        return;
    }
    data.repairedSpaceshipPartIndexes.push_back(index);
    SaveLabData();
    UpdateSpaceshipRepairRate();
}

void LabController::SaveLabData() const {
    ovrel::SaveUtility::SaveToDisk(SAVE_NAME, data);
}

void LabController::TraceInteractables() const {
    if (!engine::Trace::enabled()) return;
    auto place = [](const char* what, const engine::Component& c) {
        const engine::Vector3 p = c.transform().position();
        char xz[64];
        std::snprintf(xz, sizeof xz, "%.2f,%.2f", static_cast<double>(p.x), static_cast<double>(p.z));
        engine::Trace::Write(std::string(what) + c.gameObject()->name() + " " + xz);
    };
    if (const LabDoor* door = labDoor_.get()) place("lab interactable: ", *door);
    if (const LabWorkshop* workshop = labWorkshop.get()) place("lab interactable: ", *workshop);
    if (const Spaceship* ship = spaceship.get()) place("spaceship: ", *ship);
}

}  // namespace game
