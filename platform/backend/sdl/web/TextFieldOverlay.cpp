/*
 * Pairs each text field drawn in a frame with a page element by its drawing order. BeginFrame
 * restarts the count, each Field call takes the next index and swaps text with the page, and
 * EndFrame reports the total.
 */
#include "platform/backend/sdl/web/TextFieldOverlay.h"

#include <emscripten.h>

#include <array>

namespace Platform::Sdl::TextFieldOverlay {
namespace {

int fieldsThisFrame = 0;
// Longer than any name or FEN the game takes; the element itself limits what may be typed.
constexpr int kLongestText = 512;

}  // namespace

void BeginFrame() {
    fieldsThisFrame = 0;
}

bool Field(const UiRect& rect, std::string& text, std::string_view placeholder, bool interactable,
           float fontSize) {
    const int index = fieldsThisFrame++;
    const std::string hint(placeholder);
    // UTF-8 needs at most four bytes a character, so 512 characters and the closing zero fit in
    // 2049 bytes.
    std::array<char, kLongestText * 4 + 1> edited{};
    const int length = EM_ASM_INT(
        {
            return Module.kestrixField ? Module.kestrixField($0, $1, $2, $3, $4, UTF8ToString($5),
                                                             UTF8ToString($6), $7 != 0, $8, $9, $10)
                                       : -1;
        },
        index, rect.x, rect.y, rect.width, rect.height, text.c_str(), hint.c_str(),
        interactable ? 1 : 0, fontSize, edited.data(), static_cast<int>(edited.size()));
    // A negative length means no edit, or no hook; zero is a real edit that empties the text.
    if (length < 0)
        return false;
    text.assign(edited.data(), static_cast<std::size_t>(length));
    return true;
}

void EndFrame() {
    EM_ASM(
        {
            if (Module.kestrixFieldsDrawn)
                Module.kestrixFieldsDrawn($0);
        },
        fieldsThisFrame);
}

}  // namespace Platform::Sdl::TextFieldOverlay
