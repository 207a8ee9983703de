#include "platform/backend/sdl/web/BrowserPage.h"

#include <emscripten.h>
#include <emscripten/threading.h>

namespace Platform::Sdl {

void PersistDataFolder() {
    // The file system lives on the page's thread; a worker only queues the request.
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module.kestrixPersist)
            Module.kestrixPersist();
    });
}

void PageSize(int& width, int& height) {
    width = EM_ASM_INT({ return Math.max(1, Math.round(window.innerWidth)); });
    height = EM_ASM_INT({ return Math.max(1, Math.round(window.innerHeight)); });
}

}  // namespace Platform::Sdl
