/*
 * Decides whether a name can be defined in a C, C++ or Rust source without breaking it, and puts
 * the reason for a refusal into words. FindNameProblem first checks the spelling through
 * IsCIdentifier, then the reserved forms, then looks the name up in fixed word lists, and returns
 * the first problem it meets. DescribeNameProblem turns that result into the end of a sentence.
 * The lists are constants searched by halves, so their order matters; it is checked when the code
 * is compiled. Nothing here keeps state between calls.
 */
#include "IdentifierRules.h"

#include <algorithm>
#include <iterator>

namespace {

// Sorted, for binary search. C11/C23 and C++20 keywords, alternative tokens and the
// identifiers with a special meaning.
constexpr std::string_view kCKeywords[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
    "case", "catch", "char", "char16_t", "char32_t", "char8_t", "class", "co_await", "co_return",
    "co_yield", "compl", "concept", "const", "const_cast", "consteval", "constexpr", "constinit",
    "continue", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
    "explicit", "export", "extern", "false", "final", "float", "for", "friend", "goto", "if",
    "import", "inline", "int", "long", "module", "mutable", "namespace", "new", "noexcept", "not",
    "not_eq", "nullptr", "operator", "or", "or_eq", "override", "private", "protected", "public",
    "register", "reinterpret_cast", "requires", "restrict", "return", "short", "signed", "sizeof",
    "static", "static_assert", "static_cast", "struct", "switch", "template", "this",
    "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "typeof",
    "typeof_unqual", "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t",
    "while", "xor", "xor_eq",
};

// Strict and reserved keywords of Rust that C and C++ do not have.
constexpr std::string_view kRustKeywords[] = {
    "Self", "abstract", "as", "async", "await", "become", "box", "crate", "dyn", "fn", "gen",
    "impl", "in", "let", "loop", "macro", "match", "mod", "move", "mut", "priv", "pub", "ref",
    "self", "super", "trait", "type", "unsafe", "unsized", "use", "where", "yield",
};

// Names of the C library headers a firmware source is likely to include beside the colour
// header (stddef, stdint, stdbool, stdio, stdlib, string, ctype, math, limits, float, errno,
// assert, stdarg, setjmp, signal, time, locale), and TRUE/FALSE. Defined as a colour, any of
// them breaks that header or the code after it.
constexpr std::string_view kLibraryNames[] = {
    "BUFSIZ", "CHAR_BIT", "CHAR_MAX", "CHAR_MIN", "CLOCKS_PER_SEC", "DBL_DIG", "DBL_EPSILON",
    "DBL_MANT_DIG", "DBL_MAX", "DBL_MAX_10_EXP", "DBL_MAX_EXP", "DBL_MIN", "DBL_MIN_10_EXP",
    "DBL_MIN_EXP", "DECIMAL_DIG", "EDOM", "EILSEQ", "EOF", "ERANGE", "EXIT_FAILURE", "EXIT_SUCCESS",
    "FALSE", "FILE", "FILENAME_MAX", "FLT_DIG", "FLT_EPSILON", "FLT_EVAL_METHOD", "FLT_MANT_DIG",
    "FLT_MAX", "FLT_MAX_10_EXP", "FLT_MAX_EXP", "FLT_MIN", "FLT_MIN_10_EXP", "FLT_MIN_EXP",
    "FLT_RADIX", "FLT_ROUNDS", "FOPEN_MAX", "FP_FAST_FMA", "FP_ILOGB0", "FP_ILOGBNAN",
    "FP_INFINITE", "FP_NAN", "FP_NORMAL", "FP_SUBNORMAL", "FP_ZERO", "HUGE_VAL", "HUGE_VALF",
    "HUGE_VALL", "INFINITY", "INT16_C", "INT16_MAX", "INT16_MIN", "INT32_C", "INT32_MAX",
    "INT32_MIN", "INT64_C", "INT64_MAX", "INT64_MIN", "INT8_C", "INT8_MAX", "INT8_MIN",
    "INTMAX_C", "INTMAX_MAX", "INTMAX_MIN", "INTPTR_MAX", "INTPTR_MIN", "INT_FAST16_MAX",
    "INT_FAST16_MIN", "INT_FAST32_MAX", "INT_FAST32_MIN", "INT_FAST64_MAX", "INT_FAST64_MIN",
    "INT_FAST8_MAX", "INT_FAST8_MIN", "INT_LEAST16_MAX", "INT_LEAST16_MIN", "INT_LEAST32_MAX",
    "INT_LEAST32_MIN", "INT_LEAST64_MAX", "INT_LEAST64_MIN", "INT_LEAST8_MAX", "INT_LEAST8_MIN",
    "INT_MAX", "INT_MIN", "LC_ALL", "LC_COLLATE", "LC_CTYPE", "LC_MONETARY", "LC_NUMERIC",
    "LC_TIME", "LDBL_DIG", "LDBL_EPSILON", "LDBL_MANT_DIG", "LDBL_MAX", "LDBL_MAX_10_EXP",
    "LDBL_MAX_EXP", "LDBL_MIN", "LDBL_MIN_10_EXP", "LDBL_MIN_EXP", "LLONG_MAX", "LLONG_MIN",
    "LONG_MAX", "LONG_MIN", "L_tmpnam", "MATH_ERREXCEPT", "MATH_ERRNO", "MB_CUR_MAX",
    "MB_LEN_MAX", "NAN", "NDEBUG", "NULL", "PTRDIFF_MAX", "PTRDIFF_MIN", "RAND_MAX", "SCHAR_MAX",
    "SCHAR_MIN", "SEEK_CUR", "SEEK_END", "SEEK_SET", "SHRT_MAX", "SHRT_MIN", "SIGABRT", "SIGFPE",
    "SIGILL", "SIGINT", "SIGSEGV", "SIGTERM", "SIG_ATOMIC_MAX", "SIG_ATOMIC_MIN", "SIG_DFL",
    "SIG_ERR", "SIG_IGN", "SIZE_MAX", "TIME_UTC", "TMP_MAX", "TRUE", "UCHAR_MAX", "UINT16_C",
    "UINT16_MAX", "UINT32_C", "UINT32_MAX", "UINT64_C", "UINT64_MAX", "UINT8_C", "UINT8_MAX",
    "UINTMAX_C", "UINTMAX_MAX", "UINTPTR_MAX", "UINT_FAST16_MAX", "UINT_FAST32_MAX",
    "UINT_FAST64_MAX", "UINT_FAST8_MAX", "UINT_LEAST16_MAX", "UINT_LEAST32_MAX",
    "UINT_LEAST64_MAX", "UINT_LEAST8_MAX", "UINT_MAX", "ULLONG_MAX", "ULONG_MAX", "USHRT_MAX",
    "WCHAR_MAX", "WCHAR_MIN", "WEOF", "WINT_MAX", "WINT_MIN", "abort", "abs", "acos", "acosh",
    "asctime", "asin", "asinh", "assert", "atan", "atan2", "atanh", "atexit", "atof", "atoi",
    "atol", "atoll", "bsearch", "calloc", "cbrt", "ceil", "clearerr", "clock", "clock_t",
    "copysign", "cos", "cosh", "ctime", "difftime", "div", "div_t", "double_t", "erf", "erfc",
    "errno", "exit", "exp", "exp2", "expm1", "fabs", "fclose", "fdim", "feof", "ferror", "fflush",
    "fgetc", "fgetpos", "fgets", "float_t", "floor", "fma", "fmax", "fmin", "fmod", "fopen",
    "fpclassify", "fpos_t", "fprintf", "fputc", "fputs", "fread", "free", "freopen", "frexp",
    "fscanf", "fseek", "fsetpos", "ftell", "fwrite", "getc", "getchar", "getenv", "gets", "gmtime",
    "hypot", "ilogb", "int16_t", "int32_t", "int64_t", "int8_t", "int_fast16_t", "int_fast32_t",
    "int_fast64_t", "int_fast8_t", "int_least16_t", "int_least32_t", "int_least64_t",
    "int_least8_t", "intmax_t", "intptr_t", "isalnum", "isalpha", "isblank", "iscntrl",
    "isdigit", "isfinite", "isgraph", "isgreater", "isgreaterequal", "isinf", "isless",
    "islessequal", "islessgreater", "islower", "isnan", "isnormal", "isprint", "ispunct",
    "isspace", "isunordered", "isupper", "isxdigit", "j0", "j1", "jmp_buf", "jn", "labs",
    "lconv", "ldexp", "ldiv", "ldiv_t", "lgamma", "llabs", "llrint", "llround", "localeconv",
    "localtime", "log", "log10", "log1p", "log2", "logb", "longjmp", "lrint", "lround", "malloc",
    "math_errhandling", "mblen", "mbstowcs", "mbtowc", "memchr", "memcmp", "memcpy", "memmove",
    "memset", "mktime", "modf", "nan", "nearbyint", "nextafter", "nexttoward", "offsetof",
    "perror", "pow", "printf", "ptrdiff_t", "putc", "putchar", "puts", "qsort", "raise", "rand",
    "realloc", "remainder", "remove", "remquo", "rename", "rewind", "rint", "round", "scalbln",
    "scalbn", "scanf", "setbuf", "setjmp", "setlocale", "setvbuf", "sig_atomic_t", "signal",
    "signbit", "sin", "sinh", "size_t", "snprintf", "sprintf", "sqrt", "srand", "sscanf",
    "stderr", "stdin", "stdout", "strcat", "strchr", "strcmp", "strcoll", "strcpy", "strcspn",
    "strerror", "strftime", "strlen", "strncat", "strncmp", "strncpy", "strpbrk", "strrchr",
    "strspn", "strstr", "strtod", "strtof", "strtok", "strtol", "strtold", "strtoll", "strtoul",
    "strtoull", "strxfrm", "system", "tan", "tanh", "tgamma", "time", "time_t", "tm", "tmpfile",
    "tmpnam", "tolower", "toupper", "trunc", "uint16_t", "uint32_t", "uint64_t", "uint8_t",
    "uint_fast16_t", "uint_fast32_t", "uint_fast64_t", "uint_fast8_t", "uint_least16_t",
    "uint_least32_t", "uint_least64_t", "uint_least8_t", "uintmax_t", "uintptr_t", "ungetc",
    "va_arg", "va_copy", "va_end", "va_list", "va_start", "vfprintf", "vfscanf", "vprintf",
    "vscanf", "vsnprintf", "vsprintf", "vsscanf", "wchar_t", "wcstombs", "wctomb", "y0", "y1",
    "yn",
};

// Asks for strictly rising order, so a word entered twice fails as well as one out of place. N is
// taken from the array itself and follows along when a list grows.
template <std::size_t N>
constexpr bool IsSorted(const std::string_view (&words)[N]) {
    // Comparing neighbours is enough, because a chain of rising pairs is rising as a whole. "and"
    // before "and_eq" passes, since a word sorts before its own extensions.
    for (std::size_t i = 1; i < N; ++i)
        if (!(words[i - 1] < words[i]))
            return false;
    return true;
}
// A new word must go in at its place in byte order, or the build stops here. In that order
// capitals come before '_' and '_' before small letters: "Self" stands ahead of "abstract", and
// "INTPTR_MIN" ahead of "INT_FAST16_MAX". Without the check a misplaced word could be missed by
// the search and its name accepted.
static_assert(IsSorted(kCKeywords) && IsSorted(kRustKeywords) && IsSorted(kLibraryNames),
              "the lists are searched by halves");

// Needs a list in the order IsSorted checks. It matches whole words and minds their case: "NULL"
// is found among the library names, "Null" and "NULL_COLOR" are not.
template <std::size_t N>
bool Contains(const std::string_view (&sorted)[N], std::string_view name) {
    return std::binary_search(std::begin(sorted), std::end(sorted), name);
}

// The ranges are written out so that the answer does not depend on the locale, as isalpha's does.
// A byte of a multi-byte UTF-8 character lies outside them whether char is signed or not, so "é"
// is never taken for a letter.
bool IsAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

// Checks the spelling only; whether the name is already taken is left to FindNameProblem. "2nd"
// fails at the first test, "light-blue" at its '-' in the loop, and "_x1" passes.
bool IsCIdentifier(std::string_view text) {
    // The empty test must come first, because text[0] may not be read from an empty view.
    if (text.empty() || IsAsciiDigit(text[0]))
        return false;
    for (char c : text)
        if (!IsAsciiAlpha(c) && !IsAsciiDigit(c) && c != '_')
            return false;
    return true;
}

// Reports one problem even when several apply, so the order of the tests decides which. "wchar_t"
// is in both the keyword and the library list and comes out as Keyword.
NameProblem FindNameProblem(std::string_view name, bool rust) {
    // This also rules out the empty name, which lets the next test read name[0].
    if (!IsCIdentifier(name))
        return NameProblem::NotIdentifier;
    // Broader than C's own rule for the sake of one simple test: "_red" is refused wherever it
    // would be used, and so is "DARK__RED" for the "__" inside it.
    if (name[0] == '_' || name.find("__") != std::string_view::npos)
        return NameProblem::Reserved;
    // The Rust list adds to the C list and does not replace it: "match" is refused only with rust
    // set, "int" with or without it.
    if (Contains(kCKeywords, name) || (rust && Contains(kRustKeywords, name)))
        return NameProblem::Keyword;
    // Applies with rust set too, so "EOF" gets the same answer for either language.
    if (Contains(kLibraryNames, name))
        return NameProblem::LibraryName;
    return NameProblem::None;
}

// The texts are literals, so the caller has nothing to free and may keep the pointer. Each one is
// meant to follow the name, as in "EOF is a name of the C library".
const char* DescribeNameProblem(NameProblem problem) {
    switch (problem) {
    // Leaves the switch for the return at the end, which also covers a value that matches no case.
    // There is no default label, so a compiler can warn when a new enumerator is not handled.
    case NameProblem::None: break;
    case NameProblem::NotIdentifier: return "is not a C identifier";
    case NameProblem::Reserved: return "is reserved in C and C++ (a leading '_' or '__')";
    case NameProblem::Keyword: return "is a keyword";
    case NameProblem::LibraryName: return "is a name of the C library";
    }
    return "is a good name";
}
