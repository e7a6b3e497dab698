# Thin wrapper over CMake presets so a fresh machine needs only `make run` / `make test`.
PRESET ?= dev
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test test-asan bench fuzz clean install package

deps:
	@tools/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	@tools/run-game $(ARGS)

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

test-asan:
	@$(MAKE) --no-print-directory test PRESET=asan

bench:
	@$(MAKE) --no-print-directory build PRESET=release
	@bench/run

# libFuzzer targets, each run FUZZ_SECONDS (default 60) with the sanitizers on.
fuzz: deps
	@JOBS=$(JOBS) tools/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build

# Install the release build under PREFIX (DESTDIR is honoured), and the Debian package.
PREFIX ?= /usr/local
install:
	@$(MAKE) --no-print-directory build PRESET=release
	@cmake --install build/release --prefix "$(PREFIX)"

package:
	@$(MAKE) --no-print-directory build PRESET=package
	@cd build/package && cpack -G DEB >/dev/null && ls "$$PWD"/mossbury_*.deb

.PHONY: install-test
install-test:
	@tests/install/run

# The browser build (build/web) and its test in Debian's chromium (build/web-test).
.PHONY: web web-test
web:
	@web/build

web-test:
	@tests/web/run
