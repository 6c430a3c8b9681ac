#pragma once

#include <QProxyStyle>

// The platform's own style, unchanged to the eye, except that the toolbar's
// overflow arrow is read from its file when it is first drawn. Qt fetches that
// arrow whenever a toolbar is made, and reading it loads every image format
// plugin on the machine: a tenth of a cold start, for a button that is
// normally never shown.
class ApplicationStyle final : public QProxyStyle {
public:
    ApplicationStyle() = default;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const override;
};

// Makes ApplicationStyle the application's style; before the first window.
void UseApplicationStyle();
