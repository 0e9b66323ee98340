// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <benchmark/benchmark.h>

#include "core/app_state.h"
#include "input/loader.h"
#include "point_files.h"
#include "report/coordinate_lists.h"
#include "report/report_header.h"
#include "silent_interaction.h"

namespace qv::bench {

// Source and target systems loaded from the same shuffled file, so every
// point is a control point; with TransformControlPoints set the transformed
// list holds every point as well.
static AppState JobOf(int count) {
    AppState state;
    SilentInteraction ui;
    for (const FileKind kind : {FileKind::Source, FileKind::Target}) {
        state.LoadFileName = CommaFileOf(count);
        state.LoadKind = kind;
        LoadCoordinateFile(state, ui);
    }
    state.TransformControlPoints = true;
    BuildReportHeader(state);
    return state;
}

// The source, target and transformed coordinate lists of one report,
// starting from an empty report.
static void BM_CoordinateLists(benchmark::State& run) {
    const int count = static_cast<int>(run.range(0));
    AppState state = JobOf(count);
    if (state.SourcePoints.Count() != count || state.TargetPoints.Count() != count) run.SkipWithError("points lost");
    std::size_t reportBytes = 0;
    for (auto _ : run) {
        run.PauseTiming();
        state.ReportText = std::string();
        state.Report.PageNumber = 0;
        run.ResumeTiming();
        WriteCoordinateLists(state);
        WriteTransformedList(state);
        reportBytes = state.ReportText.size();
    }
    run.SetItemsProcessed(run.iterations() * 3 * count);
    run.counters["report_MB"] = static_cast<double>(reportBytes) / 1e6;
}

BENCHMARK(BM_CoordinateLists)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace qv::bench
