# Thin wrapper over the CMake presets.
PRESET ?= release
JOBS ?= $(shell nproc)
BUILD_DIR := build/$(PRESET)

.PHONY: deps configure build run test test-lib fuzz format-check bench clean

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/src/main/tavro $(ARGS)

# The benchmarks (bench/), which the default build leaves out: run each by hand afterwards.
bench: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target tavro_benchmarks

format-check: deps
	@scripts/format-check

# The libFuzzer targets, built with clang in build/fuzz (the fuzz preset: only the libraries they
# link), each then run over its corpus for a fixed number of inputs.
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@ctest --preset fuzz -j $(JOBS) --timeout 600

# A test that fails is run once more; those that pass then are named as flaky (scripts/ctest-twice).
# The real KataGo is built first for the tests that talk to it (scripts/real-engine: once, where
# ../shared/engine/katago is there; its tests skip otherwise).
test: format-check build fuzz
	@scripts/real-engine $(BUILD_DIR)
	cd $(BUILD_DIR) && xvfb-run -a -s "-screen 0 1920x1200x24" ../../scripts/ctest-twice --output-on-failure -j $(JOBS) --timeout 600

# One library's tests: only its test programs (and the helpers they run) built, then run, for
# example `make test-lib LIB=tavro_ui_shell`; the library of tests/X/Y is tavro_X_Y.
test-lib: configure
	@test -n "$(LIB)" || { echo "usage: make test-lib LIB=<library>, for example LIB=tavro_app_core"; exit 2; }
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target $(LIB)-tests
	cd $(BUILD_DIR) && xvfb-run -a -s "-screen 0 1920x1200x24" ctest --output-on-failure -j $(JOBS) --timeout 600 -L '^$(LIB)$$'

clean:
	rm -rf build
