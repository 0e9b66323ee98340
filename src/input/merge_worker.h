#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "input/reading.h"

namespace qv {

class PointMerger;

// Merges batches of readings on one thread of its own, a batch at a time in
// the order they are handed over, while the reader fills the next. One
// thread and two batches serve the whole pass, so that it starts no thread
// and frees no memory per batch. Where no thread can be had, a batch is
// merged as it is handed over.
class MergeWorker {
public:
    // Both batches take room for batchSize readings at once.
    MergeWorker(PointMerger& merger, std::size_t batchSize);
    ~MergeWorker();
    MergeWorker(const MergeWorker&) = delete;
    MergeWorker& operator=(const MergeWorker&) = delete;

    // Hands the batch over once the one before it is merged; batch comes back
    // empty, with the memory of the other batch.
    void HandOver(std::vector<Reading>& batch);

    // Waits until every batch handed over is merged; true when one of them
    // stored a reading.
    bool Wait();

private:
    void Run();

    PointMerger& merger_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Reading> handedOver_;  // the worker's while pending_
    bool pending_ = false;
    bool stop_ = false;
    bool stored_ = false;
    std::thread thread_;
};

// Merges the readings in order; true when one of them was stored.
bool MergeBatch(PointMerger& merger, const std::vector<Reading>& batch);

}  // namespace qv
