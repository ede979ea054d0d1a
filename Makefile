# Thin wrapper over the CMake presets.
PRESET ?= release
JOBS ?= $(shell nproc)
BUILD_DIR := build/$(PRESET)

.PHONY: deps configure build run test format-check bench clean

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/src/main/tavro $(ARGS)

format-check: deps
	@scripts/format-check

test: format-check build
	cd $(BUILD_DIR) && xvfb-run -a -s "-screen 0 1920x1200x24" ctest --output-on-failure -j $(JOBS) --timeout 600 --repeat until-pass:2

clean:
	rm -rf build
