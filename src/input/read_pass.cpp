#include "input/read_pass.h"

#include "core/parse_number.h"
#include "input/merge.h"
#include "input/prefixes.h"
#include "input/units.h"

namespace qv {

ReadPass::ReadPass(AppState& state, bool scanOnly)
    : state_(state), scanOnly_(scanOnly), merger_(scanOnly ? nullptr : std::make_unique<PointMerger>(state)) {}

ReadPass::~ReadPass() = default;

double ReadPass::Number(std::string_view text) const {
    return ParseNumber(text, state_.LocaleDecimalSeparator);
}

void ReadPass::Take(const Reading& reading) {
    ++taken_;
    if (scanOnly_) {
        ScanElevation(reading.PointNumber, reading.Z);
    } else if (merger_->MergeReading(reading)) {
        stored_ = true;
    }
}

void ReadPass::ScanElevation(std::string_view pointNumber, double z) {
    if (!state_.UnitsSuspect) state_.UnitsSuspect = CheckElevationUnits(state_.CurrentUnits, z);
    CollectPrefix(state_, pointNumber);
}

void ReadPass::Finish() {
    if (merger_) merger_->Finish();
}

bool ReadPass::MayKeepHeader() const {
    return !scanOnly_ && state_.WorkingPoints.Count() == 0;
}

void ReadPass::SetHeaderComment(std::string_view text) {
    if (MayKeepHeader()) state_.WorkingPoints[0].RawText = text;
}

void ReadPass::AppendHeaderLine(std::string_view text) {
    if (MayKeepHeader()) state_.WorkingPoints[0].RawText.append(text).push_back('`');
}

}  // namespace qv
