#pragma once
// How scene UI controls reach the screen: a control asks the painter to draw itself at its rect
// each frame. Rects are in window points with the origin at the top left. The window backend
// paints with Dear ImGui; nothing here needs its headers.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace Platform::Sdl {

struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

enum class UiAlign { Left, Centre, Right };

class UiPainter {
  public:
    virtual ~UiPainter() = default;
    // Non-interactive: never takes the pointer from the scene.
    virtual void Text(const UiRect& rect, std::string_view text, float size, glm::vec4 color,
                      UiAlign align) = 0;
    virtual void Image(const UiRect& rect, glm::vec4 color) = 0;
    // A picture tinted by `color`, its row 0 at the bottom of the rect. Painters that cannot
    // draw pictures fill the rect instead.
    virtual void Picture(const UiRect& rect, const TexturePtr& sprite, glm::vec4 color) {
        (void)sprite;
        Image(rect, color);
    }
    // Interactive: true on the frame the control was clicked or changed. Taps on them never reach
    // the scene. Heights below the touch minimum are raised to it.
    // A control that is not interactable is drawn dimmed and ignores the pointer.
    virtual bool Button(const UiRect& rect, std::string_view label, bool interactable,
                        glm::vec4 color) = 0;
    virtual bool Slider(const UiRect& rect, float& value, float min, float max,
                        bool interactable) = 0;
    virtual bool Dropdown(const UiRect& rect, const std::vector<std::string>& options, int& value,
                          bool interactable) = 0;
    virtual bool InputField(const UiRect& rect, std::string& text, std::string_view placeholder,
                            bool interactable) = 0;

    virtual float MinTouchHeight() const = 0;  // window points
    virtual glm::vec2 ScreenSize() const = 0;  // window points
};

}  // namespace Platform::Sdl
