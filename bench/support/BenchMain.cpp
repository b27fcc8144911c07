#include <benchmark/benchmark.h>

#include <cstdlib>

// Every benchmark program's main: nothing a benchmark runs probes beyond this machine.
int main(int argc, char** argv) {
    setenv("CAMPFIRE_LOOPBACK_ONLY", "1", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
