# Cross build for 32-bit Windows with the Debian MinGW-w64 toolchain.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TOOLCHAIN_PREFIX i686-w64-mingw32)
# Tests run under Wine's 32-bit loader, which Debian's wine script picks; the caller provides
# WINEPREFIX (a 32-bit one).
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
include(${CMAKE_CURRENT_LIST_DIR}/MinGwToolchain.cmake)
