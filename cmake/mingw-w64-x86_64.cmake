# Cross build for 64-bit Windows with the Debian MinGW-w64 toolchain.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TOOLCHAIN_PREFIX x86_64-w64-mingw32)
# Tests run under Wine's 64-bit loader, called directly: Debian's wine script takes the 32-bit
# loader whenever it is installed, also where the kernel cannot run it. The caller provides
# WINEPREFIX (a 64-bit one).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine64/wine)
include(${CMAKE_CURRENT_LIST_DIR}/MinGwToolchain.cmake)
