// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/read_pass.h"

#include "core/parse_number.h"
#include "input/units.h"

namespace qv {

ReadPass::ReadPass(PassSettings settings, PassKind kind, const PointList& list)
    : settings_(std::move(settings)), kind_(kind) {
    if (kind != PassKind::Scan) merger_.emplace(list, settings_.Merge);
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

// How many point numbers of half-positioned readings of each kind are kept to be named.
static constexpr std::size_t NamedReadings = 5;

// Counts a reading, and keeps its number while few are kept.
static void CountReading(std::size_t& count, std::vector<std::string>& first, const Reading& reading) {
    if (++count <= NamedReadings) first.push_back(reading.PointNumber);
}

void ReadPass::Merge(const Reading& reading, std::string storedNumber) {
    const bool stored = merger_->MergeReading(reading, std::move(storedNumber));
    if (stored) ++result_.Merged;
    if ((reading.X == 0.0) == (reading.Y == 0.0) || reading.PointNumber.empty()) return;
    HalfPositionedReadings& half = result_.HalfPositioned;
    if (stored) CountReading(half.ReadAsElevations, half.FirstReadAsElevations, reading);
    else CountReading(half.Skipped, half.FirstSkipped, reading);
}

void ReadPass::MergeWaiting() {
    for (auto& [reading, number] : waiting_) Merge(reading, std::move(number));
    waiting_.clear();
}

void ReadPass::ScanElevation(std::string_view pointNumber, double z) {
    if (!result_.UnitsSuspect) result_.UnitsSuspect = CheckElevationUnits(settings_.EnglishUnits, z);
    prefixes_.Collect(pointNumber);
}

PointRecord* ReadPass::HeaderRecord() {
    if (!merger_) return nullptr;
    MergeWaiting();  // a waiting reading may be a point of the list
    return merger_->EmptyListHeader();
}

void ReadPass::SetHeaderComment(std::string_view text) {
    if (PointRecord* header = HeaderRecord()) header->RawText = text;
}

void ReadPass::AppendHeaderLine(std::string_view text) {
    if (PointRecord* header = HeaderRecord()) header->RawText.append(text).push_back('`');
}

PassResult ReadPass::Finish() {
    if (merger_) {
        MergeWaiting();
        merger_->Finish();
        result_.MultiShot = merger_->MultiShot();
        result_.Addition = merger_->TakeAddition();
    }
    result_.Prefixes = prefixes_.Take();
    return std::move(result_);
}

}  // namespace qv
