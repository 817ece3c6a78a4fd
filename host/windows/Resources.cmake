# The executable's resources: its icon, its manifest, and version information from the content version that the
# game ships and the build stamp, which the build writes into a header of its own.
enable_language(RC)

set(static_config ${CMAKE_SOURCE_DIR}/src/StaticConfig.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${static_config})
file(STRINGS ${static_config} version_line REGEX "VERSION_ID = \"[0-9]+(\\.[0-9]+)*\"")
if(NOT version_line MATCHES "\"([0-9.]+)\"")
    message(FATAL_ERROR "${static_config} gives VERSION_ID no version of numbers and dots")
endif()
set(VERSION_ID ${CMAKE_MATCH_1})

# Windows counts a version in four numbers.
string(REPLACE "." ";" version_numbers ${VERSION_ID})
list(LENGTH version_numbers count)
if(count GREATER 4)
    message(FATAL_ERROR "VERSION_ID ${VERSION_ID} has more than four numbers")
endif()
while(count LESS 4)
    list(APPEND version_numbers 0)
    math(EXPR count "${count} + 1")
endwhile()
list(JOIN version_numbers "." RESOURCE_VERSION)
list(JOIN version_numbers "," RESOURCE_VERSION_COMMAS)

set(ICON_FILE ${CMAKE_CURRENT_LIST_DIR}/brenvale.ico)
set(MANIFEST_FILE ${CMAKE_CURRENT_BINARY_DIR}/brenvale.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/brenvale.manifest ${MANIFEST_FILE} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/brenvale.rc.in ${CMAKE_CURRENT_BINARY_DIR}/brenvale.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/brenvale.rc PROPERTIES OBJECT_DEPENDS
    "${ICON_FILE};${MANIFEST_FILE};${BUILD_STAMP_RESOURCE}")
add_dependencies(brenvale build_stamp)
target_sources(brenvale PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/brenvale.rc)
