#include "platform/services/DolbyManager.h"

#include "engine/scene/Engine.h"
#include "platform/services/DolbyBinding.h"

void DolbyManager::Describe(TypeBuilder<DolbyManager>& type) {
    type.Name("DolbyManager").Base<Component>();
}

void DolbyManager::OnBegin() {
    Log::Info("DolbyManager--->>>");
    GetObject().KeepAcrossScenes();
    // The engine reports only changes of focus, and the first start counts as gaining it.
    OnAppFocus(Engine::IsFocused());
}

void DolbyManager::OnAppPause(bool paused) {
    if (paused)
        DolbyBinding::suspendSession();
}

void DolbyManager::OnAppFocus(bool focused) {
    if (focused)
        DolbyBinding::restartSession();
}

void DolbyManager::OnAppQuit() {
    DolbyBinding::release();
}
