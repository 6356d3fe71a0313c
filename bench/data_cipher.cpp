// XXTEA throughput against memcpy of the same buffer, the floor for any pass over the bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <random>
#include <string>

#include "framework/data/JVEncrypt.h"

namespace {

// Measures Encrypt and Decrypt from JVEncrypt beside a plain memcpy of equally large buffers, at 4
// KiB and 1 MiB. Each benchmark fills its input from a generator with a fixed seed before its
// timed loop, so equal sizes mean equal bytes in every run. The byte count each one sets becomes a
// rate, which RatioReporter collects per size while the runs are reported. Once they are over, it
// prints both operations against memcpy's rate.
Jova::JVBytes RandomBytes(std::size_t n) {
    std::mt19937 rng(42);
    Jova::JVBytes out(n);
    for (auto& b : out) b = static_cast<std::uint8_t>(rng());
    return out;
}

const std::string kKey = "com.lockwyn.escape";

void BM_Memcpy(benchmark::State& state) {
    const auto src = RandomBytes(static_cast<std::size_t>(state.range(0)));
    Jova::JVBytes dst(src.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size());
        benchmark::DoNotOptimize(dst.data());
        // Makes the compiler treat dst as read here; otherwise it could drop the copies as dead
        // writes.
        benchmark::ClobberMemory();
    }
    // This call yields the bytes_per_second counter that RatioReporter looks up; without it the
    // case would be left out of the ratio table.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Encrypt(benchmark::State& state) {
    const auto plain = RandomBytes(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto cipher = Jova::JVEncrypt::Encrypt(plain, kKey);
        benchmark::DoNotOptimize(cipher.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Decrypt(benchmark::State& state) {
    const auto cipher = Jova::JVEncrypt::Encrypt(RandomBytes(static_cast<std::size_t>(state.range(0))), kKey);
    for (auto _ : state) {
        auto plain = Jova::JVEncrypt::Decrypt(cipher, kKey);
        benchmark::DoNotOptimize(plain->data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Memcpy)->Arg(4 << 10)->Arg(1 << 20);
BENCHMARK(BM_Encrypt)->Arg(4 << 10)->Arg(1 << 20);
BENCHMARK(BM_Decrypt)->Arg(4 << 10)->Arg(1 << 20);

// Prints the usual table, then each cipher figure beside memcpy's as MB/s and ratio (the
// median when the runs are repeated).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            std::string name = r.benchmark_name();
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name != "median") continue;
                // The last underscore starts the suffix: "BM_Encrypt/4096_median" becomes
                // "BM_Encrypt/4096", its own underscore kept.
                name = name.substr(0, name.rfind('_'));
            }
            const auto slash = name.find('/');
            const auto bps = r.counters.find("bytes_per_second");
            if (slash == std::string::npos || bps == r.counters.end()) continue;
            // "BM_Encrypt/4096" is stored under size "4096", operation "BM_Encrypt". A later
            // figure for the same pair replaces the earlier one.
            m_Rates[name.substr(slash + 1)][name.substr(0, slash)] = bps->second.value / 1e6;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-10s %-12s %12s %12s %10s\n", "size", "operation", "MB/s", "memcpy MB/s", "ratio");
        // Sizes are strings, so they come in text order: "1048576" before "4096".
        for (const auto& [size, rates] : m_Rates) {
            const auto floor = rates.find("BM_Memcpy");
            if (floor == rates.end()) continue;
            for (const char* op : {"BM_Encrypt", "BM_Decrypt"}) {
                const auto it = rates.find(op);
                if (it == rates.end()) continue;
                // op + 3 skips "BM_". The ratio is memcpy's rate over the operation's: 8000
                // against 400 MB/s prints 20.0x, so larger means slower.
                std::printf("%-10s %-12s %12.1f %12.1f %9.1fx\n", size.c_str(), op + 3, it->second, floor->second,
                            floor->second / it->second);
            }
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> m_Rates;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
