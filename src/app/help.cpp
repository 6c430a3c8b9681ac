#include "app/help.h"

#include "app/main_window.h"
#include "app/product_info.h"
#include "platform/platform.h"

QString HelpText()
{
    return QStringLiteral("欢迎你使用Tinterra~\r\n有任何问题或疑问请加：\r\n") +
           QStringLiteral("项目主页：%1\r\n").arg(QLatin1String(HomePageAddress)) +
           QStringLiteral("问题反馈：%1\r\n").arg(QLatin1String(IssueTrackerAddress)) +
           QStringLiteral("联系作者：%1\r\n").arg(QLatin1String(NewIssueAddress)) + QStringLiteral("谢谢配合！");
}

void ShowHelp(MainWindow& window)
{
    window.platform.showMessage(&window, QStringLiteral("温馨提示:"), HelpText(), MessageIcon::None);
}

void OpenVersionPage(MainWindow& window)
{
    window.platform.openAddress(QLatin1String(ReleasesAddress));
}
