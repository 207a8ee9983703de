# The browser build of the game: kestrix.html + .js + .wasm (+ the worker loader and the font
# package) in the build folder. The search and the content generation run on browser workers.
target_sources(kestrix PRIVATE ${CMAKE_CURRENT_LIST_DIR}/BrowserHooks.cpp)
set_target_properties(kestrix PROPERTIES SUFFIX ".html")
set_property(TARGET kestrix APPEND PROPERTY LINK_DEPENDS
             ${CMAKE_CURRENT_LIST_DIR}/shell.html ${CMAKE_CURRENT_LIST_DIR}/page.js)
set(kestrix_font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
# The page ships the font cut down to the characters the UI draws (scripts/web.sh makes it), under
# the path the game reads it from.
if(NOT KESTRIX_WEB_FONT)
  set(KESTRIX_WEB_FONT ${kestrix_font})
endif()
target_link_options(kestrix PRIVATE
  -pthread -fwasm-exceptions -mtail-call
  # The runtime's two search workers, the content warm-up and one spare, started with the page so
  # no thread waits for a worker to load.
  -sPTHREAD_POOL_SIZE=4 -sDEFAULT_PTHREAD_STACK_SIZE=4MB
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  # Phones refuse to reserve shared memory of 2 GB, the default most; 1 GB is far above use.
  -sINITIAL_MEMORY=128MB -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=1GB -Wno-pthreads-mem-growth
  -lidbfs.js -sMINIFY_HTML=0
  # SDL's audio resumes the page's sound on the first touch through these (a file: the names
  # start with a dollar sign, which no build tool passes through unharmed).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/library-functions.json
  -sEXPORTED_RUNTIME_METHODS=ccall
  --shell-file ${CMAKE_CURRENT_LIST_DIR}/shell.html
  --pre-js ${CMAKE_CURRENT_LIST_DIR}/page.js
  --preload-file ${KESTRIX_WEB_FONT}@${kestrix_font})
set_property(TARGET kestrix APPEND PROPERTY LINK_DEPENDS ${KESTRIX_WEB_FONT})
