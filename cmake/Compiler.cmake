set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Designated initialisers leave members at their defaults on purpose, and GCC 12 sees overlaps in std::string's
# operators that are not there.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -Wno-restrict)
add_link_options(-Wl,--as-needed)
if(WIN32)
    # Windows' headers, without the macros min and max, in their UTF-16 form.
    add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN UNICODE _UNICODE)
endif()
# What is built names the sources relative to the checkout, never by this machine's path, so that no stack, log or
# overlay shows where it was built. The compiler runs in the build folder, which the debug data then names by nothing
# (the later map wins), so that addr2line and the stack's reader give each source by its path in the checkout; ccache
# hands the compiler the sources by their paths from there, which the last map takes back to the checkout's.
file(RELATIVE_PATH build_to_source ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
string(REGEX REPLACE "([^/])$" "\\1/" build_to_source "${build_to_source}")
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/= -ffile-prefix-map=${CMAKE_BINARY_DIR}=
    -ffile-prefix-map=${build_to_source}=)

# Both only make the build faster, and are used where they are installed (mold links ELF only).
find_program(CCACHE ccache)
if(CCACHE)
    # ccache tells objects apart by all but the maps above, so that without a namespace of their own an object made
    # under other maps, which names other paths, would come back.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_NAMESPACE=file-prefix-map:${build_to_source} ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD AND NOT WIN32)
    add_link_options(-fuse-ld=mold)
endif()

if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=address")
    add_library(leak_check OBJECT ${CMAKE_CURRENT_LIST_DIR}/LeakCheck.cpp)
    link_libraries(leak_check)
endif()
