# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An address-sanitized build on a compiler that cannot link its own stack checks. Debian 12's GCC
# on s390x keeps the address of each checked function for its reports in a section outside the
# function's own group, so when the linker keeps one copy of an inline function and drops the
# others, it finds references into the dropped ones ("`.LASANPC...' referenced in section
# `.data.rel.ro.local' ... defined in discarded section") and links no test program at all. Where
# two files that share an inline function with an array on its stack do not link so, the stack
# checks are left out, and the configure step says so; the heap, globals, use after free and
# leaks are still checked, and the undefined-behaviour sanitizer is as it was.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
  return()
endif()
set(probe "${CMAKE_BINARY_DIR}/CMakeFiles/yamanero-asan-stack")
file(WRITE "${probe}/shared.h"
  "#include <cstring>\ninline int Copied(const char* s)\n{\n    char buf[64];\n"
  "    std::strncpy(buf, s, sizeof buf - 1);\n    buf[sizeof buf - 1] = 0;\n"
  "    return static_cast<int>(std::strlen(buf));\n}\n")
file(WRITE "${probe}/one.cpp" "#include \"shared.h\"\nint One(const char* s) { return Copied(s); }\n")
file(WRITE "${probe}/two.cpp"
  "#include \"shared.h\"\nint One(const char* s);\n"
  "int main(int, char** argv) { return One(argv[0]) + Copied(argv[0]) > 10000; }\n")
try_compile(YAMANERO_ASAN_STACK_LINKS "${probe}/build" SOURCES "${probe}/one.cpp" "${probe}/two.cpp"
  CMAKE_FLAGS "-DINCLUDE_DIRECTORIES=${probe}" CXX_STANDARD 20 OUTPUT_VARIABLE probe_output)
if(NOT YAMANERO_ASAN_STACK_LINKS)
  message(STATUS "This compiler's address sanitizer links no program whose inline functions it checks "
    "on the stack: building without its stack checks (--param=asan-stack=0)")
  add_compile_options(--param=asan-stack=0)
endif()
