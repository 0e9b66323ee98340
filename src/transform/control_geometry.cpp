// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: the Quorvel developers

#include "transform/control_geometry.h"

#include <cmath>

namespace qv {

double SpreadRatio(const SpreadMoments& m) {
    const double trace = m.xx + m.yy;
    const double determinant = m.yy * m.xx - m.xy * m.xy;
    if (!(trace > 0.0) || !(determinant > 0.0)) return 0.0;
    // The larger principal moment, then the smaller as determinant / larger,
    // which keeps its digits when it is far the smaller.
    const double half = (m.xx - m.yy) / 2.0;
    const double larger = trace / 2.0 + std::sqrt(half * half + m.xy * m.xy);
    const double smaller = determinant / larger;
    return std::sqrt(smaller / larger);
}

bool OnOneLine(const SpreadMoments& m) {
    return !(SpreadRatio(m) > CollinearSpreadRatio);
}

bool AlmostOnOneLine(const std::vector<WeightedPosition>& points) {
    double W = 0.0, sx = 0.0, sy = 0.0;
    for (const WeightedPosition& p : points) {
        W += p.weight;
        sx += p.weight * p.x;
        sy += p.weight * p.y;
    }
    if (!(W > 0.0)) return false;
    const double cx = sx / W, cy = sy / W;
    SpreadMoments m;
    for (const WeightedPosition& p : points) {
        const double dx = p.x - cx, dy = p.y - cy;
        m.xx += p.weight * dx * dx;
        m.yy += p.weight * dy * dy;
        m.xy += p.weight * dx * dy;
    }
    if (SpreadRatio(m) < WeakSpreadRatio) return true;
    if (points.size() < 4) return false;
    // The moments without point i about the centroid of the others:
    // M - (w W / (W - w)) D D^T, D the point reduced to the whole centroid.
    for (const WeightedPosition& p : points) {
        const double rest = W - p.weight;
        if (!(rest > 0.0)) continue;
        const double share = p.weight * W / rest;
        const double dx = p.x - cx, dy = p.y - cy;
        const SpreadMoments without{m.xx - share * dx * dx, m.yy - share * dy * dy, m.xy - share * dx * dy};
        if (SpreadRatio(without) < WeakSpreadRatio) return true;
    }
    return false;
}

}  // namespace qv
