#pragma once

#include "names/Languages.h"
#include "tables/Table.h"

#include <string>
#include <string_view>

// A form `image` writes (--as), one row each: the language and the text around each array's
// elements, or the bytes alone. Code branches on a row's fields, never on its word.
struct ImageForm {
    std::string_view word;    // --as WORD
    const Language* language; // null: the bytes themselves, as the array lies in memory
    // The lines before an array's elements: {name}, {width}, {height}, {type} (an element's),
    // {count} (of elements), {flash} (" PROGMEM" with --progmem), {allow} (the language's line
    // before a name with lower case).
    std::string_view arrayOpen;
    // The lines after them: {name}, {width}, {height}, and for LVGL's descriptor {cf} (its
    // colour format), {flags} and {stride} (bytes a row).
    std::string_view arrayClose;
    std::string_view dataSuffix; // the elements' array is {name} and this ("_map"); empty: {name}
    bool typesInclude;           // the language's include of its types opens the file
    std::string_view includes;   // lines after it (LVGL's header)
    bool progmem;                // --progmem goes with it
    bool bytes;                  // elements written as bytes, the low byte first
    // An LVGL image: its colour format names the values, an indexed picture's palette lies at
    // the start of its map, and a panel's codes have no such format.
    bool lvgl;
    bool lvglFileHeader;   // the bytes open with LVGL 9's lv_image_header_t (a binary image file)
    std::string_view help; // for --help
    // After an animation's frames (--frames all): {name}, {count} (of frames), {delays} (lines
    // of each frame's delay in ms), {total} (their sum), {frames} (lines of a pointer to each
    // frame), {allow}; empty: the form takes no animation.
    std::string_view framesBlock;
};

// The forms in the order --help lists them; the first is the default.
Table<ImageForm> ImageForms();

// The language whose rules name a form's arrays: its own, C's for the bytes alone.
const Language& NamingLanguage(const ImageForm& form);

// The words of the forms that take --progmem, "c or cpp", for a message.
std::string ProgmemFormWords();

// The words of the forms that take an animation, "c, cpp, rust or lvgl", for a message.
std::string FramesFormWords();

// The words of the LVGL forms, "lvgl or lvgl-bin", for a message.
std::string LvglFormWords();
