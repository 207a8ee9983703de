/*
 * Puts two controls in the top right corner of the canvas: a picture that toggles the music, and a
 * button that wipes the settings and quits. Both act through one MusicButton component on the
 * toggle object, which is given the image and the two pictures it works with.
 */
#include "content/scenes/menu/MenuPictures.h"
#include "content/scenes/menu/StylesMusicCamera.h"
#include "menus/Music.h"
#include "platform/ui/Controls.h"

namespace Content {

void AddSoundButtons(Platform::GameObject& canvas) {
    using Platform::RectLayout;
    const glm::vec2 topRight{1.0f, 1.0f};

    // The picture sits under a see-through button of the same rect, so the whole picture is the
    // button.
    Platform::GameObject& picture = Platform::GameObject::Create("SoundPicture", canvas);
    auto& image = picture.AddComponent<Platform::Image>();
    image.rect = RectLayout::Centered(topRight, {120.0f, 120.0f}, {-90.0f, -75.0f});
    image.color = glm::vec4(1.0f);

    Platform::GameObject& toggle = Platform::GameObject::Create("soundonroff", canvas);
    auto& button = toggle.AddComponent<Platform::Button>();
    // Copied from the image, so the image's rect has to be set first.
    button.rect = image.rect;
    button.color = glm::vec4(0.0f);
    auto& sound = toggle.AddComponent<Menus::MusicButton>();
    sound.button = image;
    sound.onPicture = MusicOnPicture();
    sound.offPicture = MusicOffPicture();
    image.sprite = sound.onPicture;
    const Platform::Ref<Menus::MusicButton> toggleRef(sound);
    button.onClick.AddListener([toggleRef] {
        if (Menus::MusicButton* s = toggleRef.Get())
            s->ToggleMusic();
    });

    Platform::GameObject& quit = Platform::GameObject::Create("close", canvas);
    auto& closeButton = quit.AddComponent<Platform::Button>();
    closeButton.label = "Reset all & quit";
    closeButton.color = {0.55f, 0.16f, 0.14f, 1.0f};
    // Counted from the right edge, the picture covers 30 to 150 and this button 170 to 570.
    closeButton.rect = RectLayout::Centered(topRight, {400.0f, 110.0f}, {-370.0f, -75.0f});
    // Shares the toggle's reference, so a press does nothing once that component is gone.
    closeButton.onClick.AddListener([toggleRef] {
        if (Menus::MusicButton* s = toggleRef.Get())
            s->WipeSettingsAndQuit();
    });
}

}  // namespace Content
