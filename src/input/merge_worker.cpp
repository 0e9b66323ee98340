/*
 * Two threads share one batch under a mutex: pending_ makes handedOver_ the worker's, and clearing
 * it gives the vector back. One condition variable serves both directions, each side waiting on
 * its own predicate. Run merges outside the lock, so the merger may be used elsewhere only after
 * Wait has returned.
 */
#include "input/merge_worker.h"

#include <system_error>

#include "input/merge.h"

namespace qv {

// The index is readied a few readings ahead, so that its lookups overlap.
bool MergeBatch(PointMerger& merger, const std::vector<Reading>& batch) {
    constexpr std::size_t ahead = 8;
    bool stored = false;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (i + ahead < batch.size()) merger.Prefetch(batch[i + ahead]);
        if (merger.MergeReading(batch[i])) stored = true;
    }
    return stored;
}

MergeWorker::MergeWorker(PointMerger& merger, std::size_t batchSize) : merger_(merger) {
    handedOver_.reserve(batchSize);
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // No thread to spare: batches are merged as they are handed over.
    }
}

MergeWorker::~MergeWorker() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void MergeWorker::HandOver(std::vector<Reading>& batch) {
    // Without a thread pending_ stays false, so Wait returns at once.
    if (!thread_.joinable()) {
        if (MergeBatch(merger_, batch)) stored_ = true;
        batch.clear();
        return;
    }
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !pending_; });
        handedOver_.swap(batch);
        pending_ = true;
    }
    changed_.notify_all();
    batch.clear();
}

bool MergeWorker::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_; });
    return stored_;
}

void MergeWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || stop_; });
        // A pending batch goes before stop_, so the destructor still gets the last one merged.
        if (!pending_) return;
        // pending_ stays true while the lock is released, which keeps HandOver from swapping
        // handedOver_ during the merge.
        lock.unlock();
        const bool stored = MergeBatch(merger_, handedOver_);
        lock.lock();
        if (stored) stored_ = true;
        pending_ = false;
        changed_.notify_all();
    }
}

}  // namespace qv
