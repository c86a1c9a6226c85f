# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack after it makes the package: the modes of the .deb's members stop depending on the
# builder's umask (packaging/deb-member-modes.sh).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    execute_process(COMMAND sh "${CPACK_YAMANERO_SOURCE_DIR}/packaging/deb-member-modes.sh" "${package}"
      RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "could not set the member modes of ${package}")
    endif()
  endif()
endforeach()
