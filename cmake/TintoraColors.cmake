# tintora_color_header(): a colour header generated from a palette at build time;
# tintora_image(): arrays of pictures' pixels, likewise; tintora_font(): a bitmap font.
#
#   tintora_color_header(OUTPUT colors.h PALETTE colors.gpl
#                        [STYLE define|const|constexpr|enum|rust|lvgl]
#                        [FORMAT rgb565|bgr565|...|grey1] [DECIMAL]
#                        [RULE floor|shift|round] [SWAP] [BGR] [PREFIX P] [GUARD]
#                        [SANITIZE] [COMMENT] [EOL lf|crlf]
#                        [PANEL bw|bwr|bwy|bwyr|acep7|spectra6] [MATCH ciede2000|rgb]
#                        [INKS measured|nominal] [TARGET name])
#
# OUTPUT is relative to the current binary folder, PALETTE to the current source folder. The
# header is written again whenever the palette (or the program) changes; TARGET (default: the
# output's file name with '.' as '_', e.g. colors_h) is a target to add_dependencies() on, and
# the output's folder is what to put on the include path.
#
# The program: TINTORA_CLI if set, else Tintora::tintora-cli (find_package) or the target
# tintora-cli (same build), else tintora-cli on the PATH.
include_guard(GLOBAL)

# The program to run, in the caller's program (the command or target) and program_file (a
# file the output depends on; empty for a target, which add_custom_command depends on itself).
macro(_tintora_program)
    set(program_file)
    if(TINTORA_CLI)
        set(program "${TINTORA_CLI}")
        set(program_file "${TINTORA_CLI}")
    elseif(TARGET Tintora::tintora-cli)
        set(program Tintora::tintora-cli)
    elseif(TARGET tintora-cli)
        set(program tintora-cli)
    else()
        find_program(TINTORA_CLI_PROGRAM tintora-cli REQUIRED)
        set(program "${TINTORA_CLI_PROGRAM}")
        set(program_file "${TINTORA_CLI_PROGRAM}")
    endif()
endmacro()

# The options of the command line for the caller's parsed keywords (prefix arg_): each of flags
# as --flag, each of values given as --value VALUE, the keyword in lower case with '-' for '_'
# (BIT_ORDER: --bit-order). In the caller's options.
macro(_tintora_options flags values)
    set(options)
    foreach(keyword IN ITEMS ${values})
        if(DEFINED arg_${keyword})
            string(TOLOWER ${keyword} option)
            string(REPLACE "_" "-" option ${option})
            list(APPEND options --${option} ${arg_${keyword}})
        endif()
    endforeach()
    foreach(keyword IN ITEMS ${flags})
        if(arg_${keyword})
            string(TOLOWER ${keyword} option)
            list(APPEND options --${option})
        endif()
    endforeach()
endmacro()

# The rule that runs the program (as _tintora_program found it) with COMMAND's arguments to
# make output, again whenever DEPENDS or the program changes, and the target to depend on:
# target, or else the output's file name as a C identifier.
function(_tintora_rule output target comment)
    cmake_parse_arguments(PARSE_ARGV 3 rule "" "" "COMMAND;DEPENDS")
    if(NOT target)
        cmake_path(GET output FILENAME target)
        string(MAKE_C_IDENTIFIER "${target}" target)
    endif()
    cmake_path(GET output PARENT_PATH output_dir)
    # A program target on the command line is replaced by its file and becomes a dependency.
    add_custom_command(OUTPUT "${output}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${output_dir}"
        COMMAND ${program} ${rule_COMMAND}
        DEPENDS ${rule_DEPENDS} ${program_file}
        COMMENT "${comment}"
        VERBATIM)
    add_custom_target(${target} DEPENDS "${output}")
endfunction()

