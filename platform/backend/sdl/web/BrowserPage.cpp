/*
 * Runs small pieces of JavaScript for the game, mostly through optional hooks on `Module`; an
 * absent hook makes the call do nothing or return false. Saving and logging are queued to the
 * page's thread, while the other calls run at once on the calling thread.
 */
#include "platform/backend/sdl/web/BrowserPage.h"

#include <emscripten.h>
#include <emscripten/threading.h>

#include <cstdlib>
#include <cstring>

namespace Platform::Sdl {

void PersistDataFolder() {
    // The file system lives on the page's thread; a worker only queues the request.
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module.kestrixPersist)
            Module.kestrixPersist();
    });
}

void PageSize(int& width, int& height) {
    // Rounded and kept at 1 or more: 799.6 becomes 800, and a collapsed page of 0 becomes 1.
    width = EM_ASM_INT({ return Math.max(1, Math.round(window.innerWidth)); });
    height = EM_ASM_INT({ return Math.max(1, Math.round(window.innerHeight)); });
}

void EchoToConsole(Log::Kind kind, std::string_view line) {
    // The copy is freed by the page's thread once shown: the caller's text may be gone by then.
    char* copy = static_cast<char*>(std::malloc(line.size() + 1));
    if (copy == nullptr)
        return;
    // A string_view need not end in a zero byte, but UTF8ToString reads up to one, hence the extra
    // byte.
    std::memcpy(copy, line.data(), line.size());
    copy[line.size()] = '\0';
    MAIN_THREAD_ASYNC_EM_ASM(
        {
            const text = UTF8ToString($1);
            _free($1);
            if ($0 == 2)
                console.error(text);
            else if ($0 == 1)
                console.warn(text);
            else
                console.log(text);
        },
        static_cast<int>(kind), copy);
}

bool OfferTextToPage(const std::string& text) {
    return EM_ASM_INT(
               { return Module.kestrixOfferText ? Module.kestrixOfferText(UTF8ToString($0)) : 0; },
               text.c_str()) != 0;
}

// Reading also clears the flag, so a second call returns false until the page sets it again.
bool TakeContextRestored() {
    return EM_ASM_INT({
               const restored = !!Module.kestrixContextRestored;
               Module.kestrixContextRestored = false;
               return restored ? 1 : 0;
           }) != 0;
}

void ShowStopped(const std::string& why) {
    EM_ASM(
        {
            if (Module.kestrixShowStopped)
                Module.kestrixShowStopped(UTF8ToString($0));
        },
        why.c_str());
}

}  // namespace Platform::Sdl
