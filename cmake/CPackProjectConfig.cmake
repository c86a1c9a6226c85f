# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack as it starts: the package's file times are the commit's (cmake/Reproducible.cmake).
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_YAMANERO_SOURCE_DATE_EPOCH}")
