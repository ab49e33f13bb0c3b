# The two set-up commands of the README: `make play` and `make test`.
.PHONY: deps play test bench fuzz build-release build-test build-clang clean

deps:
	@scripts/install-deps

build-release: deps
	cmake --preset release
	cmake --build --preset release

play: build-release
	@scripts/play build/release

build-test: deps
	cmake --preset debug-asan
	cmake --build --preset debug-asan

# The clang build proves the libraries build with the second compiler and replays every fuzz corpus.
build-clang: deps
	cmake --preset clang
	cmake --build --preset clang

# The test trees leave the voices out; the item pictures (seconds, fetched once with npm) go in, so the
# level play-tests run over what a child sees. Each stage's wall time is printed at the end.
STAGE = @scripts/stage
test: deps
	@scripts/stage --start
	$(STAGE) "asan: build" sh -c 'cmake --preset debug-asan && cmake --build --preset debug-asan'
	$(STAGE) "asan: pictures" cmake --build --preset debug-asan --target pictures
	$(STAGE) "asan: tests" ctest --preset debug-asan
	$(STAGE) "clang: build" sh -c 'cmake --preset clang && cmake --build --preset clang'
	$(STAGE) "clang: fuzz corpora" ctest --preset clang
	$(STAGE) "tsan: build" sh -c 'cmake --preset debug-tsan && cmake --build --preset debug-tsan'
	$(STAGE) "tsan: tests" ctest --preset debug-tsan
	$(STAGE) "release: build" sh -c 'cmake --preset release-tests && cmake --build --preset release-tests'
	$(STAGE) "release: pictures" cmake --build --preset release-tests --target pictures
	$(STAGE) "release: tests" ctest --preset release-tests
	@scripts/stage --report

bench: build-release
	@scripts/bench build/release

# Mutates every fuzz target's corpus for FUZZ_SECONDS (default 600) each, FUZZ_JOBS (default 6) at once.
fuzz: build-clang
	@scripts/fuzz build/clang

clean:
	rm -rf build
