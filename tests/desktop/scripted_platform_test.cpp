// The scripted desktop's own dialogs: each is played by the next script, and
// with none left it is cancelled, as by a user who closes it.
#include "desktop/scripted_platform.h"

#include <QDialog>
#include <gtest/gtest.h>
#include <vector>

TEST(ScriptedPlatform, DialogsArePlayedByTheirScriptsInTurnAndCancelledWithoutOne)
{
    ScriptedPlatform platform;
    QDialog first;
    first.setObjectName(QStringLiteral("对话框_一"));
    QDialog second;
    second.setObjectName(QStringLiteral("对话框_二"));
    std::vector<QDialog*> played;
    platform.dialogScripts.push_back([&](QDialog& dialog) {
        played.push_back(&dialog);
        return int(QDialog::Accepted);
    });
    // Any result a dialog can end with is passed on, as exec() passes on done()'s.
    platform.dialogScripts.push_back([&](QDialog& dialog) {
        played.push_back(&dialog);
        return 7;
    });

    EXPECT_EQ(platform.runDialog(first), QDialog::Accepted);
    EXPECT_EQ(platform.runDialog(second), 7);
    EXPECT_EQ(platform.runDialog(first), QDialog::Rejected);
    EXPECT_EQ(played, (std::vector<QDialog*>{&first, &second}));
    EXPECT_EQ(platform.dialogsShown, (std::vector<QString>{QStringLiteral("对话框_一"), QStringLiteral("对话框_二"),
                                                           QStringLiteral("对话框_一")}));
    EXPECT_TRUE(platform.dialogScripts.empty());
    EXPECT_FALSE(first.isVisible());
}
