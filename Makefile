# Two commands do everything on a fresh Debian 12 machine:
#   make play   install what is missing, build the game alone, open its window (ARGS="--headless ..." for
#               none; without a display the game says how to run it headless or under xvfb-run, exit 2)
#   make test   install what is missing, build everything, run every test through CTest
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
# One job a core, but no more jobs than the free memory holds at about 1.5 GB each (the biggest of
# the game's files take that much to compile): a machine short of memory kills the compiler.
ifeq ($(origin JOBS),undefined)
JOBS := $(shell awk -v cores="$$(nproc)" '/^MemAvailable:/ { n = int($$2 / 1572864); print (n < 1 ? 1 : (n < cores ? n : cores)) }' /proc/meminfo 2>/dev/null)
JOBS := $(or $(JOBS),$(shell nproc))
endif
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DWW_WERROR=ON
endif

.PHONY: play test build setup configure bench fuzz clean tour readme-pictures web serve-web package

setup:
	@scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The game alone: the executable, its window front end and the art, sound and meanings it reads;
# no test, benchmark or other tool.
play: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target wordwheel
	@$(BUILD_DIR)/app/wordwheel $(ARGS)

# CTEST_EXCLUDE: a regular expression of tests to leave out of this run (ctest -E).
CTEST_EXCLUDE ?=
test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) $(if $(CTEST_EXCLUDE),-E '$(CTEST_EXCLUDE)')

# The Debian package $(BUILD_DIR)/wordwheel_VERSION_ARCH.deb (cmake/package.cmake): the game alone is
# built, as for make play, packed by CPack, then unpacked and run by its test (tests/package/).
# sudo apt install ./$(BUILD_DIR)/wordwheel_*.deb installs it.
package: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target wordwheel
	@cd $(BUILD_DIR) && cpack -G DEB
	@cd $(BUILD_DIR) && ctest -L package --output-on-failure

bench: build
	@for b in $(BUILD_DIR)/bench/*/bench_*; do echo "== $$b"; $$b; done
	@echo "== bench/startup/startup.sh"; bench/startup/startup.sh --build $(BUILD_DIR)

# Every panel in every theme and screen shape, as PNGs in $(BUILD_DIR)/tour (under xvfb-run without a display).
tour: build
	@if [ -n "$$DISPLAY" ]; then $(BUILD_DIR)/app/wordwheel --tour $(BUILD_DIR)/tour; \
	 else xvfb-run -a $(BUILD_DIR)/app/wordwheel --tour $(BUILD_DIR)/tour; fi

# The README's pictures in docs/, taken from the tour.
readme-pictures: build
	@BUILD_DIR=$(BUILD_DIR) scripts/readme-pictures.sh

# The libFuzzer targets of fuzz/, in a clang build of their own, each run for FUZZ_SECONDS over its
# seeds (fuzz/run.sh); FUZZ_ARGS adds libFuzzer options, e.g. FUZZ_ARGS=-fork=4 for four workers.
# CI, which only checks that they build and run, takes FUZZ_BUILD_TYPE=None (no optimisation, no
# debug information): the clang build is three times quicker.
FUZZ_SECONDS ?= 300
FUZZ_ARGS ?=
FUZZ_BUILD_TYPE ?= RelWithDebInfo
FUZZ_LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fuzz: setup
	@scripts/setup.sh scripts/debian-packages-fuzz.txt
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
	  -DCMAKE_BUILD_TYPE=$(FUZZ_BUILD_TYPE) -DWW_FUZZ=ON -DWW_BENCH=OFF $(FUZZ_LAUNCHER) >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	@fuzz/run.sh build-fuzz -max_total_time=$(FUZZ_SECONDS) $(FUZZ_ARGS)

# The browser build: the same game compiled with emcc into build-web/ (scripts/web-build.sh), and
# a local server for its site, build-web/site/, compressed (scripts/serve-web.sh prints the address;
# WEB_PORT picks the port).
web:
	@JOBS=$(JOBS) BUILD_DIR=$(BUILD_DIR) scripts/web-build.sh

WEB_PORT ?= 8018
serve-web: web
	@scripts/serve-web.sh build-web/site $(WEB_PORT)

clean:
	@rm -rf $(BUILD_DIR) build-web
