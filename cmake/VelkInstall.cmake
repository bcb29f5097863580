# Installs the launcher with its desktop entry, icons and AppStream metadata
# in the places desktops and software centres look for them.
include(GNUInstallDirs)

set(VELK_APP_ID "io.github.velk.velk" CACHE STRING
    "Reverse-DNS id naming the desktop entry, icon and AppStream component")
set(VELK_SCREENSHOT_URL
    "https://raw.githubusercontent.com/velk/velk/main/docs/main-window.png" CACHE STRING
    "Where software centres fetch the screenshot named in the AppStream metadata")

install(TARGETS velk
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .)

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
