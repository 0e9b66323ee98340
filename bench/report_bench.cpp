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
        state.request.LoadFileName = CommaFileOf(count);
        state.request.LoadKind = kind;
        LoadCoordinateFile(state.surroundings, state.options, state.session, state.report, state.request, ui);
    }
    state.setup.TransformControlPoints = true;
    BuildReportHeader(state.surroundings, state.options, state.session, state.report);
    return state;
}

// The source, target and transformed coordinate lists of one report,
// starting from an empty report.
static void BM_CoordinateLists(benchmark::State& run) {
    const int count = static_cast<int>(run.range(0));
    AppState state = JobOf(count);
    if (state.session.SourcePoints.Count() != count || state.session.TargetPoints.Count() != count) run.SkipWithError("points lost");
    std::size_t reportBytes = 0;
    for (auto _ : run) {
        run.PauseTiming();
        state.report.Text = std::string();
        state.report.Pages.PageNumber = 0;
        run.ResumeTiming();
        WriteCoordinateLists(state.options, state.session, state.setup, state.report);
        WriteTransformedList(state.options, state.session, state.setup, state.report);
        reportBytes = state.report.Text.size();
    }
    run.SetItemsProcessed(run.iterations() * 3 * count);
    run.counters["report_MB"] = static_cast<double>(reportBytes) / 1e6;
}

BENCHMARK(BM_CoordinateLists)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace qv::bench
