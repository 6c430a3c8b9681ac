#include "preview/preview_shapes.h"

#include <array>

namespace {

// The demonstration shapes of the preview-shape list.
constexpr std::array<QRect, 4> PreviewShapes = {{
    {65, 70, 176, 232}, // "预览-长方形演示"
    {65, 110, 176, 96}, // "预览-矩形演示"
    {65, 155, 176, 32}, // "预览-编辑框演示"
    {98, 155, 105, 32}, // "预览-按钮演示"
}};

} // namespace

QRect PreviewShapeGeometry(int index)
{
    if (index < 0 || index >= static_cast<int>(PreviewShapes.size()))
        return PreviewShapes.back();
    return PreviewShapes[static_cast<std::size_t>(index)];
}

void PaintPreview(Canvas& canvas, const GradientShape& shape)
{
    ClearAndPaintGradientShape(canvas, shape);
}
