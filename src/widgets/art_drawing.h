#pragma once

#include <QImage>
#include <QSize>

class QSvgRenderer;

// An SVG picture drawn into a transparent image of exactly `size`. The program
// and the build's art_prerender draw through this one function, so that a
// picture drawn at build time is the picture the program would draw.
QImage DrawSvgPicture(QSvgRenderer& renderer, QSize size);

// A picture drawn when the program was built: those shown at start-up, so that
// a start reads them instead of parsing and drawing their files.
struct PrerenderedPicture {
    const char* file; // as the program names it, ":/art/tool-new.svg"
    int width;
    int height;
    const quint32* pixels; // premultiplied ARGB, row by row
};

// The picture of `file` drawn at `size` when the program was built; a null image
// when it was not.
QImage PrerenderedImage(const QString& file, QSize size);
