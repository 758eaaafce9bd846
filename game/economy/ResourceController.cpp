/*
 * Keeps one currency's count, shows it, saves it to PlayerPrefs and animates gains and spendings.
 * After loading, changes made here go through SetResource, which refreshes the text, marks the
 * count for saving and raises the change event. A gain that flies in as an icon waits in flying_
 * from Launch until Land credits it; pause, quit and destruction credit what is still in the air
 * through CreditFlying, then save. Spending runs the other way: the count drops first and the icon
 * flies afterwards.
 */
#include "game/economy/ResourceController.h"

#include <algorithm>

#include "app/camera/CameraManager.h"
#include "game/economy/StatisticManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Keyboard.h"
#include "platform/engine/io/Application.h"
#include "platform/engine/io/Prefs.h"
#include "platform/engine/io/Screen.h"
#include "platform/engine/scene/Camera.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tweens.h"

namespace game {

using engine::Color;
using engine::Vector3;
namespace tw = engine::tween;

namespace {
constexpr Color kGain{0, 1, 0, 1};
constexpr Color kLoss{1, 0, 0, 1};

// Sets the depth to 0, keeping only the place on the screen for interface icons.
Vector3 OnScreen(Vector3 p) {
    return {p.x, p.y, 0};
}
}  // namespace

void ResourceController::Awake() {
    // The key must be built before the load below, as both the load and every save use it.
    saveName = "o_" + ToString(resourceType) + "_count";
    if (const engine::RectTransform* icon = resourceIcon.get())
        if (const auto* image = icon->GetComponent<engine::Image>()) iconSprite = image->sprite;
    const int count = engine::Application::isEditor() && overrideEditorCount
                          ? editorStartingCount
                          : engine::PlayerPrefs::GetInt(saveName, startingCount);
    resourceCount = count;
    // Written back at once, so a starting or editor count is stored even if the currency never
    // changes.
    engine::PlayerPrefs::SetInt(saveName, resourceCount);
    UpdateText();
}

void ResourceController::Update() {
    SaveIfMarked();
    if (addedResourceCount <= 0) return;
    const int tally = addedResourceCount;
    // Cleared before the text is looked up, so gains do not pile up on a counter that has no such
    // text.
    addedResourceCount = 0;
    engine::Text* text = addedResourceCountText.get();
    if (!text) return;
    // A new gain replaces the animation of the last one.
    tw::Tweens::Kill(text);
    // The fade runs on the text and the growth on its transform, so both targets are killed; a
    // leftover fade would dim the new number.
    tw::Tweens::Kill(&text->transform());
    text->text = "+" + std::to_string(tally);
    text->SetAlpha(1);
    text->transform().SetLocalScale(Vector3::one() * 0.5f);
    engine::Ref<engine::Text> ref(text);
    tw::Scale(text->transform(), Vector3::one(), 0.3f)->OnComplete([ref] {
        if (ref) tw::Fade(*ref, 0, 2.0f);
    });
}

void ResourceController::SaveIfMarked() {
    const double now = engine::Time::time();
    // Despite its name, lastSaveTimestamp holds the time before which no further save is made: a
    // save at 10 s blocks the next until after 10 + kSaveGap.
    if (!needsSave || !(lastSaveTimestamp < now)) return;
    lastSaveTimestamp = now + kSaveGap;
    // Cleared before the event, so a handler that changes the count marks it for saving again.
    needsSave = false;
    PerformSave();
    ResourceChangedDelayedEvent.Raise(*this);
}

// Ignores the save gap and does not raise the delayed event; for moments when no later Update can
// be counted on.
void ResourceController::SaveNowIfMarked() {
    if (!needsSave) return;
    needsSave = false;
    PerformSave();
}

void ResourceController::OnDestroy() {
    // Crediting comes first because it changes the count and sets needsSave; saving first would
    // leave those amounts out.
    CreditFlying();
    SaveNowIfMarked();
}

void ResourceController::OnApplicationPause(bool paused) {
    if (!paused) return;
    CreditFlying();
    SaveNowIfMarked();
    // A paused app may be closed without quitting: the store goes to disk now.
    engine::PlayerPrefs::Save();
}

void ResourceController::OnApplicationQuit() {
    CreditFlying();
    SaveNowIfMarked();
}

void ResourceController::PerformSave() {
    engine::PlayerPrefs::SetInt(saveName, resourceCount);
}

void ResourceController::UpdateText() {
    if (engine::Text* text = resourceCountText.get()) text->text = std::to_string(resourceCount);
    // The first child is visible only while the count is above 0.
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject()->SetActive(resourceCount > 0);
}

void ResourceController::SetResource(int count) {
    resourceCount = count;
    UpdateText();
    needsSave = true;
    // Raised last, so handlers read the new count and an updated text.
    ResourceChangedEvent.Raise(*this);
}

void ResourceController::ModifyResource(int amount) {
    // A zero change causes no save, no event and no statistics entry.
    if (amount == 0) return;
    SetResource(resourceCount + amount);
    // Only gains are reported to the statistics; spending is not subtracted there.
    if (amount > 0)
        if (StatisticManager* stats = StatisticManager::instance.get())
            stats->AddResource(amount, resourceType);
}

void ResourceController::AddResource(int amount, bool animate) {
    ModifyResource(amount);
    // Feeds the "+N" text that Update shows. Flown-in amounts go through ModifyResource alone and
    // so do not appear in it.
    addedResourceCount += amount;
    if (animate) AnimateIconAndText(amount > 0 ? kGain : kLoss);
}

void ResourceController::AnimateIconAndText(Color textFlashColor) {
    if (engine::Text* text = resourceCountText.get()) {
        tw::Tweens::Kill(text);
        text->color = textFlashColor;
        tw::ColorTo(*text, Color::white(), 0.5f);
    }
    if (engine::RectTransform* icon = resourceIcon.get()) {
        engine::Transform& t = icon->transform();
        tw::Tweens::Kill(&t);
        // A killed pulse can leave the icon partly shrunk, so each new one starts again from full
        // size. It dips to 0.55 in 0.05 s and returns in 0.2 s with a slight overshoot.
        t.SetLocalScale(Vector3::one());
        engine::Ref<engine::Transform> ref(&t);
        tw::Scale(t, Vector3::one() * 0.55f, 0.05f)->SetEase(tw::Ease::OutCubic).OnComplete([ref] {
            if (ref) tw::Scale(*ref, Vector3::one(), 0.2f)->SetEase(tw::Ease::OutBack, 2.0f);
        });
    }
}

// Needs resourceIcon to be set. The copy gets the icon's own parent, so the two share a local
// space, which MoveCloneAndCollect relies on. It grows from 0 to the given scale in 0.1 s.
engine::RectTransform* ResourceController::CloneResourceIcon(float scale) {
    engine::RectTransform& icon = *resourceIcon;
    engine::GameObject* copy = engine::Instantiate(icon.gameObject(), icon.transform().parent());
    if (!copy) return nullptr;
    copy->transform().SetLocalScale(Vector3::zero());
    tw::Scale(copy->transform(), Vector3::one() * scale, 0.1f);
    return copy->GetComponent<engine::RectTransform>();
}

// This overload takes an amount, the float one a scale: an integer argument sets the label, while
// 1.5f sets the size. The label is "+5" in green for 5 and "-5" in red for -5; 0 leaves it as it
// was.
engine::RectTransform* ResourceController::CloneResourceIcon(int amount) {
    engine::RectTransform* copy = CloneResourceIcon(1.5f);
    if (!copy) return nullptr;
    if (engine::Text* text = copy->GetComponentInChildren<engine::Text>(true)) {
        if (amount > 0) {
            text->text = "+" + std::to_string(amount);
            text->color = kGain;
        } else if (amount < 0) {
            text->text = std::to_string(amount);
            text->color = kLoss;
        }
    }
    return copy;
}

void ResourceController::MoveCloneAndCollect(int flight, engine::RectTransform* copy,
                                             ResourceAddCallbackDelegate callback) {
    if (!copy) {
        // Nothing to fly: the amount is not lost.
        Land(flight);
        if (callback) callback();
        return;
    }
    engine::Ref<ResourceController> self(this);
    tw::LocalMove(*copy, resourceIcon->localPosition(), 0.5f)
        ->SetEase(tw::Ease::InOutCubic)
        .SetDelay(0.25f)
        .OnComplete([self, flight, callback] {
            if (!self) return;
            // Landing comes before the callback, so the callback sees the amount already counted.
            self->Land(flight);
            self->AnimateIconAndText(kGain);
            if (callback) callback();
        });
    // The 0.75 s delay is the 0.25 s wait plus the 0.5 s flight, so the copy shrinks just as it
    // arrives. It is destroyed at 2 s, well after both tweens.
    tw::Scale(copy->transform(), Vector3::zero(), 0.1f)->SetDelay(0.75f);
    engine::Destroy(copy->gameObject(), 2.0f);
}

// Records the amount under a fresh id before any animation runs, so it can be credited even if the
// copy never arrives.
int ResourceController::Launch(int amount) {
    const int flight = ++lastFlight_;
    flying_.emplace(flight, amount);
    return flight;
}

void ResourceController::Land(int flight) {
    const auto it = flying_.find(flight);
    // An id that is no longer listed was already credited. If 10 are in flight when the app
    // pauses, CreditFlying adds them, and the copy landing after resuming adds nothing more.
    if (it == flying_.end()) return;
    const int amount = it->second;
    // Erased before crediting, because the change event may run code that starts or lands other
    // flights.
    flying_.erase(it);
    ModifyResource(amount);
}

void ResourceController::CreditFlying() {
    // Taken first: a change handler may start another flight.
    const std::map<int, int> flying = std::move(flying_);
    flying_.clear();
    for (const auto& [flight, amount] : flying) ModifyResource(amount);
}

void ResourceController::AddWithoutFlight(int amount, const ResourceAddCallbackDelegate& callback) {
    // Without a camera nothing can fly, but the gain is not lost.
    engine::Debug::LogError("ResourceController: no main camera; " + saveName + " is added without a flight",
                            this);
    ModifyResource(amount);
    if (callback) callback();
}

void ResourceController::AddResource(int amount, Vector3 worldPos, bool showAmount,
                                     ResourceAddCallbackDelegate callback) {
    const engine::Camera* camera = ovrel::CameraManager::GetMainCamera();
    if (!camera) {
        AddWithoutFlight(amount, callback);
        return;
    }
    engine::RectTransform* copy = showAmount ? CloneResourceIcon(amount) : CloneResourceIcon(1.5f);
    if (copy) copy->SetPosition(OnScreen(camera->WorldToScreenPoint(worldPos)));
    // Without a copy this lands at once, so the amount is credited and the callback runs within
    // this call.
    MoveCloneAndCollect(Launch(amount), copy, std::move(callback));
}

void ResourceController::AddScatteredResource(int amount, Vector3 worldPos, int iconCount, float scatterScale,
                                              ResourceAddCallbackDelegate callback) {
    if (iconCount <= 0) return;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        AddWithoutFlight(amount, callback);
        return;
    }
    const Vector3 s = OnScreen(camera->WorldToScreenPoint(worldPos));
    engine::Ref<ResourceController> self(this);
    // In flight until the last-made copy lands (or the row is paused, quit or destroyed).
    const int flight = Launch(amount);
    for (int i = 0; i < iconCount; ++i) {
        // Only the last-made copy carries the flight and the callback. For 50 shown as five icons,
        // the count rises once by 50, not by 10 per icon.
        const bool last = i == iconCount - 1;
        engine::RectTransform* copy = CloneResourceIcon(0.8f);
        if (!copy) {
            // When a copy cannot be made, the whole amount lands now and no more icons are made;
            // those already out carry no amount.
            MoveCloneAndCollect(flight, nullptr, callback);
            return;
        }
        copy->SetPosition(s);
        const float angle = engine::Random::Range(0.0f, 360.0f);
        // Turning "up" about the forward axis gives a random direction within the screen plane.
        const Vector3 direction = engine::Quaternion::AngleAxis(angle, Vector3::forward()) * Vector3::up();
        // On a screen 1000 wide with scatterScale 1, the icon lands 100 to 400 away from the
        // start.
        const float distance =
            engine::Random::Range(0.1f, 0.4f) * static_cast<float>(engine::Screen::width()) * scatterScale;
        const float duration = 0.5f + engine::Random::Range(-0.1f, 0.1f);
        engine::Ref<engine::RectTransform> copyRef(copy);
        tw::Move(*copy, s + direction * distance, duration)
            ->SetEase(tw::Ease::OutCubic)
            .OnComplete([self, copyRef, last, flight, callback] {
                if (!self || !copyRef) return;
                if (last) {
                    self->MoveCloneAndCollect(flight, copyRef.get(), callback);
                } else {
                    // These copies have flight 0 and no callback; Land skips ids that are not
                    // listed, so their arrival only pulses the icon.
                    self->MoveCloneAndCollect(0, copyRef.get(), {});
                }
            });
    }
}

