# make run   — install what is missing, build, start the simulator (or use PORT=/dev/...) and open Kelmora
# make test  — the same set-up, then the whole suite through CTest, headless, with sanitizers
# make build — build the program only
# make fuzz  — build the libFuzzer targets with clang and run each for FUZZ_SECONDS, JOBS targets at a time

BUILD      ?= build
TESTBUILD  ?= build-test
SIM        ?= bc245
PORT       ?=
FUZZBUILD  ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test deps bench fuzz clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMORA_TESTS=OFF >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-kelmora "$(BUILD)" "$(SIM)" "$(PORT)"

test: deps
	@cmake -S . -B $(TESTBUILD) -DCMAKE_BUILD_TYPE=Debug -DKELMORA_SANITIZE=ON -DKELMORA_TESTS=ON >/dev/null
	@cmake --build $(TESTBUILD) -j $(JOBS)
	@cd $(TESTBUILD) && QT_QPA_PLATFORM=offscreen \
	    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --output-on-failure -j $(JOBS)

bench: build
	@$(BUILD)/bench/kelmora-bench

fuzz: deps
	@scripts/run-fuzz "$(FUZZBUILD)" "$(FUZZ_SECONDS)" "$(JOBS)"

clean:
	rm -rf $(BUILD) $(TESTBUILD) $(FUZZBUILD)
