#include "platform/backend/sdl/ImGuiPainter.h"

#include <imgui.h>

#include "platform/backend/sdl/GlApi.h"
#include "platform/ui/TextWrap.h"
#ifdef __EMSCRIPTEN__
#include "platform/backend/sdl/web/TextFieldOverlay.h"
#endif

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <string>

namespace Platform::Sdl {
namespace {

ImU32 ToColor(glm::vec4 c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.x, c.y, c.z, c.w));
}

// Leaves nothing of the window visible but its widget. NoMove keeps a drag inside the control from
// shifting the window, and NoBringToFrontOnFocus keeps a tap from changing the stacking of
// overlapping controls.
constexpr ImGuiWindowFlags kControlWindow =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
    ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollbar;

// ImGui's text input wants a fixed buffer; names and FEN strings fit easily.
constexpr std::size_t kInputCapacity = 256;

// Vertical padding that makes a text field or a list as tall as its rect (a touch target), and
// never smaller than the style's own.
float FramePaddingFor(float height) {
    // A frame is as tall as its font plus twice this padding: at height 40 and font size 18 it is
    // 11, and 18 + 22 = 40. A rect lower than the font would give a negative padding, which the
    // style's value replaces.
    const float style = ImGui::GetStyle().FramePadding.y;
    return std::max(style, (height - ImGui::GetFontSize()) * 0.5f);
}

}  // namespace

void ImGuiPainter::BeginFrame() {
    controlIndex = 0;
    ForgetUnheldPictures();
#ifdef __EMSCRIPTEN__
    TextFieldOverlay::BeginFrame();
#endif
}

void ImGuiPainter::EndFrame() {
#ifdef __EMSCRIPTEN__
    TextFieldOverlay::EndFrame();
#endif
}

// In window points, as are the rects the painter takes. ImGui's SDL backend refreshes the size
// when the layer begins its frame.
glm::vec2 ImGuiPainter::ScreenSize() const {
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    return {size.x, size.y};
}

void ImGuiPainter::Text(const UiRect& rect, std::string_view text, float size, glm::vec4 color,
                        UiAlign align) {
    if (text.empty())
        return;
    // Under the controls' windows, so an open drop-down list covers the captions behind it;
    // after the panels drawn before it on the same list, so it stays over its own panel.
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    ImFont* font = ImGui::GetFont();
    const float px = size > 0.0f ? size : layer.FontSize();
    // Broken at spaces only: ImGui's own wrapping also breaks after '.' and ',', which cuts a
    // number such as "0.262s" in two.
    const std::string lines =
        rect.width > 0 ? WrapAtSpaces(text, rect.width,
                                      [font, px](std::string_view piece) {
                                          return font
                                              ->CalcTextSizeA(px, FLT_MAX, 0.0f, piece.data(),
                                                              piece.data() + piece.size())
                                              .x;
                                      })
                       : std::string(text);
    const char* begin = lines.data();
    const char* end = begin + lines.size();
    const ImVec2 extent = font->CalcTextSizeA(px, FLT_MAX, 0.0f, begin, end);
    float x = rect.x;
    if (align == UiAlign::Centre)
        x += (rect.width - extent.x) * 0.5f;
    if (align == UiAlign::Right)
        x += rect.width - extent.x;
    const float y = rect.y + std::max(0.0f, (rect.height - extent.y) * 0.5f);
    // A soft shadow keeps light text readable over a light board; dark text on a light card
    // would only blur with it.
    const float light = 0.2126f * color.x + 0.7152f * color.y + 0.0722f * color.z;
    if (light > 0.35f)
        draw->AddText(font, px, ImVec2(x + 1.5f, y + 1.5f), IM_COL32(0, 0, 0, 160), begin, end);
    draw->AddText(font, px, ImVec2(x, y), ToColor(color), begin, end);
}

void ImGuiPainter::Image(const UiRect& rect, glm::vec4 color) {
    ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(rect.x, rect.y),
                                                  ImVec2(rect.x + rect.width, rect.y + rect.height),
                                                  ToColor(color), layer.FontSize() * 0.3f);
}

// Deleting the textures needs the GL context to be current still, so the painter has to go before
// the window's context does.
ImGuiPainter::~ImGuiPainter() {
    for (auto& [key, uploaded] : pictures)
        glDeleteTextures(1, &uploaded.texture);
}

void ImGuiPainter::ForgetUnheldPictures() {
    // A picture that only this cache still holds can never be drawn again: its texture goes, so
    // pictures made afresh (a review's graph each time it is drawn anew) do not pile up.
    for (auto it = pictures.begin(); it != pictures.end();) {
        if (it->second.picture.use_count() == 1) {
            glDeleteTextures(1, &it->second.texture);
            it = pictures.erase(it);
        } else {
            ++it;
        }
    }
}

