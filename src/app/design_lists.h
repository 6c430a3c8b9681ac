#pragma once

#include "design/design_choices.h"

#include <QCoreApplication>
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

// The radius list of a page whose corners can be custom: the radii, then the
// item it shows while the corner set is custom.
inline QStringList CornerRadiusItems()
{
    return RadiusItems() << QCoreApplication::translate("DesignLists", "自定义");
}

inline QStringList CornerSetItems()
{
    return {"四角", "左上右上", "左上左下", "右上右下", "左下右下",
            "左上", "左下",     "右上",     "右下",     QCoreApplication::translate("DesignLists", "自定义")};
}

inline QStringList DirectionItems()
{
    return {"从左到右",
            "从右到左",
            "从上到下",
            "从下到上",
            QCoreApplication::translate("DesignLists", "左上到右下"),
            QCoreApplication::translate("DesignLists", "左下到右上"),
            QCoreApplication::translate("DesignLists", "右上到左下"),
            QCoreApplication::translate("DesignLists", "右下到左上")};
}

inline QStringList DesignTabCaptions()
{
    return {"xml背景", "xml点击渐变", "xml水波特效"};
}
