#include "input/read_pass.h"

#include "core/parse_number.h"
#include "input/units.h"

namespace qv {

PassSettings PassSettingsOf(const AppState& state) {
    return {state.LocaleDecimalSeparator, state.CurrentUnits, state.CommaNorthingFirst, MergeSettingsOf(state)};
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

// How many readings wait for their index lookups: enough for the memory to
// answer meanwhile.
static constexpr std::size_t LookAhead = 8;

void ReadPass::Take(const Reading& reading) {
    ++result_.Taken;
    if (kind_ != PassKind::Read) ScanElevation(reading.PointNumber, reading.Z);
    if (!merger_) return;
    std::string storedNumber = merger_->StoredNumber(reading);
    merger_->Prefetch(storedNumber);
    waiting_.emplace_back(reading, std::move(storedNumber));
    if (waiting_.size() < LookAhead) return;
    auto& [oldest, number] = waiting_.front();
    Merge(oldest, std::move(number));
    waiting_.pop_front();
}

void ReadPass::Merge(const Reading& reading, std::string storedNumber) {
    if (merger_->MergeReading(reading, std::move(storedNumber))) ++result_.Merged;
}

void ReadPass::MergeWaiting() {
    for (auto& [reading, number] : waiting_) Merge(reading, std::move(number));
    waiting_.clear();
}

void ReadPass::ScanElevation(std::string_view pointNumber, double z) {
    if (!result_.UnitsSuspect) result_.UnitsSuspect = CheckElevationUnits(settings_.EnglishUnits, z);
    prefixes_.Collect(pointNumber);
}

PointList* ReadPass::HeaderList() {
    if (!merger_) return nullptr;
    MergeWaiting();  // a waiting reading may be a point of the list
    if (merger_->List().Count() != 0) return nullptr;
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
        MergeWaiting();
        merger_->Finish();
        result_.MultiShot = merger_->MultiShot();
        result_.Points = std::move(merger_->List());
    }
    result_.Prefixes = prefixes_.Take();
    return std::move(result_);
}

}  // namespace qv
