/*
 * Finds a method's word by scanning kDitherWords; empty when none matches.
 */
#include "mapping/Dither.h"

std::string_view DitherWord(Dither dither) {
    for (const auto& w : kDitherWords)
        if (w.dither == dither)
            return w.word;
    return {};
}
