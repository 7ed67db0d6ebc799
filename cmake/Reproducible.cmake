# Release builds give the same bytes from any folder at any time: the checkout's and the
# build's paths stay out of the programs, and MinGW's ld takes the PE time stamp from
# SOURCE_DATE_EPOCH (tools/release sets it to the last commit's time) instead of the clock.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    message(FATAL_ERROR "TINTORA_RELEASE needs SOURCE_DATE_EPOCH in the environment (tools/release sets it)")
endif()
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${CMAKE_BINARY_DIR}/=)
