# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (posix threads), against the libraries that
# tools/build-windows-libs builds into the prefix WINDOWS_LIBS (by default the one that the script uses too).
# Each library is in one file only: those that several files use are DLLs (the prefix's bin/, and GCC's runtime:
# libstdc++, libgcc and winpthread, as C++ exceptions cross from the package's libraries into the executable), and
# those that one file uses link statically into it. Programs run under Wine's wine64 (tests, ctest, try_run).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(WINDOWS_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${WINDOWS_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${WINDOWS_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${WINDOWS_TRIPLET}-windres)
set(CMAKE_AR ${WINDOWS_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${WINDOWS_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

if(DEFINED ENV{BRENVALE_WINDOWS_LIBS})
    set(default_prefix "$ENV{BRENVALE_WINDOWS_LIBS}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(default_prefix "$ENV{XDG_CACHE_HOME}/brenvale/windows-libs")
else()
    set(default_prefix "$ENV{HOME}/.cache/brenvale/windows-libs")
endif()
set(WINDOWS_LIBS "${default_prefix}" CACHE PATH "The prefix that tools/build-windows-libs built")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES WINDOWS_LIBS)

# Headers, libraries and packages come from the prefix and the MinGW runtime only, never from the Linux system.
set(CMAKE_FIND_ROOT_PATH ${WINDOWS_LIBS} /usr/${WINDOWS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_LIBDIR} ${WINDOWS_LIBS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
set(PKG_CONFIG_EXECUTABLE pkg-config CACHE FILEPATH "")
set(PKG_CONFIG_ARGN --static CACHE STRING "")

# A library named bare (as the engine names backtrace) is found in the prefix, as /usr/lib is on Linux.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-shared-libgcc -L${WINDOWS_LIBS}/lib")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-shared-libgcc -L${WINDOWS_LIBS}/lib")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-shared-libgcc -L${WINDOWS_LIBS}/lib")
# The prefix's headers are named relative to it in what is built, never by this machine's path.
set(CMAKE_C_FLAGS_INIT "-ffile-prefix-map=${WINDOWS_LIBS}/=prefix/")
set(CMAKE_CXX_FLAGS_INIT "-ffile-prefix-map=${WINDOWS_LIBS}/=prefix/")

# Tests run under Wine, in a Wine prefix of the build's own.
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run ${CMAKE_BINARY_DIR}/wine)
endif()
