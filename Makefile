# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the Quick start, and a few more for developers.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test build deps package clean bench screenshot

play: build
	./$(BUILD_DIR)/yamanero

# After the Release suite, the whole suite again under the sanitize preset (address and
# undefined-behaviour sanitizers, leak checks, any report fatal), in a build directory of its own
# next to BUILD_DIR. It skips the packaging checks, which only the Release build needs, and the
# picture generator, whose pictures the Release suite already compares.
SANITIZE_DIR ?= $(BUILD_DIR)-sanitize

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	cmake --preset sanitize -B $(SANITIZE_DIR) -DYAMANERO_BUILD_ASSETGEN=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS) -LE packaging

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The Debian package, from a Release build: $(BUILD_DIR)/yamanero_<version>_<arch>.deb
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# The README's picture of the window, painted offscreen at a scripted moment of play.
screenshot: build
	./$(BUILD_DIR)/tools/screenshot/yamanero-screenshot docs/screenshot.png

deps:
	@sh scripts/install-deps.sh

# The start-up and memory benchmark against a bare Qt program, from outside, in its own Xvfb:
# make bench [RUNS=7] [BUILD_DIR=build]
RUNS ?= 7
bench: build
	@sh scripts/install-deps.sh xvfb python3
	python3 bench/run.py --build-dir $(BUILD_DIR) --runs $(RUNS)

clean:
	rm -rf $(BUILD_DIR)
