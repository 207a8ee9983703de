/*
 * Places controls on the screen and carries their presses and value changes to listeners. Layout
 * starts from the whole screen less the shared safe-area insets, passes down through the enclosing
 * controls and ends in each control's own rect, scaled for the screen size. Dropdown and slider
 * presses go through the same setters that code calls, so limits and change notifications work
 * alike for both. The setters store the new value before they notify, so a listener that reads the
 * control sees it.
 */
#include "platform/ui/Controls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/runtime/Runtime.h"

namespace Platform {

const char* ControlKindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Panel:
            return "Panel";
        case ControlKind::Text:
            return "Text";
        case ControlKind::Image:
            return "Image";
        case ControlKind::Button:
            return "Button";
        case ControlKind::Dropdown:
            return "Dropdown";
        case ControlKind::InputField:
            return "InputField";
        case ControlKind::Slider:
            return "Slider";
    }
    return "Control";
}

// The geometric mean of the two ratios to the reference size: twice the reference width at the
// reference height gives about 1.41. Sizes below 1 count as 1, so the scale stays above zero.
float UiScale::For(int screenWidth, int screenHeight) {
    const float w = static_cast<float>(std::max(1, screenWidth)) / kReferenceWidth;
    const float h = static_cast<float>(std::max(1, screenHeight)) / kReferenceHeight;
    return std::sqrt(w * h);
}

namespace {
SafeAreaInsets safeAreaInsets;
}  // namespace

void SafeArea::SetInsets(const SafeAreaInsets& insets) {
    safeAreaInsets = {std::max(insets.top, 0.0f), std::max(insets.right, 0.0f),
                      std::max(insets.bottom, 0.0f), std::max(insets.left, 0.0f)};
}

SafeAreaInsets SafeArea::Insets() {
    return safeAreaInsets;
}

ScreenRect SafeArea::Inside(const ScreenRect& screen) {
    ScreenRect r = screen;
    r.min += glm::vec2(safeAreaInsets.left, safeAreaInsets.bottom);
    r.max -= glm::vec2(safeAreaInsets.right, safeAreaInsets.top);
    // Insets larger than the screen leave an empty rect in the middle, never an inverted one.
    r.max = glm::max(r.max, r.min);
    return r;
}

ScreenRect UiControl::ScreenRectFor(int screenWidth, int screenHeight) const {
    ScreenRect parentRect = SafeArea::Inside(
        {{0.0f, 0.0f}, {static_cast<float>(screenWidth), static_cast<float>(screenHeight)}});
    // The nearest ancestor with a control supplies the parent rect; objects without one are
    // skipped. The recursion covers everything above it, so the insets are taken off once, at the
    // outermost control.
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (const auto* parentControl = t->GetGameObject().GetComponent<UiControl>()) {
            parentRect = parentControl->ScreenRectFor(screenWidth, screenHeight);
            break;
        }
    }
    return rect.Resolve(parentRect, UiScale::For(screenWidth, screenHeight));
}

void Button::Click() {
    if (!interactable || !IsVisible())
        return;
    onClick.Invoke();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The empty case is separate because std::clamp needs an upper bound no lower than 0.
    value = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and value 2, setting 9 stays at 2 and notifies
    // nobody.
    if (value != before)
        onValueChanged.Invoke(value);
}

std::string Dropdown::CaptionText() const {
    if (value < 0 || value >= static_cast<int>(options.size()))
        return {};
    return options[static_cast<std::size_t>(value)];
}

void Dropdown::Press(const glm::vec2&) {
    if (!interactable || options.empty())
        return;
    SetValue((value + 1) % static_cast<int>(options.size()));
}

void InputField::SetText(std::string v) {
    if (v == text)
        return;
    text = std::move(v);
    onValueChanged.Invoke(text);
}

void Slider::SetValue(float v) {
    // Ordering the bounds lets minValue exceed maxValue, for a slider that runs backwards.
    const float clamped = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (clamped == value)
        return;
    value = clamped;
    onValueChanged.Invoke(value);
}

std::string Slider::DisplayText() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

void Slider::Press(const glm::vec2& point) {
    if (!interactable)
        return;
    const Runtime& runtime = Runtime::Current();
    const ScreenRect r = ScreenRectFor(runtime.ScreenWidth(), runtime.ScreenHeight());
    const float span = r.Size().x;
    if (span <= 0.0f)
        return;
    // On a track from x 100 to 300 with range 0 to 10, a press at 150 gives 2.5.
    SetValue(minValue + (maxValue - minValue) * std::clamp((point.x - r.min.x) / span, 0.0f, 1.0f));
}

}  // namespace Platform
