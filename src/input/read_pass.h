#pragma once

#include <future>
#include <memory>
#include <string_view>
#include <vector>

#include "core/app_state.h"
#include "input/prefixes.h"
#include "input/reading.h"

namespace qv {

class PointMerger;

// What a reader hands its findings to during one pass over a file. In the scan
// pass a reading is only examined (elevation units, point-number prefix); in
// the read pass it is merged into WorkingPoints and header comments are kept.
// The read pass merges on another thread (where none can be had, when the
// batch is waited for), a batch of readings at a time in the order they were
// taken, while the reader goes on through the file; what depends on the
// merged points (the header comment, Stored, Finish) waits until every
// reading taken is merged.
class ReadPass {
public:
    ReadPass(AppState& state, bool scanOnly);
    ~ReadPass();

    bool ScanOnly() const { return scanOnly_; }

    // ParseNumber with the user's locale.
    double Number(std::string_view text) const;

    // Scan pass: ScanElevation(PointNumber, Z); read pass: MergeReading.
    void Take(const Reading& reading);

    // The scan pass's look at one reading: the unit test of its elevation
    // while no suspect elevation was found, then its point-number prefix.
    void ScanElevation(std::string_view pointNumber, double z);

    // The list's header comment (element 0's raw text); changed only in the
    // read pass and only while WorkingPoints holds no point.
    void SetHeaderComment(std::string_view text);
    void AppendHeaderLine(std::string_view text);  // the line and a backquote

    // Ends the pass: the read pass links the list's chain.
    void Finish();

    // At least one reading was stored.
    bool Stored();

    // How many readings the pass was handed.
    std::size_t Taken() const { return taken_; }

private:
    bool MayKeepHeader();

    // Starts merging the batch once the batch before it is merged.
    void HandOverBatch();
    // Waits until every reading taken is merged.
    void MergeAll();

    AppState& state_;
    bool scanOnly_;
    bool stored_ = false;
    std::size_t taken_ = 0;
    PrefixCollector prefixes_;  // scan pass
    std::unique_ptr<PointMerger> merger_;
    std::vector<Reading> batch_;  // taken, not yet handed over
    std::future<bool> merging_;   // the batch being merged: true when it stored a reading
};

}  // namespace qv
