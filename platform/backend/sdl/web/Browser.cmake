# The window backend for the browser: the same sources, against SDL2 and SDL2_mixer built for
# emscripten (KESTRIX_WEB_PREFIX), Dear ImGui compiled from its sources (KESTRIX_IMGUI_DIR) with
# the OpenGL ES 3 backend, which WebGL 2 is. Set up by scripts/web.sh.
find_package(SDL2 CONFIG REQUIRED PATHS ${KESTRIX_WEB_PREFIX} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_package(SDL2_mixer CONFIG REQUIRED PATHS ${KESTRIX_WEB_PREFIX} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
# SDL's configure found iconv, which emscripten's C library itself holds: no library of that name.
get_target_property(sdl_link_libraries SDL2::SDL2-static INTERFACE_LINK_LIBRARIES)
list(REMOVE_ITEM sdl_link_libraries "$<LINK_ONLY:iconv>")
set_target_properties(SDL2::SDL2-static PROPERTIES INTERFACE_LINK_LIBRARIES "${sdl_link_libraries}")
if(NOT TARGET SDL2_mixer::SDL2_mixer)
  add_library(SDL2_mixer::SDL2_mixer ALIAS SDL2_mixer::SDL2_mixer-static)
endif()

# Third-party code: no -Werror.
add_library(kestrix_imgui STATIC
  ${KESTRIX_IMGUI_DIR}/imgui.cpp ${KESTRIX_IMGUI_DIR}/imgui_draw.cpp
  ${KESTRIX_IMGUI_DIR}/imgui_tables.cpp ${KESTRIX_IMGUI_DIR}/imgui_widgets.cpp
  ${KESTRIX_IMGUI_DIR}/backends/imgui_impl_opengl3.cpp ${KESTRIX_IMGUI_DIR}/backends/imgui_impl_sdl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StbImageWrite.c)
target_compile_definitions(kestrix_imgui PUBLIC IMGUI_IMPL_OPENGL_ES3)
target_include_directories(kestrix_imgui PUBLIC ${KESTRIX_IMGUI_DIR} ${KESTRIX_IMGUI_DIR}/backends
                                                ${KESTRIX_WEB_INCLUDE}/stb)
target_link_libraries(kestrix_imgui PUBLIC SDL2::SDL2)

file(GLOB sdl_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(kestrix_platform_sdl STATIC ${sdl_sources})
# Typed catches in a build with threads (see the file); linked into the executable itself so it is
# always chosen before the toolchain's copy.
target_sources(kestrix_platform_sdl INTERFACE ${CMAKE_CURRENT_LIST_DIR}/WasmUnwind.c)
target_link_libraries(kestrix_platform_sdl
  PUBLIC kestrix_platform
  PRIVATE SDL2::SDL2 SDL2_mixer::SDL2_mixer kestrix_imgui kestrix_warnings)
# The page bundles the font under the path the desktop reads it from.
target_compile_definitions(kestrix_platform_sdl PRIVATE KESTRIX_DEJAVU_FONT="/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
