#pragma once

// A colour at 8 bits a channel, as palettes, colour pickers and the command line give it.
struct Rgb888 {
    unsigned r, g, b; // 0-255
};
