#pragma once
// Text fields in the browser are edited in real <input> elements of the page, one standing over
// each field the game draws: a tap lands on the element, so a phone opens its keyboard, and
// typing, pasting, selecting and every character (`/`, `-`, the number pad's) are the browser's
// own. The field keeps the element's text and the element the field's, both ways; Enter or a
// tap elsewhere ends the editing. The page's side is in app/game/web/page.js.
#include <string>
#include <string_view>

#include "platform/backend/sdl/UiPainter.h"

namespace Platform::Sdl::TextFieldOverlay {

// The fields of a frame are reported between these two calls, in drawing order.
void BeginFrame();
// Places the page's element of the next field over `rect` (window points, which are the page's
// CSS pixels). True when the person changed the text there since the last frame: `text` then
// holds the new text. Otherwise the element is given `text`, unless it is being edited.
bool Field(const UiRect& rect, std::string& text, std::string_view placeholder, bool interactable,
           float fontSize);
// Hides the elements of fields that were not drawn this frame.
void EndFrame();

}  // namespace Platform::Sdl::TextFieldOverlay
