#include <cstdlib>
#include <exception>

// The C++ runtime's default terminate handler prints the exception's demangled type to
// stderr, which a GUI program does not have, and brings the whole demangler and a second
// printf (some 75 KiB) into the exe. Exceptions never get that far (every message handler is
// guarded), so ending quietly is all that is left to do. Defined here, with the runtime's own
// declaration from <exception> in view, it takes the place of the library's copy at link
// time; cmake/CheckLeanExe.cmake fails the build should the library's copy come back.
void __gnu_cxx::__verbose_terminate_handler() {
    std::abort();
}
