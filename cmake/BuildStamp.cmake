# The build stamp, VERSION_FLAG: a date and time text such as "2027年1月4日 12:10:29" that tells builds apart, by
# which the install check knows a new install. It is the date and time (UTC) of the commit that is built, so that
# every commit gets a stamp of its own and two builds of one commit, which ship the same game, share theirs. A
# checkout without a commit keeps the time of its first build. VERSION_FLAG given when configuring takes its place.
#
# Included, it adds the target build_stamp, which writes BUILD_STAMP_HEADER for the C++ sources and
# BUILD_STAMP_RESOURCE for a resource script at every build, and touches neither while the stamp stays the same: a
# new commit recompiles the one file that includes the header. Run with cmake -P, it is that step.

if(NOT CMAKE_SCRIPT_MODE_FILE)
    set(VERSION_FLAG "" CACHE STRING "Build stamp; empty takes the date and time of the commit that is built")
    # Earlier builds kept a fixed stamp in their caches, which every build then shared.
    if(VERSION_FLAG STREQUAL "2018年5月24日 15:20:25")
        set_property(CACHE VERSION_FLAG PROPERTY VALUE "")
    endif()
    set(BUILD_STAMP_HEADER ${CMAKE_BINARY_DIR}/stamp/BuildStamp.h)
    set(BUILD_STAMP_RESOURCE ${CMAKE_BINARY_DIR}/stamp/BuildStamp.rc.h)
    add_custom_target(build_stamp
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DSTAMP=${VERSION_FLAG}
            -DHEADER=${BUILD_STAMP_HEADER} -DRESOURCE=${BUILD_STAMP_RESOURCE} -P ${CMAKE_CURRENT_LIST_FILE}
        BYPRODUCTS ${BUILD_STAMP_HEADER} ${BUILD_STAMP_RESOURCE}
        COMMENT "Checking the build stamp"
        VERBATIM)
    return()
endif()
cmake_minimum_required(VERSION 3.25)

# Writes the text to the file only when it differs from what the file holds, so that nothing is rebuilt for nothing.
function(write_if_changed file text)
    if(EXISTS ${file})
        file(READ ${file} old)
        if(old STREQUAL text)
            return()
        endif()
    endif()
    file(WRITE ${file}.new "${text}")
    file(RENAME ${file}.new ${file})
endfunction()

if(STAMP STREQUAL "")
    find_package(Git QUIET)
    set(when "")
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} log -1 --format=%ct HEAD
            OUTPUT_VARIABLE when OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
        if(failed)
            set(when "")
        endif()
    endif()
    if(when STREQUAL "" AND EXISTS ${HEADER})
        return()
    endif()
    # string(TIMESTAMP) tells the time that SOURCE_DATE_EPOCH gives, when it is set.
    if(when STREQUAL "")
        unset(ENV{SOURCE_DATE_EPOCH})
    else()
        set(ENV{SOURCE_DATE_EPOCH} ${when})
    endif()
    foreach(part Y m d H M S)
        string(TIMESTAMP ${part} "%${part}" UTC)
    endforeach()
    # Month and day are written without a leading zero, as a Chinese date is.
    string(REGEX REPLACE "^0" "" m ${m})
    string(REGEX REPLACE "^0" "" d ${d})
    set(STAMP "${Y}年${m}月${d}日 ${H}:${M}:${S}")
endif()

# A C++ string escapes a backslash and a quote with a backslash; a resource script's string doubles a quote.
string(REPLACE "\\" "\\\\" in_cpp "${STAMP}")
string(REPLACE "\"" "\\\"" in_cpp "${in_cpp}")
string(REPLACE "\\" "\\\\" in_resource "${STAMP}")
string(REPLACE "\"" "\"\"" in_resource "${in_resource}")
write_if_changed(${HEADER} "// The build stamp, written by the build.\n#define BUILD_VERSION_FLAG \"${in_cpp}\"\n")
write_if_changed(${RESOURCE} "// The build stamp, written by the build.\n#define BUILD_STAMP \"${in_resource}\"\n")
