/*
 * Finds a parabola's turning point from three samples; the sign test on the curvature also keeps a
 * flat triple from dividing by zero.
 */
#include "PeakVertex.h"

#include <algorithm>

namespace corvale {

namespace {

double vertex(double before, double after, double curvature, double limit)
{
    // Values 1, 3, 2 have curvature -3 and give +1/6, towards the higher neighbour.
    return std::clamp(0.5 * (before - after) / curvature, -limit, limit);
}

} // namespace

double PeakVertexOffset(double before, double at, double after, double limit)
{
    const double curvature = before - 2.0 * at + after;
    return curvature < 0.0 ? vertex(before, after, curvature, limit) : 0.0;
}

double DipVertexOffset(double before, double at, double after, double limit)
{
    const double curvature = before - 2.0 * at + after;
    return curvature > 0.0 ? vertex(before, after, curvature, limit) : 0.0;
}

} // namespace corvale
