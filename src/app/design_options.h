#pragma once

class MainWindow;
class QString;

// Handlers of the design panel's option controls: enable rules, the gradient
// angles and type kept for the exports, and the repaints that follow.
void OnBackgroundCornerSetChanged(MainWindow& window); // 组合框_xml边角
void OnBorderClicked(MainWindow& window);              // 选择框6
void OnShadowClicked(MainWindow& window);              // 选择框9
void OnMiddleColourClicked(MainWindow& window);        // 选择框5
void OnClickBorderClicked(MainWindow& window);         // 选择框_点击边框
void OnBackgroundDirectionChanged(MainWindow& window); // 组合框_渐变角度
void OnClickDirectionChanged(MainWindow& window);      // 组合框_渐变方向
void OnGradientTypeChanged(MainWindow& window);        // 组合框_渐变类型

// android:angle degrees for a direction list index; 0 for no selection.
int DirectionDegrees(int index);
// "linear", "radial" or "sweep" for a gradient-type list index.
QString GradientTypeFor(int index);

// After the controls were set by the program (opening a project): the enable
// rules and the two gradient angles are brought in line with them. Repaints nothing.
void RefreshDesignOptions(MainWindow& window);
