// The windows at twice the scale on a screen of 1280×900 pixels: each fits the available area
// with all its buttons inside it. The scale and the screen are set before the application
// object starts, so this program holds nothing else.
#include "app/file_dialogs.h"
#include "record_check/check_record_file.h"
#include "results/check_window.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/temp_folder.h"
#include "widgets/text_viewer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>

namespace tovrin {
namespace {

class ScaleTest : public testing::Test {
protected:
    // The screen and scale can be set only before the application object starts. If one already
    // exists, this does nothing.
    static void SetUpTestSuite()
    {
        if (qApp != nullptr)
            return;
        // Static, so the config file outlives this function and stays in place while the platform
        // reads it.
        static test::TempFolder screens;
        const std::string config =
            screens.Write("screens.json", R"({"screens": [{"name": "Wide", "x": 0, "y": 0, "width": 1280,
                                              "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        // The offscreen platform gets one 1280×900 screen at 96 dpi, and scale 2 leaves 640×450
        // logical pixels.
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString("offscreen:configfile=" + config));
        qputenv("QT_SCALE_FACTOR", "2");
        test::EnsureApplication();
    }

    // The window, frame and all, lies in the available area, and so does every button shown.
    static testing::AssertionResult Fits(const QWidget* window)
    {
        const QRect available = window->screen()->availableGeometry();
        // Without the scale the available width would be 1280, so more than 700 means the setting
        // did not take effect.
        if (available.width() > 700)
            return testing::AssertionFailure() << "the scale was not applied: " << available.width();
        // frameGeometry includes the window frame, so the title bar must also fit on the screen.
        if (!available.contains(window->frameGeometry()))
            return testing::AssertionFailure()
                << window->metaObject()->className() << " is " << window->frameGeometry().width() << "x"
                << window->frameGeometry().height() << " on " << available.width() << "x" << available.height();
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            // Hidden buttons are skipped, as are buttons without text, such as icon-only ones.
            if (!button->isVisible() || button->text().isEmpty())
                continue;
            // The button's rectangle is mapped into window coordinates, so buttons nested in
            // layouts are compared with the window itself.
            const QRect shown(button->mapTo(window, QPoint()), button->size());
            if (!window->rect().contains(shown))
                return testing::AssertionFailure()
                    << "the button «" << button->text().toStdString() << "» is outside the window";
        }
        return testing::AssertionSuccess();
    }

    test::TempFolder folder;
};

TEST_F(ScaleTest, TheCheckWindowFits)
{
    // A file with a single record line, enough for CheckWindow to have something to show.
    const std::string path = folder.Write("pfr00.01", "\"ИН30\"\r\n");
    CheckWindow window(path, record_check::CheckRecordFile(path), nullptr);
    window.show();
    // Lets the shown window finish its layout before it is measured.
    QApplication::processEvents();
    EXPECT_TRUE(Fits(&window));
}

TEST_F(ScaleTest, TheOwnTextViewerFits)
{
    ui::TextViewer viewer(nullptr);
    viewer.show();
    QApplication::processEvents();
    EXPECT_TRUE(Fits(&viewer));
}

TEST_F(ScaleTest, TheFileDialogsFit)
{
    // Runs the file chooser and then the folder chooser. `seen` shows that a dialog really
    // appeared, and reject() closes it so the Ask call returns.
    for (const bool folderDialog : {false, true}) {
        bool seen = false;
        test::ModalAnswerer answerer;
        answerer.Then([&](QWidget* modal) {
            QApplication::processEvents();
            seen = true;
            EXPECT_TRUE(Fits(modal)) << (folderDialog ? "folder" : "file");
            qobject_cast<QDialog*>(modal)->reject();
        });
        if (folderDialog)
            AskExistingFolder(nullptr, QStringLiteral("Выбор папки"), folder.Path());
        else
            AskExistingFile(nullptr, QStringLiteral("Выбор файла"), folder.Path(), QStringLiteral("Файлы ИС (*00.0*)"));
        EXPECT_TRUE(seen);
    }
}

}  // namespace
}  // namespace tovrin
