#pragma once
// The user-interface controls: texts, pictures, buttons, drop-down lists, text fields, sliders and
// panels. Each is a component with a rect; it is visible while its object is active and it is
// enabled. A backend draws them (the window backend with Dear ImGui) and hands clicks to them;
// headless, a press inside an interactable control's rect clicks it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectLayout.h"

namespace Platform {

// Listeners of a control event, called in the order they were added.
template <class... Args>
class UiEvent {
  public:
    void AddListener(std::function<void(Args...)> listener) {
        listeners.push_back(std::move(listener));
    }
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t ListenerCount() const { return listeners.size(); }
    void Invoke(Args... args) const {
        // A copy: a listener may add listeners or load a scene that destroys this control.
        const auto snapshot = listeners;
        for (const auto& l : snapshot)
            l(args...);
    }

  private:
    std::vector<std::function<void(Args...)>> listeners;
};

enum class ControlKind { Panel, Text, Image, Button, Dropdown, InputField, Slider };

// The kind's name as dumps and reports write it ("Button").
const char* ControlKindName(ControlKind kind);

class UiControl : public Component {
  public:
    RectLayout rect;

    virtual ControlKind Kind() const = 0;
    // Takes pointer presses (and so keeps them from the 3D scene).
    virtual bool IsInteractive() const { return false; }
    // The text a reader of the screen sees on it ("" for none).
    virtual std::string DisplayText() const { return {}; }
    // A press at `point` (screen pixels) inside the rect.
    virtual void Press(const glm::vec2& /*point*/) {}

    bool IsVisible() const { return IsActiveAndEnabled(); }
    // The rect on a screen of the given size, inside the nearest control above it.
    ScreenRect ScreenRectFor(int screenWidth, int screenHeight) const;
};

class Panel : public UiControl {
  public:
    glm::vec4 color{0.0f, 0.0f, 0.0f, 0.6f};
    // While a modal panel is visible the screen shows only it and the controls inside it, and
    // no press reaches anything else (other controls or the 3D scene). The last one drawn wins.
    bool modal = false;
    ControlKind Kind() const override { return ControlKind::Panel; }
};

class Text : public UiControl {
  public:
    enum class Align { Left, Center, Right };
    std::string text;
    float fontSize = 32.0f;  // reference pixels
    glm::vec4 color{1.0f};
    Align alignment = Align::Center;
    ControlKind Kind() const override { return ControlKind::Text; }
    std::string DisplayText() const override { return text; }
};

class Image : public UiControl {
  public:
    glm::vec4 color{1.0f};
    TexturePtr sprite;  // optional picture; without one the rect is filled with `color`
    ControlKind Kind() const override { return ControlKind::Image; }
};

class Button : public UiControl {
  public:
    std::string label;
    bool interactable = true;
    glm::vec4 color{0.2f, 0.4f, 0.8f, 1.0f};
    TexturePtr sprite;
    UiEvent<> onClick;

    // A click: the listeners run if the button can be used.
    void Click();
    ControlKind Kind() const override { return ControlKind::Button; }
    bool IsInteractive() const override { return interactable; }
    std::string DisplayText() const override { return label; }
    void Press(const glm::vec2&) override { Click(); }
};

class Dropdown : public UiControl {
  public:
    bool interactable = true;
    UiEvent<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& more);
    int Value() const { return value; }
    // Selects an option (clamped to the list); listeners run when the value changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    std::string CaptionText() const;  // the selected option's text

    ControlKind Kind() const override { return ControlKind::Dropdown; }
    bool IsInteractive() const override { return interactable; }
    std::string DisplayText() const override { return CaptionText(); }
    // Headless press: the next option, wrapping around.
    void Press(const glm::vec2&) override;

  private:
    std::vector<std::string> options;
    int value = 0;
};

class InputField : public UiControl {
  public:
    bool interactable = true;
    std::string placeholder;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& TextValue() const { return text; }
    void SetText(std::string value);  // listeners run when the text changes
    bool IsFocused() const { return focused; }
    void SetFocused(bool value) { focused = value; }

    ControlKind Kind() const override { return ControlKind::InputField; }
    bool IsInteractive() const override { return interactable; }
    std::string DisplayText() const override { return text.empty() ? placeholder : text; }
    void Press(const glm::vec2&) override { focused = true; }

  private:
    std::string text;
    bool focused = false;
};

class Slider : public UiControl {
  public:
    bool interactable = true;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    UiEvent<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float v);  // clamped; listeners run when it changes

    ControlKind Kind() const override { return ControlKind::Slider; }
    bool IsInteractive() const override { return interactable; }
    std::string DisplayText() const override;
    // Headless press: the value under the pointer along the slider.
    void Press(const glm::vec2& point) override;

  private:
    float value = 0.0f;
};

}  // namespace Platform
