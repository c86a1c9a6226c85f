# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Paints the pictures afresh into a scratch folder and has yamanero-assetcompare judge the committed
# ones against them, so nobody edits a picture by hand or forgets to commit one: byte for byte on
# the architecture they are painted on, within the rasteriser's rounding elsewhere.
# Arguments: -DGENERATOR=... -DCOMPARE=... -DASSETS=<source assets folder> -DSCRATCH=<folder>
# With -DVARY=colour|line the generator paints a small change of design, judged by the bound on
# every architecture, and each of the raster pictures must be found a different picture; with
# -DVARY=rounding it paints what another architecture's rasteriser makes of them, and the bound
# must let every picture through.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
set(vary "")
set(bound "")
if(VARY)
  set(vary --vary "${VARY}")
  set(bound --bound)
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "${GENERATOR}" ${vary} "${SCRATCH}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${result}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "${COMPARE}" ${bound} "${SCRATCH}" "${ASSETS}"
  RESULT_VARIABLE result OUTPUT_VARIABLE report)
message("${report}")
if(NOT VARY)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the committed pictures are not what tools/assetgen paints")
  endif()
  return()
endif()
if(VARY STREQUAL "rounding")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the pictures as another rasteriser paints them were taken for a change of design")
  endif()
  return()
endif()
string(REGEX MATCHALL "a different picture" caught "${report}")
list(LENGTH caught count)
if(NOT result EQUAL 1 OR NOT count EQUAL 9)
  message(FATAL_ERROR "the pictures painted with their ${VARY} changed passed for the committed ones: "
    "${count} of the 9 raster pictures caught (exit ${result})")
endif()
message(STATUS "the change of ${VARY} is caught in all ${count} raster pictures")
