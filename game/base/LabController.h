#pragma once
// The lab's root: keeps the record "LabData" (whether the crash landing has
// played, whether the door is bought, which ship parts are repaired, in
// repair order), restores the door and the ship's smoke at load, plays the
// crash landing on the first entry of a game and writes the record at once
// after every door purchase and part repair.
//
// A damaged record never reaches outside the repair list: at load an index
// outside it is dropped and a repeated one kept once, each with an error
// naming the field. A repair reported for an index already recorded or
// outside the list is not recorded (a warning).
#include <string>
#include <vector>

#include "kit/saves/SaveData.h"
#include "platform/engine/core/Component.h"

namespace game {

class LabDoor;
class LabWorkshop;
class Spaceship;
class UnlockableInteractable;

class LabController : public engine::MonoBehaviour {
  public:
    struct Data : ovrel::SaveData {
        bool spaceshipCrashed = false;
        bool labDoorUnlocked = false;
        std::vector<int> repairedSpaceshipPartIndexes;
        ENGINE_JSON_FIELDS(spaceshipCrashed, labDoorUnlocked, repairedSpaceshipPartIndexes)

        // Mends what a damaged file can hold, with an error per repair.
        void Repair(int partCount);
    };

    static constexpr const char* SAVE_NAME = "LabData";

    engine::Ref<LabWorkshop> labWorkshop;
    engine::Ref<Spaceship> spaceship;
    Data data;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsSpaceshipPartRepaired(int index) const;
    void UpdateSpaceshipRepairRate();
    void OnLabDoorUnlocked(UnlockableInteractable& door);
    void OnSpaceshipPartRepaired(int index);

    bool IsLabDoorUnlocked() const { return data.labDoorUnlocked; }
    int RepairedPartCount() const { return static_cast<int>(data.repairedSpaceshipPartIndexes.size()); }
    // The parts of the workshop's repair list; 0 without a workshop or list.
    int PartCount() const;
    void SaveLabData() const;

  private:
    // With tracing on, the door's, the workshop's and the ship's name and x,z.
    void TraceInteractables() const;

    engine::Ref<LabDoor> labDoor_;
};

}  // namespace game
