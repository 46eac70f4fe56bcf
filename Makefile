# make run      installs what is missing, builds the game, its data and pictures, and starts it
# make test     installs the tests' tools too, then builds and passes every test in a normal
#               and in a sanitizer build
# make package  the Debian package astrel_<version>_<arch>.deb, in build/
# make bench    the benchmarks
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan

.PHONY: run test deps test-deps build build-tests build-asan bench package clean

deps:
	@scripts/install-deps.sh debian-packages.txt

test-deps:
	@scripts/install-deps.sh debian-packages.txt debian-packages-test.txt

# The game alone: the tests stay off unless this folder was set up for them.
build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

build-tests: test-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS)

build-asan: test-deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DASTREL_SANITIZE=ON -DASTREL_BENCH=OFF -DBUILD_TESTING=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

run: build
	$(BUILD)/astrel

test: build-tests build-asan
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build-tests
	$(BUILD)/astrel_bench
	bench/window_bench.sh $(BUILD)

package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
