// The "How to play" button of the main screen: an animated menu button whose animator's "on"
// slides a panel of hints in from the left edge and out again.
#include <algorithm>
#include <memory>

#include "content/scenes/MainMenuParts.h"
#include "content/scenes/MainMenuWidgets.h"
#include "menus/small/AnimatedMenuButton.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Time.h"

namespace Content::MainMenuParts {

namespace {

using namespace MenuWidgets;
using Platform::GameObject;

// The width also fixes how far out the panel parks: its left edge goes to -1000 - 20 = -1020, so
// its right edge stops 20 pixels left of the screen.
constexpr float kHelpWidth = 1000.0f;
constexpr float kShownX = 40.0f;        // left edge of the panel when open, reference pixels
// The full way from -1020 to 40 is 1060 pixels, so a slide takes about 0.27 seconds.
constexpr float kSlideSpeed = 4000.0f;  // reference pixels a second

// Moves the panel towards where the animator's "on" wants it; hidden while it is all out.
class HelpSlide : public Platform::Component {
  public:
    Platform::Ref<Platform::Animator> animator;
    Platform::Ref<Platform::Panel> panel;
    Platform::Ref<GameObject> covered;

    // Each frame moves the panel one step from wherever it is, so a click in the middle of a slide
    // turns it round without a jump. Nothing happens once the panel or the animator is gone.
    void Update() override {
        Platform::Panel* p = panel.Get();
        const Platform::Animator* a = animator.Get();
        if (p == nullptr || a == nullptr)
            return;
        const bool open = a->GetBool("on");
        const float hidden = -kHelpWidth - 20.0f;
        // A reference into the panel's own rect, so the assignment below is what moves it.
        float& x = p->rect.anchoredPosition.x;
        // Unscaled time keeps the slide running at the same speed whatever the game's time scale
        // is.
        const float step = kSlideSpeed * Platform::Time::UnscaledDeltaTime();
        // The min and max stop the panel exactly at its end positions, however long the frame was.
        // With a step of 67, an opening panel at x = 0 lands on 40, not 67.
        x = open ? std::min(kShownX, x + step) : std::max(hidden, x - step);
        // The exact comparison works because the max above returns hidden itself at the end of the
        // way out.
        const bool visible = x > hidden;
        if (p->GetGameObject().ActiveSelf() != visible)
            p->GetGameObject().SetActive(visible);
        // The covered buttons are always in the opposite state to the panel, so they come back
        // only when it has slid out completely, not when the closing click arrives.
        if (GameObject* c = covered.Get(); c != nullptr && c->ActiveSelf() == visible)
            c->SetActive(!visible);
    }
};

// Two states that follow the "on" parameter both ways. HelpSlide reads the parameter itself, not
// the state, so the name "on" must stay the same in both places.
std::shared_ptr<const Platform::AnimatorController> MenuButtonController() {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddParameter("on", Platform::ParameterType::Bool);
    const int closed = controller->AddState("Closed", nullptr);
    const int open = controller->AddState("Open", nullptr);
    controller->AddTransition(closed, open, {{"on", true}});
    controller->AddTransition(open, closed, {{"on", false}});
    return controller;
}

}  // namespace

void BuildHelp(GameObject& mainScreen, GameObject& covered) {
    GameObject& help = AddPanel(mainScreen, "HowToPlay",
                                Platform::RectLayout::Centered({0.0f, 0.5f}, {kHelpWidth, 560.0f}),
                                {0.05f, 0.06f, 0.10f, 0.94f});
    auto& panel = *help.GetComponent<Platform::Panel>();
    panel.rect.pivot = {0.0f, 0.5f};
    panel.rect.anchoredPosition = {-kHelpWidth - 20.0f, -40.0f};
    help.SetActive(false);
    const char* lines[] = {
        "Touch one of your pieces, then the square it goes to.",
        "Undo takes your last move back.",
        "Switch view and Tilt turn the camera in a game.",
        "A name has at most five letters.",
        "Practice games: you are White, the computer answers at depth 5.",
    };
    float y = 200.0f;
    for (const char* line : lines) {
        AddText(
            help, "Hint", line,
            Platform::RectLayout::Centered({0.5f, 0.5f}, {kHelpWidth - 60.0f, 90.0f}, {0.0f, y}),
            32.0f);
        y -= 100.0f;
    }

    GameObject& button = GameObject::Create("menubutton", mainScreen);
    auto& control = button.AddComponent<Platform::Button>();
    control.label = "How to play";
    control.color = kQuietColour;
    // Top left on a wide screen, clear of the buttons of the modes and "Resume game" below
    // them, whatever a phone's bottom inset takes from the height.
    control.rect =
        Platform::RectLayout::Centered({0.0f, 1.0f}, {420.0f, kControlHeight}, {250.0f, -75.0f});
    auto& animator = button.AddComponent<Platform::Animator>();
    animator.SetController(MenuButtonController());
    auto& toggle = button.AddComponent<Menus::AnimatedMenuButton>();
    toggle.animator = animator;
    Platform::Ref<Menus::AnimatedMenuButton> toggleRef = toggle;
    control.onClick.AddListener([toggleRef] {
        if (Menus::AnimatedMenuButton* t = toggleRef.Get())
            t->Toggle();
    });
    auto& slide = button.AddComponent<HelpSlide>();
    slide.animator = animator;
    slide.panel = panel;
    slide.covered = covered;
}

}  // namespace Content::MainMenuParts
