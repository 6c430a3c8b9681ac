#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// The angle of (x, y) from the positive x axis towards the positive y axis, in
// [0, 2 pi): clockwise on the canvas, whose y runs down. A polynomial within
// 2.1e-4 radians (a thirtieth of a sweep gradient's colour step, a tenth of a
// pixel along the widest arc the painter draws), many times cheaper than
// std::atan2.
inline float TurnAngle(float y, float x)
{
    const float ax = std::abs(x);
    const float ay = std::abs(y);
    // Plain selects rather than branches, so that a loop of these can run on
    // several pixels at once.
    const float a = std::min(ax, ay) / std::max(std::max(ax, ay), 1e-30f);
    const float s = a * a;
    float r = ((-0.0464964749f * s + 0.15931422f) * s - 0.327622764f) * s * a + a;
    r = ay > ax ? std::numbers::pi_v<float> / 2 - r : r;
    r = x < 0 ? std::numbers::pi_v<float> - r : r;
    r = y < 0 ? 2 * std::numbers::pi_v<float> - r : r;
    return r;
}
