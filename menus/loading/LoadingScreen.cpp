/*
 * Swaps the menu canvas for the loading canvas, then follows a background scene load from a
 * coroutine, once a frame, until it is done. If the load cannot be started, the swap is undone. A
 * canvas, bar or text that is missing is skipped without stopping the load.
 */
#include "menus/loading/LoadingScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

namespace Menus {

void LoadingScreen::LoadLevel(int index) {
    if (Platform::GameObject* main = mainCanvas.Get())
        main->SetActive(false);
    if (Platform::GameObject* loading = loadingCanvas.Get())
        loading->SetActive(true);
    // Started after the swap, so that a load that fails at once brings the menu back last.
    StartRoutine(LoadAsynchronously(index));
}

// 0.125 gives 12.5 and so "12%"; 0.375 gives 37.5 and so "38%".
std::string LoadingScreen::PercentText(float p) {
    // nearbyint rounds halfway cases to the even neighbour in the default rounding mode.
    const double percent = std::nearbyint(static_cast<double>(p) * 100.0);
    return std::to_string(static_cast<int>(percent)) + "%";
}

Platform::Routine LoadingScreen::LoadAsynchronously(int index) {
    std::shared_ptr<Platform::AsyncOperation> operation;
    try {
        operation = Platform::SceneManager::LoadSceneAsync(index);
    } catch (const std::exception& e) {
        Platform::Log::Write("LoadingScreen: cannot load scene " + std::to_string(index) + ": " +
                             e.what());
        ShowMenuAgain();
        co_return;
    }
    while (!operation->IsDone()) {
        // A reported progress of 0.45 shows as 0.5, and 0.9 or more as a full bar.
        const float p = std::clamp(operation->Progress() / 0.9f, 0.0f, 1.0f);
        Platform::Log::Write(std::to_string(p));
        if (Platform::Slider* bar = progressBar.Get())
            bar->SetValue(p);
        if (Platform::Text* text = percentText.Get())
            text->text = PercentText(p);
        co_await Platform::NextFrame{};
    }
}

void LoadingScreen::ShowMenuAgain() {
    if (Platform::GameObject* loading = loadingCanvas.Get())
        loading->SetActive(false);
    if (Platform::GameObject* main = mainCanvas.Get())
        main->SetActive(true);
}

}  // namespace Menus
