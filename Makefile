# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the Quick start, and a few more for developers.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Compiler warnings stop the build only where asked (CI asks): a newer compiler's new warning must
# not keep a player from the game.
WERROR ?= OFF
# After the Release suite, make test runs the whole suite again under the sanitize preset (address
# and undefined-behaviour sanitizers, leak checks, any report fatal), in a build directory of its
# own next to BUILD_DIR.
SANITIZE_DIR ?= $(BUILD_DIR)-sanitize
# Then the tests that run the opening preparation's threads, under the thread sanitizer (the tsan
# preset), in a build directory of their own.
TSAN_DIR ?= $(BUILD_DIR)-tsan
# The build by Clang (make clang, the clang preset), whose compile commands make lint reads. The
# preset's target autogen makes moc's output alone, which the sources with a QObject of their own
# include (named here too, so that a folder configured without it is configured again).
CLANG_DIR ?= $(BUILD_DIR)-clang
CLANG_CONFIGURE = cmake --preset clang -B $(CLANG_DIR) -DCMAKE_GLOBAL_AUTOGEN_TARGET=ON
# Where make test-debian keeps its base systems, its builds and their logs.
DEBIAN_WORK ?= /var/tmp/yamanero-debian
# How many jobs each of its builds runs; empty: every core.
DEBIAN_JOBS ?=

CONFIGURE = cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)

.PHONY: play test check build deps package smoke clean bench screenshot test-debian reprotest mutants clang lint windows \
	test-windows

# The game alone: a build folder made here holds no tests or benchmark; in one that make build
# configured, only the game is built.
play:
	@sh scripts/install-deps.sh play
	@test -f $(BUILD_DIR)/CMakeCache.txt || $(CONFIGURE) -DYAMANERO_BUILD_TESTS=OFF -DYAMANERO_BUILD_BENCH=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS) --target yamanero
	./$(BUILD_DIR)/yamanero

# A folder already configured with these options is only built (scripts/configure.sh): a fresh one,
# one that make play configured without the tests, or one asked for another WERROR is configured.
build:
	@sh scripts/install-deps.sh build
	@sh scripts/configure.sh $(CONFIGURE) -DYAMANERO_BUILD_TESTS=ON -DYAMANERO_BUILD_BENCH=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The quick loop: every logic and window test, the storms and the soak, without the packaging
# checks and the sanitizer pass.
check: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) -LE packaging

# Everything: the Release suite with the packaging checks, then the sanitizer pass, which skips the
# packaging checks (only the Release build needs them) and the picture generator (the Release
# suite already compares its pictures), then the thread sanitizer's pass of the tests labelled
# threads.
test: deps build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	cmake --preset sanitize -B $(SANITIZE_DIR) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR) \
		-DYAMANERO_BUILD_ASSETGEN=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS) -LE packaging
	cmake --preset tsan -B $(TSAN_DIR) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR) \
		-DYAMANERO_BUILD_ASSETGEN=OFF -DYAMANERO_BUILD_BENCH=OFF
	cmake --build $(TSAN_DIR) -j $(JOBS) --target yamanero-thread-tests
	ctest --test-dir $(TSAN_DIR) --output-on-failure -j $(JOBS) -L threads

# The game, its tests, tools and benchmark built by Clang (the system's clang++) with any warning an
# error, and the suite on that build, without the packaging checks, which no compiler changes.
clang:
	@sh scripts/install-deps.sh build clang
	@sh scripts/configure.sh $(CLANG_CONFIGURE)
	cmake --build $(CLANG_DIR) -j $(JOBS)
	ctest --test-dir $(CLANG_DIR) --output-on-failure -j $(JOBS) -LE packaging

# clang-tidy, clazy and clang-format on the game's own code (scripts/lint.sh), with the compile
# commands of the Clang build: configured if need be, and only moc's output made, not the build.
lint:
	@sh scripts/install-deps.sh build clang clang-tidy clazy clang-format
	@sh scripts/configure.sh $(CLANG_CONFIGURE)
	cmake --build $(CLANG_DIR) --target autogen
	sh scripts/lint.sh $(CLANG_DIR) $(JOBS)

# The committed HEAD built and checked by Debian's own tools on each release
# (scripts/test-debian.sh): sbuild in a clean system, lintian, the autopkgtests, and piuparts'
# install, purge and upgrade from the previous version (scripts/piuparts.sh, as root).
DEBIAN_RELEASES ?= bookworm:nocheck trixie:ci sid:ci
test-debian:
	@sh scripts/install-deps.sh only dpkg-dev git sbuild mmdebstrap autopkgtest uidmap arch-test piuparts
	sh scripts/test-debian.sh --work $(DEBIAN_WORK) $(if $(DEBIAN_JOBS),--jobs $(DEBIAN_JOBS)) $(DEBIAN_RELEASES)

# The game for 64-bit Windows (scripts/windows.sh): built in a clean Debian 13 system with MinGW-w64
# against Qt built there from Debian's own qt6-base source, kept in WINDOWS_WORK with the system;
# the zip and the installer land in build-windows/. test-windows also runs the suite, the real
# window and the installer under Wine.
WINDOWS_WORK ?= /var/tmp/yamanero-windows
windows:
	@sh scripts/install-deps.sh only mmdebstrap uidmap
	sh scripts/windows.sh --work $(WINDOWS_WORK) --jobs $(JOBS) build
