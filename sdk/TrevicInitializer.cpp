/*
 * Hands over from the bootstrap scene to the facade, relying on Awake, OnEnable and Start being
 * called in that order: the configuration is published and the end callback subscribed before
 * Start first asks for the facade. The end callback loads nothing itself but starts a routine on
 * this component, which waits and then requests the scene.
 */
#include "sdk/TrevicInitializer.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Application.h"
#include "platform/engine/scene/SceneManager.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

void TrevicInitializer::Awake() {
    engine::Application::SetTargetFrameRate(60);
    engine::QualitySettings::SetVSyncCount(0);
    Trevic::TrevicConfigObject = trevicConfigObject;
}

void TrevicInitializer::OnEnable() {
    Trevic::OnSdkInitializationEnd.Add<&TrevicInitializer::OnSdkInitializationEnd>(this);
}

void TrevicInitializer::OnDisable() {
    Trevic::OnSdkInitializationEnd.Remove<&TrevicInitializer::OnSdkInitializationEnd>(this);
}

void TrevicInitializer::Start() {
    _instance = &Trevic::Instance();
    engine::Debug::Log(_instance->gameObject()->name());
    // Each SetParent takes child 0 out of this object's list, so the loop ends once none is left;
    // counting an index upwards would skip every second child.
    engine::Transform& facade = _instance->transform();
    while (transform().childCount() > 0) transform().GetChild(0)->SetParent(&facade);
}

void TrevicInitializer::OnSdkInitializationEnd(float /*percentage*/, const std::string& /*text*/) {
    engine::Debug::Log(gameObject()->name() + ".OnSdkInitializationEnd");
    StartRoutine(OnSdkInitializationEndInternal());
}

engine::Routine TrevicInitializer::OnSdkInitializationEndInternal() {
    engine::Debug::Log(gameObject()->name() + ".OnSdkInitializationEndInternal");
    co_await engine::WaitForSeconds{kEntrySceneDelay};
    // The end callback comes once per run; a second one would not reopen the scene.
    if (_entrySceneRequested) co_return;
    _entrySceneRequested = true;
    engine::SceneManager::LoadSceneAsync(kEntrySceneIndex);
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
