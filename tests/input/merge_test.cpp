// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/text.h"
#include "input/merge.h"
#include "input/state_pass.h"

namespace qv {
namespace {

// A zero coordinate stands for one that was not read, so the default z gives a reading without an
// elevation, and x and y both 0 give one without a position.
Reading Shot(std::string pointNumber, double x, double y, double z = 0.0) {
    Reading r;
    r.PointNumber = std::move(pointNumber);
    r.X = x;
    r.Y = y;
    r.Z = z;
    return r;
}

// Follows the chain of links from record to record, so the result shows the sorted or input order,
// which can differ from the order of the record indexes.
std::vector<std::string> NumbersInListOrder(const PointList& list) {
    std::vector<std::string> numbers;
    for (int i : Walk(list)) numbers.emplace_back(list[i].PointNumber);
    return numbers;
}

struct MergeTest : ::testing::Test {
    test::ReaderState state;
    void SetUp() override { state.request.LoadKind = FileKind::Source; }
    // One pass of one reading, its list and multi-shot flag taken into the state.
    bool Merge(const Reading& r) {
        // Each call starts a fresh merger, so a second reading of a point can only find the first
        // one through the list, as a later file would.
        PointMerger merger(state.Points, test::MergeSettingsOf(state));
        const bool stored = merger.MergeReading(r);
        merger.Finish();
        // The flag is gathered with "or" because this pass's merger knows only its own reading: a
        // later pass without a repeat must not clear what an earlier one found.
        state.session.SourceHasMultiShot = state.session.SourceHasMultiShot || merger.MultiShot();
        // The list changes only here. The merger keeps its result apart until the addition is
        // taken, which comes after Finish.
        AddToList(state.Points, merger.TakeAddition());
        return stored;
    }
    const PointList& list() const { return state.Points; }
};

TEST_F(MergeTest, RejectsReadingsWithoutNumberOrCoordinates) {
    EXPECT_FALSE(Merge(Shot("", 1, 2, 3)));
    EXPECT_FALSE(Merge(Shot("7", 0, 500, 0)));  // half a position and no elevation
    EXPECT_TRUE(Merge(Shot("7", 0, 500, 812)));  // stored as an elevation only
    ASSERT_EQ(list().Count(), 1);
    EXPECT_EQ(list()[1].HorizontalShotCount, 0);
    EXPECT_EQ(list()[1].VerticalShotCount, 1);
    EXPECT_EQ(list()[1].X[0], 0.0);
    // The 500 that was read is dropped along with the missing X: a position counts whole or not at
    // all, so both slots hold 0.
    EXPECT_EQ(list()[1].Y[1], 0.0);
}

TEST_F(MergeTest, LeadingZerosAndPrefixesAreRemovedBeforeMatching) {
    state.session.DiscardPrefixes = {"A"};
    struct Case {
        const char* read;
        // "A0A12" loses the prefix and then the zero behind it, but the A that comes to the front
        // stays. "000" is stored under an empty number, although a reading whose number is empty
        // from the start is rejected.
        const char* stored;
    } const cases[] = {{"0012", "12"}, {"A4001", "4001"}, {"a4001", "4001"}, {"A0A12", "A12"}, {"000", ""}};
    for (const auto& c : cases) {
        // Each case needs its point to be record 1. Without emptying, "a4001" would also merge
        // into the "4001" of the case before.
        EmptyList(state.Points);
        const bool stored = Merge(Shot(c.read, 1, 2));
        EXPECT_EQ(stored, true) << c.read;
        EXPECT_EQ(list()[1].PointNumber, c.stored) << c.read;
    }
}

TEST_F(MergeTest, ZeroPaddedNumbersMergeIntoOnePoint) {
    Merge(Shot("0012", 100, 200));
    Merge(Shot("12", 102, 204));
    ASSERT_EQ(list().Count(), 1);
    EXPECT_EQ(list()[1].ShotCount, 2);
    // Slot 0 holds the mean of the shots in slots 1 and up: (100 + 102) / 2 = 101.
    EXPECT_EQ(list()[1].X[0], 101.0);
    EXPECT_EQ(list()[1].Y[0], 202.0);
    EXPECT_TRUE(state.session.SourceHasMultiShot);
}

// Compared as plain text, "10" and "100" would come before "9"; padded to one width, 9 comes
// first. Sorting changes only the links, so a record's index stays that of its creation.
TEST_F(MergeTest, PointNumberOrderSortsByPaddedKeyAndKeepsCreationIndexes) {
    for (const char* pn : {"10", "9", "100"}) Merge(Shot(pn, 1, 2));
    EXPECT_EQ(NumbersInListOrder(list()), (std::vector<std::string>{"9", "10", "100"}));
    EXPECT_EQ(list()[1].PointNumber, "10");
    EXPECT_EQ(list()[2].PointNumber, "9");
    EXPECT_EQ(list()[3].PointNumber, "100");
}

TEST_F(MergeTest, LetterCaseMattersOnlyInInputOrder) {
    Merge(Shot("a1", 1, 2));
    Merge(Shot("A1", 3, 4));
    ASSERT_EQ(list().Count(), 1);
    // The spelling read first stays as the point's number.
    EXPECT_EQ(list()[1].PointNumber, "a1");

    state.options.SortByPN = false;
    EmptyList(state.Points);
    Merge(Shot("a1", 1, 2));
    Merge(Shot("A1", 3, 4));
    EXPECT_EQ(list().Count(), 2);
}

TEST_F(MergeTest, InputOrderKeepsFirstAppearance) {
    state.options.SortByPN = false;
    for (const char* pn : {"30", "10", "20", "10"}) Merge(Shot(pn, 1, 2));
    EXPECT_EQ(NumbersInListOrder(list()), (std::vector<std::string>{"30", "10", "20"}));
    // The second "10" joins record 2 and does not move the point to the end.
    EXPECT_EQ(list()[2].ShotCount, 2);
}

TEST_F(MergeTest, MeansCountOnlyTheShotsThatCarryTheCoordinate) {
    Merge(Shot("5", 0, 0, 800));
    Merge(Shot("5", 1000, 2000, 810));
    const PointRecord& p = list()[1];
    EXPECT_EQ(p.ShotCount, 2);
    EXPECT_EQ(p.HorizontalShotCount, 1);
    EXPECT_EQ(p.VerticalShotCount, 2);
    // Only one shot carries a position, so the mean is 1000 / 1, not 1000 / 2. The elevation mean
    // has two shots: (800 + 810) / 2 = 805.
    EXPECT_EQ(p.X[0], 1000.0);
    EXPECT_EQ(p.X[1], 0.0);
    EXPECT_EQ(p.Elevation[0], 805.0);
    EXPECT_TRUE(state.session.SourceHasMultiShot);
}

// The two X readings add up to 2.4e308, beyond the largest double of about 1.8e308, so a plain sum
// divided by the count would give infinity.
TEST_F(MergeTest, TheMeanOfHugeReadingsStaysFinite) {
    Merge(Shot("9", 1e308, 1.5e308, 1.2e308));
    Merge(Shot("9", 1.4e308, 1.7e308, 1.6e308));
    const PointRecord& p = list()[1];
    EXPECT_DOUBLE_EQ(p.X[0], 1.2e308);
    EXPECT_DOUBLE_EQ(p.Y[0], 1.6e308);
    EXPECT_DOUBLE_EQ(p.Elevation[0], 1.4e308);
}

// Two readings alone do not make a multi-shot point: one of its coordinates must have been shot
// twice. Here the position and the elevation have one shot each.
TEST_F(MergeTest, OneHorizontalAndOneVerticalShotIsNotMultiShot) {
    Merge(Shot("5", 1000, 2000, 0));
    Merge(Shot("5", 0, 0, 810));
    EXPECT_EQ(list()[1].ShotCount, 2);
    EXPECT_FALSE(state.session.SourceHasMultiShot);
    EXPECT_FALSE(state.session.TargetHasMultiShot);
}

TEST_F(MergeTest, UnitFactorScalesEveryShot) {
    state.UnitFactor = 39.37 / 12;
    Merge(Shot("1", 1000, 2000, 300));
    // The stored shot is compared exactly, as it is a single product of factor and reading; the
    // mean below may differ by rounding.
    EXPECT_EQ(list()[1].X[1], 3937.0 / 1200 * 1000);  // 39.37/12 is the double nearest 3937/1200
    EXPECT_DOUBLE_EQ(list()[1].X[0], 3280.8333333333333);
    EXPECT_EQ(list()[1].Elevation[1], (39.37 / 12) * 300);
}

TEST_F(MergeTest, ACoordinateBeyondADoubleInTheSystemsUnitsCountsAsZero) {
    // As a number beyond the range of a double is read as 0, so is one that
    // the unit factor carries beyond it; one carried below the smallest
    // double is 0 already.
    const double toFeet = 39.37 / 12;
    const double toMetres = 12 / 39.37;
    // With the factor of about 3.28, 1.7e308 becomes about 5.6e308 and overflows. With about 0.305
    // it stays finite, while 5e-324, the smallest double above 0, rounds to 0 and takes the
    // position with it.
    struct Case {
        const char* what;
        double factor;
        Reading reading;
        bool stored;
        int horizontal, vertical;
    } const cases[] = {
        {"X too large, an elevation", toFeet, Shot("1", 1.7e308, 2000, 250), true, 0, 1},
        {"X too large, no elevation", toFeet, Shot("2", 1.7e308, 2000, 0), false, 0, 0},
        {"Y too large", toFeet, Shot("3", 1000, -1.7e308, 250), true, 0, 1},
        {"elevation too large", toFeet, Shot("4", 1000, 2000, -1.7e308), true, 1, 0},
        {"X too small", toMetres, Shot("5", 5e-324, 2000, 0), false, 0, 0},
        {"the largest that stays", toMetres, Shot("6", 1.7e308, 2000, 1.7e308), true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state = test::ReaderState();
        // The new state above also discards what SetUp chose, so the kind is set again for each
        // case.
        state.request.LoadKind = FileKind::Source;
        state.UnitFactor = c.factor;
        ASSERT_EQ(Merge(c.reading), c.stored);
        // A rejected reading leaves no record 1 to look at.
        if (!c.stored) continue;
        const PointRecord& point = list()[1];
        EXPECT_EQ(point.HorizontalShotCount, c.horizontal);
        EXPECT_EQ(point.VerticalShotCount, c.vertical);
        for (const ShotSlots* slots : {&point.X, &point.Y, &point.Elevation})
            for (double value : *slots) EXPECT_TRUE(std::isfinite(value));
        // In the case "Y too large" the X of 1000 would fit, yet 0 is expected, because losing one
        // of the two drops the position.
        EXPECT_EQ(point.X[1], c.horizontal ? c.factor * c.reading.X : 0.0);
        EXPECT_EQ(point.Elevation[1], c.vertical ? c.factor * c.reading.Z : 0.0);
    }
}

// An empty text does not count as the first: the second reading fills the description and feature
// that the first left empty, and the third changes nothing.
TEST_F(MergeTest, FirstTextsAreKept) {
    Reading first = Shot("1", 1, 2);
    first.Description = "";
    first.Feature = "";
    first.RawText = "first raw";
    Reading second = Shot("1", 3, 4);
    second.Description = "CURB";
    second.Feature = "07";
    second.RawText = "second raw";
    Reading third = Shot("1", 5, 6);
    third.Description = "OTHER";
    third.Feature = "99";
    Merge(first);
    Merge(second);
    Merge(third);
    EXPECT_EQ(list()[1].Description, "CURB");
    EXPECT_EQ(list()[1].Feature, "07");
    EXPECT_EQ(list()[1].RawText, "first raw");
}

// The merge as a plain walk along the chain (point-number order) or a search
// through the records (input order), kept here to check the indexed merge.
class WalkingMerge {
public:
    explicit WalkingMerge(bool sortByPN) : sortByPN_(sortByPN) {}
    // Record 0 is no point but the head of the chain: its Next gives the first point, and a Next
    // of 0 marks the end.
    PointList list;

    void Merge(std::string pn, double x, double y) {
        // A number of zeros only becomes empty, since erase then takes the whole string.
        pn.erase(0, pn.find_first_not_of('0'));
        int found = 0;
        int after = 0;
        if (sortByPN_) {
            for (int cur = 0;; cur = list[cur].Next) {
                const int next = list[cur].Next;
                if (next == 0) { after = cur; break; }
                // Equality is tested on the whole number, not on the key, because different long
                // numbers can share a key. The walk passes over equal keys, so a match behind them
                // is still found and a new point goes after them.
                if (EqualsIgnoreCase(pn, list[next].PointNumber)) { found = next; break; }
                if (Key(pn) < Key(list[next].PointNumber)) { after = cur; break; }
            }
        } else {
            for (int i = 1; i <= list.Count() && found == 0; ++i)
                if (list[i].PointNumber == pn) found = i;
            // In input order the last record is also the end of the chain; with no points yet this
            // is 0, the head.
            after = list.Count();
        }
        if (found == 0) {
            PointRecord& p = list.Records.emplace_back();
            found = list.Count();
            p.PointNumber = pn;
            // The new record must take over the old link before that link is overwritten, or it
            // would point to itself and the walk would never end.
            p.Next = list[after].Next;
            list[after].Next = found;
        }
        PointRecord& p = list[found];
        ++p.ShotCount;
        p.X.push_back(x);
        p.Y.push_back(y);
    }

private:
    static std::string Key(std::string_view pn) {
        // Keeps the last nine characters: "9" gives "000000009", while "1234567890" and
        // "2234567890" both give "234567890". The number needs at least one character, as eight
        // zeros alone are too short for the cut.
        const std::string padded = "00000000" + std::string(pn);
        return ToUpper(padded.substr(padded.size() - 9));
    }
    bool sortByPN_;
};

std::string RandomPointNumber(std::mt19937& rng) {
    // The stems hold pairs that differ only in case, which merge in one order and not in the
    // other, and long numbers that share their last nine characters.
    static const char* const stems[] = {"1", "9", "10", "100", "A1", "a1", "B20", "b20", "X", "x",
                                        "1234567890", "2234567890", "A234567890", "a234567890", "99999999999"};
    std::uniform_int_distribution<int> stem(0, std::size(stems) - 1);
    std::uniform_int_distribution<int> zeros(0, 2);
    // The small range makes numbers repeat often, within a pass and from pass to pass, so that
    // merging is exercised as well as inserting.
    std::uniform_int_distribution<int> number(1, 60);
    std::string pn(zeros(rng), '0');
    if (rng() % 2) pn += stems[stem(rng)];
    else pn += std::to_string(number(rng));
    return pn;
}

// The records hold the same numbers, links and shots.
void ExpectSameRecords(const PointList& actual, const PointList& expected) {
    // The loop below indexes both lists by one count, so a difference ends this helper here; the
    // calling test goes on.
    ASSERT_EQ(actual.Count(), expected.Count());
    // Starts at the head record, so that a changed start of the chain is noticed too.
    for (int i = 0; i <= actual.Count(); ++i) {
        EXPECT_EQ(actual[i].PointNumber, expected[i].PointNumber) << "record " << i;
        EXPECT_EQ(actual[i].Next, expected[i].Next) << "record " << i;
        EXPECT_EQ(actual[i].X, expected[i].X) << "record " << i;
    }
}

TEST(MergeIndex, GivesTheChainOfThePlainWalkInBothOrders) {
    for (bool sortByPN : {true, false}) {
        // Fixed seeds make a failing run repeatable. The generator lives outside the rounds, so
        // each round draws other numbers.
        std::mt19937 rng(sortByPN ? 20261215 : 42);
        for (int round = 0; round < 20; ++round) {
            test::ReaderState state;
            state.options.SortByPN = sortByPN;
            WalkingMerge walk(sortByPN);
            // Several passes, as several files of one system, each with a fresh
            // index; the list stays as it was until the pass's addition is taken.
            for (int file = 0; file < 3; ++file) {
                // A copy, not a reference: it is compared after the pass to show that merging and
                // Finish left the list alone.
                const PointList before = state.Points;
                PointMerger merger(state.Points, test::MergeSettingsOf(state));
                for (int i = 0; i < 80; ++i) {
                    const std::string pn = RandomPointNumber(rng);
                    // Adding 1 keeps both coordinates above 0, so no reading is rejected; the
                    // plain walk has no such check and would count it.
                    const double x = 1 + rng() % 1000, y = 1 + rng() % 1000;
                    merger.MergeReading(Shot(pn, x, y));
                    walk.Merge(pn, x, y);
                }
                merger.Finish();
                ExpectSameRecords(state.Points, before);
                AddToList(state.Points, merger.TakeAddition());
            }
            const PointList& got = state.Points;
            ASSERT_EQ(got.Count(), walk.list.Count());
            for (int i = 0; i <= got.Count(); ++i) {
                EXPECT_EQ(got[i].PointNumber, walk.list[i].PointNumber) << "record " << i;
                EXPECT_EQ(got[i].Next, walk.list[i].Next) << "record " << i;
                // Slot 0 is left out because the plain walk only appends shots and works out no
                // mean.
                const std::vector<double> shots(got[i].X.begin() + 1, got[i].X.end());
                const std::vector<double> walkedShots(walk.list[i].X.begin() + 1, walk.list[i].X.end());
                EXPECT_EQ(shots, walkedShots) << "record " << i;
            }
        }
    }
}

}  // namespace
}  // namespace qv
