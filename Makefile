# Math Sprint: `make run` plays the game, `make test` runs every test.
.PHONY: deps run test asan bench fuzz format tidy clean deb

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

# clang-tidy over src/ with .clang-tidy; needs the dev build configured (make test).
tidy: deps
	cmake --preset dev >/dev/null
	scripts/tidy.sh build/dev

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	rm -rf build
