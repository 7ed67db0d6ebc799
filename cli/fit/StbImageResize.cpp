// stb_image_resize's code, compiled once (libstb-dev ships it as a header).
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include "fit/StbImageResizeConfig.h"
