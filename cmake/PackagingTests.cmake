# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks on how the game installs, with packaging/check.sh: the desktop entry, the AppStream
# metainfo, a staged install, the Debian package and the hardening of the program. None needs
# root or a display; each takes a few seconds.
set(YAMANERO_CHECK sh "${PROJECT_SOURCE_DIR}/packaging/check.sh")

add_test(NAME packaging_desktop_entry
  COMMAND ${YAMANERO_CHECK} desktop "${PROJECT_SOURCE_DIR}/packaging/org.example.Yamanero.desktop")
add_test(NAME packaging_metainfo
  COMMAND ${YAMANERO_CHECK} metainfo "${PROJECT_SOURCE_DIR}/packaging/org.example.Yamanero.metainfo.xml")
add_test(NAME packaging_staged_install
  COMMAND ${YAMANERO_CHECK} install "${PROJECT_BINARY_DIR}")
add_test(NAME packaging_deb
  COMMAND ${YAMANERO_CHECK} package "${PROJECT_BINARY_DIR}" "${PROJECT_VERSION}")
# Fortified calls come only with optimisation, so a Debug build checks the rest.
add_test(NAME packaging_hardening
  COMMAND ${YAMANERO_CHECK} hardening "$<TARGET_FILE:yamanero>" "$<IF:$<CONFIG:Debug>,0,1>")

set_tests_properties(packaging_desktop_entry packaging_metainfo packaging_staged_install
    packaging_deb packaging_hardening PROPERTIES
  ENVIRONMENT "CMAKE=${CMAKE_COMMAND};CPACK=${CMAKE_CPACK_COMMAND};LC_ALL=C.UTF-8"
  LABELS packaging
  TIMEOUT 60)
# Both read the build tree and cmake --install writes its manifest there.
set_tests_properties(packaging_staged_install packaging_deb PROPERTIES RESOURCE_LOCK yamanero_build_tree)
