#pragma once

#include <GLES2/gl2.h>

#include <fstream>
#include <iostream>
#include <string>

/// What the programs that are measured as whole processes tell the benchmark: one line for each figure, with
/// its name and value.
namespace ruvid::bench::figures {

inline void tell(const char* name, double value) {
    std::cout << name << ' ' << value << '\n' << std::flush;
}

/// The benchmark stops its watch at this line, so it waits for the picture.
inline void tellReady() {
    glFinish();
    tell("ready", 0);
}

/// A figure of /proc/self/status, such as "VmRSS:", in MiB.
inline double memory(const std::string& label) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kibibytes = 0; word == label && status >> kibibytes)
            return kibibytes / 1024;
    return 0;
}

inline void tellPeakMemory() {
    tell("peak", memory("VmHWM:"));
}

} // namespace ruvid::bench::figures
