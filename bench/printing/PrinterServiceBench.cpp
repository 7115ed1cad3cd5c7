// Start-up must not wait on the print system: resolving a setup with no CUPS
// server has to stay far below 100 ms. BM_MakeSetupWithTestServer needs the
// test server (tests/support/cups/test-cupsd start, folder from
// CARTOLO_TEST_CUPS_BASE) and is skipped without it; BM_MakeSetupFromEnvironment
// goes to whatever server CUPS_SERVER or client.conf names.
#include "printing/CupsPrinters.h"
#include "printing/PrinterService.h"

#include <benchmark/benchmark.h>

using namespace cartolo;

namespace {

const SheetSettings kSettings{PaperFormat::a4, false, false, {}};

void BM_MakeSetupWithoutServer(benchmark::State &state)
{
    for (auto _ : state) {
        CupsPrinters printers(500, QStringLiteral("/nonexistent/cartolo-no-cupsd.sock"));
        benchmark::DoNotOptimize(PrinterService::makeSetup(kSettings, printers));
    }
}

void BM_MakeSetupWithTestServer(benchmark::State &state)
{
    const QString base = qEnvironmentVariable("CARTOLO_TEST_CUPS_BASE", QStringLiteral("/tmp/cartolo-test-cups"));
    const QString socket = base + QStringLiteral("/cupsd.sock");
    for (auto _ : state) {
        CupsPrinters printers(500, socket);
        if (!printers.isConnected()) {
            state.SkipWithError("no test server; run tests/support/cups/test-cupsd start");
            break;
        }
        benchmark::DoNotOptimize(PrinterService::makeSetup(kSettings, printers));
    }
}

void BM_MakeSetupFromEnvironment(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PrinterService::makeSetup(kSettings));
}

} // namespace

BENCHMARK(BM_MakeSetupWithoutServer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeSetupWithTestServer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeSetupFromEnvironment)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
