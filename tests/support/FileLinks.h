#pragma once

#include <string>

// Links for the tests, made the host's way. Each returns an empty text when the link is made,
// else why this host cannot make it (the test then skips the case).

// A symbolic link at `link` holding `text` (relative to the link's folder, '/' between parts).
// Under Wine, whose CreateSymbolicLinkW makes nothing, it is the Unix link that Wine follows.
std::string MakeSymbolicLink(const std::string& text, const std::string& link);

// A second name for an existing file.
std::string MakeHardLink(const std::string& existing, const std::string& name);
