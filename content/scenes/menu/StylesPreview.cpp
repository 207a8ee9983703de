/*
 * Sets up a scene that goes through the piece and board styles without input. BuildStylesPreview
 * creates the camera, music, canvas, panels and sound buttons, then a stepper that counts frames
 * and clicks both next buttons.
 */
#include "content/scenes/menu/StylesPreview.h"

#include "content/scenes/menu/StylesMusicCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Controls.h"

namespace Content {

namespace {

// Clicks the two "next" buttons every few frames, as a person going through the looks would.
class PreviewStepper : public Platform::Component {
  public:
    void Update() override {
        // Counting before the test puts the first click at update 40, not at the first one.
        if (++frames % kStylesPreviewFramesPerStep != 0)
            return;
        // Looked up by name at each step; a missing object or button is skipped.
        for (const char* name : {"PieceNext", "BoardNext"})
            if (Platform::GameObject* object = Platform::GameObject::Find(name))
                if (auto* button = object->GetComponent<Platform::Button>())
                    button->Click();
    }

  private:
    int frames = 0;
};

}  // namespace

void BuildStylesPreview() {
    Platform::GameObject& camera = Platform::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Platform::Camera>();
    AddBackgroundMusic();
    Platform::GameObject& canvas = Platform::GameObject::Create("Canvas");
    StylePanels panels = BuildStylePanels(canvas, [] {});
    // BuildStylePanels returns its root inactive, so it has to be switched on here.
    panels.root.SetActive(true);
    AddSoundButtons(canvas);
    Platform::GameObject::Create("PreviewStepper").AddComponent<PreviewStepper>();
}

}  // namespace Content
