#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The program's pictures, drawn from the SVG art at exactly the size used.
QImage ArtImage(const QString& name, int width, int height);
QIcon ArtIcon(const QString& name);
// An SVG file as an icon, drawn at whatever size and device pixel ratio it is shown.
QIcon SvgFileIcon(const QString& file);

// The toolbar's image list, in image-index order.
QIcon ToolbarImage(int index);
inline constexpr int ToolbarImageCount = 8;
