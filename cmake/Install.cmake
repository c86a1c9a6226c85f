# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game the way a Linux desktop expects it: the program in games/ under the prefix
# (/usr/games in the package), its desktop entry, its icon in the hicolor theme, its AppStream
# metainfo, its manual page yamanero(6), and its changelog and copyright file.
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
# launcher's PATH. The prefix is known only as the install runs (--prefix may change it).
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

# Plain text: a distribution compresses them as it wants them (debhelper does it for Debian).
install(FILES "${PROJECT_BINARY_DIR}/packaging/yamanero.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${PROJECT_SOURCE_DIR}/debian/changelog" "${PROJECT_SOURCE_DIR}/debian/copyright"
  DESTINATION "${CMAKE_INSTALL_DOCDIR}")
