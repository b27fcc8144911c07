#pragma once

#include <time.h>

// This thread's CPU time in microseconds: what a frame costs the main thread, whatever else
// the machine runs.
inline double ThreadCpuMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) * 1e-3;
}

// The whole process's CPU time in microseconds: the frame's thread with the threads that work
// for it (the save writer, the job workers).
inline double ProcessCpuMicros() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) * 1e-3;
}
