# SPDX-FileCopyrightText: 2026 The Yamanero developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the Quick start, and a few more for developers.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test build deps package clean

play: build
	./$(BUILD_DIR)/yamanero

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The Debian package, from a Release build: $(BUILD_DIR)/yamanero_<version>_<arch>.deb
package: build
	cd $(BUILD_DIR) && cpack -G DEB

deps:
	@sh scripts/install-deps.sh

clean:
	rm -rf $(BUILD_DIR)
