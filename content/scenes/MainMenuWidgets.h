#pragma once
// The building blocks of the main menu's screens: panels, texts, buttons, lists and text fields
// laid out in reference pixels (1920 x 1080; the layout scales with the screen). Every control
// a person touches is at least kControlHeight reference pixels high: 9 mm and more on a phone
// of 160 dpi at 1280 x 720 and on a desktop of 96 dpi.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"

namespace Content::MenuWidgets {

inline constexpr float kControlHeight = 110.0f;
inline constexpr glm::vec4 kPanelColour{0.06f, 0.07f, 0.10f, 0.82f};
inline constexpr glm::vec4 kButtonColour{0.20f, 0.40f, 0.78f, 1.0f};
inline constexpr glm::vec4 kStartColour{0.16f, 0.55f, 0.32f, 1.0f};
inline constexpr glm::vec4 kQuietColour{0.30f, 0.32f, 0.38f, 1.0f};
inline constexpr glm::vec4 kErrorColour{1.0f, 0.42f, 0.36f, 1.0f};
inline constexpr glm::vec4 kCaptionColour{0.98f, 0.72f, 0.30f, 1.0f};

// A rect of `size` whose centre sits `offset` from the centre of its parent.
Platform::RectLayout At(glm::vec2 offset, glm::vec2 size);

Platform::GameObject& AddPanel(Platform::GameObject& parent, const std::string& name,
                               const Platform::RectLayout& rect, glm::vec4 colour = kPanelColour);
Platform::Text& AddText(Platform::GameObject& parent, const std::string& name,
                        const std::string& text, const Platform::RectLayout& rect,
                        float fontSize = 44.0f, glm::vec4 colour = glm::vec4(1.0f));
Platform::Button& AddButton(Platform::GameObject& parent, const std::string& name,
                            const std::string& label, const Platform::RectLayout& rect,
                            std::function<void()> onClick = {}, glm::vec4 colour = kButtonColour);
Platform::Dropdown& AddDropdown(Platform::GameObject& parent, const std::string& name,
                                const std::vector<std::string>& options,
                                const Platform::RectLayout& rect);
Platform::InputField& AddInputField(Platform::GameObject& parent, const std::string& name,
                                    const std::string& placeholder,
                                    const Platform::RectLayout& rect);

// The depth options "2" to "7": option n is depth n + 2.
std::vector<std::string> DepthOptions();

// Hides `from` and shows `to` (the menu's way between its screens).
std::function<void()> Switch(Platform::GameObject& from, Platform::GameObject& to);

}  // namespace Content::MenuWidgets
