# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `make package` builds Release and runs `cpack -G DEB` in the build folder.
# dpkg-shlibdeps works out the Qt 6 and C++ runtime libraries; what the program loads at run time
# without linking to it is named by hand: the Liberation fonts it draws its texts in, and the
# xcb platform plugin, which lives in qt6-qpa-plugins.
set(CPACK_PACKAGE_NAME "yamanero")
set(CPACK_PACKAGE_VENDOR "Yamanero developers")
set(CPACK_PACKAGE_CONTACT "${YAMANERO_CONTACT}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "Yamanero is a single-player desktop quiz game. You type a nickname, then\n\
climb a fifteen-rung prize ladder from P1,000 to P2,000,000 by answering\n\
four-choice questions in Filipino and English, with three one-shot\n\
lifelines, a cash-out check the host may offer, and as many games as you\n\
like in one run.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
# Under a umask of 002 the staged folders would be group-writable.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${YAMANERO_DIRECTORY_PERMISSIONS})
# The times in the package are the commit's (cmake/Reproducible.cmake),
set(CPACK_YAMANERO_SOURCE_DATE_EPOCH "${YAMANERO_SOURCE_DATE_EPOCH}")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/CPackProjectConfig.cmake")
# and the modes of its members do not follow the umask.
set(CPACK_YAMANERO_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/CPackPostBuild.cmake")

set(CPACK_DEBIAN_PACKAGE_NAME "yamanero")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${YAMANERO_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${YAMANERO_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins")
# Debian's default sans face, for the menus and boxes where the desktop names none that is there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")

set(CPACK_GENERATOR "DEB")

include(CPack)
