/*
 * Builds and shows the help message, and opens the release page. HelpText joins translated lines
 * ending in CRLF and fills in three addresses from the product info. OpenVersionPage shows a
 * message carrying the address only when the platform cannot open it.
 */
#include "app/help.h"

#include "app/product_info.h"
#include "desktop/platform.h"

#include <QCoreApplication>

QString HelpText()
{
    // Each line is translated on its own and the address is filled in afterwards by arg, so the
    // addresses stay outside the translated texts.
    return QCoreApplication::translate("Help", "欢迎你使用Tinterra~\r\n有任何问题或疑问请加：\r\n") +
           QCoreApplication::translate("Help", "项目主页：%1\r\n").arg(QLatin1String(HomePageAddress)) +
           QCoreApplication::translate("Help", "问题反馈：%1\r\n").arg(QLatin1String(IssueTrackerAddress)) +
           QCoreApplication::translate("Help", "联系作者：%1\r\n").arg(QLatin1String(NewIssueAddress)) +
           QCoreApplication::translate("Help", "谢谢配合！");
}

void ShowHelp(Platform& platform, QWidget* owner)
{
    platform.showMessage(owner, QCoreApplication::translate("Help", "温馨提示:"), HelpText(),
                                MessageIcon::None);
}

void OpenVersionPage(Platform& platform, QWidget* owner)
{
    const QString address = QLatin1String(ReleasesAddress);
    if (platform.openAddress(address))
        return;
    platform.showMessage(
        owner, QCoreApplication::translate("Help", "版本信息"),
        QCoreApplication::translate("Help", "没能打开浏览器。新版本在这个网址，请复制到浏览器里打开：\n%1")
            .arg(address),
        MessageIcon::Information);
}
