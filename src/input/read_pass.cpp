#include "input/read_pass.h"

#include "core/parse_number.h"
#include "input/units.h"

namespace qv {

PassSettings PassSettingsOf(const AppState& state) {
    return {state.LocaleDecimalSeparator, state.CurrentUnits, MergeSettingsOf(state)};
}

void TakeScanFindings(AppState& state, const PassResult& result) {
    state.UnitsSuspect = result.UnitsSuspect;
    state.PrefixList = result.Prefixes;
    state.PrefixFound = !result.Prefixes.empty();
}

ReadPass::ReadPass(PassSettings settings, PassKind kind, PointList list)
    : settings_(std::move(settings)), kind_(kind) {
    if (kind != PassKind::Scan) merger_.emplace(std::move(list), settings_.Merge);
}

double ReadPass::Number(std::string_view text) const {
    return ParseNumber(text, settings_.DecimalSeparator);
}

void ReadPass::Take(const Reading& reading) {
    ++result_.Taken;
    if (kind_ != PassKind::Read) ScanElevation(reading.PointNumber, reading.Z);
    if (merger_ && merger_->MergeReading(reading)) result_.Stored = true;
}

void ReadPass::ScanElevation(std::string_view pointNumber, double z) {
    if (!result_.UnitsSuspect) result_.UnitsSuspect = CheckElevationUnits(settings_.EnglishUnits, z);
    prefixes_.Collect(pointNumber);
}

PointList* ReadPass::HeaderList() {
    if (!merger_ || merger_->List().Count() != 0) return nullptr;
    return &merger_->List();
}

void ReadPass::SetHeaderComment(std::string_view text) {
    if (PointList* list = HeaderList()) (*list)[0].RawText = text;
}

void ReadPass::AppendHeaderLine(std::string_view text) {
    if (PointList* list = HeaderList()) (*list)[0].RawText.append(text).push_back('`');
}

PassResult ReadPass::Finish() {
    if (merger_) {
        merger_->Finish();
        result_.MultiShot = merger_->MultiShot();
        result_.Points = std::move(merger_->List());
    }
    result_.Prefixes = prefixes_.Take();
    return std::move(result_);
}

}  // namespace qv