test-windows:
	@sh scripts/install-deps.sh only mmdebstrap uidmap
	sh scripts/windows.sh --work $(WINDOWS_WORK) --jobs $(JOBS) test

# reprotest's two builds of the committed HEAD's source package, the second varied in every way
# it knows, in a clean system of each release, with diffoscope on any difference
# (packaging/reprotest.sh, as root; its folders in DEBIAN_WORK/reprotest).
REPROTEST_RELEASES ?= bookworm trixie
reprotest:
	@sh scripts/install-deps.sh only dpkg-dev git mmdebstrap
	sh packaging/reprotest.sh --work $(DEBIAN_WORK) $(REPROTEST_RELEASES)

# The Debian package, built by dpkg-buildpackage (unsigned, without running the tests) in a copy of
# the source under BUILD_DIR, since it writes its files beside the tree it builds. The .deb, the
# .changes, the .buildinfo and the source package land in $(BUILD_DIR).
PACKAGE_TREE = $(BUILD_DIR)/debian-source/yamanero
package:
	@sh scripts/install-deps.sh package
	rm -rf "$(BUILD_DIR)/debian-source" && mkdir -p "$(PACKAGE_TREE)"
	tar -cf - --exclude-vcs --exclude=./build --exclude='./build-*' --exclude=./out --exclude='./obj-*' \
		--exclude="./$(BUILD_DIR)" . | tar -xf - -C "$(PACKAGE_TREE)"
	cd "$(PACKAGE_TREE)" && DEB_BUILD_OPTIONS="nocheck $$DEB_BUILD_OPTIONS" \
		dpkg-buildpackage -us -uc -j$(JOBS) --build-profiles=nocheck
	mv "$(BUILD_DIR)"/debian-source/yamanero_* "$(BUILD_DIR)"/debian-source/yamanero-* "$(BUILD_DIR)/"
	rm -rf "$(BUILD_DIR)/debian-source"

# The autopkgtests' smoke on the game of this build, on X and on Wayland (skipped where Qt cannot).
smoke:
	@sh scripts/install-deps.sh smoke
	@test -f $(BUILD_DIR)/CMakeCache.txt || $(CONFIGURE) -DYAMANERO_BUILD_TESTS=OFF -DYAMANERO_BUILD_BENCH=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS) --target yamanero
	sh tests/smoke/x11-smoke.sh $(abspath $(BUILD_DIR))/yamanero
	sh tests/smoke/wayland-smoke.sh $(abspath $(BUILD_DIR))/yamanero || [ $$? -eq 77 ]

# The README's picture of the window, painted offscreen at a scripted moment of play.
screenshot: build
	./$(BUILD_DIR)/tools/screenshot/yamanero-screenshot docs/screenshot.png

deps:
	@sh scripts/install-deps.sh test

# The start-up, memory and interaction benchmark against two floors of plain Qt programs, from
# outside, in its own Xvfb (on BENCH_DISPLAY, or the first free display), each figure judged met,
# missed or too close to call:
# make bench [RUNS=21] [START_RUNS=60] [COLD_RUNS=100] [BENCH_DISPLAY=N] [BUILD_DIR=build]
RUNS ?= 21
START_RUNS ?= 60
COLD_RUNS ?= 100
BENCH_DISPLAY ?=
bench: build
	@sh scripts/install-deps.sh build xvfb python3
	python3 bench/run.py --build-dir $(BUILD_DIR) --runs $(RUNS) --start-runs $(START_RUNS) \
		--cold-runs $(COLD_RUNS) $(if $(BENCH_DISPLAY),--display $(BENCH_DISPLAY))

# The mutation check (tools/mutants/mutants.py): one small change at a time to game/, ui/ and app/,
# each built and put through make check's suite in a scratch worktree under MUTANTS_DIR; it fails
# on any change that no test sees and tools/mutants/accepted.txt does not explain.
# make mutants [SINCE=COMMIT] [MUTANTS_MINUTES=N] [MUTANTS_WORKERS=N]
# With SINCE only the lines changed since that commit, and no mutant is started after
# MUTANTS_MINUTES (10 unless given; 0: no cap); without SINCE every line, with no cap.
MUTANTS_DIR ?= $(BUILD_DIR)-mutants
MUTANTS_MINUTES ?= $(if $(SINCE),10,0)
MUTANTS_WORKERS ?=
mutants: build
	@sh scripts/install-deps.sh build python3-clang
	@# Debian's interpreter, the one python3-clang's module is installed for.
	/usr/bin/python3 tools/mutants/mutants.py --build-dir $(BUILD_DIR) --work $(MUTANTS_DIR) \
		--minutes $(MUTANTS_MINUTES) $(if $(SINCE),--since $(SINCE)) \
		$(if $(MUTANTS_WORKERS),--workers $(MUTANTS_WORKERS))

# Every build folder these targets make; test-debian and windows keep their systems under
# DEBIAN_WORK and WINDOWS_WORK, the mutation check its worktrees under MUTANTS_DIR (git worktree
# prune forgets them once removed).
clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(TSAN_DIR) $(CLANG_DIR) $(MUTANTS_DIR) build-windows
	@git worktree prune 2>/dev/null || true
