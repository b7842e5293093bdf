// How fast the game's table appears and how much memory it holds, against an empty Qt window of the
// same size, measured in one run on the X display of $DISPLAY:
//
//     quorvane-startup-bench [--runs N] GAME BARE_WINDOW
//
// A program's window is visible when the X server first draws into the first window it maps; its
// memory is its resident size two seconds later. On a busy machine the time to visible depends on
// the other programs running, so the processor time its main thread has used by then is given too. Every
// round starts the empty window, the game with an empty cache folder (cold) and the game with the cache
// folder a first run filled (warm), in turn; the figures are medians over the rounds, and each ratio the
// median of the rounds' ratios.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr auto SettleTime = std::chrono::seconds(2);  // from visible to the memory reading
constexpr auto GiveUpTime = std::chrono::seconds(20); // a window that never shows
constexpr double GoalTimeRatio = 1.6;
constexpr double GoalMemoryRatio = 1.5;

struct Sample {
    double VisibleSeconds = 0;
    double MainThreadSeconds = 0; // processor time of the main thread until visible
    double ResidentMiB = 0;
};

// The X display, told of every window created and mapped on its screen, and able to watch one
// window for drawing.
class Display {
public:
    Display() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) throw std::runtime_error("no X display (is DISPLAY set?)");
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) throw std::runtime_error("the X server has no DAMAGE extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1),
                                            nullptr));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Forgets what happened before.
    void Drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            free(event);
    }

    // Waits until the first window mapped on the screen since the last Drain is drawn into; false
    // when nothing is drawn before `deadline`.
    bool WaitFirstDrawing(Clock::time_point deadline) {
        xcb_window_t shown = XCB_NONE;
        while (Clock::now() < deadline) {
            std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(NextEvent(deadline), &free);
            if (!event) continue;
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from its creation, so that no drawing after the mapping is missed.
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
                xcb_damage_create(connection_, xcb_generate_id(connection_), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection_);
            } else if (type == XCB_MAP_NOTIFY && shown == XCB_NONE) {
                shown = reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window;
            } else if (type == damageEvent_ && shown != XCB_NONE &&
                       reinterpret_cast<xcb_damage_notify_event_t*>(event.get())->drawable == shown) {
                return true;
            }
        }
        return false;
    }

private:
    xcb_generic_event_t* NextEvent(Clock::time_point deadline) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) return event;
        pollfd socket{xcb_get_file_descriptor(connection_), POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        poll(&socket, 1, static_cast<int>(std::max<long long>(1, left.count())));
        if (xcb_connection_has_error(connection_)) throw std::runtime_error("the X display went away");
        return xcb_poll_for_event(connection_);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    int damageEvent_;
};

double ResidentMiB(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// The processor time the main thread of `process` has used so far.
double MainThreadSeconds(pid_t process) {
    std::ifstream schedule("/proc/" + std::to_string(process) + "/schedstat");
    double nanoseconds = 0;
    schedule >> nanoseconds;
    return nanoseconds * 1e-9;
}

pid_t Start(const std::string& program, const std::string& cacheHome) {
    const pid_t process = fork();
    if (process == 0) {
        setenv("XDG_CACHE_HOME", cacheHome.c_str(), 1);
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, STDOUT_FILENO);
        dup2(nothing, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (process < 0) throw std::runtime_error("cannot start " + program);
    return process;
}

void Stop(pid_t process) {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

Sample Measure(Display& display, const std::string& program, const std::string& cacheHome) {
    display.Drain();
    const Clock::time_point start = Clock::now();
    const pid_t process = Start(program, cacheHome);
    if (!display.WaitFirstDrawing(start + GiveUpTime)) {
        Stop(process);
        throw std::runtime_error(program + " showed no window");
    }
    Sample sample;
    sample.VisibleSeconds = Seconds(Clock::now() - start).count();
    sample.MainThreadSeconds = MainThreadSeconds(process);
    std::this_thread::sleep_for(SettleTime);
    sample.ResidentMiB = ResidentMiB(process);
    Stop(process);
    return sample;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Series {
    std::vector<double> Times, Processor, Memories, TimeRatios, ProcessorRatios, MemoryRatios;

    void Add(const Sample& sample, const Sample& bare) {
        Times.push_back(sample.VisibleSeconds);
        Processor.push_back(sample.MainThreadSeconds);
        Memories.push_back(sample.ResidentMiB);
        TimeRatios.push_back(sample.VisibleSeconds / bare.VisibleSeconds);
        ProcessorRatios.push_back(sample.MainThreadSeconds / bare.MainThreadSeconds);
        MemoryRatios.push_back(sample.ResidentMiB / bare.ResidentMiB);
    }
    void Print(const char* name) const {
        std::printf("%-18s %7.3f s %5.2fx  %7.3f s %5.2fx  %6.1f MiB %5.2fx\n", name, Median(Times),
                    Median(TimeRatios), Median(Processor), Median(ProcessorRatios), Median(Memories),
                    Median(MemoryRatios));
    }
};

int Run(int runs, const std::string& game, const std::string& bare) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("quorvane-startup-" + std::to_string(getpid()));
    const fs::path cold = folder / "cold", warm = folder / "warm";
    fs::create_directories(warm);
    Display display;
    // A first run of each, not counted: the files are read once, the warm cache is filled.
    Measure(display, bare, cold.string());
    Measure(display, game, warm.string());

    Series bareSeries, coldSeries, warmSeries;
    for (int round = 0; round < runs; ++round) {
        const Sample yardstick = Measure(display, bare, cold.string());
        bareSeries.Add(yardstick, yardstick);
        fs::remove_all(cold);
        fs::create_directories(cold);
        coldSeries.Add(Measure(display, game, cold.string()), yardstick);
        warmSeries.Add(Measure(display, game, warm.string()), yardstick);
    }
    fs::remove_all(folder);

    std::printf("Start-up: process start to window drawn, resident memory %lld s later; medians of %d runs\n",
                static_cast<long long>(SettleTime.count()), runs);
    std::printf("%-18s %9s %6s  %9s %6s  %10s %6s\n", "", "visible", "ratio", "main cpu", "ratio", "memory",
                "ratio");
    bareSeries.Print("empty Qt window");
    coldSeries.Print("game, cold cache");
    warmSeries.Print("game, warm cache");
    const bool met =
        Median(warmSeries.TimeRatios) <= GoalTimeRatio && Median(warmSeries.MemoryRatios) <= GoalMemoryRatio;
    std::printf("Goal with a warm cache: at most %.1fx the time and %.1fx the memory: %s\n", GoalTimeRatio,
                GoalMemoryRatio, met ? "met" : "NOT met");
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    int runs = 5;
    std::vector<std::string> programs;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--runs" && index + 1 < argc)
            runs = std::max(1, std::atoi(argv[++index]));
        else
            programs.push_back(argument);
    }
    if (programs.size() != 2) {
        std::fprintf(stderr, "usage: %s [--runs N] GAME BARE_WINDOW\n", argv[0]);
        return 2;
    }
    try {
        return Run(runs, programs[0], programs[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
