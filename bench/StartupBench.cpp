// SPDX-FileCopyrightText: 2026 The タルヴォ!! developers
// SPDX-License-Identifier: MIT
// The game's start-up against a bare Qt 6 window with the same menu bar (bare_window), side by
// side in one run on one private Xvfb display: every iteration starts both programs, each first
// every other time, with the preloaded probe (FirstFrameProbe.cpp) that notes the first frame
// each puts on the X server. Of each start it keeps the CPU time used until that frame (all
// threads; the steadier figure on a busy machine), the time from the start to it, and the
// resident memory two seconds after the start. The counters are the medians of every start and
// the game's ratios to the bare window; the iteration time is the game's time to its frame.
//
// The programs run from their own folders, as `make run` starts the game. Xvfb must be
// installed (tools/packages.txt has it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct TStart {
    double FrameMs = 0;   // from just before the start to the first frame
    double CpuMs = 0;     // CPU time of the whole process until then
    double RssMb = 0;     // resident memory two seconds after the start
};

std::string Folder(const std::string& path)
{
    return path.substr(0, path.rfind('/'));
}

std::string ReadAll(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A private Xvfb for the whole run: a free display number chosen by the server itself.
class TDisplay {
public:
    TDisplay()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        FPid = fork();
        if (FPid == 0) {
            close(fds[0]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char number[16] = {};
        const ssize_t got = read(fds[0], number, sizeof number - 1);
        close(fds[0]);
        if (got > 0)
            FName = ":" + std::string(number, std::size_t(got - (number[got - 1] == '\n' ? 1 : 0)));
    }
    ~TDisplay()
    {
        if (FPid > 0) {
            kill(FPid, SIGTERM);
            waitpid(FPid, nullptr, 0);
        }
    }
    TDisplay(const TDisplay&) = delete;
    TDisplay& operator=(const TDisplay&) = delete;

    const std::string& Name() const { return FName; }

private:
    pid_t FPid = -1;
    std::string FName;
};

// Starts program from its folder on display, with the probe; waits for its first frame and two
// seconds from the start; ends it. False when it showed no frame within 20 seconds.
bool Start(const std::string& program, const std::string& display, TStart& start)
{
    const std::string out = "/tmp/tarvo-startup-bench-" + std::to_string(getpid());
    std::remove(out.c_str());
    const auto t0 = std::chrono::system_clock::now();
    const auto began = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (chdir(Folder(program).c_str()) != 0)
            _exit(127);
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("QT_QPA_PLATFORM");
        setenv("FIRST_FRAME_T0",
               std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(t0.time_since_epoch()).count()).c_str(),
               1);
        setenv("FIRST_FRAME_OUT", out.c_str(), 1);
        setenv("LD_PRELOAD", TARVO_FIRST_FRAME_PROBE, 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string report;
    // The probe writes its one line at once; a line without its end is still being written.
    while (((report = ReadAll(out)).empty() || report.back() != '\n') && Clock::now() - began < 20s)
        std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_until(began + 2s);
    // VmRSS, in kB, from the program's status.
    std::istringstream status(ReadAll("/proc/" + std::to_string(pid) + "/status"));
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            start.RssMb = std::stod(line.substr(6)) / 1024.0;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::remove(out.c_str());
    std::istringstream figures(report);
    double threadMs = 0;
    return bool(figures >> start.FrameMs >> start.CpuMs >> threadMs);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_StartUpAgainstABareWindow(benchmark::State& state)
{
    const TDisplay display;
    if (display.Name().empty()) {
        state.SkipWithError("no Xvfb could be started");
        return;
    }
    const std::string game = TARVO_GAME, bare = TARVO_BARE_WINDOW;
    // One start of each first, so that neither pays for a cold file cache in the figures.
    TStart warm;
    if (!Start(game, display.Name(), warm) || !Start(bare, display.Name(), warm)) {
        state.SkipWithError("a program showed no frame within 20 s");
        return;
    }
    std::vector<TStart> games, bares;
    bool gameFirst = true;
    for (auto _ : state) {
        TStart g, b;
        const bool shown = gameFirst ? Start(game, display.Name(), g) && Start(bare, display.Name(), b)
                                     : Start(bare, display.Name(), b) && Start(game, display.Name(), g);
        if (!shown) {
            state.SkipWithError("a program showed no frame within 20 s");
            return;
        }
        gameFirst = !gameFirst;
        games.push_back(g);
        bares.push_back(b);
        state.SetIterationTime(g.FrameMs / 1000.0);
    }
    const auto median = [](const std::vector<TStart>& starts, double TStart::*figure) {
        std::vector<double> values;
        for (const TStart& s : starts)
            values.push_back(s.*figure);
        return Median(values);
    };
    const auto report = [&](const char* name, double TStart::*figure) {
        const double g = median(games, figure), b = median(bares, figure);
        state.counters[std::string("game_") + name] = g;
        state.counters[std::string("bare_") + name] = b;
        state.counters[std::string(name) + "_ratio"] = b > 0 ? g / b : 0.0;
    };
    report("cpu_ms", &TStart::CpuMs);
    report("frame_ms", &TStart::FrameMs);
    report("rss_mb", &TStart::RssMb);
}
// Fifteen starts of each, interleaved; about a minute and a half.
BENCHMARK(BM_StartUpAgainstABareWindow)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
