#pragma once

#include "arrays/ImageForms.h"

#include <cstdint>
#include <string>
#include <vector>

// One picture's array as the text declares it.
struct PictureArray {
    std::string name; // the array's name; NAME_WIDTH and NAME_HEIGHT beside it
    unsigned width = 0, height = 0;
    unsigned elementBits = 8; // 8 or 16, as the pixels are stored
    std::uint64_t elements = 0;
    std::uint64_t rowBytes = 0; // LVGL's stride
    std::string lvglFormat;     // LVGL's name of the colour format, for a form that names it
    unsigned lvglFlags = 0;     // LVGL's image flags (kLvglImageCompressed)
};

// The text of a form piece by piece, every line ended by a single LF: the caller streams the
// pieces out as they come. A form without a language is the bytes only: no text at all, but
// for LVGL's binary file the image header before an array's bytes.
class ImageText {
public:
    // guard empty: none; legend: lines of the opening comment.
    ImageText(const ImageForm& form, bool progmem, std::string guard,
              std::vector<std::string> legend)
        : m_form(form), m_progmem(progmem), m_guard(std::move(guard)), m_legend(std::move(legend)) {
    }

    std::string Begin() const;
    std::string ArrayBegin(const PictureArray& array) const;
    std::string ArrayEnd(const PictureArray& array) const;
    std::string End() const;

    // The width of the elements as written: bytes, or the array's own.
    unsigned WrittenBits(const PictureArray& array) const;

    // The names a picture's array brings into the file, for telling clashes.
    std::vector<std::string> NamesOf(const std::string& name) const;

    // After an animation's frames: their count and delays in milliseconds (the form's
    // framesBlock), and the names that may bring into the file.
    std::string FramesBlock(const std::string& name, const std::vector<unsigned>& delaysMs) const;
    std::vector<std::string> FrameNamesOf(const std::string& name) const;

    // The array of an animation's frame: NAME_0, NAME_1...
    static std::string FrameName(const std::string& name, unsigned frame);

private:
    const ImageForm& m_form;
    bool m_progmem;
    std::string m_guard;
    std::vector<std::string> m_legend;
};
