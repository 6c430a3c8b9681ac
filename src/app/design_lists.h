#pragma once

#include "design/design_choices.h"

#include <QStringList>

// Item lists shared by several controls of the design panel, in the order of
// the choices they show: positions are what project files store.
inline QStringList RadiusItems()
{
    QStringList items;
    for (const int dp : RadiusChoicesDp)
        items << QString::number(dp);
    return items;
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
