# What the two Windows flavours' toolchain files share; each sets TOOLCHAIN_PREFIX and the Wine
# loader (CMAKE_CROSSCOMPILING_EMULATOR) of its architecture first.
# TINTORA_MINGW_THREADS picks the compiler's thread model: posix (the default) has std::mutex,
# which GoogleTest needs; the shipped Tintora.exe is built with win32 (see ShippedExe.cmake),
# which keeps the winpthreads library out of it.
set(CMAKE_SYSTEM_NAME Windows)

set(TINTORA_MINGW_THREADS posix CACHE STRING "Thread model of the MinGW-w64 compilers: posix or win32")
set_property(CACHE TINTORA_MINGW_THREADS PROPERTY STRINGS posix win32)
# try_compile projects read this file again and must see the same choice.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TINTORA_MINGW_THREADS)

set(CMAKE_C_COMPILER ${TOOLCHAIN_PREFIX}-gcc-${TINTORA_MINGW_THREADS})
set(CMAKE_CXX_COMPILER ${TOOLCHAIN_PREFIX}-g++-${TINTORA_MINGW_THREADS})
set(CMAKE_RC_COMPILER ${TOOLCHAIN_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TOOLCHAIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
