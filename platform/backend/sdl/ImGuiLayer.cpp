#include "platform/backend/sdl/ImGuiLayer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace Platform::Sdl {
namespace {

constexpr float kMinButtonMillimetres = 9.0f;
constexpr float kMillimetresPerInch = 25.4f;

}  // namespace

ImGuiLayer::ImGuiLayer(const SdlWindow& window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini next to the game
    io.LogFilename = nullptr;

    // The display's DPI counts drawable pixels; ImGui lays out in window points.
    const float pixelScale = std::max(window.PixelScale(), 1.0f);
    const float pointsPerInch = window.Dpi() / pixelScale;
    buttonHeight = std::max(kMinButtonMillimetres / kMillimetresPerInch * pointsPerInch, 34.0f);
    fontSize = std::round(buttonHeight * 0.5f);

    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.ScaleAllSizes(fontSize / 13.0f);
    style.FramePadding.y = (buttonHeight - fontSize) * 0.5f;
    style.FrameRounding = fontSize * 0.35f;
    style.WindowRounding = fontSize * 0.4f;
    style.GrabMinSize = buttonHeight * 0.6f;  // slider grabs a finger can hit
    style.ScrollbarSize = buttonHeight * 0.5f;

    // Fonts are rasterised at twice the drawable resolution and shown at point size, so text
    // stays sharp on high-DPI screens and when a headline is drawn larger than the body text.
    constexpr float kRasterFactor = 2.0f;
    ImFontConfig config;
    config.OversampleH = 2;
    const float rasterSize = fontSize * pixelScale * kRasterFactor;
    ImFont* font = nullptr;
    if (std::filesystem::exists(KESTRIX_DEJAVU_FONT))
        font = io.Fonts->AddFontFromFileTTF(KESTRIX_DEJAVU_FONT, rasterSize, &config);
    dejaVu = font != nullptr;
    if (font == nullptr) {
        config.SizePixels = rasterSize;
        io.Fonts->AddFontDefault(&config);
    }
    io.FontGlobalScale = 1.0f / (pixelScale * kRasterFactor);

    ImGui_ImplSDL2_InitForOpenGL(window.Handle(), window.Context());
    const char* glsl = window.Flavor() == GlFlavor::Es30 ? "#version 300 es" : "#version 330 core";
    if (!ImGui_ImplOpenGL3_Init(glsl))
        throw std::runtime_error("Dear ImGui: OpenGL backend failed");
}

ImGuiLayer::~ImGuiLayer() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::ProcessEvent(const SDL_Event& event) {
    waiting.push_back(event);
    DeliverWaiting();
}

void ImGuiLayer::DeliverWaiting() {
    // This ImGui keeps only whether a key is down at each frame: a key pressed and released
    // between two frames (a quick tap on Backspace, a slow frame) would never be seen. So each key
    // changes at most once a frame, and what came after a change that has to wait waits with it,
    // in order: five quick taps are five presses, over ten frames.
    std::size_t delivered = 0;
    for (; delivered < waiting.size(); ++delivered) {
        const SDL_Event& event = waiting[delivered];
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
            const int scancode = static_cast<int>(event.key.keysym.scancode);
            if (std::find(keysChangedThisFrame.begin(), keysChangedThisFrame.end(), scancode) !=
                keysChangedThisFrame.end())
                break;
            // A held key's repeats change nothing.
            if (!(event.type == SDL_KEYDOWN && event.key.repeat != 0))
                keysChangedThisFrame.push_back(scancode);
        }
        ImGui_ImplSDL2_ProcessEvent(&event);
    }
    waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(delivered));
}

void ImGuiLayer::BeginFrame() {
    DeliverWaiting();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    keysChangedThisFrame.clear();
}

bool ImGuiLayer::PointerOverUi() const {
    return ImGui::GetIO().WantCaptureMouse;
}

void ImGuiLayer::EndFrame() {
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    drawCalls = 0;
    for (int i = 0; i < data->CmdListsCount; ++i)
        drawCalls += data->CmdLists[i]->CmdBuffer.Size;
    ImGui_ImplOpenGL3_RenderDrawData(data);
}

}  // namespace Platform::Sdl
