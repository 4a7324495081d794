// kinvarlet-icons OUTDIR: writes the program's icon for the desktop's icon theme, from the very
// drawing the window uses: OUTDIR/<n>x<n>/apps/kinvarlet.png at every size the window icon has,
// and OUTDIR/scalable/apps/kinvarlet.svg. Run by the build; the files are installed under
// share/icons/hicolor.
#include "app/AppIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>
#include <cstdlib>

namespace kinvarlet {

namespace {

// The size the scalable icon is drawn at: the largest raster size, so the line keeps the
// proportions it has at every size from 24 pixels up.
constexpr int ScalableSize = 256;

bool WritePng(const QString& outDir, int size) {
    const QString folder = outDir + QStringLiteral("/%1x%1/apps").arg(size);
    if (!QDir().mkpath(folder)) {
        return false;
    }
    // The window icon's pixmaps are raster images of this format: the same pixels result.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintAppIcon(painter, size);
    painter.end();
    return image.save(folder + QStringLiteral("/kinvarlet.png"));
}

bool WriteSvg(const QString& outDir) {
    const QString folder = outDir + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(folder)) {
        return false;
    }
    QSvgGenerator svg;
    svg.setFileName(folder + QStringLiteral("/kinvarlet.svg"));
    svg.setSize(QSize(ScalableSize, ScalableSize));
    svg.setViewBox(QRect(0, 0, ScalableSize, ScalableSize));
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("Kinvarlet"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    PaintAppIcon(painter, ScalableSize);
    return painter.end();
}

} // namespace

} // namespace kinvarlet

using namespace kinvarlet;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kinvarlet-icons OUTDIR\n");
        return 2;
    }
    // Runs during the build, where there may be no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    for (int size : AppIconSizes) {
        if (!WritePng(outDir, size)) {
            std::fprintf(stderr, "kinvarlet-icons: cannot write the %d pixel icon into %s\n", size, argv[1]);
            return 1;
        }
    }
    if (!WriteSvg(outDir)) {
        std::fprintf(stderr, "kinvarlet-icons: cannot write the scalable icon into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
