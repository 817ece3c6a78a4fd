MAKEFLAGS += --no-print-directory
PRESET ?= release
BUILD := build/$(PRESET)
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.h' '*.cpp')

.PHONY: run game test bench content courses format check-format windows

# ARGS="--size 1024x768" passes options on.
run: game
	$(BUILD)/brenvale $(ARGS)

game:
	@tools/install-packages game
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET) -DBUILD_TESTING=OFF
	@cmake --build --preset $(PRESET) --target brenvale

# Cross-compiled with MinGW-w64 against the libraries that tools/build-windows-libs builds once into a prefix
# outside the checkout (BRENVALE_WINDOWS_LIBS, by default under ~/.cache/brenvale).
windows: windows-libs
	@test -f build/windows/build.ninja || cmake --preset windows -DBUILD_TESTING=OFF
	@cmake --build --preset windows --target windows_zip

.PHONY: windows-libs
windows-libs:
	@tools/install-packages game windows
	@tools/build-windows-libs

# PRESET=sanitize runs the same tests under ASan and UBSan, and PRESET=windows those of Windows under Wine.
ifeq ($(PRESET),windows)
RUN_TESTS := tools/test-windows $(BUILD)
EVERYTHING_NEEDS := windows-libs
else
RUN_TESTS := ctest --test-dir $(BUILD)
endif

test: everything
	$(RUN_TESTS) --parallel $(shell nproc) --output-on-failure --no-tests=error

bench: everything
	$(BUILD)/brenvale_bench

.PHONY: everything
everything: $(EVERYTHING_NEEDS)
	@tools/install-packages game tests
	@grep -qs '^BUILD_TESTING:BOOL=ON' $(BUILD)/CMakeCache.txt && test -f $(BUILD)/build.ninja || \
		cmake --preset $(PRESET) -DBUILD_TESTING=ON
	@cmake --build --preset $(PRESET)

# ONLY="board screens" bakes just those steps.
content:
	@tools/install-packages game content
	/usr/bin/python3 content/bake.py $(ONLY)
	$(if $(ONLY),,@$(MAKE) courses)

# The tables in res/config are written by the game's own table writer.
courses: game
	@cmake --build --preset $(PRESET) --target courses

format:
	@tools/install-packages format
	@clang-format -i $(SOURCES)

check-format:
	@tools/install-packages format
	@clang-format --dry-run --Werror $(SOURCES)
