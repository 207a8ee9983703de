// The loading screen: a title, the progress bar and the percentage over a plain background.
#include "content/scenes/MainMenuParts.h"
#include "content/scenes/MainMenuWidgets.h"

namespace Content::MainMenuParts {

using namespace MenuWidgets;
using Platform::GameObject;

// Builds a loading canvas that starts hidden, and a separate LoadingScreen object that holds the
// bar, the percentage and both canvases, ready for the start actions.
Menus::LoadingScreen& BuildLoadingScreen(GameObject& mainCanvas) {
    GameObject& canvas = GameObject::Create("LoadingCanvas");
    GameObject& background = AddPanel(canvas, "LoadingBackground", Platform::RectLayout::Stretch(),
                                      {0.05f, 0.06f, 0.09f, 1.0f});
    AddText(background, "LoadingTitle", "Loading...", At({0.0f, 140.0f}, {1200.0f, 120.0f}), 80.0f);
    auto& bar = GameObject::Create("LoadingBar", background).AddComponent<Platform::Slider>();
    bar.rect = At({0.0f, 0.0f}, {1200.0f, kControlHeight * 0.6f});
    // The bar only displays progress, so the player cannot drag it.
    bar.interactable = false;
    auto& percent = AddText(background, "LoadingPercent", "", At({0.0f, -110.0f}, {600.0f, 90.0f}),
                            60.0f, kCaptionColour);
    canvas.SetActive(false);

    // Created as an object of its own, not under the loading canvas, so hiding that canvas does
    // not deactivate this component.
    auto& screen = GameObject::Create("LoadingScreen").AddComponent<Menus::LoadingScreen>();
    screen.percentText = percent;
    screen.progressBar = bar;
    screen.mainCanvas = mainCanvas;
    screen.loadingCanvas = canvas;
    return screen;
}

}  // namespace Content::MainMenuParts
