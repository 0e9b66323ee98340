#include "input/read_pass.h"

#include "core/parse_number.h"
#include "input/merge.h"
#include "input/merge_worker.h"
#include "input/prefixes.h"
#include "input/units.h"

namespace qv {

// Large enough that handing a batch over costs little, small enough that the
// merge starts soon after the pass.
static constexpr std::size_t BatchSize = 8192;

ReadPass::ReadPass(AppState& state, PassKind kind) : state_(state), kind_(kind) {
    if (kind == PassKind::Scan) return;
    merger_ = std::make_unique<PointMerger>(state);
    worker_ = std::make_unique<MergeWorker>(*merger_, BatchSize);
    batch_.reserve(BatchSize);
}

ReadPass::~ReadPass() = default;

double ReadPass::Number(std::string_view text) const {
    return ParseNumber(text, state_.LocaleDecimalSeparator);
}

void ReadPass::Take(const Reading& reading) {
    ++taken_;
    if (kind_ != PassKind::Read) ScanElevation(reading.PointNumber, reading.Z);
    if (kind_ == PassKind::Scan) return;
    batch_.push_back(reading);
    if (batch_.size() == BatchSize) worker_->HandOver(batch_);
}

void ReadPass::MergeAll() {
    if (!merger_) return;  // the scan pass merges nothing
    if (worker_->Wait()) stored_ = true;
    // The rest is merged here: a header line may ask for this after every reading.
    if (MergeBatch(*merger_, batch_)) stored_ = true;
    batch_.clear();
}

bool ReadPass::Stored() {
    MergeAll();
    return stored_;
}

void ReadPass::ScanElevation(std::string_view pointNumber, double z) {
    if (!state_.UnitsSuspect) state_.UnitsSuspect = CheckElevationUnits(state_.CurrentUnits, z);
    prefixes_.Collect(state_, pointNumber);
}

void ReadPass::Finish() {
    MergeAll();
    if (merger_) merger_->Finish();
}

bool ReadPass::MayKeepHeader() {
    if (kind_ == PassKind::Scan || stored_) return false;  // a stored reading is a point in the list
    MergeAll();
    return state_.WorkingPoints.Count() == 0;
}

void ReadPass::SetHeaderComment(std::string_view text) {
    if (MayKeepHeader()) state_.WorkingPoints[0].RawText = text;
}

void ReadPass::AppendHeaderLine(std::string_view text) {
    if (MayKeepHeader()) state_.WorkingPoints[0].RawText.append(text).push_back('`');
}

}  // namespace qv