function(tintora_color_header)
    set(flags SWAP BGR DECIMAL GUARD SANITIZE COMMENT)
    set(values STYLE FORMAT RULE PREFIX EOL PANEL MATCH INKS)
    cmake_parse_arguments(PARSE_ARGV 0 arg "${flags}" "OUTPUT;PALETTE;TARGET;${values}" "")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "tintora_color_header: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT arg_OUTPUT OR NOT arg_PALETTE)
        message(FATAL_ERROR "tintora_color_header: OUTPUT and PALETTE are required")
    endif()

    _tintora_program()

    cmake_path(ABSOLUTE_PATH arg_OUTPUT BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" OUTPUT_VARIABLE output)
    cmake_path(ABSOLUTE_PATH arg_PALETTE BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE palette)
    _tintora_options("${flags}" "${values}")

    _tintora_rule("${output}" "${arg_TARGET}" "Colour header ${arg_OUTPUT} from ${arg_PALETTE}"
                  COMMAND header "${palette}" -o "${output}" ${options}
                  DEPENDS "${palette}")
endfunction()

# tintora_image(OUTPUT logo.h IMAGE logo.png [more.png ...]
#               [AS c|cpp|rust|lvgl|lvgl-bin|bin] [FORMAT rgb565|...|a1] [RULE floor|shift|round]
#               [DITHER none|floyd-steinberg|atkinson|ordered] [SWAP] [BGR] [NAME N]
#               [BACKGROUND COLOUR] [BIT_ORDER msb|lsb] [LAYOUT rows|pages] [PROGMEM]
#               [GUARD] [EOL lf|crlf] [PANEL bw|bwr|bwy|bwyr|acep7|spectra6|4grey|16grey]
#               [PALETTE colors.gpl] [COLORS N] [MATCH ciede2000|rgb] [INKS measured|nominal]
#               [ORIENTATION auto|ignore] [CROP WxH+X+Y] [ROTATE 90|180|270]
#               [FLIP horizontal|vertical] [RESIZE WxH] [FIT contain|cover|stretch]
#               [GRAVITY G] [PAD] [UPSCALE] [FILTER F] [GAMMA G] [BRIGHTNESS_CONTRAST B,C]
#               [SATURATION S] [ALPHA_FROM alpha|darkness] [STRIDE N] [COMPRESS rle|lz4]
#               [RAW] [FRAMES first|all] [TARGET name])
#
# The arrays of `tintora-cli image`, each named after its picture (NAME for a single one).
# OUTPUT is relative to the current binary folder, the pictures and PALETTE to the current
# source folder; the output is made again whenever a picture, the palette (or the program)
# changes. PANEL: an e-paper panel's ink codes; PALETTE: indices into the palette's colours;
# COLORS: indices into N colours chosen for each picture. ORIENTATION to SATURATION: the steps
# that fit a picture to the panel, as image's --orientation to --saturation. ALPHA_FROM: where
# an alpha-only format's values come from; STRIDE and COMPRESS: an LVGL image's rows padded to
# N bytes and its map compressed (AS lvgl or lvgl-bin), as image's options of those names;
# RAW: the picture file's own bytes in LVGL's descriptor (AS lvgl). FRAMES all: a GIF's every
# frame, NAME_0, NAME_1..., with NAME_FRAME_COUNT and NAME_DELAYS_MS (AS c, cpp or rust).
# TARGET as for tintora_color_header (default: the output's file name, e.g. logo_h).
function(tintora_image)
    set(flags SWAP BGR PROGMEM GUARD PAD UPSCALE RAW)
    set(values AS FORMAT RULE DITHER NAME BACKGROUND BIT_ORDER LAYOUT EOL PANEL COLORS MATCH INKS
               ORIENTATION CROP ROTATE FLIP RESIZE FIT GRAVITY FILTER GAMMA BRIGHTNESS_CONTRAST
               SATURATION ALPHA_FROM STRIDE COMPRESS FRAMES)
    cmake_parse_arguments(PARSE_ARGV 0 arg "${flags}" "OUTPUT;TARGET;PALETTE;${values}" "IMAGE")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "tintora_image: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT arg_OUTPUT OR NOT arg_IMAGE)
        message(FATAL_ERROR "tintora_image: OUTPUT and IMAGE are required")
    endif()
    _tintora_program()

    cmake_path(ABSOLUTE_PATH arg_OUTPUT BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" OUTPUT_VARIABLE output)
    set(pictures)
    foreach(picture IN LISTS arg_IMAGE)
        cmake_path(ABSOLUTE_PATH picture BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE picture)
        list(APPEND pictures "${picture}")
    endforeach()

    _tintora_options("${flags}" "${values}")
    set(palette)
    if(arg_PALETTE)
        cmake_path(ABSOLUTE_PATH arg_PALETTE BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE palette)
        list(PREPEND options --palette "${palette}")
    endif()

    _tintora_rule("${output}" "${arg_TARGET}" "Picture arrays ${arg_OUTPUT} from ${arg_IMAGE}"
                  COMMAND image ${pictures} -o "${output}" ${options}
                  DEPENDS ${pictures} ${palette})
endfunction()

# tintora_font(OUTPUT font.c FONT DejaVuSans.ttf [icons.ttf ...] SIZE PX
#              [AS lvgl|lvgl-bin|gfx|u8g2|vlw|c|cpp|rust] [BPP 1|2|4|8] [RANGE 0x20-0x7E [0xB0 ...]]
#              [SYMBOLS "°µ€"] [TEXT strings.txt] [FACE N] [NAME N]
#              [KERNING pairs|classes|auto] [PROGMEM] [TARGET name])
#
# A bitmap font of `tintora-cli font`: the characters of RANGE (each a --range), SYMBOLS and
# every character TEXT uses, each drawn from the first FONT that has it, at SIZE pixels an em.
# OUTPUT is relative to the current binary folder, the fonts and TEXT to the current source
# folder; the font is made again whenever a font, the text (or the program) changes. TARGET as
# for tintora_color_header (default: the output's file name, e.g. font_c). PROGMEM: the arrays
# in flash on AVR (AS c or cpp).
function(tintora_font)
    set(flags PROGMEM)
    set(values AS SIZE BPP SYMBOLS FACE NAME KERNING)
    cmake_parse_arguments(PARSE_ARGV 0 arg "${flags}" "OUTPUT;TARGET;TEXT;${values}" "FONT;RANGE")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "tintora_font: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT arg_OUTPUT OR NOT arg_FONT OR NOT arg_SIZE)
        message(FATAL_ERROR "tintora_font: OUTPUT, FONT and SIZE are required")
    endif()
    _tintora_program()

    cmake_path(ABSOLUTE_PATH arg_OUTPUT BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" OUTPUT_VARIABLE output)
    set(fonts)
    foreach(font IN LISTS arg_FONT)
        cmake_path(ABSOLUTE_PATH font BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE font)
        list(APPEND fonts "${font}")
    endforeach()
    _tintora_options("${flags}" "${values}")
    foreach(range IN LISTS arg_RANGE)
        list(APPEND options --range "${range}")
    endforeach()
    set(text)
    if(arg_TEXT)
        cmake_path(ABSOLUTE_PATH arg_TEXT BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE text)
        list(APPEND options --text "${text}")
    endif()

    _tintora_rule("${output}" "${arg_TARGET}" "Font ${arg_OUTPUT} from ${arg_FONT}"
                  COMMAND font ${fonts} -o "${output}" ${options}
                  DEPENDS ${fonts} ${text})
endfunction()
