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