bool ResourceController::TrySpendResource(int amount) {
    // In a development build, holding Space makes the spending succeed without lowering the count.
    if (engine::Application::isDevelopmentBuild() && engine::Input::GetKey(engine::KeyCode::Space))
        return true;
    // Nothing changes on refusal. A count equal to the amount is enough and leaves 0.
    if (resourceCount < amount) return false;
    ModifyResource(-amount);
    AnimateIconAndText(kLoss);
    return true;
}

bool ResourceController::TrySpendResource(int amount, engine::Transform* spendTarget,
                                          ResourceSpendCallbackDelegate callback, bool showAmount) {
    const bool spent = TrySpendResource(amount);
    if (!spent) return false;
    engine::RectTransform* copy = showAmount ? CloneResourceIcon(-amount) : CloneResourceIcon(1.5f);
    // The amount is already spent here, and the callback waits for a finished flight. Callers
    // should therefore take the return value, not the callback, as proof of the spending.
    if (copy) StartRoutine(SpendIconAnimationRoutine(spendTarget, std::move(callback), copy));
    return true;
}

// The parameters are Refs held by value, because the routine outlives the call and its target or
// copy may be destroyed between frames.
engine::Routine ResourceController::SpendIconAnimationRoutine(engine::Ref<engine::Transform> target,
                                                              ResourceSpendCallbackDelegate callback,
                                                              engine::Ref<engine::RectTransform> copy) {
    const engine::Ref<engine::Camera> camera(ovrel::CameraManager::GetMainCamera());
    // The flight runs from about 0.25 s to 0.75 s, so the shrink starts just before arrival.
    tw::Scale(copy->transform(), Vector3::zero(), 0.15f)->SetDelay(0.7f);
    co_await engine::WaitForSeconds{0.25f};
    // The flight needs its target, the copy and a camera to the end; when one
    // is gone, the copy is dropped and nobody is called.
    auto lostAndDropped = [&] {
        if (target && copy && camera) return false;
        if (copy) engine::Destroy(copy->gameObject());
        return true;
    };
    if (lostAndDropped()) co_return;
    const Vector3 startPos = resourceIcon->position();
    const float duration = 0.5f;
    float t = 0;
    while (t < duration) {
        if (lostAndDropped()) co_return;
        // Worked out anew each frame, so the icon follows a target or camera that moves.
        const Vector3 p = OnScreen(camera->WorldToScreenPoint(target->position()));
        // Squaring makes the flight start slowly and speed up: halfway through the time, at 0.25
        // s, a quarter of the way is covered.
        const float f = std::min((t / duration) * (t / duration), 1.0f);
        copy->SetPosition(startPos + (p - startPos) * f);
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (lostAndDropped()) co_return;
    // The loop's last position is short of the goal, so the copy is set exactly on it and kept
    // there for a frame before it is hidden.
    copy->SetPosition(OnScreen(camera->WorldToScreenPoint(target->position())));
    co_await engine::NextFrame{};
    // Checked again because the copy may have been destroyed during the wait.
    if (!copy) co_return;
    copy->gameObject()->SetActive(false);
    engine::Destroy(copy->gameObject(), 1.0f);
    if (callback && target) callback(target.get());
}

}  // namespace game
