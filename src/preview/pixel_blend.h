#pragma once

#include "core/canvas.h"

#include <algorithm>
#include <cstdint>

// Paint colours as words like the canvas's own, 0xAARRGGBB, with the alpha
// they are laid on at in the top byte: an opaque colour is the very word the
// canvas holds, so it is written as it is. Whatever is translucent is laid
// src-over on what lies beneath (Android's default blend), each channel
// rounded to the nearest: (above * alpha + below * (255 - alpha) + 127) / 255.
// The canvas keeps only the result, opaque.

inline std::uint32_t PaintWord(ColourValue colour)
{
    return (Canvas::ToRgb32(colour) & 0xFFFFFFu) | static_cast<std::uint32_t>(ColourAlpha(colour)) << 24;
}

inline int WordAlpha(std::uint32_t word)
{
    return static_cast<int>(word >> 24);
}

// v / 255 for any v up to 255 * 255 + 127, as shifts.
inline std::uint32_t DivideBy255(std::uint32_t v)
{
    return (v + 1 + (v >> 8)) >> 8;
}

// One pixel: a paint word over a canvas word.
inline std::uint32_t BlendOver(std::uint32_t above, std::uint32_t below)
{
    const std::uint32_t alpha = above >> 24;
    const std::uint32_t keep = 255 - alpha;
    const auto channel = [&](int shift) {
        return DivideBy255(((above >> shift) & 0xFFu) * alpha + ((below >> shift) & 0xFFu) * keep + 127) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

// Pixels first..last of a row in one paint word: written when opaque, left
// alone when wholly transparent, blended otherwise.
inline void PaintRun(std::uint32_t* row, int first, int last, std::uint32_t word)
{
    const std::uint32_t alpha = word >> 24;
    if (alpha == 255) {
        std::fill(row + first, row + last + 1, word);
        return;
    }
    if (alpha == 0)
        return;
    // The colour's share worked out once; plain enough for the compiler to
    // blend several pixels at once. The same values BlendOver gives.
    const std::uint32_t keep = 255 - alpha;
    const auto share = [&](int shift) { return ((word >> shift) & 0xFFu) * alpha + 127; };
    const std::uint32_t red = share(16);
    const std::uint32_t green = share(8);
    const std::uint32_t blue = share(0);
    for (int x = first; x <= last; ++x) {
        const std::uint32_t below = row[x];
        const std::uint32_t r = DivideBy255(((below >> 16) & 0xFFu) * keep + red);
        const std::uint32_t g = DivideBy255(((below >> 8) & 0xFFu) * keep + green);
        const std::uint32_t b = DivideBy255((below & 0xFFu) * keep + blue);
        row[x] = 0xFF000000u | r << 16 | g << 8 | b;
    }
}
