# Builds tests/consumer against tintora-cli, installed from HOST_BUILD (MODE package), installed
# in PREFIX by other means, e.g. the Debian package or an unpacked Windows zip (MODE prefix), or
# from the checkout with CLI (MODE include), then changes the palette and checks that the header
# follows.
# Run with cmake -DPROJECT_ROOT= -DHOST_BUILD=|-DPREFIX=|-DCLI= -DWORK= -DMODE= -P ConsumerProject.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${PROJECT_ROOT}/tests/consumer/ DESTINATION ${WORK}/src)

# Compared as hex: file(READ) as text drops the CRs.
function(expect_in_header text)
    file(READ ${WORK}/build/generated/colors.h header HEX)
    string(HEX "${text}" wanted)
    string(FIND "${header}" "${wanted}" at)
    math(EXPR odd "${at} % 2")
    if(at EQUAL -1 OR odd)
        file(READ ${WORK}/build/generated/colors.h header)
        message(FATAL_ERROR "colors.h lacks '${text}':\n${header}")
    endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/RunCommand.cmake)

if(MODE STREQUAL "package")
    run(${CMAKE_COMMAND} --install ${HOST_BUILD} --prefix ${WORK}/prefix)
    set(configure -DCMAKE_PREFIX_PATH=${WORK}/prefix)
    if(NOT EXISTS ${WORK}/prefix/lib/cmake/Tintora/TintoraColors.cmake OR NOT EXISTS ${WORK}/prefix/bin/tintora-cli)
        message(FATAL_ERROR "the install lacks the program or the CMake package")
    endif()
elseif(MODE STREQUAL "prefix")
    set(configure -DCMAKE_PREFIX_PATH=${PREFIX})
else()
    set(configure -DTINTORA_COLORS_MODULE=${PROJECT_ROOT}/cmake/TintoraColors.cmake -DTINTORA_CLI=${CLI})
endif()

run(${CMAKE_COMMAND} -S ${WORK}/src -B ${WORK}/build ${configure})
run(${CMAKE_COMMAND} --build ${WORK}/build)
run(${WORK}/build/consumer)
expect_in_header("#ifndef COLORS_H\r\n#define COLORS_H\r\n\r\n#define C_RED  0xF800\r\n")

# A picture changed: its header is made again at the next build.
function(expect_in_logo text)
    file(READ ${WORK}/build/generated/logo.h header)
    string(FIND "${header}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "logo.h lacks '${text}':\n${header}")
    endif()
endfunction()
expect_in_logo("constexpr unsigned LOGO_HEIGHT = 2;")
# LVGL's image header: magic, RGB565A8, compressed, 2 x 2, stride 8.
file(READ ${WORK}/build/generated/splash.bin splash HEX LIMIT 12)
if(NOT splash STREQUAL "191408000200020008000000")
    message(FATAL_ERROR "splash.bin opens with ${splash}")
endif()
# LVGL's binary font: its head table first (48 bytes), kerning as classes (kern format 3).
file(READ ${WORK}/build/generated/font.bin font_bin HEX)
string(FIND "${font_bin}" "6b65726e03000000" classes)
if(NOT font_bin MATCHES "^3000000068656164" OR classes EQUAL -1)
    message(FATAL_ERROR "font.bin is no binary LVGL font with kerning classes: ${font_bin}")
endif()
file(READ ${WORK}/build/generated/logo_png.c raw)
string(FIND "${raw}" ".header.cf = LV_COLOR_FORMAT_RAW," at)
if(at EQUAL -1)
    message(FATAL_ERROR "logo_png.c is no RAW descriptor:\n${raw}")
endif()
file(COPY_FILE ${WORK}/src/logo-taller.png ${WORK}/src/logo.png)
run(${CMAKE_COMMAND} --build ${WORK}/build)
expect_in_logo("constexpr unsigned LOGO_HEIGHT = 3;")
run(${WORK}/build/consumer)

# A changed text: its new characters reach the font at the next build.
function(expect_in_font text)
    file(READ ${WORK}/build/generated/font.h font)
    string(FIND "${font}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "font.h lacks '${text}':\n${font}")
    endif()
endfunction()
expect_in_font("constexpr long FONT20_GLYPH_COUNT = 3;")
file(WRITE ${WORK}/src/strings.txt "ABBA CAB\n")
run(${CMAKE_COMMAND} --build ${WORK}/build)
expect_in_font("constexpr long FONT20_GLYPH_COUNT = 4;")
run(${WORK}/build/consumer)

# A new colour in the palette reaches the header at the next build.
file(APPEND ${WORK}/src/colors.gpl "  0 128   0\tDARKGREEN\n")
run(${CMAKE_COMMAND} --build ${WORK}/build)
expect_in_header("#define C_DARKGREEN  0x0400\r\n")
