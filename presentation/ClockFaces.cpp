/*
 * Each frame the match's clock is polled and the result written into the text and box controls.
 * Update first decides whether there is a clock to show at all, Show switches the four controls on
 * or off when that answer changes, and Paint then fills in one side at a time. No time is counted
 * here.
 */
#include "presentation/ClockFaces.h"

#include "match/MatchClock.h"

namespace Assets::Project::Kestrix {

namespace {

struct Face {
    glm::vec4 box, running, text;
};
// White's clock a light box with dark figures, Black's a dark one with light figures; the running
// clock's box is lit.
constexpr Face kWhiteFace{
    {0.78f, 0.76f, 0.70f, 0.85f}, {0.98f, 0.96f, 0.86f, 1.0f}, {0.08f, 0.08f, 0.10f, 1.0f}};
constexpr Face kBlackFace{
    {0.12f, 0.12f, 0.15f, 0.85f}, {0.22f, 0.30f, 0.22f, 1.0f}, {0.95f, 0.95f, 0.95f, 1.0f}};
constexpr glm::vec4 kLowTime{0.85f, 0.12f, 0.10f, 1.0f};
constexpr double kLowSeconds = 10.0;

void Paint(MatchClock& clock, ChessEngine::Color side, Platform::Text* text, Platform::Panel* box,
           const Face& face) {
    const double left = clock.Shown(side);
    if (text != nullptr) {
        std::string shown = ClockText(left);
        // The string is assigned when it differs, so a frame with the same figures leaves the
        // control's text alone.
        if (text->text != shown)
            text->text = std::move(shown);
        // The test is strict: 9.9 seconds left gives red, exactly 10.0 still the face's own
        // colour.
        text->color = left < kLowSeconds ? kLowTime : face.text;
    }
    if (box != nullptr)
        box->color = clock.Running(side) ? face.running : face.box;
}

}  // namespace

void ClockFaces::Show(bool show) {
    // `shown` starts as true, so without `shownOnce` the first Show(true) would return here and
    // leave the controls as the scene had them.
    if (shownOnce && shown == show)
        return;
    shownOnce = true;
    shown = show;
    for (Platform::UiControl* control : {static_cast<Platform::UiControl*>(whiteText.Get()),
                                         static_cast<Platform::UiControl*>(blackText.Get()),
                                         static_cast<Platform::UiControl*>(whiteBox.Get()),
                                         static_cast<Platform::UiControl*>(blackBox.Get())})
        if (control != nullptr)
            control->GetGameObject().SetActive(show);
}

void ClockFaces::Update() {
    MatchClock* shownClock = clock.Get();
    if (shownClock == nullptr || shownClock->Clock() == nullptr) {
        Show(false);
        return;
    }
    Show(true);
    Paint(*shownClock, ChessEngine::White, whiteText.Get(), whiteBox.Get(), kWhiteFace);
    Paint(*shownClock, ChessEngine::Black, blackText.Get(), blackBox.Get(), kBlackFace);
}

}  // namespace Assets::Project::Kestrix
