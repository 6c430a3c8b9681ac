#pragma once

#include <QString>

// The few design values kept outside the controls, and where projects live.
// One instance, owned by the main window; handlers read and write it directly.
struct DesignState {
    int DesignMode = 0; // 0 background, 1 click, 2 ripple
    QString TitlePrefix;
    QString BackgroundFolder;
    QString ClickFolder;
    QString RippleFolder;
    int BackgroundGradientAngle = 0; // degrees, as android:angle takes them
    int ClickGradientAngle = 0;
    QString GradientTypeName;
};
