#include "app/game/web/BrowserHooks.h"

#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend/sdl/web/BrowserPage.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiSystem.h"
#include "presentation/automation/LayoutReport.h"
#include "presentation/automation/SquareOnScreen.h"
#include "presentation/automation/UiDump.h"

namespace Game {

void PrepareBrowserPage(GameOptions& options) {
    options.gles = true;
    Platform::Sdl::PageSize(options.width, options.height);
    Platform::SettingsStore::SetWrittenListener(Platform::Sdl::PersistDataFolder);
    Platform::Log::SetEchoSink(Platform::Sdl::EchoToConsole);
}

}  // namespace Game

namespace {

std::string hookAnswer;  // what a hook returns stays valid until the next hook call

// Screen pixels (origin bottom left) to "X Y" in CSS pixels from the canvas's top left.
void AnswerPoint(const Platform::Runtime& runtime, glm::vec2 pixels) {
    const double cssPerPixel = 1.0 / EM_ASM_DOUBLE({ return window.devicePixelRatio || 1; });
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %.1f", pixels.x * cssPerPixel,
                  (runtime.ScreenHeight() - pixels.y) * cssPerPixel);
    hookAnswer = text;
}

}  // namespace

extern "C" {

// Every visible text, one "objectName: text" line each (as --ui-dump writes at exit).
EMSCRIPTEN_KEEPALIVE const char* kestrix_ui_dump() {
    std::ostringstream out;
    if (Platform::Runtime::CurrentOrNull() != nullptr)
        Assets::Project::Kestrix::WriteVisibleTexts(out);
    hookAnswer = out.str();
    return hookAnswer.c_str();
}

// Where a square ("e2") is seen on the canvas, "X Y" in CSS pixels from the canvas's top left;
// "" when no camera sees the board or the label is no square.
EMSCRIPTEN_KEEPALIVE const char* kestrix_square_point(const char* label) {
    hookAnswer.clear();
    const Platform::Runtime* runtime = Platform::Runtime::CurrentOrNull();
    if (runtime == nullptr || label == nullptr)
        return hookAnswer.c_str();
    try {
        const int cell = Assets::Project::Kestrix::CellFromLabel(label);
        const auto point = Assets::Project::Kestrix::ScreenPointOfSquare(cell);
        if (!point)
            return hookAnswer.c_str();
        AnswerPoint(*runtime, *point);
    } catch (const std::exception&) {
        hookAnswer.clear();
    }
    return hookAnswer.c_str();
}

// The middle of the visible control whose object is named `name` ("AgainstComputer"), "X Y" in
// CSS pixels from the canvas's top left; "" when none is visible.
EMSCRIPTEN_KEEPALIVE const char* kestrix_control_point(const char* name) {
    hookAnswer.clear();
    Platform::Runtime* runtime = Platform::Runtime::CurrentOrNull();
    if (runtime == nullptr || name == nullptr)
        return hookAnswer.c_str();
    std::vector<Platform::UiControl*> visible;
    runtime->Ui().CollectVisible(visible);
    for (const Platform::UiControl* control : visible) {
        if (control->GetGameObject().Name() != name)
            continue;
        const Platform::ScreenRect r =
            control->ScreenRectFor(runtime->ScreenWidth(), runtime->ScreenHeight());
        AnswerPoint(*runtime, (r.min + r.max) * 0.5f);
        break;
    }
    return hookAnswer.c_str();
}

// The browser's back button: the game's back key, seen during the next frame.
EMSCRIPTEN_KEEPALIVE void kestrix_press_back() {
    if (Platform::Runtime* runtime = Platform::Runtime::CurrentOrNull())
        runtime->GetInput().PressBack();
}

// A stored setting as text (a number in decimals); "" when the key is not stored.
EMSCRIPTEN_KEEPALIVE const char* kestrix_setting(const char* key) {
    hookAnswer.clear();
    if (key == nullptr || !Platform::PlayerPrefs::HasKey(key))
        return hookAnswer.c_str();
    // A key stored as a number reads as the fallback text, which no stored text can be.
    const std::string notText(1, '\0');
    hookAnswer = Platform::PlayerPrefs::GetString(key, notText);
    if (hookAnswer == notText)
        hookAnswer = std::to_string(Platform::PlayerPrefs::GetInt(key));
    return hookAnswer.c_str();
}

}  // extern "C"

// The layout as a person sees it: every visible control (object name, rect and text size in CSS
// pixels), the narrowest board square, and the faults against a thumb's sizes (controls 44 tall,
// text 12, squares 40 in a game). Read in the page by Module.kestrixLayout().
namespace {

// Screen pixels per CSS pixel: the canvas's drawing size over its size on the page (the device
// pixel ratio, or its cap).
float PixelsPerCssPixel(const Platform::Runtime& runtime) {
    const double cssWidth = EM_ASM_DOUBLE({
        const canvas = Module.canvas;
        return canvas ? canvas.getBoundingClientRect().width : 0;
    });
    if (cssWidth > 0.0)
        return static_cast<float>(runtime.ScreenWidth() / cssWidth);
    return static_cast<float>(EM_ASM_DOUBLE({ return window.devicePixelRatio || 1; }));
}

bool IsGameScene(const std::string& scene) {
    for (const char* name :
         {"PvsP", "PvsPFinalAnim", "BvsBFinalAnim", "Game", "Practices", "PvsPAnim"})
        if (scene == name)
            return true;
    return false;
}

// Module.kestrixLayout() and Module.kestrixSetSafeArea(top, right, bottom, left), in CSS pixels
// (the page passes env(safe-area-inset-*)).
const bool layoutHooksInstalled = [] {
    EM_ASM({
        Module.kestrixLayout = function() {
            return JSON.parse(Module.ccall('kestrix_layout', 'string', [], []));
        };
        Module.kestrixSetSafeArea = function(top, right, bottom, left) {
            Module.ccall('kestrix_set_safe_area', null, [ 'number', 'number', 'number', 'number' ],
                         [ top, right, bottom, left ]);
        };
    });
    return true;
}();

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* kestrix_layout() {
    hookAnswer = "{}";
    const Platform::Runtime* runtime = Platform::Runtime::CurrentOrNull();
    if (runtime == nullptr)
        return hookAnswer.c_str();
    namespace Kestrix = Assets::Project::Kestrix;
    const Kestrix::LayoutReport report = Kestrix::ReportLayout(PixelsPerCssPixel(*runtime));
    std::string json = Kestrix::ToJson(report);
    // The faults beside the report: {"scene": …, …, "faults": ["…", …]}.
    json.pop_back();
    json += ",\"faults\":[";
    bool first = true;
    for (const std::string& fault : Kestrix::LayoutFaults(report, {}, IsGameScene(report.scene))) {
        json += first ? "\"" : ",\"";
        first = false;
        for (const char c : fault) {
            if (c == '"' || c == '\\')
                json += '\\';
            json += c;
        }
        json += '"';
    }
    json += "]}";
    hookAnswer = std::move(json);
    return hookAnswer.c_str();
}

EMSCRIPTEN_KEEPALIVE void kestrix_set_safe_area(double top, double right, double bottom,
                                                double left) {
    const Platform::Runtime* runtime = Platform::Runtime::CurrentOrNull();
    const float scale = runtime != nullptr ? PixelsPerCssPixel(*runtime) : 1.0f;
    Platform::SafeArea::SetInsets(
        {static_cast<float>(top) * scale, static_cast<float>(right) * scale,
         static_cast<float>(bottom) * scale, static_cast<float>(left) * scale});
}

}  // extern "C"
