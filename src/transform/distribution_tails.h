// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

namespace qv {

// Upper tails of the distributions of the fit's tests: the upper alpha
// quantile (the critical value) and the probability of exceeding a value
// (the p-value). alpha in (0, 1), values and degrees of freedom positive.

// F(2, d), in closed form: P(F > t) = (1 + 2t / d)^(-d / 2), so the quantile
// is (d / 2)(alpha^(-2 / d) - 1).
double FTwoUpperQuantile(double alpha, double d);
double FTwoPValue(double t, double d);

// F(2, infinity), chi-square(2) / 2: P(F > t) = exp(-t), quantile -ln alpha.
double FTwoInfiniteUpperQuantile(double alpha);
double FTwoInfinitePValue(double t);

// Chi-square with f degrees of freedom.
double ChiSquareUpperQuantile(double alpha, int f);
double ChiSquarePValue(double x, int f);

}  // namespace qv
