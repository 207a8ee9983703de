# GLM for the browser build: Debian's headers, seen through a folder that holds nothing else, so
# the compiler never mixes the machine's C library headers into emscripten's.
if(NOT TARGET glm::glm)
  add_library(glm::glm INTERFACE IMPORTED)
  set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${KESTRIX_WEB_INCLUDE}")
endif()
set(glm_FOUND TRUE)
