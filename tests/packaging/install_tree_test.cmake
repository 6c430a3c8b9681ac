# cmake -DBUILD_DIR=<build folder> -DWORK_DIR=<temporary folder> -P install_tree_test.cmake
#
# Installs the build into a prefix inside WORK_DIR, then checks the tree against the
# standard places, validates the desktop entry and the metainfo with the tools desktops
# use, and starts the installed program to see where it keeps its projects.
set(id io.github.tinterra.Tinterra)
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

# Exactly these files, nothing else.
set(expected
    bin/tinterra
    share/applications/${id}.desktop
    share/metainfo/${id}.metainfo.xml
    share/icons/hicolor/scalable/apps/${id}.svg)
set(sizes 16 32 48 64 128 256)
foreach(size ${sizes})
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " installed_lines "${installed}")
    string(REPLACE ";" "\n  " expected_lines "${expected}")
    message(FATAL_ERROR "install tree:\n  ${installed_lines}\nexpected:\n  ${expected_lines}")
endif()

# A PNG's IHDR chunk holds its width and height as 32-bit big-endian numbers.
foreach(size ${sizes})
    set(png ${prefix}/share/icons/hicolor/${size}x${size}/apps/${id}.png)
    file(READ ${png} signature LIMIT 8 HEX)
    file(READ ${png} dimensions OFFSET 16 LIMIT 8 HEX)
    math(EXPR want "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${want}" 2 -1 want)
    string(LENGTH "${want}" length)
    math(EXPR padding "8 - ${length}")
    string(REPEAT "0" ${padding} zeros)
    set(want "${zeros}${want}")
    string(TOLOWER "${want}${want}" want)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL want)
        message(FATAL_ERROR "${png}: not a ${size}x${size} PNG (signature ${signature}, size ${dimensions})")
    endif()
endforeach()

# The entry starts the installed program and shows the installed icon.
file(STRINGS ${prefix}/share/applications/${id}.desktop exec REGEX "^Exec=")
file(STRINGS ${prefix}/share/applications/${id}.desktop icon REGEX "^Icon=")
if(NOT exec STREQUAL "Exec=tinterra" OR NOT icon STREQUAL "Icon=${id}")
    message(FATAL_ERROR "desktop entry: '${exec}', '${icon}'")
endif()

find_program(desktop_file_validate desktop-file-validate)
find_program(appstreamcli appstreamcli)
if(NOT desktop_file_validate OR NOT appstreamcli)
    message(FATAL_ERROR "desktop-file-validate and appstreamcli are needed (Debian packages "
                        "desktop-file-utils and appstream; scripts/dev installs them)")
endif()
# Hints (such as the note that Development and Graphics are both main categories) are
# advice; errors and warnings fail.
execute_process(COMMAND ${desktop_file_validate} ${prefix}/share/applications/${id}.desktop
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("desktop-file-validate: exit ${rc}\n${out}")
if(NOT rc EQUAL 0 OR out MATCHES "(error|warning):")
    message(FATAL_ERROR "the desktop entry does not validate")
endif()
execute_process(COMMAND ${appstreamcli} validate --no-net ${prefix}/share/metainfo/${id}.metainfo.xml
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("appstreamcli validate --no-net: exit ${rc}\n${out}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the metainfo does not validate")
endif()
# The tree as a whole: the metainfo's launchable names an installed desktop entry.
execute_process(COMMAND ${appstreamcli} validate-tree --no-net ${prefix}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("appstreamcli validate-tree --no-net: exit ${rc}\n${out}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the install tree does not validate")
endif()

# The metainfo's release is the program's version.
execute_process(COMMAND ${prefix}/bin/tinterra --version RESULT_VARIABLE rc OUTPUT_VARIABLE version
                OUTPUT_STRIP_TRAILING_WHITESPACE)
file(READ ${prefix}/share/metainfo/${id}.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" release "${metainfo}")
if(NOT rc EQUAL 0 OR NOT version STREQUAL "Tinterra ${CMAKE_MATCH_1}")
    message(FATAL_ERROR "tinterra --version says '${version}', the metainfo's release is '${CMAKE_MATCH_1}'")
endif()

# The prefix's bin is writable here, so only the install layout can send the
# projects to the application-data folder.
set(home ${WORK_DIR}/home)
file(MAKE_DIRECTORY ${home}/runtime)
file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env HOME=${home} XDG_DATA_HOME=${home}/data XDG_CONFIG_HOME=${home}/config
            XDG_CACHE_HOME=${home}/cache XDG_RUNTIME_DIR=${home}/runtime QT_QPA_PLATFORM=offscreen
            ${prefix}/bin/tinterra --quit-when-ready
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the installed program exited with ${rc}:\n${out}")
endif()
# The English texts travel inside the installed program.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env HOME=${home} XDG_DATA_HOME=${home}/data XDG_CONFIG_HOME=${home}/config
            XDG_CACHE_HOME=${home}/cache XDG_RUNTIME_DIR=${home}/runtime QT_QPA_PLATFORM=offscreen
            ${prefix}/bin/tinterra --lang en --quit-when-ready
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR out MATCHES "translation is missing")
    message(FATAL_ERROR "the installed program did not start in English (exit ${rc}):\n${out}")
endif()
foreach(folder xml背景 xml点击 xml水波)
    if(NOT IS_DIRECTORY ${home}/data/Tinterra/Tinterra/${folder})
        message(FATAL_ERROR "no ${home}/data/Tinterra/Tinterra/${folder}")
    endif()
endforeach()
if(EXISTS ${prefix}/bin/Tinterra)
    message(FATAL_ERROR "the installed program made its projects folder in bin")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
