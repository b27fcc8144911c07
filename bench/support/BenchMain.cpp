#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

// The library's own display (its format flags included), watched for a run that stopped on a
// failed check (SkipWithError).
class FailureWatch : public benchmark::BenchmarkReporter {
public:
    explicit FailureWatch(benchmark::BenchmarkReporter& shown) : _shown(shown) {}
    bool ReportContext(const Context& context) override { return _shown.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) failed = failed || run.error_occurred;
        _shown.ReportRuns(runs);
    }
    void Finalize() override { _shown.Finalize(); }

    bool failed = false;

private:
    benchmark::BenchmarkReporter& _shown;
};

}  // namespace

// Every benchmark program's main: nothing a benchmark runs probes beyond this machine, and a
// benchmark whose work did not happen makes the program fail.
int main(int argc, char** argv) {
    setenv("CAMPFIRE_LOOPBACK_ONLY", "1", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FailureWatch watch(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&watch);
    benchmark::Shutdown();
    return watch.failed ? 1 : 0;
}
