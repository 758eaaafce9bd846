#pragma once
// Press feedback of a UI button: the pressed rectangle (this one, or the
// parent's with affectsParent) shrinks to pressedScale on the press and
// grows back to 1 on the release, each over 0.1 s on the unscaled clock, so
// it works while the game is paused; the release also plays the haptic
// preset and the sound. Nothing happens while the control is not
// interactable.
//
// A target that is not a UI rectangle (or a missing parent) leaves out the
// scaling but keeps the feedback; an object without a selectable control logs
// an error at creation and does nothing. The running scale tweens are killed
// when the component is destroyed.
#include <memory>

#include "app/audio/ClipTag.h"
#include "app/audio/HapticManager.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/tween/Tween.h"

namespace game {

class ButtonInteraction : public engine::MonoBehaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
  public:
    static constexpr float kDuration = 0.1f;

    bool affectsParent = false;
    float pressedScale = 0.95f;
    ovrel::HapticManager::PresetType haptic = ovrel::HapticManager::PresetType::MediumImpact;
    ovrel::ClipTag sound = ovrel::ClipTag::UI_Tap;
    engine::Ref<engine::Selectable> button;
    engine::Ref<engine::RectTransform> target;
    std::shared_ptr<engine::tween::Tween> downTween;
    std::shared_ptr<engine::tween::Tween> upTween;

    void Awake() override;
    void OnDestroy() override;
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void KillTweens();

  private:
    bool Pressable() const;
    std::shared_ptr<engine::tween::Tween> ScaleTo(float scale);
};

}  // namespace game
