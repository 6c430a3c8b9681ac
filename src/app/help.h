#pragma once

class Platform;
class QString;
class QWidget;

// The help box's text: a greeting, where to ask, and thanks.
QString HelpText();
void ShowHelp(Platform& platform, QWidget* owner);
// The page where new versions are published, in the default browser; when
// no browser starts, a message gives the address to copy.
void OpenVersionPage(Platform& platform, QWidget* owner);
