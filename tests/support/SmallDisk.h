#pragma once

#include <memory>
#include <string>

// A folder where a file of more than 64 KiB cannot be written: the disk runs full. Natively a
// file-size limit on this process (for as long as the object lives); under Wine the small disk
// that the test run mounts and names in TINTORA_SMALL_DISK. Without either, Folder() is empty
// and Why() says so.
class SmallDisk {
public:
    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    static constexpr std::size_t kRoom = 64 * 1024;

    const std::string& Folder() const { return m_folder; }
    const std::string& Why() const { return m_why; }

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
    std::string m_folder;
    std::string m_why;
};