// Expects a sprite that Picture has checked: not null, with a positive size and enough pixels. The
// cache is keyed by address, so pixels changed after the first upload are not sent again.
unsigned int ImGuiPainter::TextureOf(const TexturePtr& sprite) {
    // A new entry starts with texture 0, a name glGenTextures does not hand out, so 0 means not
    // uploaded yet.
    UploadedPicture& uploaded = pictures[sprite.get()];
    if (uploaded.texture != 0)
        return uploaded.texture;
    uploaded.picture = sprite;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // The rows lie in memory without padding, and an alignment of 1 makes GL read them that way at
    // any width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite->width, sprite->height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, sprite->rgba.data());
    // The default minifying filter expects mipmaps. With the single level uploaded here the
    // texture would be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering from mixing in the opposite edge at the border of the
    // picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    uploaded.texture = id;
    return id;
}

void ImGuiPainter::Picture(const UiRect& rect, const TexturePtr& sprite, glm::vec4 color) {
    // The sizes are widened before multiplying so a large picture cannot overflow int. A 2 by 2
    // picture needs 16 bytes; with fewer, the upload would read past the end of the pixels.
    const bool usable = sprite && sprite->width > 0 && sprite->height > 0 &&
                        sprite->rgba.size() >= static_cast<std::size_t>(sprite->width) *
                                                   static_cast<std::size_t>(sprite->height) * 4;
    if (!usable) {
        Image(rect, color);
        return;
    }
    // The OpenGL backend of ImGui takes the texture name itself as the id.
    const auto texture =
        reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(TextureOf(sprite)));
    // Row 0 is the bottom of the picture: the top of the rect reads v = 1.
    ImGui::GetBackgroundDrawList()->AddImage(
        texture, ImVec2(rect.x, rect.y), ImVec2(rect.x + rect.width, rect.y + rect.height),
        ImVec2(0.0f, 1.0f), ImVec2(1.0f, 0.0f), ToColor(color));
}

// Returns what ImGui::Begin returned. Even on false the caller must call EndControl with the same
// interactable value, because the window and the disabled block are open by then.
bool ImGuiPainter::BeginControl(const UiRect& rect, bool interactable) {
    char id[32];
    std::snprintf(id, sizeof id, "##control%d", controlIndex++);
    const float height = std::max(rect.height, layer.ButtonHeight());
    // A rect lower than the touch height grows equally up and down: with height 20 and a button
    // height of 34, the window starts 7 points higher and stays centred on the rect.
    ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y - (height - rect.height) * 0.5f));
    ImGui::SetNextWindowSize(ImVec2(rect.width, height));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    // A control that cannot be used must not take the pointer from the scene either.
    const ImGuiWindowFlags flags = kControlWindow | (interactable ? 0 : ImGuiWindowFlags_NoInputs);
    const bool open = ImGui::Begin(id, nullptr, flags);
    // Begin has already taken the padding and border, so the overrides end here and do not reach
    // popups opened inside the control.
    ImGui::PopStyleVar(2);
    if (!interactable)
        ImGui::BeginDisabled();
    return open;
}

// Closes in reverse order of opening: the disabled block began inside the window and must end
// there.
void ImGuiPainter::EndControl(bool interactable) {
    if (!interactable)
        ImGui::EndDisabled();
    ImGui::End();
}

bool ImGuiPainter::Button(const UiRect& rect, std::string_view label, bool interactable,
                          glm::vec4 color) {
    bool clicked = false;
    if (BeginControl(rect, interactable)) {
        // The hidden suffix gives a button without a label (a picture button) an id of its own.
        const std::string text = std::string(label) + "##button";
        // The label grows with a tall button (a phone's layout makes them tall), as far as it
        // fits the button's width and the font's raster stays sharp. The share of the height is
        // small enough that a long label of a row ("Custom position with characters") is not
        // held back by its width, so the buttons of a menu show their labels at one size.
        const float wanted = rect.height * 0.30f / layer.FontSize();
        const float labelWidth = ImGui::CalcTextSize(label.data(), label.data() + label.size()).x;
        const float room = labelWidth > 0.0f ? rect.width * 0.88f / labelWidth : wanted;
        ImGui::SetWindowFontScale(std::clamp(std::min(wanted, room), 1.0f, 2.0f));
        const glm::vec4 hover = glm::min(color * 1.15f, glm::vec4(1.0f));
        const glm::vec4 active = color * 0.85f;
        ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(color.x, color.y, color.z, color.w));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(hover.x, hover.y, hover.z, color.w));
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(active.x, active.y, active.z, color.w));
        clicked = ImGui::Button(text.c_str(),
                                ImVec2(rect.width, std::max(rect.height, layer.ButtonHeight())));
        ImGui::PopStyleColor(3);
    }
    EndControl(interactable);
    return clicked && interactable;
}

