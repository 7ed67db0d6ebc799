#include "names/CommentSafe.h"

#include "text/PrintableText.h"

std::string CommentSafe(const std::string& text) {
    std::string safe = PrintableText(text, 200);
    for (std::size_t i = 0; i + 1 < safe.size(); ++i)
        if ((safe[i] == '*' && safe[i + 1] == '/') || (safe[i] == '/' && safe[i + 1] == '*'))
            safe.insert(i + 1, 1, ' ');
    return safe;
}
