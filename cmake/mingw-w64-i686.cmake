# Cross build for 32-bit Windows with the Debian MinGW-w64 toolchain.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TOOLCHAIN_PREFIX i686-w64-mingw32)
# Floating point in SSE2 registers, as on x86-64 and Linux: x87's 80-bit intermediates, rounded
# only where the compiler spills them, make one colour's distance from itself differ from run
# to run of the same code, and ties between equally near inks fall by chance. Windows 8 and
# later run only on processors with SSE2.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
# Tests run under Wine's 32-bit loader, which Debian's wine script picks; the caller provides
# WINEPREFIX (a 32-bit one).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine32/wine)
include(${CMAKE_CURRENT_LIST_DIR}/MinGwToolchain.cmake)
