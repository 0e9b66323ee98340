#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/app_state.h"
#include "input/prefixes.h"
#include "input/reading.h"

namespace qv {

class MergeWorker;
class PointMerger;

// What a pass over a file does with a reading: examine it only (elevation
// units, point-number prefix), merge it into WorkingPoints (keeping header
// comments), or both at once.
enum class PassKind { Scan, Read, ScanAndRead };

// What a reader hands its findings to during one pass over a file. In the scan
// pass a reading is only examined; in the read pass it is merged into
// WorkingPoints and header comments are kept; a pass that does both serves a
// file whose examination, as is usual, changes nothing the merge depends on.
// A pass that reads merges on another thread, a batch of readings at a time
// in the order they were taken, while the reader goes on through the file;
// what depends on the merged points (the header comment, Stored, Finish)
// waits until every reading taken is merged.
class ReadPass {
public:
    ReadPass(AppState& state, PassKind kind);
    ~ReadPass();

    bool ScanOnly() const { return kind_ == PassKind::Scan; }

    // ParseNumber with the user's locale.
    double Number(std::string_view text) const;

    // Scan pass: ScanElevation(PointNumber, Z); read pass: MergeReading; or both.
    void Take(const Reading& reading);

    // The scan pass's look at one reading: the unit test of its elevation
    // while no suspect elevation was found, then its point-number prefix.
    void ScanElevation(std::string_view pointNumber, double z);

    // The list's header comment (element 0's raw text); changed only by a
    // pass that reads and only while WorkingPoints holds no point.
    void SetHeaderComment(std::string_view text);
    void AppendHeaderLine(std::string_view text);  // the line and a backquote

    // Ends the pass: a pass that reads links the list's chain.
    void Finish();

    // At least one reading was stored.
    bool Stored();

    // How many readings the pass was handed.
    std::size_t Taken() const { return taken_; }

private:
    bool MayKeepHeader();

    // Waits until every reading taken is merged.
    void MergeAll();

    AppState& state_;
    PassKind kind_;
    bool stored_ = false;
    std::size_t taken_ = 0;
    PrefixCollector prefixes_;  // a pass that scans
    std::unique_ptr<PointMerger> merger_;
    std::unique_ptr<MergeWorker> worker_;  // merges into merger_
    std::vector<Reading> batch_;           // taken, not yet handed over
};

}  // namespace qv
