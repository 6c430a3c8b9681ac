#pragma once

#include <QStringList>

// Item lists shared by several controls of the design panel. Indices into
// them are what project files store, so the order never changes.
inline QStringList RadiusItems()
{
    return {"0", "1", "5", "10", "20", "25", "30", "35", "40", "45", "50"};
}

inline QStringList CornerSetItems()
{
    return {"四角", "左上右上", "左上左下", "右上右下", "左下右下", "左上", "左下", "右上", "右下"};
}

inline QStringList DirectionItems()
{
    return {"从左到右", "从右到左", "从上到下", "从下到上"};
}

inline QStringList DesignTabCaptions()
{
    return {"xml背景", "xml点击渐变", "xml水波特效"};
}
