# Math Sprint: `make run` plays the game, `make test` runs every test.
.PHONY: deps run test asan bench fuzz format tidy clean deb web-deps web run-web test-web lint-web bench-web

ARGS ?=
# Builds and tests run as many jobs as the machine has cores; JOBS=N to share it.
JOBS ?= $(shell nproc)

deps:
	@scripts/install-deps.sh

run: deps
	cmake --preset release
	cmake --build --preset release --parallel $(JOBS)
	./build/release/src/app/math-sprint $(ARGS)

test: deps
	cmake --preset dev
	cmake --build --preset dev --parallel $(JOBS)
	ctest --preset dev --parallel $(JOBS)

asan: deps
	cmake --preset asan
	cmake --build --preset asan --parallel $(JOBS)
	ctest --preset asan --parallel $(JOBS)

bench: deps
	cmake --preset release
	cmake --build --preset release --parallel $(JOBS)
	bench/run.sh

# The game in a browser: build/web is the whole site.
WEB_PORT ?= 8765

web-deps: deps
	@MS_JOBS=$(JOBS) scripts/build-web-deps.sh

web: web-deps
	cmake --preset web
	cmake --build --preset web --parallel $(JOBS)

run-web: web
	node web/serve.mjs build/web $(WEB_PORT)

# The unit tests and the headless game under node (its autoplay bot checked
# against the desktop build's game), then the browser tests as a phone in
# Chromium, Firefox ESR and WebKitGTK side by side (they tap the layout that
# the desktop build's web-layout tool prints).
test-web: web lint-web
	cmake --preset dev >/dev/null && cmake --build --preset dev --parallel $(JOBS) --target math-sprint web-layout
	ctest --preset web --parallel $(JOBS)
	tests/web/run-engines.sh

# The page's own JavaScript (web/js, web/page, the service worker): it parses,
# and eslint (pinned in web/package-lock.json) finds no fault in it.
lint-web:
	cd web && for f in js/*.js page/*.js sw.js; do node --check "$$f" || exit 1; done
	cd web && npx --no-install eslint js page sw.js

# The web build in chromium as a phone next to a bare SDL2 page built the same
# way; writes the Web section of bench/results.md.
bench-web: web
	cmake --build --preset web --parallel $(JOBS) --target ms-web-floor
	cmake --preset dev >/dev/null && cmake --build --preset dev --parallel $(JOBS) --target web-layout
	node bench/web/run.mjs --write

# math-sprint_<version>_<arch>.deb in build/release/deb/ (see packaging/).
deb: deps
	cmake --preset release
	cmake --build --preset release --parallel $(JOBS)
	cd build/release && cpack -G DEB

# clang-tidy over src/ with .clang-tidy; needs the dev build configured (make test).
tidy: deps
	cmake --preset dev >/dev/null
	MS_TIDY_JOBS=$(JOBS) scripts/tidy.sh build/dev

format:
	clang-format -i $$(git ls-files '*.cpp' '*.hpp')

clean:
	rm -rf build
