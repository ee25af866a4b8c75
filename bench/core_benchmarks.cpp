// The core's readers and scans on a large data folder: the folder named by TALDORETH_BENCH_DATA,
// or one generated in a temporary folder at start.
#include "benchdata.h"

#include "person_data/cp932.h"
#include "person_data/loadlist.h"
#include "search/findhit.h"
#include "search/search.h"
#include "search/searchfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

using namespace taldoreth;

namespace {

qint64 searchedBytes()
{
    qint64 total = 0;
    for (const SearchedFile &file : searchedFiles())
        total += bench::fileSize(file.fileName);
    return total;
}

void loadlistOfAo(benchmark::State &state)
{
    RecordTable table;
    for (auto _ : state)
        benchmark::DoNotOptimize(loadlist(QStringLiteral("ao.csv"), table, false));
    state.SetBytesProcessed(state.iterations() * bench::fileSize(QStringLiteral("ao.csv")));
}

void search(benchmark::State &state, const QString &kop, const QString &query)
{
    RecordTable table;
    for (auto _ : state) {
        const SearchOutcome outcome = runSearch(kop, query, table);
        if (outcome.names.isEmpty()) {
            state.SkipWithError("the marker was not found");
            break;
        }
        state.counters["hits"] = double(outcome.names.size());
    }
    // A name search reads one group file; the others read all five.
    if (kop != u"1")
        state.SetBytesProcessed(state.iterations() * searchedBytes());
}

void findhitsInOfficeMode(benchmark::State &state, const QString &name)
{
    RecordTable table;
    for (auto _ : state) {
        int shown = 0;
        findhits(u"2", QStringLiteral("ao.csv"), name, table, [&](qsizetype) { ++shown; });
        if (shown != 1) {
            state.SkipWithError("the hit was not found exactly once");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * searchedBytes());
}

void decodeKs(benchmark::State &state)
{
    QFile file(QStringLiteral("ks.csv"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("ks.csv cannot be read");
        return;
    }
    const QByteArray bytes = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeCp932(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Generates the large folder when none is given; the temporary folder lives until exit.
std::optional<QString> dataFolder(std::optional<QTemporaryDir> &generated)
{
    const QString given = qEnvironmentVariable("TALDORETH_BENCH_DATA");
    if (!given.isEmpty())
        return given;
    generated.emplace();
    std::fprintf(stderr, "TALDORETH_BENCH_DATA is not set: generating a folder...\n");
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    generator.start(QStringLiteral("python3"),
                    { QStringLiteral(TALDORETH_DATA_GENERATOR), generated->path() });
    if (!generator.waitForFinished(-1) || generator.exitCode() != 0)
        return std::nullopt;
    return generated->path();
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    std::optional<QTemporaryDir> generated;
    const std::optional<QString> folder = dataFolder(generated);
    if (!folder || !QDir::setCurrent(*folder)) {
        std::fprintf(stderr, "no data folder to read\n");
        return 1;
    }
    const bench::Markers markers = bench::readMarkers(*folder);

    const auto unit = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("loadlist/ao.csv", loadlistOfAo)->Unit(unit);
    benchmark::RegisterBenchmark("runSearch/office", search, QStringLiteral("2"), markers.office)
            ->Unit(unit);
    benchmark::RegisterBenchmark("runSearch/phrase", search, QStringLiteral("4"), markers.phrase)
            ->Unit(unit);
    benchmark::RegisterBenchmark("runSearch/birthplace", search, QStringLiteral("3"),
                                 markers.birthplace)
            ->Unit(unit);
    benchmark::RegisterBenchmark("runSearch/name", search, QStringLiteral("1"), markers.name)
            ->Unit(unit);
    benchmark::RegisterBenchmark("findhits/office-mode", findhitsInOfficeMode, markers.officeHit)
            ->Unit(unit);
    benchmark::RegisterBenchmark("decodeCp932/ks.csv", decodeKs)->Unit(unit);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
