# The two everyday commands: `make run` to play, `make test` to check everything.
BUILD      ?= build
ASAN_BUILD ?= build-asan
PREFIX     ?= /usr/local
# The cores this process may use (nproc follows taskset and cgroups): every
# -j below follows them.
CORES      := $(shell nproc 2>/dev/null || echo 2)
JOBS       ?= $(CORES)
# The end-to-end tests side by side, in each of the two stages that run them
# (the plain build's and the sanitizer build's) while the Wine and page stages
# run beside them: as many as the cores, at least 2 and at most 16.  Each test
# is a game and an Xvfb that mostly wait, but a game drawing (and the harness
# grabbing its window) wants a core at that moment; at twice the cores a
# 2-core machine ran 11 games at once, a load of 10 or more.
TEST_JOBS  ?= $(shell n=$(JOBS); echo $$(( n < 2 ? 2 : n > 16 ? 16 : n )))
# The Wine tests side by side: as many as the sets of Wine prefixes that
# tests/wine/CMakeLists.txt makes (ODGADNIJ_WINE_SETS).
WINE_JOBS  ?= 2
# What runs the builds inside `make test`'s stages: at a lower priority, so
# that a stage still building leaves the cores to the tests of the stages
# that already run, whose games are timed by the tests' waits.  Empty
# outside `make test`.
BUILD_NICE ?=

WINDOWS_BUILD ?= $(BUILD)/windows
WEB_BUILD     ?= $(BUILD)/web-build
WEB_SITE      ?= $(BUILD)/web
WEB_PORT      ?= 8080
# The Allegro source tarball that every edition builds from, fetched once
# (the Linux builds' configure builds their Allegro from it too).
SOURCES       ?= $(BUILD)/sources

# The builds are CMakePresets.json's, each in the folder its variable above
# names: plain (a plain `make`, `make run` or `make install`), dev (the same
# with the tests and warnings as errors), asan, windows (windows-dev with the
# tests' helper programs) and web.  The Linux build that the tests, the
# benchmarks and the screenshots run: each target configures it itself,
# whatever configured it last.
CONFIGURE_DEV = cmake --preset dev -B $(BUILD)
# The Windows edition's preset, and any other settings for it (-DNAME=VALUE).
WINDOWS_PRESET ?= windows
WINDOWS_FLAGS ?=

.PHONY: all build run test test-asan test-install install package bench screenshots \
        deps deps-test deps-windows deps-windows-test windows test-windows screenshots-windows \
        deps-web deps-web-test web serve-web test-web bench-web screenshots-web clean format \
        deps-all linux-tests windows-tests web-tests test-timing asan-side \
        windows-edition web-edition

all: build

deps:
	@bash tools/install-deps.sh run

deps-test:
	@bash tools/install-deps.sh test

deps-windows:
	@bash tools/install-deps.sh windows

deps-windows-test:
	@bash tools/install-deps.sh windows-test

deps-web:
	@bash tools/install-deps.sh web

deps-web-test:
	@bash tools/install-deps.sh web-test

# Everything `make test` needs, in one apt call.
deps-all:
	@bash tools/install-deps.sh test windows-test web-test

build: deps
	cmake --preset plain -B $(BUILD)
	cmake --build $(BUILD) -j$(JOBS)

# Only the game and its asset pack, played in the build's assets/ folder,
# which holds the data files the game reads from its working directory.
# Configured once; later runs let the build itself notice changes.
run: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake --preset plain -B $(BUILD)
	cmake --build $(BUILD) -j$(JOBS) --target odgadnij assets
	cd $(abspath $(BUILD))/assets && $(abspath $(BUILD))/odgadnij --every-word --scale auto

# Everything, from one plain build: then the Linux tests, the sanitizer
# build's, the Windows edition under Wine and the web edition in Chromium
# side by side (they share no build folder, display, Wine prefix or port;
# each line of their output starts with [linux], [asan], [windows] or [web]),
# and last the tests that time the game, alone.
STAGE_NICE = BUILD_NICE=nice
test: deps-all
	$(CONFIGURE_DEV)
	cmake --build $(BUILD) -j$(JOBS)
	bash tools/side_by_side.sh linux '$(MAKE) --no-print-directory linux-tests $(STAGE_NICE)' \
	    asan '$(MAKE) --no-print-directory asan-side $(STAGE_NICE)' \
	    windows '$(MAKE) --no-print-directory windows-tests $(STAGE_NICE)' \
	    web '$(MAKE) --no-print-directory web-tests $(STAGE_NICE)'
	$(MAKE) --no-print-directory test-timing

