/* The PNG writer for screenshots. The desktop links Debian's libstb, which holds it; the browser
   build compiles it from the same header. */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
