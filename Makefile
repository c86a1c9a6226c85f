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
# Where make test-debian keeps its throwaway systems and its cache of base systems.
DEBIAN_WORK ?= /var/tmp/yamanero-debian

CONFIGURE = cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)

.PHONY: play test check build deps package clean bench screenshot test-debian

# The game alone: a build folder made here holds no tests or benchmark; in one that make build
# configured, only the game is built.
play:
	@sh scripts/install-deps.sh play
	@test -f $(BUILD_DIR)/CMakeCache.txt || $(CONFIGURE) -DYAMANERO_BUILD_TESTS=OFF -DYAMANERO_BUILD_BENCH=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS) --target yamanero
	./$(BUILD_DIR)/yamanero

build:
	@sh scripts/install-deps.sh build
	$(CONFIGURE) -DYAMANERO_BUILD_TESTS=ON -DYAMANERO_BUILD_BENCH=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The quick loop: every logic and window test, the storms and the soak, without the packaging
# checks and the sanitizer pass.
check: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) -LE packaging

# Everything: the Release suite with the packaging checks, then the sanitizer pass, which skips the
# packaging checks (only the Release build needs them) and the picture generator (the Release
# suite already compares its pictures).
test: deps build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	cmake --preset sanitize -B $(SANITIZE_DIR) -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR) \
		-DYAMANERO_BUILD_ASSETGEN=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS) -LE packaging

# make test again from a fresh clone of the committed HEAD inside throwaway Debian 13 and unstable
# systems, then the installed package under X and the game on Wayland there; on Debian 12 the
# installed package (scripts/test-debian.sh).
DEBIAN_RELEASES ?= trixie sid bookworm:package
test-debian:
	@sh scripts/install-deps.sh only debootstrap git
	sh scripts/test-debian.sh --work $(DEBIAN_WORK) $(DEBIAN_RELEASES)

# The Debian package, from a Release build: $(BUILD_DIR)/yamanero_<version>_<arch>.deb. Like
# make play, it builds only what goes into the package.
package:
	@sh scripts/install-deps.sh package
	@test -f $(BUILD_DIR)/CMakeCache.txt || $(CONFIGURE) -DYAMANERO_BUILD_TESTS=OFF -DYAMANERO_BUILD_BENCH=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS) --target yamanero yamanero_docs
	cd $(BUILD_DIR) && cpack -G DEB

# The README's picture of the window, painted offscreen at a scripted moment of play.
screenshot: build
	./$(BUILD_DIR)/tools/screenshot/yamanero-screenshot docs/screenshot.png

deps:
	@sh scripts/install-deps.sh test

# The start-up and memory benchmark against two floors of plain Qt programs, from outside, in its
# own Xvfb, each figure judged met, missed or too close to call: make bench [RUNS=21] [BUILD_DIR=build]
RUNS ?= 21
bench: build
	@sh scripts/install-deps.sh build xvfb python3
	python3 bench/run.py --build-dir $(BUILD_DIR) --runs $(RUNS)

# Every build folder these targets make; the throwaway systems of test-debian remove themselves.
clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
