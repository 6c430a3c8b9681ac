#include "desktop/message_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

constexpr std::pair<Answer, QDialogButtonBox::StandardButton> Buttons[] = {
    {Answer::Yes, QDialogButtonBox::Yes},       {Answer::No, QDialogButtonBox::No},
    {Answer::Save, QDialogButtonBox::Save},     {Answer::Discard, QDialogButtonBox::Discard},
    {Answer::Cancel, QDialogButtonBox::Cancel},
};

// What a window frame takes beside its title (icon, minimise, maximise and
// close buttons, padding) and above and below the contents, at the most the
// common desktops draw.
constexpr int TitleFrameRoom = 180;
constexpr int FrameHeightRoom = 80;
// Lines longer than this wrap, so that a box stays a box.
constexpr int ReadableTextWidth = 560;

} // namespace

MessageDialog::MessageDialog(QWidget* owner, const QString& title, const QString& text,
                             std::optional<QStyle::StandardPixmap> icon, const std::vector<Answer>& answers,
                             Answer defaultAnswer)
    // A message box's frame: a title and a close button, nothing to minimize or maximize.
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      answers_(answers), answer_(EscapeAnswer(answers))
{
    setObjectName(QStringLiteral("消息框"));
    setWindowTitle(title);

    iconLabel = new QLabel(this);
    if (icon) {
        const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        iconLabel->setPixmap(style()->standardIcon(*icon, nullptr, this).pixmap(side, side));
    }
    iconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    // Our texts break lines the Windows way; the editor wants a bare line feed.
    const QString shown = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    textView = new QTextEdit(this);
    textView->setObjectName(QStringLiteral("消息框_文本"));
    textView->setReadOnly(true);
    textView->setPlainText(shown);
    textView->setFrameShape(QFrame::NoFrame);
    textView->setFocusPolicy(Qt::ClickFocus);
    textView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textView->setLineWrapMode(QTextEdit::WidgetWidth);
    // A path or an address has no spaces to break at.
    textView->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QPalette plain = textView->palette();
    plain.setColor(QPalette::Base, plain.color(QPalette::Window));
    textView->setPalette(plain);

    buttons = new QDialogButtonBox(this);
    if (answers_.empty()) {
        QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    for (const auto& [answer, button] : Buttons) {
        if (std::find(answers_.begin(), answers_.end(), answer) == answers_.end())
            continue;
        QPushButton* pressed = buttons->addButton(button);
        pressed->setDefault(answer == defaultAnswer);
        connect(pressed, &QPushButton::clicked, this, [this, answer = answer] {
            answer_ = answer;
            accept();
        });
    }

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    if (icon)
        top->addWidget(iconLabel);
    else
        iconLabel->hide();
    top->addWidget(textView, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    fitToScreen(shown);

    for (QAbstractButton* button : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button); push && push->isDefault())
            push->setFocus();
}

void MessageDialog::fitToScreen(const QString& text)
{
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const QMargins margins = layout()->contentsMargins();
    const int iconWidth = iconLabel->isHidden() ? 0 : iconLabel->sizeHint().width() + 12;
    const int scrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, textView);
    const int widest = room.width() - margins.left() - margins.right() - iconWidth - scrollBarWidth - 16;

    QTextDocument* document = textView->document();
    const int documentMargin = static_cast<int>(std::ceil(document->documentMargin()));
    int natural = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        natural = std::max(natural, textView->fontMetrics().horizontalAdvance(line));
    int textWidth = std::min(natural, ReadableTextWidth) + 2 * documentMargin + 2;
    // The title's font is the desktop's; the one Qt names for title bars is the closest guess.
    const int titleWidth =
        std::max(QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(windowTitle()),
                 fontMetrics().horizontalAdvance(windowTitle())) +
        TitleFrameRoom;
    const int buttonsWidth = buttons->sizeHint().width();
    textWidth =
        std::max({textWidth, titleWidth - margins.left() - margins.right() - iconWidth, buttonsWidth - iconWidth, 120});
    textWidth = std::min(textWidth, widest);

    // Measured on a copy: the view lays its own document out later, at its own width.
    const std::unique_ptr<QTextDocument> measured(document->clone());
    measured->setDefaultFont(textView->font());
    measured->setDefaultTextOption(document->defaultTextOption());
    measured->setTextWidth(textWidth);
    const int textHeight = static_cast<int>(std::ceil(measured->size().height()));
    // A long text scrolls in a box of three quarters of the screen, not one that fills it.
    const int tallest = std::min(room.height() * 3 / 4, room.height() - FrameHeightRoom) - margins.top() -
                        margins.bottom() - buttons->sizeHint().height() - std::max(layout()->spacing(), 0);
    if (textHeight <= tallest) {
        textView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        textView->setFixedSize(textWidth, std::max(textHeight, iconLabel->sizeHint().height()));
    } else {
        textView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        textView->setFixedSize(textWidth + scrollBarWidth, std::max(tallest, 0));
    }
}
