# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks on how the game installs, with packaging/check.sh: the desktop entry, the AppStream
# metainfo, a staged install, the Debian package, lintian on it, the hardening of the program and
# reuse lint; and, with packaging/reproducible.sh, that two builds give the same package. None
# needs root or a display; each takes a few seconds but the last, which takes a minute or two.
set(YAMANERO_CHECK sh "${PROJECT_SOURCE_DIR}/packaging/check.sh")

add_test(NAME packaging_desktop_entry
  COMMAND ${YAMANERO_CHECK} desktop "${PROJECT_SOURCE_DIR}/packaging/${YAMANERO_APP_ID}.desktop")
add_test(NAME packaging_metainfo
  COMMAND ${YAMANERO_CHECK} metainfo "${PROJECT_BINARY_DIR}/packaging/${YAMANERO_APP_ID}.metainfo.xml" "${PROJECT_VERSION}")
add_test(NAME packaging_staged_install
  COMMAND ${YAMANERO_CHECK} install "${PROJECT_BINARY_DIR}")
add_test(NAME packaging_deb
  COMMAND ${YAMANERO_CHECK} package "${PROJECT_BINARY_DIR}" "${PROJECT_VERSION}")
# lintian must find no error and no warning, with the package made under umask 002.
add_test(NAME packaging_lintian
  COMMAND ${YAMANERO_CHECK} lintian "${PROJECT_BINARY_DIR}" "${PROJECT_VERSION}")
# Fortified calls come only with optimisation, so a Debug build checks the rest.
add_test(NAME packaging_hardening
  COMMAND ${YAMANERO_CHECK} hardening "$<TARGET_FILE:yamanero>" "$<IF:$<CONFIG:Debug>,0,1>")

set_tests_properties(packaging_desktop_entry packaging_metainfo packaging_staged_install
    packaging_deb packaging_lintian packaging_hardening PROPERTIES
  ENVIRONMENT "CMAKE=${CMAKE_COMMAND};CPACK=${CMAKE_CPACK_COMMAND};LC_ALL=C.UTF-8;APP_ID=${YAMANERO_APP_ID};CONTACT=${YAMANERO_CONTACT}"
  LABELS packaging
  TIMEOUT 60)
# lintian takes most of a minute on a busy machine.
set_tests_properties(packaging_lintian PROPERTIES TIMEOUT 300)
# All three read the build tree, and cmake --install writes its manifest and the desktop entry
# it installs there.
set_tests_properties(packaging_staged_install packaging_deb packaging_lintian PROPERTIES
  RESOURCE_LOCK yamanero_build_tree)

# Both read what git tracks, so they need a checkout (not a source tarball).
if(EXISTS "${PROJECT_SOURCE_DIR}/.git")
  # Every file has its copyright and licence, in a header or in .reuse/dep5.
  add_test(NAME packaging_reuse COMMAND ${YAMANERO_CHECK} reuse "${PROJECT_SOURCE_DIR}")
  set_tests_properties(packaging_reuse PROPERTIES LABELS packaging TIMEOUT 120)

  # Two builds of the committed HEAD give the same package. Two Release builds of the game: the
  # sanitizer pass leaves it out by its label.
  add_test(NAME packaging_reproducible
    COMMAND sh "${PROJECT_SOURCE_DIR}/packaging/reproducible.sh" "${PROJECT_SOURCE_DIR}")
  set_tests_properties(packaging_reproducible PROPERTIES
    ENVIRONMENT "CMAKE=${CMAKE_COMMAND};CPACK=${CMAKE_CPACK_COMMAND};LC_ALL=C.UTF-8"
    LABELS "packaging;reproducible"
    TIMEOUT 600)
endif()
