# Stages what the game loads in package/, beside the executable.
set(PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
set(INSTALL_DIR lib/brenvale)

# The font is a file of the building machine, also when building for another system.
find_file(GAME_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(PROTOC protoc REQUIRED)

function(stage source destination)
    add_custom_command(
        OUTPUT ${PACKAGE_DIR}/${destination}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PACKAGE_DIR}/${destination}
        DEPENDS ${source}
        COMMENT "Staging ${destination}")
    set(staged ${staged} ${PACKAGE_DIR}/${destination} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE shipped CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} res/* src/*.lua)
foreach(file ${shipped})
    stage(${CMAKE_SOURCE_DIR}/${file} ${file})
endforeach()
stage(${GAME_FONT} res/font/default.ttf)

file(GLOB definitions CONFIGURE_DEPENDS src/network/pb/*.proto)
foreach(definition ${definitions})
    cmake_path(GET definition STEM name)
    set(descriptor ${PACKAGE_DIR}/src/network/pb/${name}.pb)
    add_custom_command(
        OUTPUT ${descriptor}
        COMMAND ${PROTOC} --descriptor_set_out=${descriptor} ${name}.proto
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/src/network/pb
        DEPENDS ${definitions}
        COMMENT "Compiling ${name}.proto")
    list(APPEND staged ${descriptor})
endforeach()

# What has left the sources leaves the package too.
file(GLOB_RECURSE leftovers ${PACKAGE_DIR}/res/* ${PACKAGE_DIR}/src/*)
list(REMOVE_ITEM leftovers ${staged})
if(leftovers)
    file(REMOVE ${leftovers})
endif()

add_custom_target(game_package ALL DEPENDS ${staged})

if(WIN32)
    # The DLLs that the executable and the package's libraries share: the prefix's, and GCC's runtime from
    # Debian's MinGW. They lie beside the build's programs, tests among them, as beside the executable in the zip.
    file(GLOB WINDOWS_DLLS CONFIGURE_DEPENDS ${WINDOWS_LIBS}/bin/*.dll)
    foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime} OUTPUT_VARIABLE dll
            OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        cmake_path(NORMAL_PATH dll)
        if(NOT EXISTS ${dll})
            message(FATAL_ERROR "GCC's runtime ${runtime} is missing")
        endif()
        list(APPEND WINDOWS_DLLS ${dll})
    endforeach()
    set(beside_programs)
    foreach(dll ${WINDOWS_DLLS})
        cmake_path(GET dll FILENAME name)
        add_custom_command(
            OUTPUT ${CMAKE_BINARY_DIR}/${name}
            COMMAND ${CMAKE_COMMAND} -E copy ${dll} ${CMAKE_BINARY_DIR}/${name}
            DEPENDS ${dll})
        list(APPEND beside_programs ${CMAKE_BINARY_DIR}/${name})
    endforeach()
    add_custom_target(windows_dlls ALL DEPENDS ${beside_programs})
    add_dependencies(game_package windows_dlls)
endif()
