/*
 * Finds an enum value's command-line word by searching its table from the start; a value without
 * an entry gives an empty view.
 */
#include "fit/FitOptions.h"

std::string_view FitWord(FitMode mode) {
    for (const auto& w : kFitWords)
        if (w.mode == mode)
            return w.word;
    return {};
}

std::string_view GravityWord(Gravity gravity) {
    for (const auto& w : kGravityWords)
        if (w.gravity == gravity)
            return w.word;
    return {};
}

std::string_view FilterWord(ResizeFilter filter) {
    for (const auto& w : kFilterWords)
        if (w.filter == filter)
            return w.word;
    return {};
}
