# Writes what the zip tells of the libraries that it ships, run with cmake -P when the zip is packed:
#
# - licenses/: the prefix's licence notices, those of the font, GCC's runtime and MinGW-w64 from the building
#   machine, and that of the sound font that the tunes are rendered with (content/sound keeps it, since a machine
#   that only builds has no sound font). Debian's notices name a long licence by its path on a Debian system,
#   /usr/share/common-licenses/NAME; the text of each that they name is taken from this machine's copy and goes into
#   licenses/common-licenses/NAME.txt.
# - README.txt: the players' README with the lines that say where the exact source of each LGPL and GPL part can be
#   had: first the source archive beside the zip (Sources.cmake), then Debian's source packages, of the versions
#   that were built and installed: FFmpeg's and mpg123's from the prefix, with FFmpeg's configuration, GCC's runtime's as the Built-Using
#   of its package names it, and those of MinGW-w64's runtime and the font from the packages that hold the shipped
#   files.
#
# Variables: TOP (the zip's top folder), PREFIX (the Windows libraries), README (the template), FONT, SOUND_FONT
# (the sound font's notice), and the paths of GCC's and MinGW-w64's runtime DLLs, GCC_RUNTIME and MINGW_RUNTIME.
cmake_minimum_required(VERSION 3.25)

set(licences ${TOP}/licenses)
set(common /usr/share/common-licenses)
file(REMOVE_RECURSE ${licences})
file(MAKE_DIRECTORY ${licences}/common-licenses)

# The source package and its version of the installed package that holds the file.
function(package_of file package_out source_out version_out)
    execute_process(COMMAND dpkg-query --search ${file} OUTPUT_VARIABLE found RESULT_VARIABLE failed
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed OR NOT found MATCHES "^([^:, ]+): ")
        message(FATAL_ERROR "no installed package holds ${file}")
    endif()
    set(package ${CMAKE_MATCH_1})
    execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" ${package}
        OUTPUT_VARIABLE source COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE " " ";" source "${source}")
    list(GET source 0 name)
    list(GET source 1 version)
    set(${package_out} ${package} PARENT_SCOPE)
    set(${source_out} ${name} PARENT_SCOPE)
    set(${version_out} ${version} PARENT_SCOPE)
endfunction()

package_of(${FONT} font_package font_source font_version)
package_of(${GCC_RUNTIME} gcc_package gcc_source gcc_version)
package_of(${MINGW_RUNTIME} mingw_package mingw_source mingw_version)

