# What `cmake --install` puts in place, and so what the Debian package holds: the program, its man
# page and documentation, the menu entry, the icons for the desktop's icon theme and the AppStream
# data. The picture tool, a developer's tool, goes beside the program's private files, off PATH.
include(GNUInstallDirs)

# The id the desktop knows the program by: the file names of the menu entry and of the AppStream
# data, and the desktop file name the program reports (the app id on Wayland).
set(KINVARLET_APP_ID "io.github.kinvarlet.Kinvarlet")
set(KINVARLET_HOMEPAGE "https://github.com/kinvarlet/kinvarlet")
set(KINVARLET_SCREENSHOT_URL
    "https://raw.githubusercontent.com/kinvarlet/kinvarlet/main/docs/pictures/dashboard.png")
# The date of the release named by project(VERSION), for the AppStream release list.
set(KINVARLET_RELEASE_DATE "2026-12-15")

# Only the application set-up and the command line need the version and the id.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/app/Application.cpp ${CMAKE_SOURCE_DIR}/app/CommandLine.cpp
    APPEND PROPERTY COMPILE_DEFINITIONS
    KINVARLET_VERSION="${PROJECT_VERSION}" KINVARLET_APP_ID="${KINVARLET_APP_ID}")

install(TARGETS kinvarlet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS kinvarlet-shot RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/kinvarlet)

# The man page and the documentation, compressed as Debian keeps them: the help the program shows
# (F1), the user's part of the README, the licence in Debian's machine-readable form and the
# package's change log.
set(KINVARLET_DOC_BUILD_DIR ${CMAKE_BINARY_DIR}/doc)
set(KINVARLET_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/kinvarlet)
configure_file(${CMAKE_SOURCE_DIR}/docs/kinvarlet.1 ${KINVARLET_DOC_BUILD_DIR}/kinvarlet.1 @ONLY)
# The README up to its part for developers.
file(READ ${CMAKE_SOURCE_DIR}/README.md KINVARLET_README)
foreach(heading "\n# Developing" "\n## Developing" "\n# For developers")
    string(FIND "${KINVARLET_README}" "${heading}" KINVARLET_README_END)
    if(KINVARLET_README_END GREATER -1)
        string(SUBSTRING "${KINVARLET_README}" 0 ${KINVARLET_README_END} KINVARLET_README)
    endif()
endforeach()
file(WRITE ${KINVARLET_DOC_BUILD_DIR}/README.md "${KINVARLET_README}\n")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/README.md)
set(KINVARLET_GZIPPED)
foreach(file ${KINVARLET_DOC_BUILD_DIR}/kinvarlet.1 ${CMAKE_SOURCE_DIR}/desktop/changelog.Debian)
    get_filename_component(name ${file} NAME)
    add_custom_command(OUTPUT ${KINVARLET_DOC_BUILD_DIR}/${name}.gz
        COMMAND gzip -9nc ${file} > ${KINVARLET_DOC_BUILD_DIR}/${name}.gz
        DEPENDS ${file}
        COMMENT "Compressing ${name}")
    list(APPEND KINVARLET_GZIPPED ${KINVARLET_DOC_BUILD_DIR}/${name}.gz)
endforeach()
add_custom_target(kinvarlet-doc-files ALL DEPENDS ${KINVARLET_GZIPPED})
install(FILES ${KINVARLET_DOC_BUILD_DIR}/kinvarlet.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/help/help.md ${KINVARLET_DOC_BUILD_DIR}/README.md
    ${CMAKE_SOURCE_DIR}/desktop/copyright ${KINVARLET_DOC_BUILD_DIR}/changelog.Debian.gz
    DESTINATION ${KINVARLET_DOC_DIR})

# Menu entry and AppStream data, with the id and version filled in.
set(KINVARLET_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)
configure_file(${CMAKE_SOURCE_DIR}/desktop/kinvarlet.desktop.in
    ${KINVARLET_DESKTOP_DIR}/${KINVARLET_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/desktop/kinvarlet.metainfo.xml.in
    ${KINVARLET_DESKTOP_DIR}/${KINVARLET_APP_ID}.metainfo.xml @ONLY)
install(FILES ${KINVARLET_DESKTOP_DIR}/${KINVARLET_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KINVARLET_DESKTOP_DIR}/${KINVARLET_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon files are painted at build time by the code that paints the window icon, so the menu
# and the window show one drawing. QSvgGenerator (Qt Svg) writes the scalable one.
find_package(Qt6 REQUIRED COMPONENTS Svg)
qt_add_executable(kinvarlet-icons ${CMAKE_SOURCE_DIR}/tools/icons/main.cpp)
target_link_libraries(kinvarlet-icons PRIVATE kinvarlet_app Qt6::Svg)
set(KINVARLET_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icons/stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${KINVARLET_ICON_DIR}
    COMMAND kinvarlet-icons ${KINVARLET_ICON_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/icons/stamp
    DEPENDS kinvarlet-icons
    COMMENT "Painting the icon files")
add_custom_target(kinvarlet-icon-files ALL DEPENDS ${CMAKE_BINARY_DIR}/icons/stamp)
install(DIRECTORY ${KINVARLET_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
