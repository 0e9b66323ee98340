// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace qv::test {

// Solves the N x N system m u = v by Gaussian elimination with partial pivoting.
template <std::size_t N>
std::array<long double, N> SolveLinear(std::array<std::array<long double, N>, N> m,
                                       std::array<long double, N> v) {
    for (std::size_t c = 0; c < N; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < N; ++r)
            if (std::fabs(m[r][c]) > std::fabs(m[pivot][c])) pivot = r;
        std::swap(m[c], m[pivot]);
        std::swap(v[c], v[pivot]);
        for (std::size_t r = c + 1; r < N; ++r) {
            const long double f = m[r][c] / m[c][c];
            for (std::size_t k = c; k < N; ++k) m[r][k] -= f * m[c][k];
            v[r] -= f * v[c];
        }
    }
    std::array<long double, N> u{};
    for (std::size_t c = N; c-- > 0;) {
        long double sum = v[c];
        for (std::size_t k = c + 1; k < N; ++k) sum -= m[c][k] * u[k];
        u[c] = sum / m[c][c];
    }
    return u;
}

// Adds w * row^T row and w * row^T value to the normal equations.
template <std::size_t N>
void AddObservation(std::array<std::array<long double, N>, N>& m, std::array<long double, N>& v,
                    const std::array<long double, N>& row, long double value, long double w) {
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t k = 0; k < N; ++k) m[i][k] += w * row[i] * row[k];
        v[i] += w * row[i] * value;
    }
}

}  // namespace qv::test
