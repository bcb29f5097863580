# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the launcher with its desktop entry, icons and AppStream metadata
# in the places desktops and software centres look for them.
include(GNUInstallDirs)

set(VELK_APP_ID "io.github.velk.velk" CACHE STRING
    "Reverse-DNS id naming the desktop entry, icon and AppStream component")
set(VELK_SCREENSHOT_URL
    "https://raw.githubusercontent.com/velk/velk/main/docs/main-window.png" CACHE STRING
    "Where software centres fetch the screenshot named in the AppStream metadata")

# The AppStream release's date: the day the project version was last changed,
# read from the history; SOURCE_DATE_EPOCH, where a packager sets it, wins,
# and a tree without history takes the day it is configured.
function(velk_release_date out)
    if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
        find_package(Git QUIET)
    endif()
    set(date "")
    if(GIT_FOUND)
        execute_process(
            COMMAND ${GIT_EXECUTABLE} log -1 --format=%cs "-Gproject.velk VERSION" -- CMakeLists.txt
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT date MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
        string(TIMESTAMP date "%Y-%m-%d" UTC)
    endif()
    set(${out} ${date} PARENT_SCOPE)
endfunction()
velk_release_date(VELK_RELEASE_DATE)

install(TARGETS velk
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .)
# The window module, where the launcher looks for it (app/CMakeLists.txt).
if(APPLE)
    install(TARGETS velk_window LIBRARY DESTINATION velk.app/Contents/MacOS)
else()
    install(TARGETS velk_window LIBRARY DESTINATION ${VELK_WINDOW_MODULE_DIR})
endif()

# The waiter, where the launcher looks for it (waiter/CMakeLists.txt).
install(TARGETS velk_waiter RUNTIME DESTINATION ${VELK_WAITER_DIR})

if(UNIX AND NOT APPLE)
    set(desktop_dir ${PROJECT_SOURCE_DIR}/res/desktop)
    configure_file(${desktop_dir}/velk.desktop.in
        ${PROJECT_BINARY_DIR}/${VELK_APP_ID}.desktop @ONLY)
    configure_file(${desktop_dir}/velk.metainfo.xml.in
        ${PROJECT_BINARY_DIR}/${VELK_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/${VELK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${PROJECT_BINARY_DIR}/${VELK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    set(icons ${PROJECT_SOURCE_DIR}/res/icons)
    foreach(size 16 32 48 256)
        install(FILES ${icons}/velk_${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${VELK_APP_ID}.png)
    endforeach()
    install(FILES ${icons}/velk.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VELK_APP_ID}.svg)
endif()
