# The two set-up commands of the README: `make play` and `make test`.
.PHONY: deps play test bench build-release build-test clean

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

test: build-test
	ctest --preset debug-asan
	cmake --preset debug-tsan
	cmake --build --preset debug-tsan
	ctest --preset debug-tsan

bench: build-release
	@scripts/bench build/release

clean:
	rm -rf build
