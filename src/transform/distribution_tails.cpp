// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/distribution_tails.h"

#include <cmath>

#include <boost/math/distributions/chi_squared.hpp>

namespace qv {

// expm1 and log1p keep the digits when alpha^(-2/d) is near 1 or 2t/d small.
double FTwoUpperQuantile(double alpha, double d) {
    return d / 2.0 * std::expm1(-2.0 / d * std::log(alpha));
}

double FTwoPValue(double t, double d) {
    return std::exp(-d / 2.0 * std::log1p(2.0 * t / d));
}

double FTwoInfiniteUpperQuantile(double alpha) {
    return -std::log(alpha);
}

double FTwoInfinitePValue(double t) {
    return std::exp(-t);
}

double ChiSquareUpperQuantile(double alpha, int f) {
    const boost::math::chi_squared distribution(f);
    return boost::math::quantile(boost::math::complement(distribution, alpha));
}

double ChiSquarePValue(double x, int f) {
    const boost::math::chi_squared distribution(f);
    return boost::math::cdf(boost::math::complement(distribution, x));
}

}  // namespace qv
