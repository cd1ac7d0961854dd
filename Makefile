# The two commands a new user needs: `make run` and `make test`.
BUILD   ?= build
EXAMPLE ?= lid-driven
RUNDIR  ?= run
JOBS    ?= $(shell nproc)

.PHONY: deps build run test bench clean fuzz

deps:
	@bash scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Runs in a folder of its own so the report and data files stay out of the sources.
run: build
	@mkdir -p $(RUNDIR)
	@test -f $(RUNDIR)/PROB.INP || cp examples/$(EXAMPLE).inp $(RUNDIR)/PROB.INP
	@$(BUILD)/kavitron -C $(RUNDIR)

# Every test, then a few seconds of each fuzz target.
FUZZ_SMOKE_SECONDS ?= 5
test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@bash scripts/fuzz $(FUZZ_SMOKE_SECONDS)

bench: build
	@$(BUILD)/bench/kavitron_bench

clean:
	rm -rf $(BUILD) build-san build-fuzz

# The long fuzz campaign: FUZZ_SECONDS per target.
FUZZ_SECONDS ?= 300
fuzz: deps
	@bash scripts/fuzz $(FUZZ_SECONDS)
