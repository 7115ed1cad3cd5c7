#pragma once

// What the source benchmarks measure of their own process, and how they
// spread work over the cores.

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace cartolo::bench {

// The peak resident memory (VmHWM) so far.
inline double peakMemoryMB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// CPU seconds of all threads; less disturbed than the wall clock when other
// work shares the machine.
inline double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs `work` for every file, on one thread per core taking files in turn;
// false when any call was.
template <typename Files, typename Work>
bool forEachInParallel(const Files &files, Work work)
{
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> ok = true;
    std::vector<std::thread> threads;
    const unsigned count = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < count; ++t) {
        threads.emplace_back([&] {
            for (std::size_t i = next++; i < std::size_t(files.size()); i = next++) {
                if (!work(files[i]))
                    ok = false;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    return ok;
}

} // namespace cartolo::bench
