// What every process of ours sets up in Qt before its window.
#include "app/AppIcon.h"
#include "app/Application.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

namespace kinvarlet {

using namespace Qt::StringLiterals;

namespace {

TEST(PrepareQtApplicationTest, ToolTipsSpeakInTheProgramsFace) {
    const int size = QToolTip::font().pointSize();
    PrepareQtApplication(*qApp);
    EXPECT_EQ(QToolTip::font().families().value(0), u"Meiryo UI"_s);
    EXPECT_EQ(QToolTip::font().pointSize(), size) << "only the face changes";
}

// The application's icon is the one every window of the program shows.
TEST(PrepareQtApplicationTest, EveryWindowShowsTheProgramsIcon) {
    PrepareQtApplication(*qApp);
    QList<QSize> sizes;
    for (int size : AppIconSizes) {
        sizes.append(QSize(size, size));
    }
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), sizes);
    EXPECT_EQ(QWidget().windowIcon().availableSizes(), sizes);
}

} // namespace

} // namespace kinvarlet
