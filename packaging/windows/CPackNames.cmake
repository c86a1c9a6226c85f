# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack for each of its generators: the file names a Windows player downloads.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_PACKAGE_FILE_NAME "yamanero-${CPACK_PACKAGE_VERSION}-windows-x86_64")
elseif(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "yamanero-${CPACK_PACKAGE_VERSION}-setup")
endif()
