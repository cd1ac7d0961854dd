# The two commands a new user needs: `make run` and `make test`.
BUILD   ?= build
EXAMPLE ?= lid-driven
RUNDIR  ?= run
JOBS    ?= $(shell nproc)

.PHONY: deps configure program build run test bench clean fuzz

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null

# The program and its help text only: all that `run` needs.
program: configure
	@cmake --build $(BUILD) -j $(JOBS) --target kavitron

# Everything: the program, the Python module, the tests and the benchmarks.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Runs in a folder of its own so the report and data files stay out of the sources.
run: program
	@mkdir -p $(RUNDIR)
	@test -f $(RUNDIR)/PROB.INP || cp examples/$(EXAMPLE).inp $(RUNDIR)/PROB.INP
	@$(BUILD)/kavitron -C $(RUNDIR)

# Every test, the Python module's with pytest, two runs in two threads under
# ThreadSanitizer, then a few seconds of each fuzz target.
FUZZ_SMOKE_SECONDS ?= 5
test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(BUILD)/python/pytest -q
	@JOBS=$(JOBS) bash scripts/threads
	@bash scripts/fuzz $(FUZZ_SMOKE_SECONDS)

bench: build
	@$(BUILD)/bench/kavitron_bench

clean:
	rm -rf $(BUILD) build-san build-fuzz build-tsan build-pip

# The long fuzz campaign: FUZZ_SECONDS per target.
FUZZ_SECONDS ?= 300
fuzz: deps
	@bash scripts/fuzz $(FUZZ_SECONDS)
