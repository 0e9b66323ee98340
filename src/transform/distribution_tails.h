// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

namespace qv {

// Upper tails of the distributions of the fit's tests: the upper alpha
// quantile (the critical value) and the probability of exceeding a value
// (the p-value). alpha in (0, 1), values and degrees of freedom positive.
// Nothing throws: a result that does not exist or lies beyond the range of
// the numbers (an alpha that underflows, a value that overflowed) is NaN or
// infinity, for the caller to leave out.

// F(2, d), in closed form: P(F > t) = (1 + 2t / d)^(-d / 2), so the quantile
// is (d / 2)(alpha^(-2 / d) - 1).
double FTwoUpperQuantile(double alpha, double d);
double FTwoPValue(double t, double d);

// F(2, infinity), chi-square(2) / 2: P(F > t) = exp(-t), quantile -ln alpha.
double FTwoInfiniteUpperQuantile(double alpha);
double FTwoInfinitePValue(double t);

// F(1, d), the square of Student's t with d degrees of freedom.
double FOneUpperQuantile(double alpha, double d);
double FOnePValue(double t, double d);

// Chi-square with f degrees of freedom; F(1, infinity) is chi-square(1).
double ChiSquareUpperQuantile(double alpha, int f);
double ChiSquarePValue(double x, int f);

// The non-centrality lambda of chi-square with f degrees of freedom that
// exceeds x with the probability `power`: P(X > x | lambda) = power.
double ChiSquareNoncentrality(double x, double power, int f);

}  // namespace qv
