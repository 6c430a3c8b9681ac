# Fails, naming file:line, when a source file includes a header by a path that
# leaves its folder ("../app/main_window.h", "../../src/app/main_window.h") or
# by an absolute path. The compiler finds such a header whatever the layer
# links, so the layers hold only if no file writes one.
#   cmake -DROOT=<tree> -DFOLDERS=src,tests -P relative_includes.cmake
if(NOT ROOT OR NOT FOLDERS)
    message(FATAL_ERROR "usage: cmake -DROOT=<tree> -DFOLDERS=<folder>,... -P relative_includes.cmake")
endif()
string(REPLACE "," ";" FOLDERS "${FOLDERS}")

set(files)
foreach(folder IN LISTS FOLDERS)
    file(GLOB_RECURSE found LIST_DIRECTORIES false
        ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.cc)
    list(APPEND files ${found})
endforeach()
list(LENGTH files file_count)
# A scan that finds nothing would pass whatever the sources say.
if(file_count EQUAL 0)
    message(FATAL_ERROR "no source files under ${ROOT} in ${FOLDERS}")
endif()

set(offences 0)
foreach(file IN LISTS files)
    file(READ ${file} text)
    # An include directive at the start of a line, with its quoted or angled path.
    string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*include[ \t]*[\"<][^\"<>;\n]*[\">]" hits "${text}")
    set(rest "${text}")
    set(line 1)
    foreach(hit IN LISTS hits)
        # The line number: the newlines before the directive, counted from the previous one.
        string(FIND "${rest}" "${hit}" at)
        string(SUBSTRING "${rest}" 0 ${at} before)
        string(REGEX MATCHALL "\n" newlines "${before}${hit}")
        list(LENGTH newlines count)
        math(EXPR line "${line} + ${count}")
        string(LENGTH "${hit}" length)
        math(EXPR after "${at} + ${length}")
        string(SUBSTRING "${rest}" ${after} -1 rest)

        string(REGEX REPLACE ".*[\"<]([^\">]*)[\">]$" "\\1" path "${hit}")
        if(path MATCHES "(^|[/\\\\])\\.\\.([/\\\\]|$)" OR path MATCHES "^([/\\\\]|[A-Za-z]:)")
            file(RELATIVE_PATH shown ${ROOT} ${file})
            get_filename_component(folder ${shown} DIRECTORY)
            message(NOTICE "${shown}:${line}: includes \"${path}\", a path that can leave ${folder}/; "
                           "include \"<layer>/<name>.h\" from a layer that links that layer")
            math(EXPR offences "${offences} + 1")
        endif()
    endforeach()
endforeach()

if(offences GREATER 0)
    message(FATAL_ERROR "${offences} include(s) reach outside their folder")
endif()
message(STATUS "${file_count} files include headers only through their layers")
