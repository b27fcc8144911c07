#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Passes the runs on and remembers whether one stopped on a failed check (SkipWithError).
template <class Base>
class FailureWatch : public Base {
public:
    bool failed = false;
    void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
        for (const auto& run : runs) failed = failed || run.error_occurred;
        Base::ReportRuns(runs);
    }
};

}  // namespace

// Every benchmark program's main: nothing a benchmark runs probes beyond this machine, and a
// benchmark whose work did not happen makes the program fail.
int main(int argc, char** argv) {
    setenv("CAMPFIRE_LOOPBACK_ONLY", "1", 1);
    bool json = false;
    for (int i = 1; i < argc; ++i) json = json || std::strcmp(argv[i], "--benchmark_format=json") == 0;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bool failed = false;
    if (json) {
        FailureWatch<benchmark::JSONReporter> reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        failed = reporter.failed;
    } else {
        FailureWatch<benchmark::ConsoleReporter> reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        failed = reporter.failed;
    }
    benchmark::Shutdown();
    return failed ? 1 : 0;
}