# The Linux tests on the plain build and the fuzz test: all but the timed ones.
linux-tests:
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -L unit -j$(JOBS)
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -L e2e -LE timing -j$(TEST_JOBS)
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -L install
	cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++
	$(BUILD_NICE) cmake --build build-fuzz -j$(JOBS)
	cd build-fuzz && ctest --output-on-failure --no-tests=error -L fuzz

windows-tests:
	$(MAKE) windows-edition WINDOWS_PRESET=windows-dev
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -L wine -LE timing -j$(WINE_JOBS)

web-tests: web-edition
	ODGADNIJ_WEB_TIMED=none bash tests/web/run.sh $(BUILD) $(WEB_SITE)

# The tests that time the game against the clock: run alone, as a loaded
# machine slows the game they time (the Linux and Wine ones of the plain
# build, the sanitizer build's, the web edition's).
test-timing:
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -L timing
	cd $(ASAN_BUILD) && ctest --output-on-failure --no-tests=error -L timing
	ODGADNIJ_WEB_TIMED=only bash tests/web/run.sh $(BUILD) $(WEB_SITE)

# The unit, drawing and end-to-end tests again, under AddressSanitizer and
# UBSan; the draw's uniformity statistics only in the plain build (minutes
# under the sanitizers, and nothing there for them to find).
test-asan: asan-side
	cd $(ASAN_BUILD) && ctest --output-on-failure --no-tests=error -L timing

