#pragma once
// Paints UI controls with Dear ImGui: texts and images on the background draw list, each
// interactive control in its own small borderless window so only its rect takes the pointer.
#include <unordered_map>

#include "platform/backend/sdl/ImGuiLayer.h"
#include "platform/backend/sdl/UiPainter.h"

namespace Platform::Sdl {

class ImGuiPainter final : public UiPainter {
  public:
    explicit ImGuiPainter(const ImGuiLayer& layer) : layer(layer) {}
    ~ImGuiPainter() override;
    ImGuiPainter(const ImGuiPainter&) = delete;
    ImGuiPainter& operator=(const ImGuiPainter&) = delete;

    // Call after ImGuiLayer::BeginFrame, before any control; EndFrame after the last control.
    void BeginFrame();
    void EndFrame();

    void Text(const UiRect& rect, std::string_view text, float size, glm::vec4 color,
              UiAlign align) override;
    void Image(const UiRect& rect, glm::vec4 color) override;
    void Picture(const UiRect& rect, const TexturePtr& sprite, glm::vec4 color) override;
    bool Button(const UiRect& rect, std::string_view label, bool interactable,
                glm::vec4 color) override;
    bool Slider(const UiRect& rect, float& value, float min, float max, bool interactable) override;
    bool Dropdown(const UiRect& rect, const std::vector<std::string>& options, int& value,
                  bool interactable) override;
    bool InputField(const UiRect& rect, std::string& text, std::string_view placeholder,
                    bool interactable) override;

    float MinTouchHeight() const override { return layer.ButtonHeight(); }
    glm::vec2 ScreenSize() const override;

  private:
    // Opens the control's own window; every Begin is matched by an EndControl.
    bool BeginControl(const UiRect& rect, bool interactable);
    void EndControl(bool interactable);

    // Frees the textures of the pictures nobody but this cache holds any more (the frame before
    // has been drawn, so no draw command still names them).
    void ForgetUnheldPictures();
    // The GL texture of a picture, uploaded the first time it is drawn.
    unsigned int TextureOf(const TexturePtr& sprite);

    const ImGuiLayer& layer;
    int controlIndex = 0;
    struct UploadedPicture {
        TexturePtr picture;  // held, so its address is never reused by another picture
        unsigned int texture = 0;
    };
    std::unordered_map<const Texture2D*, UploadedPicture> pictures;
};

}  // namespace Platform::Sdl
