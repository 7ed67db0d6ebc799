#pragma once

#include <string>

// The process's current folder, changed for a test and put back when the object goes, also when
// the test ends early.
class CurrentFolder {
public:
    CurrentFolder();
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

    // False when the folder cannot be entered; the current folder is then unchanged.
    bool ChangeTo(const std::string& folder);

private:
    std::string m_old;
};
