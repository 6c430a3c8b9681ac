/*
 * Checks IsResourceName and NearestResourceName against a table of names, and that
 * ResourceNameWarning is empty for a valid file name and otherwise quotes both the given name and
 * its corrected form.
 */
#include "design/resource_name.h"

#include <gtest/gtest.h>

namespace {

TEST(ResourceName, NamesAreValidOrGetTheNearestValidName)
{
    // Leading non-letters are dropped, or the name is prefixed when it starts with a digit
    // ("2x_bg" becomes "drawable_2x_bg"); a name with nothing usable becomes "drawable".
    const struct {
        const char* name;
        bool valid;
        const char* nearest;
    } rows[] = {
        {"btn_bg", true, "btn_bg"},
        {"a", true, "a"},
        {"bg2", true, "bg2"},
        {"Btn-Bg", false, "btn_bg"},
        {"按钮背景", false, "drawable"},
        {"按钮bg", false, "bg"},
        {"login button", false, "login_button"},
        {"2x_bg", false, "drawable_2x_bg"},
        {"_bg", false, "bg"},
        {"bg--main..v2", false, "bg_main_v2"},
        {"bg_", true, "bg_"},
        {"Ä_bg", false, "bg"},
        {"", false, "drawable"},
    };
    for (const auto& row : rows) {
        const QString name = QString::fromUtf8(row.name);
        EXPECT_EQ(IsResourceName(name), row.valid) << row.name;
        EXPECT_EQ(NearestResourceName(name).toStdString(), row.nearest) << row.name;
        // For every row the suggested name must itself pass IsResourceName.
        EXPECT_TRUE(IsResourceName(NearestResourceName(name))) << row.name;
    }
}

TEST(ResourceName, TheWarningNamesTheFileAndItsValidName)
{
    EXPECT_EQ(ResourceNameWarning(QStringLiteral("btn_bg.xml")), QString());
    // The extension's case does not count against the name.
    EXPECT_EQ(ResourceNameWarning(QStringLiteral("btn_bg.XML")), QString());
    const QString warning = ResourceNameWarning(QStringLiteral("Btn-Bg.xml"));
    EXPECT_TRUE(warning.contains(QStringLiteral("\"Btn-Bg.xml\""))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QStringLiteral("\"btn_bg.xml\""))) << warning.toStdString();
}

} // namespace
