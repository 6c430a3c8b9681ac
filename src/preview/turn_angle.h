#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// The angle of (x, y) from the positive x axis towards the positive y axis, in
// [0, 2 pi): clockwise on the canvas, whose y runs down. A polynomial within
// about 1e-5 radians, far finer than a colour step or a pixel along any arc
// the painter draws, and many times cheaper than std::atan2.
inline float TurnAngle(float y, float x)
{
    const float ax = std::abs(x);
    const float ay = std::abs(y);
    const float big = std::max(ax, ay);
    const float a = big > 0 ? std::min(ax, ay) / big : 0.0f;
    const float s = a * a;
    float r = ((-0.0464964749f * s + 0.15931422f) * s - 0.327622764f) * s * a + a;
    if (ay > ax)
        r = std::numbers::pi_v<float> / 2 - r;
    if (x < 0)
        r = std::numbers::pi_v<float> - r;
    if (y < 0)
        r = 2 * std::numbers::pi_v<float> - r;
    return r;
}
