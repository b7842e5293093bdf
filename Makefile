# Quorvane Belote: `make play` builds and starts the game, `make test` builds and runs every test
# (the sources' format included: `make format` fixes it).
# Both first install the Debian packages that are missing (nothing is run when all are present).

BUILD_TEST    := build/test
BUILD_RELEASE := build/release
BUILD_BENCH   := build/bench
BUILD_TRAINING := build/bench-training
ENGINE_PROFILE := $(CURDIR)/build/engine-profile
JOBS          ?= $(shell nproc)

# Everything needed to build, test and run the game on Debian 12 (fonts-dejavu-extra and
# fonts-urw-base35: a desktop's many fonts, which the window tests run with as a player's game does;
# nodejs: the browser page's tools, which npm installs as web/package-lock.json pins them; chromium:
# the browser its tests run headless).
DEB_PACKAGES := cmake g++ make libgtest-dev libbenchmark-dev nlohmann-json3-dev \
                qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins \
                qt6-base-private-dev qt6-translations-l10n qt6-wayland \
                kdegames-card-data-kf5 fonts-comic-neue fonts-dejavu-extra fonts-urw-base35 espeak-ng xdotool weston \
                librsvg2-bin desktop-file-utils appstream dpkg-dev file lintian clang-format \
                pkgconf libfontconfig-dev libxcb1-dev libxcb-damage0-dev xvfb xauth \
                qt6-speech-dev qt6-declarative-dev libqt6texttospeech6 qt6-speech-speechd-plugin \
                speech-dispatcher \
                at-spi2-core python3-pyatspi gir1.2-atspi-2.0 \
                qt6-websockets-dev qt6-l10n-tools zlib1g-dev haproxy openssl \
                nodejs chromium

SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: deps test format play build release bench bench-server bench-startup package snapshots clean

deps:
	@missing=""; \
	for p in $(DEB_PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

test: deps
	cmake -S . -B $(BUILD_TEST) -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON -DQUORVANE_BUILD_BENCH=ON
	cmake --build $(BUILD_TEST) -j $(JOBS)
	cd $(BUILD_TEST) && ctest --output-on-failure -j $(JOBS)

# Formats every C++ source with the project's .clang-format (make test fails on a source left unformatted).
format: deps
	tools/format-sources.sh

release: deps
	cmake -S . -B $(BUILD_RELEASE) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_RELEASE) -j $(JOBS)

build: release

play: release
	$(BUILD_RELEASE)/ui/quorvane

# The engine's speed as the simulator plays; optimised across files, as the engine calls its table
# and its small rules on every card, and by the profile of a training run of the simulator (50,000
# deals of its own shuffle, seed 3: other deals than the benchmark's), which tells the compiler the
# common paths of the rules and of the calls to the table. The simulator built here,
# build/bench/tools/quorvane-sim, is the fast one.
BENCH_OPTIONS := -DCMAKE_BUILD_TYPE=Release -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON -DQUORVANE_BUILD_UI=OFF \
                 -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=ON -DQUORVANE_PROFILE_DIR=$(ENGINE_PROFILE)
bench: deps
	cmake -S . -B $(BUILD_TRAINING) $(BENCH_OPTIONS) -DQUORVANE_ENGINE_PROFILE=generate
	cmake --build $(BUILD_TRAINING) -j $(JOBS) --target quorvane-sim
	rm -rf $(ENGINE_PROFILE)
	$(BUILD_TRAINING)/tools/quorvane-sim --random 50000 --seed 3 > /dev/null
	touch $(ENGINE_PROFILE)/trained.stamp
	cmake -S . -B $(BUILD_BENCH) $(BENCH_OPTIONS) -DQUORVANE_ENGINE_PROFILE=use
	cmake --build $(BUILD_BENCH) -j $(JOBS)
	$(BUILD_BENCH)/bench/quorvane_bench $(BENCH_ARGS)
	$(BUILD_BENCH)/bench/quorvane_expert_bench $(BENCH_ARGS)
	$(BUILD_BENCH)/bench/quorvane-server-bench $(SERVER_BENCH_ARGS)
	$(BUILD_BENCH)/bench/quorvane-hostile-bench
	$(BUILD_BENCH)/bench/quorvane-waiting-bench

# The server alone under a thousand live tables of four players without a window (a minute and a
# half): the latency from a card to the next seat's turn and the memory per table, against their
# goals; the same through HAProxy (packaging/haproxy) in front of two server processes, and its
# latency against the process alone's as a ratio (SERVER_BENCH_ARGS=--alone leaves it out); then a
# minute of hostile clients while a canary table plays, its turns' latency and the server's memory
# once they have gone; then 10,000 tables waiting for their players, one connection each, and the
# server's threads with one of them and with them all (they do not grow: a waiting table holds no
# thread), its memory per waiting table, as many as the open files' hard limit fits; then what the
# browser page weighs and how long it takes to show a table on a phone-sized screen in headless
# Chromium.
# SERVER_BENCH_ARGS="--tables 250 --seconds 30" measures another load.
BUILD_SERVER_BENCH := build/bench-server
bench-server: deps
	cmake -S . -B $(BUILD_SERVER_BENCH) -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BUILD_UI=OFF \
	    -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=ON
	cmake --build $(BUILD_SERVER_BENCH) -j $(JOBS) --target quorvane-server-bench quorvane-hostile-bench \
	    quorvane-waiting-bench quorvane-server quorvane-netclient
	$(BUILD_SERVER_BENCH)/bench/quorvane-server-bench $(SERVER_BENCH_ARGS)
	$(BUILD_SERVER_BENCH)/bench/quorvane-hostile-bench
	$(BUILD_SERVER_BENCH)/bench/quorvane-waiting-bench
	QUORVANE_SERVER=$(BUILD_SERVER_BENCH)/server/quorvane-server \
	    QUORVANE_NETCLIENT=$(BUILD_SERVER_BENCH)/tools/netclient/quorvane-netclient node web/bench/page-bench.mjs

# The time from the game's start to its table on the screen, and its memory, against an empty Qt
# window of the same size, in one run; on a virtual X display when there is no display.
STARTUP_DISPLAY := $(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1920x1080x24")
bench-startup: deps
	cmake -S . -B $(BUILD_RELEASE) -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BUILD_BENCH=ON
	cmake --build $(BUILD_RELEASE) -j $(JOBS) --target quorvane quorvane-bare-window quorvane-startup-bench
	$(STARTUP_DISPLAY) $(BUILD_RELEASE)/bench/quorvane-startup-bench $(BUILD_RELEASE)/ui/quorvane \
	    $(BUILD_RELEASE)/bench/quorvane-bare-window

package: release
	cd $(BUILD_RELEASE) && cpack -G DEB && lintian --fail-on error quorvane_*.deb

# Pictures of the whole table at fixed moments of a scripted game, in the folder snapshots/.
snapshots: release
	QT_QPA_PLATFORM=offscreen $(BUILD_RELEASE)/tools/snapshots/quorvane-snapshots snapshots

clean:
	rm -rf build
