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

test: build-test build-clang
	ctest --preset debug-asan
	ctest --preset clang
	cmake --preset debug-tsan
	cmake --build --preset debug-tsan
	ctest --preset debug-tsan
	cmake --preset release-tests
	cmake --build --preset release-tests
	ctest --preset release-tests

bench: build-release
	@scripts/bench build/release

# Mutates every fuzz target's corpus for FUZZ_SECONDS (default 600) each, FUZZ_JOBS (default 6) at once.
fuzz: build-clang
	@scripts/fuzz build/clang

clean:
	rm -rf build
