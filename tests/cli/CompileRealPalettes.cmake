# Headers from real palettes compile as C99 and C++17 with -Wall -Wextra -Werror: the headers
# of several palettes in one translation unit, each included twice, before and after the C
# library's headers; every style holds the same codes as the default #define lines.
# Rust headers, palette names in their own case among them, compile under rustc -D warnings.
# Run with cmake -DCLI= -DFIXTURES= -DWORK= -DCC= -DCXX= -DOUTSIDE_PROGRAM= -P CompileRealPalettes.cmake
# (OUTSIDE_PROGRAM: tests/support/outside-program, which finds a rustc that works)
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/RunCommand.cmake)

# NAME -> code pairs of a header, as "NAME=0x1234;..."
function(codes_of file pattern result)
    file(STRINGS ${file} lines REGEX "${pattern}")
    set(pairs)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "${pattern}" "\\1=\\2" pair "${line}")
        list(APPEND pairs "${pair}")
    endforeach()
    set(${result} "${pairs}" PARENT_SCOPE)
endfunction()

set(palettes Blues.gpl Greys16.gpl Gnome_Palette.gpl MATLAB-Jet-72.gpl rgb.txt)
set(library_headers "#include <stdio.h>\n#include <stdlib.h>\n#include <string.h>\n#include <math.h>\n#include <stdint.h>\n#include <limits.h>\n")
set(c_unit "${library_headers}")
set(cxx_unit "${library_headers}#include <cstdint>\n")
set(index 0)
foreach(palette IN LISTS palettes)
    math(EXPR index "${index} + 1")
    # A prefix of its own per palette: the palettes share names (GREY0, COLOR_1, ...).
    set(prefix P${index}_)
    foreach(style define const constexpr enum rust)
        set(out ${WORK}/${style}${index}.h)
        set(guard --guard)
        if(style STREQUAL "rust")
            set(out ${WORK}/${style}${index}.rs)
            set(guard)
        endif()
        string(TOUPPER ${style} upper) # Rust wants constants in upper case
        run(${CLI} header ${FIXTURES}/debian/${palette} --sanitize ${guard} --style ${style}
            --prefix ${prefix}${upper}_ -o ${out})
    endforeach()
    foreach(style define const enum)
        string(APPEND c_unit "#include \"define${index}.h\"\n" "#include \"${style}${index}.h\"\n"
                             "#include \"${style}${index}.h\"\n")
    endforeach()
    string(APPEND cxx_unit "#include \"constexpr${index}.h\"\n#include \"constexpr${index}.h\"\n")

    # Every style holds the codes of the #define lines, name for name.
    codes_of(${WORK}/define${index}.h "^#define ${prefix}DEFINE_([A-Z0-9_]+)  (0x[0-9A-F]+)" wanted)
    list(LENGTH wanted count)
    if(count LESS 3)
        message(FATAL_ERROR "${palette}: only ${count} colours in the header")
    endif()
    codes_of(${WORK}/const${index}.h "^static const uint16_t ${prefix}CONST_([A-Z0-9_]+) = (0x[0-9A-F]+);" const)
    codes_of(${WORK}/constexpr${index}.h "^constexpr uint16_t ${prefix}CONSTEXPR_([A-Z0-9_]+) = (0x[0-9A-F]+);" constexpr)
    codes_of(${WORK}/enum${index}.h "^    ${prefix}ENUM_([A-Z0-9_]+) = (0x[0-9A-F]+)," enum)
    codes_of(${WORK}/rust${index}.rs "^pub const ${prefix}RUST_([A-Z0-9_]+): u16 = (0x[0-9A-F]+);" rust)
    foreach(style const constexpr enum rust)
        if(NOT "${${style}}" STREQUAL "${wanted}")
            message(FATAL_ERROR "${palette}: --style ${style} holds other codes:\n${${style}}\nnot\n${wanted}")
        endif()
    endforeach()
    foreach(pair IN LISTS wanted)
        string(REPLACE "=" ";" name_code "${pair}")
        list(GET name_code 0 name)
        string(APPEND cxx_unit "static_assert(${prefix}DEFINE_${name} == ${prefix}CONSTEXPR_${name} && "
                               "${prefix}DEFINE_${name} == ${prefix}ENUM_${name} && "
                               "${prefix}DEFINE_${name} == ${prefix}CONST_${name}, \"${name}\");\n")
    endforeach()
    string(PREPEND cxx_unit "#include \"define${index}.h\"\n#include \"const${index}.h\"\n#include \"enum${index}.h\"\n")
endforeach()

string(APPEND c_unit "int main(void) { return 0; }\n")
string(APPEND cxx_unit "int main() { return 0; }\n")
file(WRITE ${WORK}/unit.c "${c_unit}")
file(WRITE ${WORK}/unit.cpp "${cxx_unit}")
run(${CC} -std=c99 -Wall -Wextra -Werror -I${WORK} -c ${WORK}/unit.c -o ${WORK}/unit_c.o)
run(${CXX} -std=c++17 -Wall -Wextra -Werror -I${WORK} -c ${WORK}/unit.cpp -o ${WORK}/unit_cpp.o)

# Palette names keep their case in Rust too (Navy, darkGrey): each header as a module file and
# through include!, in several widths, its constants checked against the #define lines.
set(rust_crate "")
set(rust_index 0)
foreach(options "" "--format;rgb332" "--format;rgb666" "--rule;shift;--decimal")
    math(EXPR rust_index "${rust_index} + 1")
    run(${CLI} header ${FIXTURES}/mixed-case.gpl ${options} -o ${WORK}/mixed${rust_index}.h)
    run(${CLI} header ${FIXTURES}/mixed-case.gpl ${options} --style rust -o ${WORK}/mixed${rust_index}.rs)
    codes_of(${WORK}/mixed${rust_index}.h "^#define ([A-Za-z0-9_]+)  ((0x)?[0-9A-F]+)" wanted)
    string(APPEND rust_crate "#[path = \"mixed${rust_index}.rs\"]\npub mod mixed${rust_index};\n"
                             "pub mod included${rust_index} { include!(\"mixed${rust_index}.rs\"); }\n")
    foreach(pair IN LISTS wanted)
        string(REPLACE "=" ";" name_code "${pair}")
        list(GET name_code 0 name)
        list(GET name_code 1 code)
        string(APPEND rust_crate "const _: () = assert!(mixed${rust_index}::${name} == ${code} && "
                                 "included${rust_index}::${name} == ${code});\n")
    endforeach()
endforeach()
foreach(i RANGE 1 ${index})
    string(APPEND rust_crate "pub mod p${i} { include!(\"rust${i}.rs\"); }\n")
endforeach()
file(WRITE ${WORK}/colors.rs "${rust_crate}")

execute_process(COMMAND ${OUTSIDE_PROGRAM} rustc RESULT_VARIABLE status OUTPUT_VARIABLE rustc
                ERROR_VARIABLE chosen OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${chosen}")
endif()
message(STATUS "${chosen}")
run(${rustc} --edition 2021 --crate-type lib -D warnings --out-dir ${WORK} ${WORK}/colors.rs)
message(STATUS "the rust style compiles with ${rustc} under -D warnings")
