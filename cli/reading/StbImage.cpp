// stb_image's code, compiled once (libstb-dev ships it as a header).
#define STB_IMAGE_IMPLEMENTATION
#include "reading/StbImageConfig.h"
