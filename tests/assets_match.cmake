# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Paints the pictures afresh into a scratch folder and checks that the committed ones are exactly
# what the generator makes today, so nobody edits a picture by hand or forgets to commit one.
# Arguments: -DGENERATOR=... -DASSETS=<source assets folder> -DSCRATCH=<folder>
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "${GENERATOR}" "${SCRATCH}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${result}")
endif()
file(GLOB_RECURSE painted RELATIVE "${SCRATCH}" "${SCRATCH}/*")
list(LENGTH painted count)
if(count LESS 10)
  message(FATAL_ERROR "the generator painted only ${count} files: ${painted}")
endif()
foreach(name IN LISTS painted)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SCRATCH}/${name}" "${ASSETS}/${name}"
    RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "assets/${name} is not what tools/assetgen paints; regenerate and commit it")
  endif()
endforeach()
message(STATUS "all ${count} pictures match their generator")
