# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game laid out as a Windows player unpacks or installs it, all in one folder: yamanero.exe
# with its icon and version resource, exactly the Qt libraries and plugins it loads and the
# compiler's runtime libraries they need (found from the programs' own import tables), the fonts it
# carries, and the licences of all of these with where Qt's source came from. cpack makes the zip
# yamanero-VERSION-windows-x86_64.zip and, with nsis, the installer yamanero-VERSION-setup.exe.

# The icon, from the same pictures as the Linux icon theme's; the largest kept as PNG, as Windows
# reads it.
find_program(YAMANERO_ICOTOOL icotool REQUIRED)
set(YAMANERO_ICO "${PROJECT_BINARY_DIR}/packaging/yamanero.ico")
set(icon_sizes 16 24 32 48 64 128)
list(TRANSFORM icon_sizes REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/assets/icons/yamanero-\\1.png" OUTPUT_VARIABLE icon_pictures)
add_custom_command(OUTPUT "${YAMANERO_ICO}"
  COMMAND "${YAMANERO_ICOTOOL}" -c -o "${YAMANERO_ICO}" ${icon_pictures}
          "--raw=${PROJECT_SOURCE_DIR}/assets/icons/yamanero-256.png"
  DEPENDS ${icon_pictures} "${PROJECT_SOURCE_DIR}/assets/icons/yamanero-256.png"
  VERBATIM)
configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/yamanero.rc.in" "${PROJECT_BINARY_DIR}/packaging/yamanero.rc" @ONLY)
add_custom_target(yamanero-icon DEPENDS "${YAMANERO_ICO}")
add_dependencies(yamanero yamanero-icon)
target_sources(yamanero PRIVATE "${PROJECT_BINARY_DIR}/packaging/yamanero.rc")
# A window program: no console comes up beside it.
set_target_properties(yamanero PROPERTIES WIN32_EXECUTABLE ON)

install(TARGETS yamanero RUNTIME_DEPENDENCY_SET yamanero_libraries RUNTIME DESTINATION .)
# Qt's libraries, those the program links. (CMake reads the names in the import tables in lower
# case, and would look for qt6core.dll on a file system that tells cases apart.)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets RUNTIME DESTINATION .)
# The plugins Qt loads for the game: the Windows platform, the current Windows style, and the
# background's JPEG reader; their libraries join the program's. (Qt's CMake files name the plugins
# only when QT_SKIP_AUTO_PLUGIN_INCLUSION is off, as the windows preset has it.)
foreach(plugin platforms:QWindowsIntegrationPlugin styles:QModernWindowsStylePlugin imageformats:QJpegPlugin)
  string(REPLACE ":" ";" plugin "${plugin}")
  list(GET plugin 0 folder)
  list(GET plugin 1 target)
  install(IMPORTED_RUNTIME_ARTIFACTS Qt6::${target} RUNTIME_DEPENDENCY_SET yamanero_libraries
    LIBRARY DESTINATION ${folder} RUNTIME DESTINATION ${folder})
endforeach()
# The compiler's runtime libraries that these need are looked for where the compiler keeps them
# (the threads library beside its import library); Qt's are installed above, and Windows' own
# never travel along.
set(runtime_folders "")
foreach(file libstdc++-6.dll libwinpthread.dll.a)
  execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${file} OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(folder "${path}" DIRECTORY)
  list(APPEND runtime_folders "${folder}")
endforeach()
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
find_program(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND x86_64-w64-mingw32-objdump REQUIRED)
install(RUNTIME_DEPENDENCY_SET yamanero_libraries DESTINATION .
  DIRECTORIES ${runtime_folders}
  PRE_INCLUDE_REGEXES "^libgcc_s_seh-1\\.dll$" "^libstdc\\+\\+-6\\.dll$" "^libwinpthread-1\\.dll$"
  PRE_EXCLUDE_REGEXES ".*")

# Without their debugging sections, which Debian's runtime libraries and this Qt build carry: under
# a third of the size. (The program itself is stripped by cpack.)
install(CODE "
  file(GLOB_RECURSE libraries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
  foreach(library IN LISTS libraries)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug \"\${library}\" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()")

install(DIRECTORY "${YAMANERO_WINDOWS_THIRD_PARTY}/fonts" DESTINATION .)
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION . RENAME COPYING.txt)
install(FILES "${PROJECT_SOURCE_DIR}/debian/changelog" DESTINATION . RENAME CHANGES.txt)
install(DIRECTORY "${YAMANERO_WINDOWS_THIRD_PARTY}/licenses/" DESTINATION licenses)
install(DIRECTORY "${QT6_INSTALL_PREFIX}/licenses/" DESTINATION licenses/qt6-base)
# The LGPL asks that a player can get the source of the Qt the program was built with.
file(READ "${QT6_INSTALL_PREFIX}/qt6-base-version" YAMANERO_QT_SOURCE_VERSION)
string(STRIP "${YAMANERO_QT_SOURCE_VERSION}" YAMANERO_QT_SOURCE_VERSION)
configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in" "${PROJECT_BINARY_DIR}/packaging/README.txt" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/packaging/README.txt" DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_NAME yamanero)
set(CPACK_PACKAGE_VENDOR "${YAMANERO_AUTHORS}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${YAMANERO_HOMEPAGE}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Yamanero)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
# The zip unpacks into a folder of its own; the installer's files have only their names.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/packaging/windows/CPackNames.cmake")
# The installer: into Program Files (64-bit), a Start-menu entry, the Add/Remove Programs entry
# with the version and the publisher above, and an uninstaller that removes every file it put there.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME Yamanero)
set(CPACK_NSIS_PACKAGE_NAME Yamanero)
set(CPACK_NSIS_MUI_ICON "${YAMANERO_ICO}")
set(CPACK_NSIS_MUI_UNIICON "${YAMANERO_ICO}")
set(CPACK_NSIS_INSTALLED_ICON_NAME yamanero.exe)
set(CPACK_NSIS_URL_INFO_ABOUT "${YAMANERO_HOMEPAGE}")
set(CPACK_NSIS_CONTACT "${YAMANERO_MAIL}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# cpack's uninstaller removes the game's key under the publisher's and leaves the publisher's own,
# empty: it goes too once the uninstaller is done, when nothing else is in it.
set(CPACK_NSIS_DEFINES "
Function un.onUninstSuccess
  DeleteRegKey /ifempty SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}'
FunctionEnd")
set(CPACK_PACKAGE_EXECUTABLES yamanero Yamanero)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
include(CPack)
