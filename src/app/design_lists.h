/*
 * Builds the item texts for the shared radius, corner-set and direction lists and the design tab
 * captions. Each list's order must match the index conversions in design_choices, because
 * positions, not texts, are stored and read back. Texts go through translate in the "DesignLists"
 * context, so they can be localised without moving any position.
 */
#pragma once

#include "design/design_choices.h"

#include <QCoreApplication>
#include <QStringList>

// Item lists shared by several controls of the design panel, in the order of
// the choices they show: positions are what project files store.
inline QStringList RadiusItems()
{
    QStringList items;
    // One plain number per entry, so position i stands for RadiusChoicesDp[i].
    for (const int dp : RadiusChoicesDp)
        items << QString::number(dp);
    return items;
}

inline QStringList CornerSetItems()
{
    // The order here is the corner-set order; position 0, "四角", is the one design_options treats
    // as all four corners.
    return {
        QCoreApplication::translate("DesignLists", "四角"),     QCoreApplication::translate("DesignLists", "左上右上"),
        QCoreApplication::translate("DesignLists", "左上左下"), QCoreApplication::translate("DesignLists", "右上右下"),
        QCoreApplication::translate("DesignLists", "左下右下"), QCoreApplication::translate("DesignLists", "左上"),
        QCoreApplication::translate("DesignLists", "左下"),     QCoreApplication::translate("DesignLists", "右上"),
        QCoreApplication::translate("DesignLists", "右下")};
}

inline QStringList DirectionItems()
{
    return {
        QCoreApplication::translate("DesignLists", "从左到右"), QCoreApplication::translate("DesignLists", "从右到左"),
        QCoreApplication::translate("DesignLists", "从上到下"), QCoreApplication::translate("DesignLists", "从下到上")};
}

inline QStringList DesignTabCaptions()
{
    return {QCoreApplication::translate("DesignLists", "xml背景"),
            QCoreApplication::translate("DesignLists", "xml点击渐变"),
            QCoreApplication::translate("DesignLists", "xml水波特效")};
}
