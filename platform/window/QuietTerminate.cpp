#include <cstdlib>

// The default terminate handler prints the exception's demangled type to stderr, which a GUI
// program does not have, and brings the whole demangler and a second printf (some 75 KiB)
// into the exe. Exceptions never get that far (every message handler is guarded), so ending
// quietly is all that is left to do.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
} // namespace __gnu_cxx
