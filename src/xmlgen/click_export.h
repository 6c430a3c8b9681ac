/*
 * Declares the click design's export to an XML file the user picks.
 */
#pragma once

class MainWindow;

void ExportClick(MainWindow& window);