file(GLOB notices ${PREFIX}/licenses/*.txt)
file(COPY ${notices} DESTINATION ${licences})
foreach(notice font:${font_package} gcc-runtime:gcc-mingw-w64-base mingw-w64:${mingw_package})
    string(REPLACE ":" ";" notice ${notice})
    list(GET notice 0 name)
    list(GET notice 1 package)
    configure_file(/usr/share/doc/${package}/copyright ${licences}/${name}.txt COPYONLY)
endforeach()
configure_file(${SOUND_FONT} ${licences}/sound-font.txt COPYONLY)

# Every licence text that a notice names by its Debian path; a name ends before the punctuation that follows it.
file(GLOB notices ${licences}/*.txt)
foreach(notice ${notices})
    file(STRINGS ${notice} lines REGEX "${common}/")
    string(REGEX MATCHALL "${common}/[A-Za-z0-9][A-Za-z0-9.+_-]*" named "${lines}")
    foreach(path ${named})
        string(REGEX REPLACE "[.]+$" "" path ${path})
        cmake_path(GET path FILENAME name)
        if(NOT EXISTS ${path})
            cmake_path(GET notice FILENAME shown)
            message(FATAL_ERROR "licenses/${shown} names ${path}, which this machine does not have")
        endif()
        # configure_file copies what a link (GPL, LGPL) points to.
        configure_file(${path} ${licences}/common-licenses/${name}.txt COPYONLY)
    endforeach()
endforeach()

# The upstream version in a Debian version: no epoch, no revision.
function(upstream debian out)
    string(REGEX REPLACE "^[0-9]+:" "" version ${debian})
    string(REGEX REPLACE "-[^-]*$" "" version ${version})
    set(${out} ${version} PARENT_SCOPE)
endfunction()

# The Debian source package and its version that tools/build-windows-libs built the library from, as it tells them
# in the prefix: NAME_source, NAME_version and NAME_upstream.
function(built_from library)
    if(EXISTS ${PREFIX}/sources/${library})
        file(STRINGS ${PREFIX}/sources/${library} built LIMIT_COUNT 1)
    endif()
    if(NOT built MATCHES "^([^ ]+) ([^ ]+)$")
        message(FATAL_ERROR
            "${PREFIX}/sources does not say what ${library} was built from; tools/build-windows-libs tells it")
    endif()
    set(${library}_source ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(${library}_version ${CMAKE_MATCH_2} PARENT_SCOPE)
    upstream(${CMAKE_MATCH_2} version)
    set(${library}_upstream ${version} PARENT_SCOPE)
endfunction()

built_from(ffmpeg)
built_from(mpg123)
if(EXISTS ${PREFIX}/sources/ffmpeg.configuration)
    file(STRINGS ${PREFIX}/sources/ffmpeg.configuration configuration LIMIT_COUNT 1)
endif()
if("${configuration}" STREQUAL "")
    message(FATAL_ERROR "${PREFIX}/sources does not say how FFmpeg was configured; tools/build-windows-libs tells it")
endif()
upstream(${mingw_version} mingw_upstream)
# GCC's runtime is built from GCC's own source, which its package names in its Built-Using; the package's own source
# holds only how it is built for Windows.
execute_process(COMMAND dpkg-query -W "-f=\${Built-Using}" ${gcc_package} OUTPUT_VARIABLE built_using
    COMMAND_ERROR_IS_FATAL ANY)
if(NOT built_using MATCHES "(gcc-[0-9]+) [(]= ([^)]+)[)]")
    message(FATAL_ERROR "${gcc_package} names no GCC that it was built from: ${built_using}")
endif()
set(gcc_built_source ${CMAKE_MATCH_1})
set(gcc_built_version ${CMAKE_MATCH_2})
upstream(${gcc_built_version} gcc_upstream)

# The words of the text in lines of at most `width` characters, each beginning with `indent`.
function(wrap text indent width out)
    string(REPLACE " " ";" words "${text}")
    set(lines "")
    set(line "")
    foreach(word ${words})
        string(LENGTH "${indent}${line} ${word}" length)
        if(NOT line STREQUAL "" AND length GREATER width)
            list(APPEND lines "${indent}${line}")
            set(line "${word}")
        elseif(line STREQUAL "")
            set(line "${word}")
        else()
            set(line "${line} ${word}")
        endif()
    endforeach()
    list(APPEND lines "${indent}${line}")
    string(REPLACE ";" "\n" lines "${lines}")
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The table of sources, the same in both languages but for the names of the parts.
function(sources ffmpeg gcc mingw font configured built_by out)
    wrap("${configuration}" "      " 80 configure)
    set(${out} "\
  ${ffmpeg} ${ffmpeg_upstream}: ${ffmpeg_source} ${ffmpeg_version}
    ${configured}
${configure}
  mpg123 ${mpg123_upstream}: ${mpg123_source} ${mpg123_version}
  ${gcc} ${gcc_upstream}: ${gcc_built_source} ${gcc_built_version}
    ${built_by} ${gcc_source} ${gcc_version}
  ${mingw} ${mingw_upstream}: ${mingw_source} ${mingw_version}
  ${font}: ${font_source} ${font_version}" PARENT_SCOPE)
endfunction()

sources(FFmpeg "GCC's runtime" "MinGW-w64's runtime" "The font" "configured with:" "built for Windows by" SOURCES)
sources(FFmpeg "GCC 运行库" "MinGW-w64 运行库" "字体" "配置选项：" "为 Windows 构建所用的源码包：" SOURCES_ZH)
# The template's lines end in CRLF, which file(READ) gives as LF; the README's lines end in CRLF again.
file(READ ${README} readme)
string(REPLACE "@SOURCES@" "${SOURCES}" readme "${readme}")
string(REPLACE "@SOURCES_ZH@" "${SOURCES_ZH}" readme "${readme}")
string(REPLACE "\r\n" "\n" readme "${readme}")
string(REPLACE "\n" "\r\n" readme "${readme}")
file(WRITE ${TOP}/README.txt "${readme}")
