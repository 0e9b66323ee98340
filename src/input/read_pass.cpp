// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "input/read_pass.h"

#include <system_error>
#include <utility>

#include "core/parse_number.h"
#include "input/units.h"

namespace qv {

// Takes readings one at a time, examines them, merges them or does both, and hands back the
// result. Take copies each reading to be merged into a batch; a full batch goes to the merge
// thread by swapping two vectors, so one batch can merge while the next fills. As long as no batch
// has filled, there is no thread, and MergeTaken merges on the caller's thread. Code on the
// reading thread that needs the merger must call MergeTaken first, as HeaderRecord and Finish do.
// An exception on the merge thread is kept and thrown again when the reading thread next waits.
ReadPass::ReadPass(PassSettings settings, PassKind kind, const PointList& list)
    : settings_(std::move(settings)), kind_(kind) {
    if (kind != PassKind::Scan) merger_.emplace(list, settings_.Merge);
}

ReadPass::~ReadPass() {
    // Destroying a std::thread that is still joinable ends the program, so it is joined here too
    // when a reader throws before Finish.
    StopMergeThread();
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
    // filled_, not the vector's size, says how many slots are in use; slots past it hold old
    // readings that are overwritten later.
    if (filled_ == filling_.size()) filling_.emplace_back();
    filling_[filled_++] = reading;  // the slot's texts keep their buffers
    if (filled_ == BatchSize) HandBatch();
}

// How many point numbers of half-positioned readings of each kind are kept to be named.
static constexpr std::size_t NamedReadings = 5;

// Counts a reading, and keeps its number while few are kept.
static void CountReading(std::size_t& count, std::vector<std::string>& first, const Reading& reading) {
    if (++count <= NamedReadings) first.push_back(reading.PointNumber);
}

void ReadPass::Merge(const Reading& reading, std::string storedNumber) {
    const bool stored = merger_->MergeReading(reading, std::move(storedNumber));
    if (stored) ++merged_;
    // Passes on only when exactly one of X and Y is 0: X 0 with Y 500 is counted, while 0 with 0
    // or 300 with 500 returns here.
    if ((reading.X == 0.0) == (reading.Y == 0.0) || reading.PointNumber.empty()) return;
    if (stored) CountReading(halfPositioned_.ReadAsElevations, halfPositioned_.FirstReadAsElevations, reading);
    else CountReading(halfPositioned_.Skipped, halfPositioned_.FirstSkipped, reading);
}

void ReadPass::MergeBatch(const std::vector<Reading>& batch, std::size_t count) {
    std::array<std::string, LookAhead> storedNumbers;
    const auto merge = [&](std::size_t i) { Merge(batch[i], std::move(storedNumbers[i % LookAhead])); };
    for (std::size_t i = 0; i < count; ++i) {
        // The slots form a ring: at i = 8 reading 0 is merged before its slot, 8 % 8 = 0, takes
        // the number of reading 8.
        if (i >= LookAhead) merge(i - LookAhead);
        storedNumbers[i % LookAhead] = merger_->StoredNumber(batch[i]);
        merger_->Prefetch(storedNumbers[i % LookAhead]);
    }
    // Merges what the ring still holds: of 10 readings the loop above merged 0 and 1, and 2 to 9
    // follow here; of 3 readings all are merged here.
    for (std::size_t i = count > LookAhead ? count - LookAhead : 0; i < count; ++i) merge(i);
}

void ReadPass::WaitForMerge(std::unique_lock<std::mutex>& lock) {
    changed_.wait(lock, [&] { return !batchHanded_ || mergeFailure_; });
    if (mergeFailure_) std::rethrow_exception(std::exchange(mergeFailure_, nullptr));
}

void ReadPass::HandBatch() {
    if (!mergeThread_.joinable()) {
        try {
            mergeThread_ = std::thread([this] {
                std::unique_lock lock(mutex_);
                for (;;) {
                    changed_.wait(lock, [&] { return batchHanded_ || stopping_; });
                    // A handed batch is looked at before the stop, so one handed just before
                    // stopping is still merged.
                    if (!batchHanded_) return;
                    // The merge runs without the lock; batchHanded_ stays true meanwhile, which
                    // keeps the reading thread off handed_.
                    lock.unlock();
                    try {
                        MergeBatch(handed_, handedCount_);
                    } catch (...) {
                        lock.lock();
                        mergeFailure_ = std::current_exception();
                        batchHanded_ = false;
                        changed_.notify_all();
                        return;
                    }
                    lock.lock();
                    batchHanded_ = false;
                    changed_.notify_all();
                }
            });
        } catch (const std::system_error&) {
            // mergeThread_ stays unjoinable here, so the next full batch tries again to start a
            // thread.
            MergeBatch(filling_, filled_);
            filled_ = 0;
            return;
        }
    }
    std::unique_lock lock(mutex_);
    // handed_ may still be in use by the merge thread until this wait ends, so the swap must come
    // after it.
    WaitForMerge(lock);
    std::swap(filling_, handed_);
    handedCount_ = std::exchange(filled_, 0);
    batchHanded_ = true;
    changed_.notify_all();
}

void ReadPass::MergeTaken() {
    if (mergeThread_.joinable()) {
        if (filled_ > 0) HandBatch();
        std::unique_lock lock(mutex_);
        WaitForMerge(lock);
        return;
    }
    MergeBatch(filling_, filled_);
    filled_ = 0;
}

void ReadPass::StopMergeThread() {
    if (!mergeThread_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex, so that the change cannot fall between the merge thread's test and
        // its sleep and go unnoticed.
        stopping_ = true;
        changed_.notify_all();
    }
    mergeThread_.join();
}

void ReadPass::ScanElevation(std::string_view pointNumber, double z) {
    if (!result_.UnitsSuspect) result_.UnitsSuspect = CheckElevationUnits(settings_.EnglishUnits, z);
    prefixes_.Collect(pointNumber);
}

PointRecord* ReadPass::HeaderRecord() {
    if (!merger_) return nullptr;
    MergeTaken();  // a reading taken may be a point of the list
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
        MergeTaken();
        StopMergeThread();
        merger_->Finish();
        result_.Merged = merged_;
        result_.HalfPositioned = std::move(halfPositioned_);
        result_.MultiShot = merger_->MultiShot();
        result_.Addition = merger_->TakeAddition();
    }
    result_.Prefixes = prefixes_.Take();
    // result_ is a member, so a plain return would copy it; after the move the pass has nothing
    // left to give.
    return std::move(result_);
}

}  // namespace qv
