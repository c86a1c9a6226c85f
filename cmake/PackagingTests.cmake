# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks on what the game installs that no Debian tool makes (lintian and the autopkgtests check
# the package itself, debian/tests/control): the desktop entry's and the metainfo's entries the
# game relies on, and the project's name and addresses written once. In a git checkout also reuse
# lint and, with packaging/reproducible.sh, that two builds of the package are the same.
set(YAMANERO_CHECKS "${PROJECT_SOURCE_DIR}/packaging")

add_test(NAME packaging_desktop_entry
  COMMAND sh "${YAMANERO_CHECKS}/check-desktop.sh" "${PROJECT_SOURCE_DIR}/packaging/${YAMANERO_APP_ID}.desktop" yamanero)
add_test(NAME packaging_metainfo
  COMMAND sh "${YAMANERO_CHECKS}/check-metainfo.sh" "${PROJECT_BINARY_DIR}/packaging/${YAMANERO_APP_ID}.metainfo.xml" "${PROJECT_VERSION}")
add_test(NAME packaging_identity
  COMMAND sh "${YAMANERO_CHECKS}/check-identity.sh" "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}" "${YAMANERO_MAIL}" "${YAMANERO_HOMEPAGE}")
set_tests_properties(packaging_desktop_entry packaging_metainfo packaging_identity PROPERTIES
  ENVIRONMENT "APP_ID=${YAMANERO_APP_ID}"
  LABELS packaging
  TIMEOUT 60)

# Both read what git tracks, so they need a checkout (not a source package).
if(EXISTS "${PROJECT_SOURCE_DIR}/.git")
  add_test(NAME packaging_reuse COMMAND sh "${YAMANERO_CHECKS}/check-reuse.sh" "${PROJECT_SOURCE_DIR}")
  set_tests_properties(packaging_reuse PROPERTIES LABELS packaging TIMEOUT 120)

  # Two package builds of the committed HEAD; the sanitizer pass leaves it out by its label.
  add_test(NAME packaging_reproducible
    COMMAND sh "${YAMANERO_CHECKS}/reproducible.sh" "${PROJECT_SOURCE_DIR}")
  set_tests_properties(packaging_reproducible PROPERTIES
    LABELS "packaging;reproducible"
    TIMEOUT 900)
endif()
