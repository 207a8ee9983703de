#pragma once
// What the game asks of the web page around it (browser build only).
namespace Platform::Sdl {

// Copies the data folder to the browser's lasting storage (IndexedDB) soon, from any thread.
// Copies asked for while one runs are made once after it.
void PersistDataFolder();

// The page's size in CSS pixels (the window the canvas fills).
void PageSize(int& width, int& height);

}  // namespace Platform::Sdl
