# The build stamp of cmake/BuildStamp.cmake, run with cmake -P: SCRIPT is that file, WORK an empty folder.
# Each build of a commit gets the commit's date and time as its stamp, an unchanged stamp leaves the headers untouched,
# a stamp given when configuring takes its place, and a checkout without a commit keeps the stamp of its first build.

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/repo)
set(ENV{GIT_CONFIG_GLOBAL} /dev/null)
set(ENV{GIT_CONFIG_NOSYSTEM} 1)

function(git)
    execute_process(COMMAND git -C ${WORK}/repo -c user.name=Brenvale -c user.email=brenvale@localhost ${ARGN}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(commit at)
    set(ENV{GIT_COMMITTER_DATE} ${at})
    set(ENV{GIT_AUTHOR_DATE} 2000-01-01T00:00:00Z)
    git(commit --allow-empty -q -m "A commit")
endfunction()

# Runs the stamp step with the given stamp and expects the two headers to hold those texts.
function(expect stamp in_cpp in_resource)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK}/repo -DSTAMP=${stamp} -DHEADER=${WORK}/BuildStamp.h
        -DRESOURCE=${WORK}/BuildStamp.rc.h -P ${SCRIPT} COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${WORK}/BuildStamp.h header)
    file(READ ${WORK}/BuildStamp.rc.h resource)
    if(NOT header MATCHES "\n#define BUILD_VERSION_FLAG \"${in_cpp}\"\n$")
        message(SEND_ERROR "the header holds\n${header}\nnot the stamp ${in_cpp}")
    endif()
    if(NOT resource MATCHES "\n#define BUILD_STAMP \"${in_resource}\"\n$")
        message(SEND_ERROR "the resource header holds\n${resource}\nnot the stamp ${in_resource}")
    endif()
endfunction()

# Marks both headers as written long ago, which a later step keeps when it writes nothing.
function(age)
    execute_process(COMMAND touch -d 2001-02-03T04:05:06Z ${WORK}/BuildStamp.h ${WORK}/BuildStamp.rc.h
        COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(expect_untouched)
    foreach(header BuildStamp.h BuildStamp.rc.h)
        file(TIMESTAMP ${WORK}/${header} written "%Y-%m-%d" UTC)
        if(NOT written STREQUAL "2001-02-03")
            message(SEND_ERROR "${header} was written again for the same stamp")
        endif()
    endforeach()
endfunction()

# A checkout without a commit: the time of its first build, kept by the next.
git(init -q)
expect("" "([0-9]+年[0-9]+月[0-9]+日 [0-9][0-9]:[0-9][0-9]:[0-9][0-9])" "[^\"]+")
age()
expect("" ".+" ".+")
expect_untouched()

# The commit's date and time in UTC, month and day without a leading zero, whatever the time zone of the build.
set(ENV{TZ} Asia/Shanghai)
commit(2018-05-24T15:20:25Z)
expect("" "2018年5月24日 15:20:25" "2018年5月24日 15:20:25")
age()
expect("" "2018年5月24日 15:20:25" "2018年5月24日 15:20:25")
expect_untouched()
commit(2027-01-04T09:05:07+02:00)
expect("" "2027年1月4日 07:05:07" "2027年1月4日 07:05:07")

# A stamp given when configuring, escaped for each language.
expect([[say "hi" \]] [[say \\"hi\\" \\\\]] [[say ""hi"" \\\\]])
