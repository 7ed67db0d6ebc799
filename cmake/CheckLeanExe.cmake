# Post-link check of the shipped exe: cmake -DEXE=<file> -DMAX_BYTES=<n> -P CheckLeanExe.cmake
# The exe is stripped, so the unwanted parts are recognised by texts only they contain.
file(SIZE "${EXE}" bytes)
if(bytes GREATER MAX_BYTES)
    message(FATAL_ERROR "${EXE} is ${bytes} bytes, more than the ${MAX_BYTES} it may have")
endif()

set(unwanted
    "terminate called after throwing" "the C++ runtime's verbose terminate handler"
    "(anonymous namespace)" "the C++ demangler"
    "winpthreads" "the posix threads library")
file(STRINGS "${EXE}" texts)
while(unwanted)
    list(POP_FRONT unwanted text part)
    string(FIND "${texts}" "${text}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "${EXE} contains ${part} (found \"${text}\"); see QuietTerminate.cpp and cmake/ShippedExe.cmake")
    endif()
endwhile()
