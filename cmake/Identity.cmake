# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Who the game is to a desktop and to a distribution. The id names the desktop entry, the icon and
# the metainfo, and the program gives it to Qt as its desktop file name, which is also its Wayland
# app_id. The maintainer and the homepage are written once, in debian/control, which dpkg reads
# before CMake runs; they are read from there. The project has no homepage and no mail address of
# its own yet: a packager sets both there before publishing (the identity test names every other
# file that must follow), or overrides them for one build:
#   cmake -B build -DYAMANERO_HOMEPAGE=https://... -DYAMANERO_MAIL=...
# The metainfo, the manual page and the About box take them from here.
set(YAMANERO_APP_ID "org.example.yamanero")

file(STRINGS "${PROJECT_SOURCE_DIR}/debian/control" maintainer REGEX "^Maintainer: " LIMIT_COUNT 1)
file(STRINGS "${PROJECT_SOURCE_DIR}/debian/control" homepage REGEX "^Homepage: " LIMIT_COUNT 1)
if(NOT maintainer MATCHES "^Maintainer: (.+) <([^>]+)>$")
  message(FATAL_ERROR "debian/control has no line Maintainer: NAME <MAIL>")
endif()
set(YAMANERO_AUTHORS "${CMAKE_MATCH_1}")
set(YAMANERO_MAIL "" CACHE STRING "The project's mail address (empty: the maintainer's in debian/control)")
if(YAMANERO_MAIL STREQUAL "")
  set(YAMANERO_MAIL "${CMAKE_MATCH_2}")
endif()
if(NOT homepage MATCHES "^Homepage: (.+)$")
  message(FATAL_ERROR "debian/control has no line Homepage: URL")
endif()
set(YAMANERO_HOMEPAGE "" CACHE STRING "The project's homepage (empty: the one in debian/control)")
if(YAMANERO_HOMEPAGE STREQUAL "")
  set(YAMANERO_HOMEPAGE "${CMAKE_MATCH_1}")
endif()
# The author's own address, the second of the About box's two.
set(YAMANERO_AUTHOR_MAIL "yamanero.author@example.org" CACHE STRING "The author's mail address (a placeholder until there is one)")

# The packaging files that carry the version, the homepage or the address, filled in.
foreach(file IN ITEMS "${YAMANERO_APP_ID}.metainfo.xml" yamanero.6)
  configure_file("${PROJECT_SOURCE_DIR}/packaging/${file}" "${PROJECT_BINARY_DIR}/packaging/${file}" @ONLY)
endforeach()
