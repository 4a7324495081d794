#pragma once

#include "panels/graph/GraphTabs.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kinvarlet {

class MainWindow;
struct RecordedText;

// The pictures of the main window that the picture tool writes, by file name.
struct PictureShot {
    QString fileName; // "dashboard.png"
    int panel;        // the PanelIndex shown
    std::optional<GraphTab> graphTab; // the graph tab selected, if any
};
QList<PictureShot> PictureShots();

struct PicturesResult {
    QStringList files; // every file written, texts.tsv last
    QString error;     // why writing stopped, or empty
};

// Renders the window's client area at its default size with each panel shown in turn into outDir
// (created when missing) and writes texts.tsv beside the pictures: one line per painted text.
// The window is left showing the dashboard, its graph panel on the first tab.
PicturesResult WritePictures(MainWindow& window, const QString& outDir);

// One line of texts.tsv without its line end: picture, x, y, #rrggbb, text, tab-separated.
// Backslash, tab, line feed and carriage return inside the text are written as \\, \t, \n, \r.
QString TextsTsvLine(const QString& picture, const RecordedText& text);

} // namespace kinvarlet
