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
    const auto item = [](const char* text) { return QCoreApplication::translate("DesignLists", text); };
    return {item(QT_TRANSLATE_NOOP("DesignLists", "四角")),     item(QT_TRANSLATE_NOOP("DesignLists", "左上右上")),
            item(QT_TRANSLATE_NOOP("DesignLists", "左上左下")), item(QT_TRANSLATE_NOOP("DesignLists", "右上右下")),
            item(QT_TRANSLATE_NOOP("DesignLists", "左下右下")), item(QT_TRANSLATE_NOOP("DesignLists", "左上")),
            item(QT_TRANSLATE_NOOP("DesignLists", "左下")),     item(QT_TRANSLATE_NOOP("DesignLists", "右上")),
            item(QT_TRANSLATE_NOOP("DesignLists", "右下")),     item(QT_TRANSLATE_NOOP("DesignLists", "自定义"))};
}

inline QStringList DirectionItems()
{
    const auto item = [](const char* text) { return QCoreApplication::translate("DesignLists", text); };
    return {item(QT_TRANSLATE_NOOP("DesignLists", "从左到右")),   item(QT_TRANSLATE_NOOP("DesignLists", "从右到左")),
            item(QT_TRANSLATE_NOOP("DesignLists", "从上到下")),   item(QT_TRANSLATE_NOOP("DesignLists", "从下到上")),
            item(QT_TRANSLATE_NOOP("DesignLists", "左上到右下")), item(QT_TRANSLATE_NOOP("DesignLists", "左下到右上")),
            item(QT_TRANSLATE_NOOP("DesignLists", "右上到左下")), item(QT_TRANSLATE_NOOP("DesignLists", "右下到左上"))};
}

inline QStringList DesignTabCaptions()
{
    return {QCoreApplication::translate("DesignLists", "xml背景"),
            QCoreApplication::translate("DesignLists", "xml点击渐变"),
            QCoreApplication::translate("DesignLists", "xml水波特效")};
}
