// What every process of ours sets up in Qt before its window.
#include "app/Application.h"

#include <QApplication>
#include <QToolTip>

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

} // namespace

} // namespace kinvarlet
