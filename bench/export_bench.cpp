// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/app_state.h"
#include "core/file_format.h"
#include "export/export_driver.h"
#include "input/loader.h"
#include "point_files.h"
#include "silent_interaction.h"

namespace qv::bench {
namespace {

constexpr int PointCount = 1000000;

std::string ExportFileIn(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("quorvel-bench-export-" + name)).string();
}

// The points of a file loaded into the source system, as a Compute leaves
// them for an export with three decimals.
std::unique_ptr<AppState> StateLoadedFrom(const std::string& path) {
    SilentInteraction ui;
    auto state = std::make_unique<AppState>();
    state->request.LoadFileName = path;
    state->request.LoadKind = FileKind::Source;
    LoadCoordinateFile(state->surroundings, state->options, state->session, state->report, state->request, ui);
    state->outputs.ExportDecimals = 3;
    return state;
}

// A million points read from a comma-delimited file: every format but the
// comma one writes new records for them.
AppState& CommaPoints() {
    static const auto state = StateLoadedFrom(CommaFileOf(PointCount));
    return *state;
}

// A million points read from an SDMS file, each keeping its own records.
AppState& SdmsPoints() {
    static const auto state = [] {
        AppState& comma = CommaPoints();
        comma.outputs.ExportFormatCode = ExportCode::SdmsPoints;
        comma.outputs.ExportFileName = ExportFileIn("source.txt");
        ExportPoints(comma.options, comma.session, comma.outputs);
        return StateLoadedFrom(comma.outputs.ExportFileName);
    }();
    return *state;
}

// A million points that keep an 80-column record each (the format's four-digit
// point numbers do not hold a million points, so the records are given).
AppState& Column80Points() {
    static const auto state = [] {
        auto points = std::make_unique<AppState>(CommaPoints());
        for (PointRecord& point : points->session.SourcePoints.Records) {
            point.InputFormat = InputFormat::Column80;
            point.RawText = "1234IRON PIN FOUND                1234567.1237654321.987   812.33 TR   KEEP ME! ";
        }
        return points;
    }();
    return *state;
}

AppState& PointsFor(benchmark::State& run, bool keptRecords) {
    const auto code = static_cast<std::uint8_t>(run.range(0));
    AppState& state = !keptRecords ? CommaPoints() : code == ExportCode::SdmsPoints ? SdmsPoints() : Column80Points();
    if (state.session.SourcePoints.Count() != PointCount) run.SkipWithError("points lost while loading");
    state.outputs.ExportFormatCode = code;
    state.outputs.ExportFileName = ExportFileIn("out.txt");
    return state;
}

// The export text in memory.
void BuildText(benchmark::State& run, bool keptRecords) {
    const AppState& state = PointsFor(run, keptRecords);
    for (auto _ : run) benchmark::DoNotOptimize(ExportText(state.options, state.session, state.outputs));
    run.SetItemsProcessed(run.iterations() * PointCount);
}

// The whole export: the text, written to a temporary file and renamed.
void WriteFile(benchmark::State& run, bool keptRecords) {
    AppState& state = PointsFor(run, keptRecords);
    for (auto _ : run)
        if (!ExportPoints(state.options, state.session, state.outputs).empty()) run.SkipWithError("export failed");
    run.SetItemsProcessed(run.iterations() * PointCount);
}

void BM_ExportText(benchmark::State& run) { BuildText(run, false); }
void BM_ExportFile(benchmark::State& run) { WriteFile(run, false); }
void BM_ExportTextKeptRecords(benchmark::State& run) { BuildText(run, true); }
void BM_ExportFileKeptRecords(benchmark::State& run) { WriteFile(run, true); }

void EachFormat(benchmark::internal::Benchmark* b) {
    for (int code = 1; code <= 64; code *= 2) b->Arg(code);
}
void KeptRecordFormats(benchmark::internal::Benchmark* b) {
    b->Arg(ExportCode::SdmsPoints)->Arg(ExportCode::Column80);
}

BENCHMARK(BM_ExportText)->ArgName("format")->Apply(EachFormat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportFile)->ArgName("format")->Apply(EachFormat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportTextKeptRecords)->ArgName("format")->Apply(KeptRecordFormats)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportFileKeptRecords)->ArgName("format")->Apply(KeptRecordFormats)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv::bench