asan-side:
	cmake --preset asan -B $(ASAN_BUILD) -DODGADNIJ_ALLEGRO_SOURCES=$(abspath $(SOURCES))
	$(BUILD_NICE) cmake --build $(ASAN_BUILD) -j$(JOBS) --target odgadnij_tests odgadnij_word_tests \
	    odgadnij_options_tests odgadnij_platform_tests odgadnij odgadnij_e2e
	cd $(ASAN_BUILD) && ctest --output-on-failure --no-tests=error -L unit -LE statistics -j$(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure --no-tests=error -L e2e -LE timing -j$(TEST_JOBS)

# The Windows edition, cross-built: Allegro 4.4.3.1 for Windows from Debian's
# source package (the tarball kept in $(SOURCES), the built library in
# $(WINDOWS_BUILD), both for the next run), the game from the same sources,
# and in $(WINDOWS_BUILD): odgadnij-<version>-setup.exe and
# odgadnij-<version>-windows.zip.  The icon is data/'s, drawn with the
# asset pack: no Linux build is needed.
windows: deps-windows
	$(MAKE) windows-edition WINDOWS_PRESET=$(WINDOWS_PRESET) WINDOWS_FLAGS='$(WINDOWS_FLAGS)'

# The Windows edition alone, its packages needed already.
windows-edition:
	$(BUILD_NICE) bash packaging/windows/build-allegro.sh $(WINDOWS_BUILD) $(JOBS) $(SOURCES)
	cmake --preset $(WINDOWS_PRESET) -B $(WINDOWS_BUILD)/game \
	    -DALLEGRO_WINDOWS_ROOT=$(abspath $(WINDOWS_BUILD))/allegro \
	    -DODGADNIJ_WINDOWS_OUT=$(abspath $(WINDOWS_BUILD)) $(WINDOWS_FLAGS)
	$(BUILD_NICE) cmake --build $(WINDOWS_BUILD)/game -j$(JOBS)

# The Windows edition's end-to-end tests under Wine (`make test` runs them too);
# its Windows build holds the tests' helper program as well.
test-windows: WINDOWS_PRESET = windows-dev
test-windows: windows deps-windows-test
	$(CONFIGURE_DEV)
	cmake --build $(BUILD) -j$(JOBS) --target odgadnij_wine_e2e
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -L wine -j$(WINE_JOBS)

# The README's Windows screenshots, taken from the Windows build under Wine.
screenshots-windows: WINDOWS_PRESET = windows-dev
screenshots-windows: windows deps-windows-test
	$(CONFIGURE_DEV)
	cmake --build $(BUILD) -j$(JOBS) --target odgadnij_wine_e2e
	cd $(BUILD) && ODGADNIJ_SCREENSHOTS=$(CURDIR)/docs ./tests/wine/odgadnij_wine_e2e \
	    --gtest_filter='WindowsWindow.ClientArea*:WindowsRound.*'

# The web edition: Allegro 4.4.3.1 for the browser from the same source
# tarball as the Windows edition (the built library kept in $(WEB_BUILD)
# for the next run), the game from the same sources, and the
# site in $(WEB_SITE): index.html, odgadnij.js, odgadnij.wasm and the data
# files; zipped as $(WEB_BUILD)/odgadnij-<version>-web.zip.  The manifest's
# icons are data/'s, drawn with the asset pack: no Linux build is needed.
web: deps-web
	$(MAKE) web-edition

# The web edition alone, its packages needed already, optimised for size:
# the first visit downloads at most 1.5 MB, and the game costs the same.
web-edition:
	$(BUILD_NICE) bash packaging/web/build-allegro.sh $(WEB_BUILD) $(JOBS) $(SOURCES)
	emcmake cmake --preset web -B $(WEB_BUILD)/game \
	    -DALLEGRO_WEB_ROOT=$(abspath $(WEB_BUILD))/allegro \
	    -DODGADNIJ_WEB_OUT=$(abspath $(WEB_SITE)) \
	    -DODGADNIJ_WEB_ZIP_DIR=$(abspath $(WEB_BUILD)) > /dev/null
	NODE_PATH=$${NODE_PATH:-/usr/share/nodejs} $(BUILD_NICE) cmake --build $(WEB_BUILD)/game -j$(JOBS)

# Serves the site on this machine only, at the address it prints.
serve-web: web
	node packaging/web/serve.js $(WEB_SITE) $(WEB_PORT)

# docs/web.png and docs/web-own-list.png, taken from the page in headless Chromium.
screenshots-web: web deps-web-test
	$(CONFIGURE_DEV)
	cmake --build $(BUILD) -j$(JOBS) --target odgadnij odgadnij_linux_reference
	bash tests/web/run.sh $(BUILD) $(WEB_SITE) tests/web/screenshot.js

# The web edition's tests in headless Chromium (`make test` runs them too).
test-web: web deps-web-test
	$(CONFIGURE_DEV)
	cmake --build $(BUILD) -j$(JOBS) --target odgadnij odgadnij_linux_reference
	bash tests/web/run.sh $(BUILD) $(WEB_SITE)

# Installs the game under $(PREFIX) (staged under $(DESTDIR) when given):
# the launcher $(PREFIX)/bin/odgadnij, its data in $(PREFIX)/share/odgadnij,
# the menu entry, the icon and the man page.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Builds $(BUILD)/odgadnij_<version>_<arch>.deb; the umask keeps the files
# in the package from being group-writable.
package: build
	cd $(BUILD) && umask 022 && cpack --config CPackConfig.cmake

# Installs into a temporary prefix, packs the .deb and checks both.
test-install: build deps-test
	bash tests/install_test.sh $(BUILD)

# The desktop's figures (the word list, the CPU it burns, round times, how
# soon a key shows, the enlarged window, the Windows edition under Wine when
# it is built), then the page's.
bench: deps-test
	$(CONFIGURE_DEV)
	cmake --build $(BUILD) -j$(JOBS) --target odgadnij wordlist_bench review_bench round_time_bench startup_bench key_latency_bench
	bash bench/wordlist_bench.sh
	bash bench/review_bench.sh
	bash bench/startup_bench.sh
	bash bench/idle_cpu.sh
	bash bench/round_time.sh
	bash bench/key_latency.sh
	bash bench/scale_cost.sh
	bash bench/wine_cpu.sh $(BUILD)
	$(MAKE) bench-web

# The web edition's costs and round times in headless Chromium, to set
# beside the desktop game's above; its size and the time to its intro.
bench-web: web deps-web-test
	$(CONFIGURE_DEV)
	cmake --build $(BUILD) -j$(JOBS) --target odgadnij odgadnij_linux_reference
	bash tests/web/run.sh $(BUILD) $(WEB_SITE) bench/web_bench.js
	bash tests/web/run.sh $(BUILD) $(WEB_SITE) bench/web_load_bench.js

# The README's screenshots, taken from the real game under Xvfb.
screenshots: deps-test
	$(CONFIGURE_DEV)
	cmake --build $(BUILD) -j$(JOBS) --target odgadnij odgadnij_screenshots
	cd $(BUILD) && ODGADNIJ_SCREENSHOTS=$(CURDIR)/docs ./tests/odgadnij_screenshots

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz

format:
	clang-format -i $$(find src -name '*.cpp' -o -name '*.h') tools/*.cpp tests/*.cpp tests/*.h tests/words/*.cpp \
	    tests/options/*.cpp tests/platform/*.cpp \
	    tests/e2e/*.cpp tests/e2e/*.h tests/wine/*.cpp tests/wine/*.h tests/web/*.cpp \
	    tests/windows_keys/*.cpp bench/*.cpp
