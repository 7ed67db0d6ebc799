# Tintora.exe is built by a sub-build with the win32 thread model compilers: the posix model
# that GoogleTest needs would bring winpthreads into the exe. The sub-build puts the exe where
# this build's own app/ folder would have it, and the imported target Tintora stands for it,
# so tests that use $<TARGET_FILE:Tintora> drive the shipped program.
include(ExternalProject)

set(tintora_exe_dir ${CMAKE_BINARY_DIR}/app)
ExternalProject_Add(tintora_exe
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    PREFIX ${CMAKE_BINARY_DIR}/shipped
    BINARY_DIR ${CMAKE_BINARY_DIR}/shipped/build
    CMAKE_ARGS
        -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
        -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
        -DTINTORA_MINGW_THREADS=win32
        -DTINTORA_EXE_ONLY=ON
        -DTINTORA_RELEASE=${TINTORA_RELEASE}
        -DTINTORA_EXE_DIR=${tintora_exe_dir}
    INSTALL_COMMAND ""
    # Its sources are ours: let its own make decide what is out of date.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${tintora_exe_dir}/Tintora.exe)

add_executable(Tintora IMPORTED GLOBAL)
set_target_properties(Tintora PROPERTIES IMPORTED_LOCATION ${tintora_exe_dir}/Tintora.exe)
add_dependencies(Tintora tintora_exe)