bool ImGuiPainter::Slider(const UiRect& rect, float& value, float min, float max,
                          bool interactable) {
    if (!interactable) {
        // A slider nobody can move shows a value, as a bar filled to its share.
        ImDrawList* draw = ImGui::GetForegroundDrawList();
        // A value of 30 in the range 20 to 60 fills a quarter. An empty or reversed range counts
        // as 0, which avoids dividing by zero and leaves just the track.
        const float share = max > min ? std::clamp((value - min) / (max - min), 0.0f, 1.0f) : 0.0f;
        const float rounding = std::min(rect.height * 0.5f, layer.FontSize() * 0.3f);
        const ImVec2 low(rect.x, rect.y);
        draw->AddRectFilled(low, ImVec2(rect.x + rect.width, rect.y + rect.height),
                            ImGui::GetColorU32(ImGuiCol_FrameBg), rounding);
        if (share > 0.0f)
            draw->AddRectFilled(low, ImVec2(rect.x + rect.width * share, rect.y + rect.height),
                                ImGui::GetColorU32(ImGuiCol_SliderGrabActive), rounding);
        return false;
    }
    bool changed = false;
    if (BeginControl(rect, interactable)) {
        ImGui::SetNextItemWidth(rect.width);
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                            ImVec2(ImGui::GetStyle().FramePadding.x, FramePaddingFor(rect.height)));
        // The empty format hides the number ImGui would print on the slider.
        changed = ImGui::SliderFloat("##slider", &value, min, max, "");
        ImGui::PopStyleVar();
    }
    EndControl(interactable);
    return changed && interactable;
}

bool ImGuiPainter::Dropdown(const UiRect& rect, const std::vector<std::string>& options, int& value,
                            bool interactable) {
    bool changed = false;
    if (BeginControl(rect, interactable)) {
        ImGui::SetNextItemWidth(rect.width);
        const float height = std::max(rect.height, layer.ButtonHeight());
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                            ImVec2(ImGui::GetStyle().FramePadding.x, FramePaddingFor(height)));
        const char* preview =
            value >= 0 && value < static_cast<int>(options.size()) ? options[value].c_str() : "";
        // The open list: opaque (nothing behind shows through), every item as tall as the
        // control for a thumb, and tall enough for all of them (within the screen) so none is
        // cut.
        const float itemHeight = height;
        const ImGuiStyle& style = ImGui::GetStyle();
        const float listHeight =
            static_cast<float>(options.size()) * (itemHeight + style.ItemSpacing.y) +
            2.0f * style.WindowPadding.y;
        const float room = std::max(itemHeight, ImGui::GetIO().DisplaySize.y - 8.0f);
        ImGui::SetNextWindowSizeConstraints(ImVec2(0.0f, std::min(listHeight, room)),
                                            ImVec2(FLT_MAX, std::min(listHeight, room)));
        ImVec4 listColour = style.Colors[ImGuiCol_PopupBg];
        listColour.w = 1.0f;
        ImGui::PushStyleColor(ImGuiCol_PopupBg, listColour);
        if (ImGui::BeginCombo("##dropdown", preview)) {
            for (int i = 0; i < static_cast<int>(options.size()); ++i) {
                if (ImGui::Selectable(options[i].c_str(), i == value, ImGuiSelectableFlags_None,
                                      ImVec2(0, itemHeight)) &&
                    i != value) {
                    value = i;
                    changed = true;
                }
            }
            ImGui::EndCombo();
        }
        ImGui::PopStyleColor();
        ImGui::PopStyleVar();
    }
    EndControl(interactable);
    return changed && interactable;
}

bool ImGuiPainter::InputField(const UiRect& rect, std::string& text, std::string_view placeholder,
                              bool interactable) {
    bool changed = false;
    ImGuiInputTextFlags flags = ImGuiInputTextFlags_None;
#ifdef __EMSCRIPTEN__
    // The page's own text element over the field does the editing; the field only shows it.
    changed = TextFieldOverlay::Field(rect, text, placeholder, interactable, ImGui::GetFontSize());
    flags |= ImGuiInputTextFlags_ReadOnly;
#endif
    if (BeginControl(rect, interactable)) {
        char buffer[kInputCapacity] = {};
        const std::size_t n = std::min(text.size(), kInputCapacity - 1);
        std::copy_n(text.data(), n, buffer);
        const std::string hint(placeholder);
        ImGui::SetNextItemWidth(rect.width);
        const float height = std::max(rect.height, layer.ButtonHeight());
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                            ImVec2(ImGui::GetStyle().FramePadding.x, FramePaddingFor(height)));
        if (ImGui::InputTextWithHint("##input", hint.c_str(), buffer, sizeof buffer, flags)) {
            text = buffer;
            changed = true;
        }
        ImGui::PopStyleVar();
    }
    EndControl(interactable);
    return changed && interactable;
}

}  // namespace Platform::Sdl
