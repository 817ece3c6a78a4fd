# Writes the source archive that a release publishes beside the zip, run with cmake -P when the zip is packed: the
# exact source of each part of the zip whose licence asks for it, as tools/build-windows-libs kept it in the prefix's
# sources/. That is Debian's source package of every library that has one kept there, as fetched (its .dsc, the
# upstream tarball and Debian's changes), with FFmpeg's configure line, the script and the toolchain file that built
# them, and the source packages that GCC's runtime DLLs were built from, as their package's Built-Using names them,
# with that package's own. What goes in follows from the prefix alone: a library that the script keeps the source of
# is in the archive without a word here.
#
# Variables: PREFIX (the Windows libraries), GCC_RUNTIME (the path of libstdc++-6.dll), STAGE (a folder to fill) and
# ARCHIVE (the zip to write).
cmake_minimum_required(VERSION 3.25)

set(top ${STAGE}/Brenvale-sources)
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${top})
set(folders "")

# Copies the kept source package "name version" into the archive once, and notes what it is the source of.
function(take source version what)
    string(REGEX REPLACE "^[0-9]+:" "" plain ${version})
    set(folder ${source}_${plain})
    if(NOT EXISTS ${PREFIX}/sources/${folder}/${folder}.dsc)
        message(FATAL_ERROR "${PREFIX}/sources/${folder} holds no ${folder}.dsc; tools/build-windows-libs keeps it")
    endif()
    if(NOT folder IN_LIST folders)
        file(COPY ${PREFIX}/sources/${folder} DESTINATION ${top})
        set(folders ${folders} ${folder} PARENT_SCOPE)
        set(about_${folder} "${source} ${version}, the source of ${what}" PARENT_SCOPE)
    else()
        set(about_${folder} "${about_${folder}}, and of ${what}" PARENT_SCOPE)
    endif()
endfunction()

file(GLOB records LIST_DIRECTORIES false ${PREFIX}/sources/*)
list(SORT records)
foreach(record ${records})
    cmake_path(GET record FILENAME name)
    if(name MATCHES "[.]" OR NOT EXISTS ${PREFIX}/licenses/${name}.txt OR name STREQUAL "build-windows-libs")
        continue()
    endif()
    file(STRINGS ${record} line LIMIT_COUNT 1)
    if(NOT line MATCHES "^([^ ]+) ([^ ]+)$")
        message(FATAL_ERROR "${record} does not name a source package and its version")
    endif()
    set(source ${CMAKE_MATCH_1})
    set(version ${CMAKE_MATCH_2})
    string(REGEX REPLACE "^[0-9]+:" "" plain ${version})
    if(IS_DIRECTORY ${PREFIX}/sources/${source}_${plain})
        take(${source} ${version} "${name} (tools/build-windows-libs)")
    endif()
endforeach()

# GCC's runtime: the source packages that its package names as built from, and the package's own.
execute_process(COMMAND dpkg-query --search ${GCC_RUNTIME} OUTPUT_VARIABLE found COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "^[^:, ]+" runtime "${found}")
execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}\n\${Built-Using}" ${runtime}
    OUTPUT_VARIABLE fields COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "^([^ ]+) ([^\n]+)\n(.*)$" fields "${fields}")
set(packaging ${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
string(REGEX MATCHALL "[^ ,]+ [(]= [^)]+[)]" built_using "${CMAKE_MATCH_3}")
if(NOT built_using)
    message(FATAL_ERROR "${runtime} names no source that it was built from")
endif()
foreach(used ${built_using})
    string(REGEX MATCH "^([^ ]+) [(]= ([^)]+)[)]$" used "${used}")
    take(${CMAKE_MATCH_1} ${CMAKE_MATCH_2} "GCC's runtime (libgcc_s_seh-1.dll, libstdc++-6.dll)")
endforeach()
take(${packaging} "${runtime}, which builds GCC's runtime for Windows from GCC's")

foreach(file build-windows-libs Windows.cmake ffmpeg.configuration)
    if(NOT EXISTS ${PREFIX}/sources/${file})
        message(FATAL_ERROR "${PREFIX}/sources holds no ${file}; tools/build-windows-libs writes it")
    endif()
    file(COPY ${PREFIX}/sources/${file} DESTINATION ${top})
endforeach()

set(listed "")
foreach(folder ${folders})
    string(APPEND listed "  ${folder}/:\n    ${about_${folder}}\n")
endforeach()
file(WRITE ${top}/README.txt "\
The source of Brenvale's Windows libraries
=========================================

The exact source of each part of the zip brenvale-windows.zip whose licence asks
for its source, as it was built. Each folder holds a source package of Debian 12
as Debian published it: unpack it with  dpkg-source -x NAME.dsc , which applies
Debian's patches.

${listed}
  build-windows-libs: the script that built the libraries for Windows from those
    packages, with x86_64-w64-mingw32 (Debian's MinGW-w64, posix threads)
  Windows.cmake: the CMake toolchain file that it builds with
  ffmpeg.configuration: FFmpeg's configure line, as FFmpeg itself reports it

The other parts ask for no source beside them: MinGW-w64's runtime
libwinpthread-1.dll is under an MIT licence, and the font is used under the
Apache License 2.0. The zip's README.txt names their Debian source packages.
")
file(READ ${top}/README.txt readme)
string(REPLACE "\n" "\r\n" readme "${readme}")
file(WRITE ${top}/README.txt "${readme}")

file(REMOVE ${ARCHIVE})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ARCHIVE} --format=zip Brenvale-sources WORKING_DIRECTORY ${STAGE}
    COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${STAGE})
