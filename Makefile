# Math Sprint: `make run` plays the game, `make test` runs every test.
.PHONY: deps run test asan bench fuzz format clean deb

ARGS ?=

deps:
	@scripts/install-deps.sh

run: deps
	cmake --preset release
	cmake --build --preset release
	./build/release/src/app/math-sprint $(ARGS)

test: deps
	cmake --preset dev
	cmake --build --preset dev
	ctest --preset dev

asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

bench: deps
	cmake --preset release
	cmake --build --preset release
	bench/run.sh

# math-sprint_<version>_<arch>.deb in build/release/deb/ (see packaging/).
deb: deps
	cmake --preset release
	cmake --build --preset release
	cd build/release && cpack -G DEB

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	rm -rf build
