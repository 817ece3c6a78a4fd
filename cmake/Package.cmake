# Stages what the game loads in package/, beside the executable.
set(PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)

find_file(GAME_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)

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
stage(${GAME_FONT} res/ui/font/default.ttf)

add_custom_target(game_package ALL DEPENDS ${staged})
