# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Who the game is to a desktop and to a distribution, each written once. The id names the desktop
# entry, the icon and the metainfo, and the program gives it to Qt as its desktop file name, which
# is also its Wayland app_id. The project has no homepage and no mail address of its own yet: a
# packager sets these two before publishing, e.g.
#   cmake -B build -DYAMANERO_HOMEPAGE=https://... -DYAMANERO_MAIL=...
# and the metainfo and the manual page take them from here.
set(YAMANERO_APP_ID "org.example.yamanero")
set(YAMANERO_AUTHORS "Yamanero developers")
set(YAMANERO_HOMEPAGE "https://example.org/yamanero/" CACHE STRING "The project's homepage (a placeholder until there is one)")
set(YAMANERO_MAIL "yamanero@example.org" CACHE STRING "The project's mail address (a placeholder until there is one)")
set(YAMANERO_CONTACT "${YAMANERO_AUTHORS} <${YAMANERO_MAIL}>")

# The packaging files that carry the version, the homepage or the address, filled in.
foreach(file IN ITEMS "${YAMANERO_APP_ID}.metainfo.xml" yamanero.6)
  configure_file("${PROJECT_SOURCE_DIR}/packaging/${file}" "${PROJECT_BINARY_DIR}/packaging/${file}" @ONLY)
endforeach()
