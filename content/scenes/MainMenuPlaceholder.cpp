/*
 * Builds a minimal menu from a camera and a canvas with one title and one button, whose click
 * loads the scene named by kPvsPSceneName.
 */
#include "content/scenes/MainMenuPlaceholder.h"

#include "content/scenes/PlainGameScene.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Controls.h"

namespace Content {

void BuildMainMenuPlaceholder() {
    Platform::GameObject& camera = Platform::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Platform::Camera>();

    Platform::GameObject& canvas = Platform::GameObject::Create("Canvas");
    Platform::GameObject& title = Platform::GameObject::Create("Title", canvas);
    auto& text = title.AddComponent<Platform::Text>();
    text.text = "Kestrix";
    text.fontSize = 96.0f;
    // The title's lower edge is at 160 - 80 = 80 and the button's upper edge at -60 + 60 = 0,
    // which leaves 80 pixels between them.
    text.rect = Platform::RectLayout::Centered({0.5f, 0.5f}, {900.0f, 160.0f}, {0.0f, 160.0f});

    Platform::GameObject& play = Platform::GameObject::Create("PlayButton", canvas);
    auto& button = play.AddComponent<Platform::Button>();
    button.label = "Play";
    button.rect = Platform::RectLayout::Centered({0.5f, 0.5f}, {420.0f, 120.0f}, {0.0f, -60.0f});
    // The listener captures nothing, so it depends on no object of this menu.
    button.onClick.AddListener([] { Platform::SceneManager::LoadScene(kPvsPSceneName); });
}

}  // namespace Content
