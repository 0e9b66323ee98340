// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <array>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/point_list.h"
#include "core/session.h"
#include "input/merge.h"
#include "input/prefixes.h"
#include "input/reading.h"

namespace qv {

// What a pass over a file does with a reading: examine it only (elevation
// units, point-number prefix), merge it into the pass's list (keeping header
// comments), or both at once.
enum class PassKind { Scan, Read, ScanAndRead };

// What a pass needs of the program state and of the load, copied when it starts.
struct PassSettings {
    char DecimalSeparator = '.';  // the user's locale, for numbers that hold a comma
    bool EnglishUnits = true;     // the units of the system the file goes to
    bool CommaNorthingFirst = false;  // comma files give the northing before the easting
    MergeSettings Merge;
};

// What a pass found, handed over when it ends.
struct PassResult {
    ListAddition Addition;        // what the pass's readings add to the list (passes that read)
    bool MultiShot = false;       // a point of the list was read again in this pass
    std::size_t Taken = 0;        // readings handed to the pass
    std::size_t Merged = 0;       // readings merged into the list (passes that read)
    HalfPositionedReadings HalfPositioned;  // readings with one of X and Y 0 (passes that read)
    bool UnitsSuspect = false;    // an elevation does not fit the system's units (passes that scan)
    std::vector<std::string> Prefixes;  // point-number prefixes, each once in the order found
};

// What a reader hands its findings to during one pass over a file. In the scan
// pass a reading is only examined; in the read pass it is merged into what
// the pass adds to the system's list, and header comments are kept; a pass
// that does both serves a file whose examination, as is usual, changes
// nothing the merge depends on. The pass owns what it fills and touches no
// program state: Finish hands it over.
class ReadPass {
public:
    // list: the system's list, which a pass that reads adds to; it is only
    // read, and must stay as it is while the pass lives.
    ReadPass(PassSettings settings, PassKind kind, const PointList& list);
    ReadPass(const ReadPass&) = delete;
    ReadPass& operator=(const ReadPass&) = delete;
    ~ReadPass();

    bool ScanOnly() const { return kind_ == PassKind::Scan; }
    bool CommaNorthingFirst() const { return settings_.CommaNorthingFirst; }

    // ParseNumber with the user's locale.
    double Number(std::string_view text) const;

    // Scan pass: ScanElevation(PointNumber, Z); read pass: the merge; or both.
    void Take(const Reading& reading);

    // The scan pass's look at one reading: the unit test of its elevation
    // while no suspect elevation was found, then its point-number prefix.
    void ScanElevation(std::string_view pointNumber, double z);

    // The list's header comment (element 0's raw text); changed only by a
    // pass that reads and only while neither the list nor the pass holds a point.
    void SetHeaderComment(std::string_view text);
    void AppendHeaderLine(std::string_view text);  // the line and a backquote

    // Ends the pass: the chain is linked and the means formed, and
    // everything the pass found is handed over.
    PassResult Finish();

private:
    // Readings are merged in batches of this many: a large file's on a
    // thread of their own while the reader goes on.
    static constexpr std::size_t BatchSize = 4096;

    // The header record a comment may set, or null.
    PointRecord* HeaderRecord();

    // Merges one reading and counts it: merged, or with one of X and Y 0.
    void Merge(const Reading& reading, std::string storedNumber);

    // Merges the readings of a batch in order, each a few readings after its
    // stored number is made, so that its index lookup has been readied.
    void MergeBatch(const std::vector<Reading>& batch, std::size_t count);

    // Hands the batch being filled to the merge thread, started with the
    // first full batch (merged here when no thread can be had).
    void HandBatch();

    // Merges every reading taken so far; the merge thread then waits idle.
    void MergeTaken();

    // Waits until the merge thread has merged the batch it was handed.
    void WaitForMerge(std::unique_lock<std::mutex>& lock);

    void StopMergeThread();

    PassSettings settings_;
    PassKind kind_;
    PassResult result_;
    PrefixCollector prefixes_;              // a pass that scans
    std::optional<PointMerger> merger_;     // a pass that reads
    std::size_t merged_ = 0;                // readings merged into the list
    HalfPositionedReadings halfPositioned_;  // readings with one of X and Y 0

    // The merge of a large file's readings runs on a thread of its own. The
    // reading thread owns filling_ and everything but the merge. The merge
    // thread owns handed_, merger_, merged_ and halfPositioned_ from the moment a batch is
    // marked handed until it marks it merged; while none is handed, they
    // belong to the reading thread. The marks change under mutex_ only.
    std::vector<Reading> filling_;
    std::size_t filled_ = 0;
    std::vector<Reading> handed_;
    std::size_t handedCount_ = 0;
    bool batchHanded_ = false;
    bool stopping_ = false;
    std::exception_ptr mergeFailure_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread mergeThread_;
};

}  // namespace qv
