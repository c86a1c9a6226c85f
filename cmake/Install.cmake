# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game the way a Linux desktop expects it: the program, its desktop entry, its icon
# in the hicolor theme and its AppStream metainfo. Every file carries the application id that
# app/application.cpp gives Qt as the desktop file name.
set(YAMANERO_APP_ID "org.example.Yamanero")
set(YAMANERO_ICON_SIZES 16 24 32 48 64 128 256)

install(TARGETS yamanero RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

install(FILES "${PROJECT_SOURCE_DIR}/packaging/${YAMANERO_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/${YAMANERO_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

foreach(size IN LISTS YAMANERO_ICON_SIZES)
  install(FILES "${PROJECT_SOURCE_DIR}/assets/icons/yamanero-${size}.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
    RENAME "${YAMANERO_APP_ID}.png")
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/assets/icons/yamanero.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
  RENAME "${YAMANERO_APP_ID}.svg")
