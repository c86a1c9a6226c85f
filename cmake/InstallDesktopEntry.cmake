# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install` (see cmake/Install.cmake): installs the desktop entry with
# Exec naming the installed program by its full path. YAMANERO_DESKTOP_SOURCE, YAMANERO_GAMESDIR,
# YAMANERO_DATADIR and YAMANERO_DESKTOP_STAGING (a folder in the build tree) come from the install
# code before this script.
foreach(dir IN ITEMS GAMESDIR DATADIR)
  if(IS_ABSOLUTE "${YAMANERO_${dir}}")
    set(full_${dir} "${YAMANERO_${dir}}")
  else()
    set(full_${dir} "${CMAKE_INSTALL_PREFIX}/${YAMANERO_${dir}}")
  endif()
endforeach()

file(READ "${YAMANERO_DESKTOP_SOURCE}" entry)
string(REPLACE "\nExec=yamanero\n" "\nExec=${full_GAMESDIR}/yamanero\n" installed "${entry}")
if(installed STREQUAL entry)
  message(FATAL_ERROR "${YAMANERO_DESKTOP_SOURCE} has no line Exec=yamanero")
endif()

# file(INSTALL) adds DESTDIR, the folders' default permissions and the install manifest.
get_filename_component(name "${YAMANERO_DESKTOP_SOURCE}" NAME)
file(WRITE "${YAMANERO_DESKTOP_STAGING}/${name}" "${installed}")
file(INSTALL DESTINATION "${full_DATADIR}/applications" TYPE FILE
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
  FILES "${YAMANERO_DESKTOP_STAGING}/${name}")
