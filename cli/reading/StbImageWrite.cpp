// stb_image_write's code, compiled once (libstb-dev ships it as a header): PNG into memory.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
