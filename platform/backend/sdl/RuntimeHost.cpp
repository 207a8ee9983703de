/*
 * Drives the scene runtime from the window's frame loop and translates between two coordinate
 * systems. The window side uses points with the origin at the top left, the runtime uses pixels
 * with the origin at the bottom left. BuildRenderList records the pixel size, Frame derives the
 * pixels per point from it and converts the pointer, and DrawUi applies the inverse to the control
 * rects. Until the first BuildRenderList the size is 0: Frame then keeps a scale of 1 and DrawUi
 * paints nothing. Edits made in the painter return to the controls through their setters and
 * Click.
 */
#include "platform/backend/sdl/RuntimeHost.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiSystem.h"

namespace Platform::Sdl {
namespace {

// The runtime owns its mixer; the window keeps the device, so the runtime gets a forwarder.
class MixerForwarder final : public AudioMixer {
  public:
    // Holds just a reference, so the target must outlive the runtime that owns the forwarder.
    // Destroying the forwarder leaves the target alone.
    explicit MixerForwarder(AudioMixer& target) : target(target) {}
    VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) override {
        return target.Play(clip, volume, loop);
    }
    void Stop(VoiceId voice) override { target.Stop(voice); }
    void SetVolume(VoiceId voice, float volume) override { target.SetVolume(voice, volume); }
    bool IsPlaying(VoiceId voice) const override { return target.IsPlaying(voice); }
    void SetPaused(bool paused) override { target.SetPaused(paused); }

  private:
    AudioMixer& target;
};

// Any value besides Left and Right is drawn centred.
UiAlign ToAlign(Text::Align align) {
    switch (align) {
        case Text::Align::Left:
            return UiAlign::Left;
        case Text::Align::Right:
            return UiAlign::Right;
        default:
            return UiAlign::Centre;
    }
}

}  // namespace

// The setup callback comes last, so the first scene loads with the mixer, the time scale and the
// press routing in place. The size goes to the runtime's options but not to pixelWidth and
// pixelHeight, so the first BuildRenderList with a real size announces it again.
RuntimeHost::RuntimeHost(AudioMixer& mixer, int width, int height, float timeScale,
                         const std::function<void(Runtime&)>& setup) {
    Runtime::Options options;
    options.screenWidth = width;
    options.screenHeight = height;
    runtime = std::make_unique<Runtime>(options);
    runtime->SetAudioMixer(std::make_unique<MixerForwarder>(mixer));
    runtime->GetClock().SetTimeScale(timeScale);
    // The painter draws the controls and clicks them itself.
    runtime->Ui().SetRoutePresses(false);
    controls.reserve(64);
    setup(*runtime);
}

RuntimeHost::~RuntimeHost() {
    if (runtime)
        runtime->Shutdown();
}

// The input is fed before RunFrame, so the scenes work with this frame's pointer. The scale uses
// the pixel size of the latest BuildRenderList: 2160 pixels across 1080 points give 2.
void RuntimeHost::Frame(const PointerFrame& pointer, float deltaSeconds) {
    if (pointer.screenSize.x > 0.0f && pixelWidth > 0)
        pixelsPerPoint = static_cast<float>(pixelWidth) / pointer.screenSize.x;
    PointerState state;
    state.pressedThisFrame = pointer.pressed;
    state.held = pointer.down;
    // The release is found by comparing with the previous call, so wasHeld may be overwritten only
    // after this line.
    state.releasedThisFrame = wasHeld && !pointer.down;
    wasHeld = pointer.down;
    // Window points from the top left to screen pixels from the bottom left.
    state.position = {pointer.position.x * pixelsPerPoint,
                      (pointer.screenSize.y - pointer.position.y) * pixelsPerPoint};
    runtime->GetInput().Feed(state);
    if (pointer.back)
        runtime->GetInput().PressBack();
    runtime->RunFrame(deltaSeconds);
}

void RuntimeHost::BuildRenderList(RenderList& list, int width, int height) {
    // The runtime hears of a size only when it differs from the last one. The stored copy also
    // serves Frame and DrawUi.
    if (width != pixelWidth || height != pixelHeight) {
        pixelWidth = width;
        pixelHeight = height;
        runtime->SetScreenSize(width, height);
    }
    runtime->BuildRenderList(list, width, height);
}

void RuntimeHost::DrawUi(UiPainter& painter) {
    if (pixelWidth <= 0 || pixelHeight <= 0)
        return;
    // The list is a member so its storage is reused, but the pointers are collected afresh on each
    // call and not relied on afterwards.
    controls.clear();
    runtime->Ui().CollectVisible(controls);
    const float toPoints = 1.0f / pixelsPerPoint;
    // The UI scale is worked out for the pixel size, so it is brought to points as well: a scale
    // of 3 at 2 pixels per point draws font size 20 at 30 points.
    const float textScale = UiScale::For(pixelWidth, pixelHeight) * toPoints;
    for (UiControl* control : controls) {
        const ScreenRect r = control->ScreenRectFor(pixelWidth, pixelHeight);
        // With the origin at the bottom, max.y is the upper edge. In a screen 1600 pixels high at
        // 2 pixels per point, a control from y = 1400 to 1500 starts (1600 - 1500) / 2 = 50 points
        // below the top and is 50 high.
        const UiRect rect{r.min.x * toPoints,
                          (static_cast<float>(pixelHeight) - r.max.y) * toPoints,
                          r.Size().x * toPoints, r.Size().y * toPoints};
        // The casts below are unchecked, so Kind() must match the control's real class. A new kind
        // needs its own case here, or it is not painted.
        switch (control->Kind()) {
            case ControlKind::Panel:
                painter.Image(rect, static_cast<Panel*>(control)->color);
                break;
            case ControlKind::Image: {
                const auto* image = static_cast<Image*>(control);
                if (image->sprite)
                    painter.Picture(rect, image->sprite, image->color);
                else
                    painter.Image(rect, image->color);
                break;
            }
            case ControlKind::Text: {
                const auto* text = static_cast<Text*>(control);
                painter.Text(rect, text->text, text->fontSize * textScale, text->color,
                             ToAlign(text->alignment));
                break;
            }
            case ControlKind::Button: {
                auto* button = static_cast<Button*>(control);
                if (painter.Button(rect, button->label, button->interactable, button->color))
                    button->Click();
                break;
            }
            case ControlKind::Dropdown: {
                auto* dropdown = static_cast<Dropdown*>(control);
                // The painter edits a local copy, and SetValue is called only when it reports a
                // change. The text field and the slider below work the same way.
                int value = dropdown->Value();
                if (painter.Dropdown(rect, dropdown->Options(), value, dropdown->interactable))
                    dropdown->SetValue(value);
                break;
            }
            case ControlKind::InputField: {
                auto* field = static_cast<InputField*>(control);
                std::string text = field->TextValue();
                if (painter.InputField(rect, text, field->placeholder, field->interactable))
                    field->SetText(std::move(text));
                break;
            }
            case ControlKind::Slider: {
                auto* slider = static_cast<Slider*>(control);
                float value = slider->Value();
                if (painter.Slider(rect, value, slider->minValue, slider->maxValue,
                                   slider->interactable))
                    slider->SetValue(value);
                break;
            }
        }
    }
}

// The request is held by Application and not by this host, so code without access to the host can
// end the loop.
bool RuntimeHost::WantsQuit() const {
    return Application::QuitRequested();
}

}  // namespace Platform::Sdl
