#pragma once

#include <string>

// Text from outside made safe inside a C or Rust comment: no control bytes, nothing that
// opens or ends a comment.
std::string CommentSafe(const std::string& text);
