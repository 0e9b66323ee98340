#pragma once

#include <cstdint>
#include <string>

namespace qv {

// A transformation method; the value is also its number of parameters.
enum class TransformKind : std::uint8_t { None = 0, Four = 4, Six = 6 };

// One enabled control point as the solver sees it: coordinates, the weight
// used, and the coordinates reduced to the weighted centroids.
struct SolverPoint {
    double xSource = 0.0;
    double ySource = 0.0;
    double xTarget = 0.0;
    double yTarget = 0.0;
    double weight = 1.0;
    double dxSource = 0.0;
    double dySource = 0.0;
    double dxTarget = 0.0;
    double dyTarget = 0.0;
};

// X' = a0 + a1 x - b1 y, Y' = b0 + b1 x + a1 y.
struct FourParameterSolution {
    double a0 = 0.0;
    double a1 = 0.0;
    double b0 = 0.0;
    double b1 = 0.0;
    double MeanClosureError = 0.0;
    double StandardDeviation = 0.0;
    double ScaleFactor = 0.0;
    std::string RotationAngle;
    // False while the last solve could not compute this solution (too few
    // enabled pairs, a zero divisor or a result that is not finite); the
    // values above are then those of an earlier solve.
    bool Available = false;
};

// X' = a0 + a1 x + a2 y, Y' = b0 + b1 x + b2 y.
struct SixParameterSolution {
    double a0 = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
    double b0 = 0.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double MeanClosureError = 0.0;
    double StandardDeviation = 0.0;
    double ScaleFactorX = 0.0;
    double ScaleFactorY = 0.0;
    std::string RotationAngleX;
    std::string RotationAngleY;
    bool Available = false;  // as for the four-parameter solution
};

// The result of the last solve.
struct TransformParameters {
    int EnabledCount = 0;
    FourParameterSolution FourParameter;
    SixParameterSolution SixParameter;
};

// One control point transformed by both solutions, and target minus transformed.
struct ClosureErrors {
    double X4 = 0.0;
    double Y4 = 0.0;
    double X6 = 0.0;
    double Y6 = 0.0;
    double dX4 = 0.0;
    double dY4 = 0.0;
    double dX6 = 0.0;
    double dY6 = 0.0;
};

}  // namespace qv
