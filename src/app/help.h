#pragma once

class MainWindow;
class QString;

// The help box's text: a greeting, where to ask, and thanks.
QString HelpText();
void ShowHelp(MainWindow& window);
// The page where new versions are published, in the default browser.
void OpenVersionPage(MainWindow& window);
