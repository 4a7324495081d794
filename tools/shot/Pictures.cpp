/*
 * Renders the main window into one PNG for each listed panel or graph tab and gathers the texts
 * drawn there into texts.tsv. WritePictures brings the window into each state in turn, saves the
 * picture and records the texts before moving on, so both describe the same state. TextsTsvLine
 * makes one row of each text.
 */
#include "tools/shot/Pictures.h"

#include "app/MainWindow.h"
#include "panels/graph/GraphPanel.h"
#include "tools/shot/TextRecorder.h"
#include "ui/Theme.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace kinvarlet {

QList<PictureShot> PictureShots() {
    return {
        {QStringLiteral("dashboard.png"), PanelDashboard, std::nullopt},
        {QStringLiteral("assets.png"), PanelAssetInput, std::nullopt},
        {QStringLiteral("incomes.png"), PanelIncomeInput, std::nullopt},
        {QStringLiteral("graph-0.png"), PanelGraphs, GraphTab::AssetTrend},
        {QStringLiteral("graph-1.png"), PanelGraphs, GraphTab::MonthlyChange},
        {QStringLiteral("graph-2.png"), PanelGraphs, GraphTab::IncomeTrend},
        {QStringLiteral("graph-3.png"), PanelGraphs, GraphTab::SpendingTrend},
        {QStringLiteral("graph-4.png"), PanelGraphs, GraphTab::YearSummary},
        {QStringLiteral("settings.png"), PanelSettings, std::nullopt},
    };
}

// Escaping keeps each text on one line and in one column. The backslash is escaped too, so a real
// tab (\t) differs from a typed backslash and t (\\t). The caller adds the line end.
QString TextsTsvLine(const QString& picture, const RecordedText& text) {
    QString escaped;
    escaped.reserve(text.text.size());
    for (const QChar c : text.text) {
        switch (c.unicode()) {
        case u'\\':
            escaped += QStringLiteral("\\\\");
            break;
        case u'\t':
            escaped += QStringLiteral("\\t");
            break;
        case u'\n':
            escaped += QStringLiteral("\\n");
            break;
        case u'\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    // The text goes in with the last arg call, so a %1 inside it is not taken for a placeholder.
    return QStringLiteral("%1\t%2\t%3\t%4\t%5")
        .arg(picture)
        .arg(text.topLeft.x())
        .arg(text.topLeft.y())
        .arg(text.color.name(QColor::HexRgb), escaped);
}

// An empty error means success. After a failure, files still names what was written before it.
PicturesResult WritePictures(MainWindow& window, const QString& outDir) {
    PicturesResult result;
    const QDir dir(outDir);
    if (!QDir().mkpath(dir.absolutePath())) {
        result.error = QStringLiteral("cannot create the folder %1").arg(dir.absolutePath());
        return result;
    }
    // The default size, laid out explicitly: the window is never shown here.
    window.resize(DefaultWindowSize);
    window.LayoutPanels(DefaultWindowSize.width(), DefaultWindowSize.height());

    QByteArray texts;
    for (const PictureShot& shot : PictureShots()) {
        window.ShowPanel(shot.panel);
        if (shot.graphTab) {
            window.Graphs()->SelectTab(*shot.graphTab);
        }
        QImage image(window.size(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels until it is filled.
        image.fill(Theme::Background);
        window.render(&image);
        const QString path = dir.filePath(shot.fileName);
        if (!image.save(path, "PNG")) {
            result.error = QStringLiteral("cannot write %1").arg(path);
            // Leaves the loop without returning, so the window is still put back to the dashboard
            // and the first graph tab.
            break;
        }
        result.files.append(path);

        for (const RecordedText& text : RecordTexts(window)) {
            texts += TextsTsvLine(shot.fileName, text).toUtf8();
            texts += '\n';
        }
    }
    window.ShowPanel(PanelDashboard);
    window.Graphs()->SelectTab(GraphTab::AssetTrend);
    if (!result.error.isEmpty()) {
        return result;
    }

    const QString tsvPath = dir.filePath(QStringLiteral("texts.tsv"));
    QFile tsv(tsvPath);
    // QFile buffers its writes, so a full disk may only show when flushing.
    if (!tsv.open(QIODevice::WriteOnly | QIODevice::Truncate) || tsv.write(texts) != texts.size() ||
        !tsv.flush()) {
        result.error = QStringLiteral("cannot write %1").arg(tsvPath);
        return result;
    }
    result.files.append(tsvPath);
    return result;
}

} // namespace kinvarlet
