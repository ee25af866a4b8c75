// The core's readers and scans on a large data folder: the folder named by TALDORETH_BENCH_DATA,
// or one generated in a temporary folder at start.
#include "benchdata.h"

#include "person_data/cp932.h"
#include "person_data/kanagroup.h"
#include "person_data/loadlist.h"
#include "search/findhit.h"
#include "search/search.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <utility>

#ifdef TALDORETH_BENCH_ICU
#include "tools/cp932table/icucp932.h"
#endif

#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

using namespace taldoreth;

namespace {

qint64 searchedBytes()
{
    qint64 total = 0;
    for (const KanaGroup &group : kanaGroups())
        total += bench::fileSize(group.fileName);
    return total;
}

// Times `pass` after one untimed run, as the window keeps its table between events: a first
// pass into a new table costs several times more, mostly in page faults, and the start-up
// timing of the window covers that case. `pass` answers an error, or nothing.
using Pass = std::function<const char *()>;

void timePasses(benchmark::State &state, qint64 bytesPerPass, const Pass &pass)
{
    if (const char *error = pass()) {
        state.SkipWithError(error);
        return;
    }
    for (auto _ : state)
        pass();
    if (bytesPerPass > 0)
        state.SetBytesProcessed(state.iterations() * bytesPerPass);
}

void loadlistOfAo(benchmark::State &state)
{
    RecordTable table;
    // Each pass hands in the list of the pass before, as a kana button hands in the list shown.
    NameList names;
    timePasses(state, bench::fileSize(QStringLiteral("ao.csv")), [&]() -> const char * {
        names = loadlist(
            QStringLiteral("ao.csv"), table, kanaGroups().front().listedRows, std::move(names));
        benchmark::DoNotOptimize(names);
        return nullptr;
    });
}

void search(benchmark::State &state, SearchKind kind, const QString &query)
{
    RecordTable table;
    // A name search reads one group file; the others read all five.
    const qint64 bytes = kind == SearchKind::Name ? 0 : searchedBytes();
    timePasses(state, bytes, [&]() -> const char * {
        const SearchOutcome outcome = runSearch(kind, query, table);
        state.counters["hits"] = double(outcome.names.size());
        return outcome.names.isEmpty() ? "the marker was not found" : nullptr;
    });
}

void findhitsInOfficeMode(benchmark::State &state, const QString &name)
{
    RecordTable table;
    timePasses(state, searchedBytes(), [&]() -> const char * {
        int shown = 0;
        findhits(SearchKind::Office, QStringLiteral("ao.csv"), name, table, [&](qsizetype) { ++shown; });
        return shown == 1 ? nullptr : "the hit was not found exactly once";
    });
}

// Decodes ks.csv with the program's tables, or with ICU's converter that they are written from.
void decodeKs(benchmark::State &state, QString (*decode)(QByteArrayView))
{
    QFile file(QStringLiteral("ks.csv"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("ks.csv cannot be read");
        return;
    }
    const QByteArray bytes = file.readAll();
    timePasses(state, bytes.size(), [&]() -> const char * {
        benchmark::DoNotOptimize(decode(bytes));
        return nullptr;
    });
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
    generator.start(
        QStringLiteral("python3"), { QStringLiteral(TALDORETH_DATA_GENERATOR), generated->path() });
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
    bench::Markers markers;
    try {
        markers = bench::readMarkers(QStringLiteral("."));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }

    const std::vector<benchmark::internal::Benchmark *> all = {
        benchmark::RegisterBenchmark("loadlist/ao.csv", loadlistOfAo),
        benchmark::RegisterBenchmark(
            "runSearch/office", search, SearchKind::Office, markers.office),
        benchmark::RegisterBenchmark(
            "runSearch/phrase", search, SearchKind::Phrase, markers.phrase),
        benchmark::RegisterBenchmark(
            "runSearch/birthplace", search, SearchKind::Birthplace, markers.birthplace),
        benchmark::RegisterBenchmark("runSearch/name", search, SearchKind::Name, markers.name),
        benchmark::RegisterBenchmark(
            "findhits/office-mode", findhitsInOfficeMode, markers.officeHit),
        benchmark::RegisterBenchmark("decodeCp932/ks.csv", decodeKs, decodeCp932),
#ifdef TALDORETH_BENCH_ICU
        benchmark::RegisterBenchmark("decodeCp932/ks.csv/icu", decodeKs, icucp932::decode),
#endif
    };
    for (benchmark::internal::Benchmark *registered : all)
        registered->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
