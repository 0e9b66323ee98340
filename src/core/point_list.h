// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/compact_text.h"
#include "core/file_format.h"
#include "core/room.h"
#include "core/shot_slots.h"

namespace qv {

// One survey point. Slot 0 of X, Y and Elevation stands for the point
// (the mean of its readings, later the transformed value); slots 1..ShotCount
// hold the single readings ("shots") in the system's units.
// The members are ordered so that a record packs into 160 bytes.
struct PointRecord {
    CompactText PointNumber;
    CompactText RawText;  // kept from the first reading for the exports
    CompactText Feature;
    CompactText Description;
    int ShotCount = 0;
    int HorizontalShotCount = 0;
    int VerticalShotCount = 0;
    int Next = 0;                  // index of the next record in list order; 0 ends the list
    qv::InputFormat InputFormat = qv::InputFormat::Unrecognized;  // of the file first read from
    bool IsControl = false;
    ShotSlots X;
    ShotSlots Y;
    ShotSlots Elevation;
};

// A point has a horizontal position when a reading gave it one (both X and Y
// non-zero); files give 0 for "no position", so X and Y of 0 are no place.
inline bool HasPosition(const PointRecord& point) {
    return point.HorizontalShotCount > 0;
}

using PointRecords = std::vector<PointRecord, RoomAllocator<PointRecord>>;

// A list of points: Records[0] is the header (first link and the file's header
// comment in RawText), the points are Records[1..Count()] in creation order, and
// list order follows the Next links from Records[0].
struct PointList {
    PointRecords Records = PointRecords(1);

    int Count() const { return static_cast<int>(Records.size()) - 1; }
    PointRecord& operator[](int i) { return Records[static_cast<std::size_t>(i)]; }
    const PointRecord& operator[](int i) const { return Records[static_cast<std::size_t>(i)]; }
};

void EmptyList(PointList& list);

// Indexes of the points in list order.
std::vector<int> Walk(const PointList& list);

}  // namespace qv
