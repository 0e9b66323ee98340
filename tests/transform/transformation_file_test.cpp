// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "core/app_state.h"
#include "transform/transformation_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/file_io.h"
#include "report/apply_transformation.h"
#include "support/control_pairs.h"
#include "support/temp_dir.h"
#include "transform/control_points.h"
#include "transform/proj_pipeline.h"
#include "transform/solver.h"

namespace qv {
namespace {

// A solved job of the five pairs with header texts (one with a Latin-1
// letter), a disabled pair and weights, under the method.
AppState SolvedJob(TransformKind method) {
    // Every setting made here is one a test looks for after saving and reading, so a change to a
    // value has to be made in those expectations too.
    AppState state = test::StateWithPairs(test::FivePairs);
    state.surroundings.Today = {2026, 3, 14};
    state.options.THNumber = "12-345";
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the c
    // of "cke" would be read as part of \xFC.
    state.options.Comments = "Br\xFC"
                     "cke Nord";
    state.options.SrcCoord = "LOCAL";
    state.options.TgtHzDat = "NAD83(2011)";
    // False stands for metric units: the tests expect the target to be written as "metric" and
    // read back as not English. The source keeps its default, which reads back as English.
    state.options.TgtUnits = false;
    state.setup.UseWeights = true;
    // Pairs are numbered from 1 in these calls, while the vectors the tests index start at 0.
    // Number 2 is P2, whose weight has to come back as 2.0, and number 4 is P4, which has to be
    // absent from the saved control points.
    SetControlPointWeight(state.session, state.surroundings.DecimalSeparator, 2, "2");
    DisableControlPoint(state.session, 4);
    state.setup.TransformMethod = method;
    state.report.Pages.Wanted = false;
    // The solve must succeed, as the saved transformation is taken from its results. EXPECT is
    // used since gtest's ASSERT macros return without a value and so cannot stand in a function
    // that returns a state.
    EXPECT_EQ(ApplyTransformation(state.options, state.session, state.setup, state.analysis, state.search, state.report), "");
    return state;
}

// Gives the saved form of a freshly solved job. The result holds no value unless the job was both
// solved under this method and transformed.
std::optional<SavedTransformation> SavedOf(TransformKind method) {
    const AppState job = SolvedJob(method);
    return SavedTransformationOf(job.surroundings, job.options, job.session, job.setup, job.analysis);
}

// A document as text with one key set to a value (or taken out for null).
std::string DocumentWith(const std::string& key, const nlohmann::json& value) {
    // The base is a valid six-parameter document, so a case differs from a readable one by a
    // single key. Changing only the method to four_parameter leaves the six parameters in place.
    const std::optional<SavedTransformation> saved = SavedOf(TransformKind::Six);
    // The ordered type keeps the keys in the order written, so a changed document has the same
    // layout as a real one.
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(TransformationDocument(*saved));
    if (value.is_null()) {
        document.erase(key);
    } else {
        // An existing key keeps its place and gets the new value; an unknown key such as
        // geoid_note is added at the end.
        document[key] = value;
    }
    return document.dump();
}

TEST(TransformationFile, ReadsBackWhatItWritesForBothMethods) {
    for (const TransformKind method : {TransformKind::Four, TransformKind::Six}) {
        const AppState job = SolvedJob(method);
        const std::optional<SavedTransformation> saved = SavedTransformationOf(job.surroundings, job.options, job.session, job.setup, job.analysis);
        ASSERT_TRUE(saved);
        const TransformationRead read = ReadTransformationDocument(TransformationDocument(*saved));
        ASSERT_TRUE(read.Saved) << read.Refusal;
        const SavedTransformation& back = *read.Saved;
        EXPECT_EQ(back.Method, method);
        // AffineOf brings both methods to the same six terms, so one set of comparisons serves the
        // four-parameter solution as well.
        const AffineParameters written = AffineOf(*saved);
        const AffineParameters reread = AffineOf(back);
        // Every parameter reads back to the same double.
        EXPECT_EQ(reread.a0, written.a0);
        EXPECT_EQ(reread.a1, written.a1);
        EXPECT_EQ(reread.a2, written.a2);
        EXPECT_EQ(reread.b0, written.b0);
        EXPECT_EQ(reread.b1, written.b1);
        EXPECT_EQ(reread.b2, written.b2);
        EXPECT_TRUE(back.Source.English);
        EXPECT_FALSE(back.Target.English);
        ASSERT_TRUE(back.Created);
        EXPECT_EQ(back.Created->Year, 2026);
        EXPECT_EQ(back.Created->Month, 3);
        EXPECT_EQ(back.Created->Day, 14);
        EXPECT_EQ(back.THNumber, "12-345");
        // The text is Latin-1 in the program and UTF-8 in the document, so equality here shows
        // that reading converts it back: \xFC is written as \xC3\xBC and returns as \xFC.
        EXPECT_EQ(back.Comments, job.options.Comments);
        EXPECT_EQ(back.Source.Coord, "LOCAL");
        EXPECT_EQ(back.Target.HzDat, "NAD83(2011)");
        // The enabled control points with their closures under the method.
        ASSERT_EQ(back.ControlPoints.size(), 4u);
        EXPECT_EQ(back.ControlPoints[1].Number, "P2");
        EXPECT_EQ(back.ControlPoints[1].Weight, 2.0);
        // With P4 disabled the saved list is P1, P2, P3, P5, so P5 stands at index 3.
        EXPECT_EQ(back.ControlPoints[3].Number, "P5");
        // The analysis still has an entry for the disabled pair, so P5 is at index 4 there against
        // index 3 in the saved list.
        EXPECT_EQ(back.ControlPoints[3].Closure.dX, job.analysis.Points[4].Under(method).dX);
        // Each with its source position as read, the area the transformation holds in.
        const PointRecord& p5 = job.session.SourcePoints[job.session.ControlPoints[4].SourceIndex];
        ASSERT_TRUE(back.ControlPoints[3].Source);
        EXPECT_EQ(back.ControlPoints[3].Source->X, p5.X[1]);
        EXPECT_EQ(back.ControlPoints[3].Source->Y, p5.Y[1]);
        // Each method has its own solution and its own mean closure error; the saved one must be
        // that of the method in use.
        const double mean = method == TransformKind::Four ? job.analysis.Parameters.FourParameter.MeanClosureError
                                                          : job.analysis.Parameters.SixParameter.MeanClosureError;
        EXPECT_EQ(back.MeanClosureError, mean);
        // Four enabled points give 8 equations, and the enumerator's value is the number of
        // parameters: 8 - 4 = 4 for Four, 8 - 6 = 2 for Six.
        EXPECT_EQ(back.DegreesOfFreedom, 2 * 4 - static_cast<int>(method));
        EXPECT_EQ(back.StandardErrorOfUnitWeight, job.analysis.Of(method).StandardErrorOfUnitWeight);
    }
}

TEST(TransformationFile, WritesTheFormatTheMethodsWordsAndUtf8) {
    const std::optional<SavedTransformation> saved = SavedOf(TransformKind::Four);
    const std::string text = TransformationDocument(*saved);
    // The plain json type sorts its keys, which would put "created" before "format"; only the
    // ordered type can show which key was written first.
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(document.begin().key(), "format");
    EXPECT_EQ(document["format"], "quorvel-transformation");
    EXPECT_EQ(document["version"], 1);
    EXPECT_EQ(document["method"], "four_parameter");
    // Only the method's own parameters are written, so a four-parameter document has a0, a1, b0
    // and b1 but no a2 or b2.
    EXPECT_EQ(document["parameters"].size(), 4u);
    EXPECT_EQ(document["units"]["target"], "metric");
    EXPECT_EQ(document["created"], "2026-03-14");
    EXPECT_NE(text.find("Br\xC3\xBC"
                        "cke Nord"),
              std::string::npos);
    EXPECT_EQ(document["proj_pipeline"], ProjPipeline(*saved));
}

TEST(TransformationFile, ProjPipelineHasSeventeenDigitsInPROJsMatrixOrder) {
    // The solution is filled in by hand, since the text depends only on the method and its
    // parameters. 0.1 shows the seventeen digits, while -1e6 must come out as -1000000 without an
    // exponent.
    SavedTransformation four;
    four.Method = TransformKind::Four;
    FourParameterSolution& f = four.Parameters.FourParameter;
    f.a0 = 0.1;
    f.a1 = 2.0;
    f.b0 = -1e6;
    f.b1 = 0.5;
    // X' = a0 + a1 x - b1 y: s12 = -b1; Y' = b0 + b1 x + a1 y: s21 = b1, s22 = a1.
    EXPECT_EQ(ProjPipeline(four),
              "+proj=affine +xoff=0.10000000000000001 +yoff=-1000000 +s11=2 +s12=-0.5 +s21=0.5 +s22=2");
    // Six different values make any swap visible: the offsets are a0 and b0, the first matrix row
    // is a1 and a2, the second b1 and b2.
    SavedTransformation six;
    six.Method = TransformKind::Six;
    SixParameterSolution& p = six.Parameters.SixParameter;
    p.a0 = 1;
    p.a1 = 2;
    p.a2 = 3;
    p.b0 = 4;
    p.b1 = 5;
    p.b2 = 6;
    EXPECT_EQ(ProjPipeline(six), "+proj=affine +xoff=1 +yoff=4 +s11=2 +s12=3 +s21=5 +s22=6");
}

TEST(TransformationFile, RefusesWhatItCannotApply) {
    // The two singular cases differ in kind. With rows (2, 4) and (1, 2) the determinant is
    // exactly 2 * 2 - 4 * 1 = 0. With (0.1, 0.3) and (1, 3) the rows are parallel, but 0.1 * 3 -
    // 0.3 * 1 leaves about 5.6e-17 in doubles, so a comparison with exact zero would let it
    // through.
    struct Case {
        const char* name;
        std::string bytes;
        // Only a part of the refusal, looked up anywhere in the text, so the wording around it may
        // change without breaking the case.
        const char* reason;
    } const cases[] = {
        {"not JSON", "a0=1\r\n", "It is not a JSON document."},
        {"cut short", DocumentWith("version", 1).substr(0, 40), "It is not a JSON document."},
        {"not UTF-8", "{\"format\": \"\xFC\"}", "It is not a JSON document."},
        {"an array", "[1, 2]", "the document is not a JSON object"},
        {"another format", DocumentWith("format", "geojson"), "its format is \"geojson\""},
        {"no format", DocumentWith("format", nullptr), "it names no format"},
        {"a later version", DocumentWith("version", 2), "It is of version 2; this program reads version 1."},
        {"a version as text", DocumentWith("version", "1"), "Its version is not a whole number above 0."},
        {"an unknown method", DocumentWith("method", "helmert"), "Its method \"helmert\" is neither"},
        {"a parameter missing", DocumentWith("parameters", {{"a0", 1}, {"a1", 1}, {"a2", 0}, {"b0", 0}, {"b1", 0}}),
         "Its parameter b2 is missing or not a number."},
        {"a parameter as text",
         DocumentWith("parameters", {{"a0", 1}, {"a1", "1"}, {"a2", 0}, {"b0", 0}, {"b1", 0}, {"b2", 1}}),
         "Its parameter a1 is missing or not a number."},
        {"units of another word", DocumentWith("units", {{"source", "feet"}, {"target", "metric"}}),
         "Its units are not"},
        {"a singular matrix",
         DocumentWith("parameters", {{"a0", 1}, {"a1", 2}, {"a2", 4}, {"b0", 0}, {"b1", 1}, {"b2", 2}}),
         "singular transformation"},
        {"parallel rows lost in rounding",
         DocumentWith("parameters", {{"a0", 0}, {"a1", 0.1}, {"a2", 0.3}, {"b0", 0}, {"b1", 1}, {"b2", 3}}),
         "singular transformation"},
    };
    for (const Case& c : cases) {
        const TransformationRead read = ReadTransformationDocument(c.bytes);
        EXPECT_FALSE(read.Saved) << c.name;
        EXPECT_NE(read.Refusal.find(c.reason), std::string::npos) << c.name << ": " << read.Refusal;
    }
    // A zero four-parameter scale has no inverse either.
    nlohmann::ordered_json zero = nlohmann::ordered_json::parse(DocumentWith("method", "four_parameter"));
    // The whole object is replaced, because the base document carries six parameters. The
    // determinant is a1 * a1 + b1 * b1 = 0: every point would land on (5, 7).
    zero["parameters"] = {{"a0", 5}, {"a1", 0}, {"b0", 7}, {"b1", 0}};
    EXPECT_FALSE(ReadTransformationDocument(zero.dump()).Saved);
}

TEST(TransformationFile, TakesAMissingOriginAsUnknown) {
    // This is a document with only format, version, method, parameters and units, plus a date
    // given as a number instead of text. The odd date must not cause a refusal; it only leaves the
    // creation date unknown.
    const TransformationRead read = ReadTransformationDocument(
        R"({"format": "quorvel-transformation", "version": 1, "method": "four_parameter",
            "parameters": {"a0": 1, "a1": 1, "b0": 2, "b1": 0},
            "units": {"source": "metric", "target": "english"}, "created": 20260314})");
    ASSERT_TRUE(read.Saved) << read.Refusal;
    EXPECT_FALSE(read.Saved->Created);
    EXPECT_FALSE(read.Saved->Source.English);
    EXPECT_TRUE(read.Saved->ControlPoints.empty());
    // A figure absent from the document stays without a value rather than becoming 0, which would
    // read as a perfect fit.
    EXPECT_FALSE(read.Saved->StandardErrorOfUnitWeight);
}

TEST(TransformationFile, LoadNamesTheFileAndTheReason) {
    const test::TempDir dir;
    const std::string newer = dir.Write("newer.qvtrf", DocumentWith("version", 7));
    const TransformationRead refused = LoadTransformationFile(newer);
    EXPECT_FALSE(refused.Saved);
    // The refusal has three parts on separate lines: the heading, the path and the reason found in
    // the document.
    EXPECT_EQ(refused.Refusal, "Unable To Read Transformation File:\n" + newer +
                                   "\nIt is of version 7; this program reads version 1.");
    const std::string missing = dir.Path() + "/missing.qvtrf";
    const TransformationRead absent = LoadTransformationFile(missing);
    EXPECT_FALSE(absent.Saved);
    // Searching backwards from position 0 finds the text only at the very start. The reason after
    // the path is left open here.
    EXPECT_EQ(absent.Refusal.rfind("Unable To Read Transformation File:\n" + missing + "\n", 0), 0u);
}

TEST(TransformationFile, WritingAgainKeepsTheKeysOfALaterProgram) {
    const test::TempDir dir;
    // The file on disk starts as a six-parameter document with a key this program does not know.
    // Saving over it must replace the known keys and leave that one alone.
    const std::string path = dir.Write("site.qvtrf", DocumentWith("geoid_note", {{"model", "GEOID18"}}));
    const std::optional<SavedTransformation> saved = SavedOf(TransformKind::Four);
    // The last argument lists the input files that must not be overwritten; here there are none.
    EXPECT_EQ(SaveTransformationFile(path, *saved, {}), "");
    const nlohmann::ordered_json written = nlohmann::ordered_json::parse(*ReadFileBytes(path));
    EXPECT_EQ(written["method"], "four_parameter");
    EXPECT_EQ(written["geoid_note"]["model"], "GEOID18");

    // A transformation read keeps them too when it is written elsewhere.
    const TransformationRead read = LoadTransformationFile(path);
    ASSERT_TRUE(read.Saved);
    const std::string copy = dir.Path() + "/copy.qvtrf";
    // The copy does not exist yet, so the unknown key can only come from the transformation that
    // was read.
    EXPECT_EQ(SaveTransformationFile(copy, *read.Saved, {}), "");
    // Comparing bytes also covers key order, layout and the digits of every number, not just the
    // values.
    EXPECT_EQ(*ReadFileBytes(copy), *ReadFileBytes(path));
}

TEST(TransformationFile, NeverWritesOverAnInputFile) {
    const test::TempDir dir;
    const std::string input = dir.Write("local.csv", "1,100,200,0\r\n");
    const std::optional<SavedTransformation> saved = SavedOf(TransformKind::Four);
    // The path to write is itself in the list of inputs, so the save is refused with a message,
    // and the check below shows the bytes were not touched.
    EXPECT_EQ(SaveTransformationFile(input, *saved, {input}),
              "Unable To Write Transformation File:\n" + input + "\nIt is one of the input files.");
    EXPECT_EQ(*ReadFileBytes(input), "1,100,200,0\r\n");
}

TEST(TransformationFile, NothingToSaveWithoutATransform) {
    AppState state = test::StateWithPairs(test::FivePairs);
    // Nothing has been solved yet, so there are no parameters to save.
    EXPECT_FALSE(SavedTransformationOf(state.surroundings, state.options, state.session, state.setup, state.analysis));
    // Solved, but not transformed (a Compute cancelled in the dialog).
    state.setup.TransformMethod = TransformKind::Four;
    SolveTransformation(state.session, state.setup, state.analysis);
    EXPECT_FALSE(SavedTransformationOf(state.surroundings, state.options, state.session, state.setup, state.analysis));
    // Transformed, but the method's solution left unavailable by a later solve.
    state.session.PointsTransformed = true;
    // This success shows that the transformed flag was all that was lacking above, and it gives
    // the last check a state that could be saved before.
    ASSERT_TRUE(SavedTransformationOf(state.surroundings, state.options, state.session, state.setup, state.analysis));
    state.setup.TransformMethod = TransformKind::Six;
    // Two of the five pairs remain, which give 4 equations for 6 unknowns, so the six-parameter
    // solution cannot be made. The points still count as transformed, so the refusal must come
    // from the missing solution.
    for (int n = 1; n <= 3; ++n) DisableControlPoint(state.session, n);
    SolveTransformation(state.session, state.setup, state.analysis);
    EXPECT_FALSE(SavedTransformationOf(state.surroundings, state.options, state.session, state.setup, state.analysis));
}

}  // namespace
}  // namespace qv
