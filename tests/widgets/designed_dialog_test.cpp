#include "tests/support/modal_answerer.h"
#include "widgets/designed_dialog.h"

#include <QApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace tovrin {
namespace {

// A window whose designed place would put it partly off a small (or scaled) screen is moved
// onto the screen's available area; one that fits stays where it was put.
TEST(DesignedDialog, IsKeptOnTheAvailableScreenArea)
{
    test::EnsureApplication();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        QPoint placed;
        bool moved;
    } cases[] = {
        {available.topLeft() + QPoint(40, 60), false},
        {available.bottomRight() - QPoint(100, 80), true},
        {available.topLeft() - QPoint(50, 50), true},
    };
    for (const auto& c : cases) {
        ui::DesignedDialog dialog(nullptr);
        dialog.resize(300, 200);
        dialog.move(c.placed);
        dialog.show();
        QApplication::processEvents();
        EXPECT_TRUE(available.contains(dialog.geometry())) << c.placed.x() << "," << c.placed.y();
        EXPECT_EQ(dialog.pos() != c.placed, c.moved) << c.placed.x() << "," << c.placed.y();
    }
}

}  // namespace
}  // namespace tovrin
