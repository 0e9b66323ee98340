// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <benchmark/benchmark.h>

#include <memory>

#include "core/app_state.h"
#include "input/loader.h"
#include "point_files.h"
#include "silent_interaction.h"

namespace qv::bench {

// Loads a shuffled comma-delimited file into an empty source system.
static void LoadCommaFile(benchmark::State& run, bool sortByPN) {
    const int count = static_cast<int>(run.range(0));
    // Fetched before the timed loop, so writing the file on first use is not measured.
    const std::string& path = CommaFileOf(count);
    SilentInteraction ui;
    for (auto _ : run) {
        run.PauseTiming();  // making and freeing the state is not part of the load
        auto state = std::make_unique<AppState>();
        state->options.SortByPN = sortByPN;
        state->request.LoadFileName = path;
        state->request.LoadKind = FileKind::Source;
        run.ResumeTiming();
        LoadCoordinateFile(state->surroundings, state->options, state->session, state->report, state->request, ui);
        run.PauseTiming();
        // The file numbers its points 1 to count without repeats, so a correct load gives exactly
        // count points. SkipWithError does not leave the loop body, so the reset and ResumeTiming
        // below still run.
        if (state->session.SourcePoints.Count() != count) run.SkipWithError("points lost");
        // Freed by hand while the clock is stopped; left to the end of the scope, the destructor
        // would run after ResumeTiming and be timed.
        state.reset();
        run.ResumeTiming();
    }
    run.SetItemsProcessed(run.iterations() * count);
}

static void BM_LoadSortedByPointNumber(benchmark::State& run) { LoadCommaFile(run, true); }
static void BM_LoadInInputOrder(benchmark::State& run) { LoadCommaFile(run, false); }

// One point read many times: each reading should cost the same however
// many came before it.
static void LoadRepeatedPoint(benchmark::State& run, bool letterCases) {
    const int count = static_cast<int>(run.range(0));
    const std::string& path = RepeatedPointFileOf(count, letterCases);
    SilentInteraction ui;
    for (auto _ : run) {
        // Unlike in LoadCommaFile, making and freeing the state is timed here, and the options
        // keep their defaults.
        AppState state;
        state.request.LoadFileName = path;
        state.request.LoadKind = FileKind::Source;
        LoadCoordinateFile(state.surroundings, state.options, state.session, state.report, state.request, ui);
        if (state.session.SourcePoints.Count() != 1) run.SkipWithError("not one point");
    }
    // Items are readings, not points. If a reading cost time in proportion to those before it,
    // going from 16384 to 65536 would cut the items per second to about a quarter; a constant cost
    // leaves them level.
    run.SetItemsProcessed(run.iterations() * count);
}

static void BM_LoadOnePointReadManyTimes(benchmark::State& run) { LoadRepeatedPoint(run, false); }
static void BM_LoadOneNumberInManyLetterCases(benchmark::State& run) { LoadRepeatedPoint(run, true); }

BENCHMARK(BM_LoadOnePointReadManyTimes)->Arg(16384)->Arg(65536)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOneNumberInManyLetterCases)->Arg(16384)->Arg(65536)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_LoadSortedByPointNumber)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadInInputOrder)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace qv::bench
