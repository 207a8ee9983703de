#pragma once
// What the game asks of the web page around it (browser build only).
#include <string>
#include <string_view>

#include "platform/log/Log.h"

namespace Platform::Sdl {

// Copies the data folder to the browser's lasting storage (IndexedDB) soon, from any thread.
// Copies asked for while one runs are made once after it.
void PersistDataFolder();

// The page's size in CSS pixels (the window the canvas fills).
void PageSize(int& width, int& height);

// A log line on the page's console: console.log for a line, console.warn and console.error for
// warnings and errors. From any thread; the line is shown by the page's thread.
void EchoToConsole(Log::Kind kind, std::string_view line);

// Hands a text the player asked to copy to the page: the browser's clipboard where the page may
// write it, and a saved game (a PGN) also as a file download. False when the page has no
// clipboard to offer.
bool OfferTextToPage(const std::string& text);

// True once after the page's WebGL context came back from a loss: every GL object is gone.
bool TakeContextRestored();

// The game's loop has ended for good: the page shows why, with a Reload button.
void ShowStopped(const std::string& why);

}  // namespace Platform::Sdl
