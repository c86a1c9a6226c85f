# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of one commit give the same program and the same package, byte for byte, wherever
# and whenever they are made and whatever file times the checkout has:
# - every time that goes into the build is one time: SOURCE_DATE_EPOCH, which the resource
#   compiler uses for the stored times of the embedded pictures (dpkg-buildpackage sets it from
#   debian/changelog, and debian/rules gives it to every file in the package);
# - no build path goes into the program.
# A SOURCE_DATE_EPOCH already in the environment wins, as is the custom; without it the commit's
# time, and without git (a source tarball) the date of release 1.2.0 stands in.
set(YAMANERO_FALLBACK_SOURCE_DATE_EPOCH 1797897600) # 2026-12-22 00:00:00 UTC
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(YAMANERO_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_package(Git QUIET)
  set(YAMANERO_SOURCE_DATE_EPOCH "")
  if(GIT_FOUND)
    execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      OUTPUT_VARIABLE YAMANERO_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_QUIET RESULT_VARIABLE git_result)
    if(NOT git_result EQUAL 0)
      set(YAMANERO_SOURCE_DATE_EPOCH "")
    endif()
  endif()
endif()
if(NOT YAMANERO_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  set(YAMANERO_SOURCE_DATE_EPOCH "${YAMANERO_FALLBACK_SOURCE_DATE_EPOCH}")
endif()
message(STATUS "SOURCE_DATE_EPOCH: ${YAMANERO_SOURCE_DATE_EPOCH}")

# Custom commands (rcc among them) run with it in their environment.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
  "\"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=${YAMANERO_SOURCE_DATE_EPOCH}")

# Paths under the source and build folders are written relative to them. The build folder comes
# last so that it wins when it lies inside the source folder. Debug builds (the sanitize preset
# among them) keep full paths, for the debugger and the sanitizers' reports.
add_compile_options(
  "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>"
  "$<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")
