# The two everyday commands: `make run` to play, `make test` to check everything.
BUILD      ?= build
ASAN_BUILD ?= build-asan
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

WINDOWS_BUILD ?= $(BUILD)/windows
WEB_BUILD     ?= $(BUILD)/web-build
WEB_SITE      ?= $(BUILD)/web
WEB_PORT      ?= 8080

# The project's own builds: the tests, and warnings as errors.  A plain
# `make`, `make run` or `make install` needs neither.
DEV_FLAGS := -DODGADNIJ_TESTS=ON -DODGADNIJ_WERROR=ON
# The Linux build that the tests, the benchmarks and the screenshots run:
# each target configures it itself, whatever configured it last.
CONFIGURE_DEV = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(DEV_FLAGS)

.PHONY: all build run test test-asan test-install install package bench screenshots \
        deps deps-test deps-windows deps-windows-test windows test-windows screenshots-windows \
        deps-web deps-web-test web serve-web test-web bench-web screenshots-web clean format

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

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

# Only the game and its asset pack, played in the build's assets/ folder,
# which holds the data files the game reads from its working directory.
# Configured once; later runs let the build itself notice changes.
run: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS) --target odgadnij assets
	cd $(abspath $(BUILD))/assets && $(abspath $(BUILD))/odgadnij --scale auto

test: deps-test deps-windows-test deps-web-test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(DEV_FLAGS)
	cmake --build $(BUILD) -j$(JOBS)
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -L unit -j$(JOBS)
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -L e2e
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -L install
	$(MAKE) test-windows
	$(MAKE) test-web
	$(MAKE) test-asan
	cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-fuzz -j$(JOBS)
	cd build-fuzz && ctest --output-on-failure --no-tests=error -L fuzz

# The unit, drawing and end-to-end tests again, under AddressSanitizer and UBSan.
test-asan:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DODGADNIJ_SANITIZE=ON $(DEV_FLAGS)
	cmake --build $(ASAN_BUILD) -j$(JOBS) --target odgadnij_tests odgadnij_word_tests odgadnij odgadnij_e2e
	cd $(ASAN_BUILD) && ctest --output-on-failure --no-tests=error -L unit -j$(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure --no-tests=error -L e2e

# The Windows edition, cross-built: Allegro 4.4.3.1 for Windows from Debian's
# source package (kept with the built library in $(WINDOWS_BUILD) for the next
# run), the game from the same sources, and in $(WINDOWS_BUILD):
# odgadnij-<version>-setup.exe and odgadnij-<version>-windows.zip.  The icon
# is the one the Linux build's asset generator draws.
windows: deps-windows
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS) --target assets
	bash packaging/windows/build-allegro.sh $(WINDOWS_BUILD) $(JOBS)
	cmake -S . -B $(WINDOWS_BUILD)/game -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=packaging/windows/mingw-w64.cmake \
	    -DALLEGRO_WINDOWS_ROOT=$(abspath $(WINDOWS_BUILD))/allegro \
	    -DODGADNIJ_ICON_PNG=$(abspath $(BUILD))/assets/odgadnij.png \
	    -DODGADNIJ_WINDOWS_OUT=$(abspath $(WINDOWS_BUILD)) $(WINDOWS_FLAGS)
	cmake --build $(WINDOWS_BUILD)/game -j$(JOBS)

# The Windows edition's end-to-end tests under Wine (`make test` runs them too);
# its Windows build holds the tests' helper program as well.
test-windows: WINDOWS_FLAGS = $(DEV_FLAGS)
test-windows: windows deps-windows-test
	cmake -S . -B $(BUILD) $(DEV_FLAGS)
	cmake --build $(BUILD) -j$(JOBS) --target odgadnij_wine_e2e
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -L wine

# The README's Windows screenshots, taken from the Windows build under Wine.
screenshots-windows: WINDOWS_FLAGS = $(DEV_FLAGS)
screenshots-windows: windows deps-windows-test
	cmake -S . -B $(BUILD) $(DEV_FLAGS)
	cmake --build $(BUILD) -j$(JOBS) --target odgadnij_wine_e2e
	cd $(BUILD) && ODGADNIJ_SCREENSHOTS=$(CURDIR)/docs ./tests/wine/odgadnij_wine_e2e \
	    --gtest_filter='WindowsWindow.ClientArea*:WindowsRound.*'

# The web edition: Allegro 4.4.3.1 for the browser from the same source
# tarball as the Windows edition (kept with the built library in
# $(WEB_BUILD) for the next run), the game from the same sources, and the
# site in $(WEB_SITE): index.html, odgadnij.js, odgadnij.wasm and the data
# files; zipped as $(WEB_BUILD)/odgadnij-<version>-web.zip.  The manifest's
# icons are the ones the Linux build's asset generator draws.
web: deps-web
	[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS) --target assets
	bash packaging/web/build-allegro.sh $(WEB_BUILD) $(JOBS)
	emcmake cmake -S . -B $(WEB_BUILD)/game -DCMAKE_BUILD_TYPE=Release \
	    -DALLEGRO_WEB_ROOT=$(abspath $(WEB_BUILD))/allegro \
	    -DODGADNIJ_WEB_ICONS=$(abspath $(BUILD))/assets \
	    -DODGADNIJ_WEB_OUT=$(abspath $(WEB_SITE)) \
	    -DODGADNIJ_WEB_ZIP_DIR=$(abspath $(WEB_BUILD)) > /dev/null
	NODE_PATH=$${NODE_PATH:-/usr/share/nodejs} cmake --build $(WEB_BUILD)/game -j$(JOBS)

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

# The desktop's figures (the word list, the CPU it burns, round times, the
# enlarged window), then the page's.
bench: deps-test
	$(CONFIGURE_DEV)
	cmake --build $(BUILD) -j$(JOBS) --target odgadnij wordlist_bench round_time_bench
	bash bench/wordlist_bench.sh
	bash bench/idle_cpu.sh
	bash bench/round_time.sh
	bash bench/scale_cost.sh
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
	clang-format -i src/*.cpp src/*.h src/words/*.cpp src/words/*.h tools/*.cpp tests/*.cpp tests/*.h tests/words/*.cpp \
	    tests/e2e/*.cpp tests/e2e/*.h tests/wine/*.cpp tests/wine/*.h tests/web/*.cpp \
	    tests/windows_keys/*.cpp bench/*.cpp
