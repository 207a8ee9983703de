#include "app/game/web/BrowserHooks.h"

#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <sstream>
#include <string>

#include "platform/backend/sdl/web/BrowserPage.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/SettingsStore.h"
#include "presentation/automation/SquareOnScreen.h"
#include "presentation/automation/UiDump.h"

namespace Game {

void PrepareBrowserPage(GameOptions& options) {
    options.gles = true;
    Platform::Sdl::PageSize(options.width, options.height);
    Platform::SettingsStore::SetWrittenListener(Platform::Sdl::PersistDataFolder);
}

}  // namespace Game

namespace {

std::string hookAnswer;  // what a hook returns stays valid until the next hook call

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
        const double cssPerPixel = 1.0 / EM_ASM_DOUBLE({ return window.devicePixelRatio || 1; });
        char text[64];
        std::snprintf(text, sizeof text, "%.1f %.1f", point->x * cssPerPixel,
                      (runtime->ScreenHeight() - point->y) * cssPerPixel);
        hookAnswer = text;
    } catch (const std::exception&) {
        hookAnswer.clear();
    }
    return hookAnswer.c_str();
}

}  // extern "C"
