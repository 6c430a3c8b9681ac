/*
 * Declares the background design's export to an XML file the user picks.
 */
#pragma once

class MainWindow;

void ExportBackground(MainWindow& window);
