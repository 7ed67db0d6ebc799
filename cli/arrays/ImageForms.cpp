#include "arrays/ImageForms.h"

std::string_view ImageFormWord(ImageForm form) {
    for (const auto& w : kImageFormWords)
        if (w.form == form)
            return w.word;
    return {};
}
