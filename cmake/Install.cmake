# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game the way a Linux desktop expects it: the program in games/ under the prefix
# (/usr/games in the package), its desktop entry, its icon in the hicolor theme, its AppStream
# metainfo, its manual page yamanero(6), and the changelog and copyright file of the package.
# Every file carries the application id (cmake/Identity.cmake), which the program gives Qt as its
# desktop file name.
set(YAMANERO_ICON_SIZES 16 24 32 48 64 128 256)
set(YAMANERO_INSTALL_GAMESDIR "games" CACHE STRING
  "Where the program goes, relative to the install prefix unless absolute")

# Folders made by the install are rwxr-xr-x whatever the umask.
set(YAMANERO_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${YAMANERO_DIRECTORY_PERMISSIONS})

install(TARGETS yamanero RUNTIME DESTINATION "${YAMANERO_INSTALL_GAMESDIR}")

# The desktop entry starts the program by its full path: the games folder is not on every
# launcher's PATH. The prefix is known only as the install runs (cpack chooses its own).
install(CODE "set(YAMANERO_DESKTOP_SOURCE \"${PROJECT_SOURCE_DIR}/packaging/${YAMANERO_APP_ID}.desktop\")
set(YAMANERO_GAMESDIR \"${YAMANERO_INSTALL_GAMESDIR}\")
set(YAMANERO_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
set(YAMANERO_DESKTOP_STAGING \"${PROJECT_BINARY_DIR}/packaging/desktop\")")
install(SCRIPT "${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake")

install(FILES "${PROJECT_BINARY_DIR}/packaging/${YAMANERO_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

foreach(size IN LISTS YAMANERO_ICON_SIZES)
  install(FILES "${PROJECT_SOURCE_DIR}/assets/icons/yamanero-${size}.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
    RENAME "${YAMANERO_APP_ID}.png")
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/assets/icons/yamanero.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
  RENAME "${YAMANERO_APP_ID}.svg")

# The manual page and the changelog go in compressed as Debian wants them: gzip -9n keeps no
# name and no time, so the result depends on the text alone.
find_program(YAMANERO_GZIP gzip REQUIRED)
set(YAMANERO_DOCS_DIR "${PROJECT_BINARY_DIR}/packaging")
set(YAMANERO_COMPRESSED_DOCS "")
foreach(doc IN ITEMS yamanero.6 changelog)
  # As cmake/Identity.cmake filled them in.
  set(source "${PROJECT_BINARY_DIR}/packaging/${doc}")
  add_custom_command(OUTPUT "${YAMANERO_DOCS_DIR}/${doc}.gz"
    COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${YAMANERO_DOCS_DIR}/${doc}.plain"
    COMMAND "${YAMANERO_GZIP}" -9nf "${YAMANERO_DOCS_DIR}/${doc}.plain"
    COMMAND "${CMAKE_COMMAND}" -E rename "${YAMANERO_DOCS_DIR}/${doc}.plain.gz" "${YAMANERO_DOCS_DIR}/${doc}.gz"
    DEPENDS "${source}"
    COMMENT "Compressing ${doc}"
    VERBATIM)
  list(APPEND YAMANERO_COMPRESSED_DOCS "${YAMANERO_DOCS_DIR}/${doc}.gz")
endforeach()
add_custom_target(yamanero_docs ALL DEPENDS ${YAMANERO_COMPRESSED_DOCS})

install(FILES "${YAMANERO_DOCS_DIR}/yamanero.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${YAMANERO_DOCS_DIR}/changelog.gz" "${PROJECT_BINARY_DIR}/packaging/copyright"
  DESTINATION "${CMAKE_INSTALL_DOCDIR}")
