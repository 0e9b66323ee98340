// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/distribution_tails.h"

#include <cmath>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <boost/math/policies/policy.hpp>

namespace qv {
namespace {

namespace policies = boost::math::policies;

// Every error of the distribution library gives its NaN or infinity instead
// of an exception.
using NoThrow = policies::policy<policies::domain_error<policies::ignore_error>,
                                 policies::pole_error<policies::ignore_error>,
                                 policies::overflow_error<policies::ignore_error>,
                                 policies::underflow_error<policies::ignore_error>,
                                 policies::denorm_error<policies::ignore_error>,
                                 policies::evaluation_error<policies::ignore_error>,
                                 policies::rounding_error<policies::ignore_error>,
                                 policies::indeterminate_result_error<policies::ignore_error>>;

using StudentsT = boost::math::students_t_distribution<double, NoThrow>;
using ChiSquare = boost::math::chi_squared_distribution<double, NoThrow>;
using NoncentralChiSquare = boost::math::non_central_chi_squared_distribution<double, NoThrow>;

}  // namespace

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

// F(1, d) exceeds t where |t_d| exceeds sqrt(t): twice the upper tail of t_d.
double FOneUpperQuantile(double alpha, double d) {
    const double t = boost::math::quantile(boost::math::complement(StudentsT(d), alpha / 2.0));
    return t * t;
}

double FOnePValue(double t, double d) {
    return 2.0 * boost::math::cdf(boost::math::complement(StudentsT(d), std::sqrt(t)));
}

double ChiSquareUpperQuantile(double alpha, int f) {
    return boost::math::quantile(boost::math::complement(ChiSquare(f), alpha));
}

double ChiSquarePValue(double x, int f) {
    return boost::math::cdf(boost::math::complement(ChiSquare(f), x));
}

double ChiSquareNoncentrality(double x, double power, int f) {
    return NoncentralChiSquare::find_non_centrality(boost::math::complement(static_cast<double>(f), x, power));
}

}  // namespace qv
