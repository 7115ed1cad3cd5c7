// Start-up must not wait on the print system: resolving a setup with no CUPS
// server has to stay far below 100 ms. The second benchmark needs the test
// server (tests/support/cups/test-cupsd start) and is skipped without it.
#include "printing/CupsPrinters.h"
#include "printing/PrinterService.h"

#include <benchmark/benchmark.h>

using namespace cartolo;

namespace {

const SheetSettings kSettings{PaperFormat::a4, false, false, {}};

void resolve(benchmark::State &state, const QString &server)
{
    for (auto _ : state) {
        CupsPrinters printers(1000, server);
        if (server.startsWith(QLatin1String("/tmp")) && !printers.isConnected()) {
            state.SkipWithError("no test server; run tests/support/cups/test-cupsd start");
            break;
        }
        benchmark::DoNotOptimize(PrinterService::makeSetup(kSettings, printers));
    }
}

void BM_MakeSetupWithoutServer(benchmark::State &state)
{
    resolve(state, QStringLiteral("/nonexistent/cartolo-no-cupsd.sock"));
}

void BM_MakeSetupWithTestServer(benchmark::State &state)
{
    resolve(state, QStringLiteral("/tmp/cartolo-test-cups/cupsd.sock"));
}

} // namespace

BENCHMARK(BM_MakeSetupWithoutServer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeSetupWithTestServer)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
