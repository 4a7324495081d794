// The files the desktop reads about Kinvarlet (menu entry, AppStream data, icon theme) agree with
// what the running program says about itself and with the icon its windows show.
#include "app/AppIcon.h"
#include "app/Application.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

const QString DesktopFilesDir = QStringLiteral(KINVARLET_DESKTOP_FILES_DIR);
const QString IconFilesDir = QStringLiteral(KINVARLET_ICON_FILES_DIR);

QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The value of the key in the menu entry's text, or a null string.
QString EntryValue(const QString& entry, const QString& key) {
    const QRegularExpression line(u"^"_s + QRegularExpression::escape(key) + u"=(.*)$"_s,
                                  QRegularExpression::MultilineOption);
    return line.match(entry).captured(1);
}

QImage Premultiplied(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

TEST(DesktopFiles, MenuEntryAndAppStreamDataNameTheProgramAsItNamesItself) {
    PrepareQtApplication(*qApp);
    const QString id = QGuiApplication::desktopFileName();
    ASSERT_FALSE(id.isEmpty());

    const QString entry = ReadText(DesktopFilesDir + u'/' + id + u".desktop"_s);
    // On X11 a Qt window's class is the application name: the desktop finds the entry by it.
    EXPECT_EQ(EntryValue(entry, u"StartupWMClass"_s), QCoreApplication::applicationName());
    EXPECT_EQ(EntryValue(entry, u"Icon"_s), u"kinvarlet"_s);

    const QString metainfo = ReadText(DesktopFilesDir + u'/' + id + u".metainfo.xml"_s);
    EXPECT_TRUE(metainfo.contains(u"<id>"_s + id + u"</id>"_s));
    EXPECT_TRUE(metainfo.contains(u"<launchable type=\"desktop-id\">"_s + id + u".desktop</launchable>"_s));
    // The newest release listed is the version the program reports.
    const QString newest =
        QRegularExpression(uR"re(<release version="([^"]*)")re"_s).match(metainfo).captured(1);
    EXPECT_FALSE(QCoreApplication::applicationVersion().isEmpty());
    EXPECT_EQ(newest, QCoreApplication::applicationVersion());
}

TEST(DesktopFiles, IconFilesHoldTheWindowIconsPixels) {
    const QIcon icon = AppIcon();
    for (int size : AppIconSizes) {
        SCOPED_TRACE(size);
        const QImage file(IconFilesDir + u"/%1x%1/apps/kinvarlet.png"_s.arg(size));
        ASSERT_EQ(file.size(), QSize(size, size));
        EXPECT_EQ(Premultiplied(file), Premultiplied(icon.pixmap(size).toImage()));
    }
}

TEST(DesktopFiles, ScalableIconShowsTheSameDrawing) {
    QSvgRenderer svg(IconFilesDir + u"/scalable/apps/kinvarlet.svg"_s);
    ASSERT_TRUE(svg.isValid());
    constexpr int size = 256;
    QImage rendered(size, size, QImage::Format_ARGB32_Premultiplied);
    rendered.fill(Qt::transparent);
    QPainter painter(&rendered);
    svg.render(&painter);
    painter.end();
    const QImage painted = Premultiplied(AppIcon().pixmap(size).toImage());
    // The SVG's numbers are rounded and its renderer antialiases edges its own way: pixels along
    // the edges may differ a little, but a shape missing, moved, thinner or of another colour
    // changes whole pixels.
    int differing = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb a = rendered.pixel(x, y);
            const QRgb b = painted.pixel(x, y);
            const int difference = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                             std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            if (difference > 16) {
                ++differing;
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

} // namespace

} // namespace kinvarlet
