# Thin layer over CMake. `make demo` and `make test` do their own set-up.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
DEBUG_DIR := build/debug
ASAN_DIR := build/asan
RELEASE_DIR := build/release
# Where the demo writes everything (database, files, PDFs).
DEMO_DIR ?= $(DEBUG_DIR)/demo

.PHONY: setup demo test bench build clean soak lint format format-check

setup:
	@bash scripts/setup.sh

# The demo runs the host program, which loads the library: only those two
# (and what they link) are built, not the test programs.
build: setup
	cmake -S . -B $(DEBUG_DIR) -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(DEBUG_DIR) -j $(JOBS) --target torvo torvo_host -- --no-print-directory

demo: build
	./$(DEBUG_DIR)/host/torvo_host demo --dir "$(DEMO_DIR)"

# Ends with the build and test times and the ten slowest tests.
test: setup
	@bash scripts/test.sh $(ASAN_DIR) $(JOBS)

# Random days of settlements against the simulator's books, for as long
# as it is given; a failing day prints its seed for TORVO_SIM_SEED.
SOAK_SECONDS ?= 600
soak: setup
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DTORVO_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS) --target torvo_settlement_tests -- --no-print-directory
	TORVO_SIM_SOAK_SECONDS=$(SOAK_SECONDS) ./$(ASAN_DIR)/settlement/torvo_settlement_tests --gtest_filter=SimulacaoSoak.*

bench: setup
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DTORVO_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	@for b in $(RELEASE_DIR)/bench/*_bench; do echo "== $$b"; /usr/bin/time -v $$b 2>&1 | grep -E "^[[:space:]]*(BM_|Benchmark|Maximum resident|Elapsed|volume |ERROR|\|)" ; done

# The other compiler, every file on its own (no unity batches, so that each
# is its own entry of build/lint/compile_commands.json), warnings as errors;
# it builds, it runs no test.
LINT_DIR := build/lint
lint: setup
	CC=clang CXX=clang++ cmake -S . -B $(LINT_DIR) -DCMAKE_BUILD_TYPE=Debug -DTORVO_UNITY=OFF -DTORVO_WERROR=ON
	cmake --build $(LINT_DIR) -j $(JOBS) -- --no-print-directory

# The one style (.clang-format): `format` rewrites the tree, `format-check`
# lists what differs and fails.
format: setup
	@git ls-files '*.cpp' '*.h' | xargs -P $(JOBS) -n 50 clang-format -i

format-check: setup
	@bash scripts/format-check.sh $(JOBS)

clean:
	rm -rf build
