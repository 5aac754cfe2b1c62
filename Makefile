# The two commands a player or a developer needs: `make run` and `make test`.
JOBS ?= $(shell nproc)
# How long `make fuzz` runs each fuzz target.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := text_file integer_text load_questions results_record record_in_place base_rules
# WERROR=ON fails the build on any compiler warning (.ci/run does so); the build folders keep the last choice.
WERROR ?=
configure_flags := $(if $(WERROR),-DLUMERKA_WERROR=$(WERROR))

.PHONY: deps configure build run trainer test test-release test-sanitize bench package fuzz clean

deps:
	scripts/install-deps

configure: deps
	cmake --preset release $(configure_flags)

build: configure
	cmake --build --preset release -j $(JOBS)

# Both play in play/, beside the source, which `make clean` leaves alone (see the README). Each builds
# only itself and the files it plays with.
run: configure
	cmake --build --preset game -j $(JOBS)
	build/run/lumerka-game

trainer: configure
	cmake --build --preset trainer -j $(JOBS)
	build/run/lumerka-trainer

test: test-release test-sanitize

test-release: build
	ctest --preset release -j $(JOBS)

test-sanitize: deps
	cmake --preset sanitize $(configure_flags)
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# Start-up is timed in a folder of its own beside the programs, with the shipped base and a fresh
# record, on a virtual X server when there is no display of one's own.
bench: build
	build/bin/load_questions_bench
	cd build && bin/editor_bench
	mkdir -p build/bench
	cp build/share/lumerka/base.txt build/share/lumerka/stat.txt build/bench/
	ln -sf ../bin/startup_probe_game ../bin/startup_probe_bare build/bench/
	cd build/bench && if [ -n "$${DISPLAY:-}" ]; then ../bin/startup_bench; else xvfb-run -a ../bin/startup_bench; fi

# The .deb in build-package/package/, built and tested with Debian's layout (games in /usr/games),
# then checked with lintian.
package:
	scripts/install-deps --package
	cmake --preset package
	cmake --build --preset package -j $(JOBS)
	ctest --preset package -j $(JOBS)
	rm -f build-package/package/*.deb
	cd build-package && cpack
	packaging/check-package build-package/package/*.deb

# Each target starts from its seeds in fuzz/corpus and keeps what it finds in build-fuzz/; an input that
# fails is written to build-fuzz/findings/ and stops the run.
fuzz:
	scripts/install-deps --fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target fuzz_targets
	mkdir -p build-fuzz/findings
	# Absolute paths: a target may work in a folder of its own.
	for target in $(FUZZ_TARGETS); do \
		mkdir -p build-fuzz/corpus/$$target && \
		build-fuzz/bin/$${target}_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			-artifact_prefix=$(CURDIR)/build-fuzz/findings/$$target- \
			$(CURDIR)/build-fuzz/corpus/$$target $(CURDIR)/fuzz/corpus/$$target || exit 1; \
	done

clean:
	rm -rf build build-sanitize build-package build-fuzz
