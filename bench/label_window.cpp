// A second yardstick: a window that paints one line of Chinese text before it
// quits, so the font system's start-up is in the figure as it is in tinterra's.
#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {

class QuitAfterPaint final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QuitAfterPaint window(QStringLiteral("新建工程 xml背景"));
    window.resize(698, 501);
    window.show();
    return app.exec();
}
