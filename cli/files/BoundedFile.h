#pragma once

#include <cstdint>
#include <string>

// The whole of a file of untrusted bytes, refused before reading when it is larger than
// maxBytes (and while reading, should it grow); a folder refused. false with error
// "PATH: what is wrong"; kind names what the file should be ("picture", "font").
bool ReadBoundedFile(const std::string& path, std::uint64_t maxBytes, const std::string& kind,
                     std::string& bytes, std::string& error);
