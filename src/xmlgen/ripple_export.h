/*
 * Declares the ripple export handler, which works on the main window.
 */
#pragma once

class MainWindow;

void ExportRipple(MainWindow& window);
