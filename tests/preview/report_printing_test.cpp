// Printing: the PDF offered on a machine without a printer, and a printer that refuses.
#include "preview/report_printing.h"
#include "report/report_error.h"
#include "tests/adv61/adv61_test_support.h"
#include "tests/report/report_test_support.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/temp_folder.h"

#include <QDir>
#include <QFileDialog>
#include <QPrinter>

#include <gtest/gtest.h>

#include <filesystem>

namespace tovrin::preview {
namespace {

using namespace report;

// One parameter of the PDF tests: the converted file's name as raw bytes, the same name as the
// user should see it decoded, and a label that names the test instance.
struct PdfName {
    const char* name;
    std::string file;  // the converted file's name, as bytes
    QString shown;     // as the dialog and the title show it
};

// Lets gtest print a parameter by its label rather than by the bytes of the struct, which may not
// be UTF-8.
void PrintTo(const PdfName& c, std::ostream* os) { *os << c.name; }

class SavePdfTest : public testing::TestWithParam<PdfName> {
protected:
    // The application must exist before any dialog is opened. The converted file is written into a
    // subfolder whose name is not ASCII, so the PDF has to be placed beside it there.
    void SetUp() override
    {
        test::EnsureApplication();
        folder_.Write("Отчеты 2001/" + GetParam().file, "converted");
    }
    // Plain concatenation, so folder_.Path() ends with a separator, as the comparison at the end
    // of the first test also relies on.
    std::string Document() const { return folder_.Path() + "Отчеты 2001/" + GetParam().file; }

    test::TempFolder folder_;
};

// The PDF is named after the converted file's bytes, as tovrin-convert --inventory-pdf names
// it, also when they are not UTF-8 (code page 1251), and its title names the file decoded.
TEST_P(SavePdfTest, AskedFirstThenSavedBesideTheConvertedFile)
{
    QString startFolder;
    QString offered;
    // Modals are answered in the order they appear: the question whether to save, then the file
    // dialog, then the closing message. Seen() keeps each one, so a missing or extra dialog
    // changes the count checked below.
    test::ModalAnswerer answerer;
    answerer.Then(test::Press("&Да"))
        .Then([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // Both values are read before accepting, while the dialog still shows what it
            // proposes.
            startFolder = dialog->directory().absolutePath();
            offered = dialog->selectedFiles().value(0);
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, protected there
        })
        .Then(test::Press("OK"));
    EXPECT_TRUE(SavePdfInsteadOfPrinting(nullptr, test::SampleAdv61(), Document()));
    ASSERT_EQ(answerer.Seen().size(), 3u);
    EXPECT_EQ(answerer.Seen()[0].text, "Принтер не установлен. Сохранить опись в файл PDF?");
    EXPECT_EQ(offered,
              QString::fromStdString(folder_.Path()) + QStringLiteral("Отчеты 2001/") + GetParam().shown
                  + QStringLiteral(".adv61.pdf"));
    // Then the user is told where the form went.
    EXPECT_EQ(answerer.Seen()[2].caption, "Перевод ИС");
    EXPECT_TRUE(answerer.Seen()[2].text.startsWith(
        QStringLiteral("Опись сохранена в файл\n") + QString::fromStdString(folder_.Path())
        + QStringLiteral("Отчеты 2001/") + GetParam().shown + QStringLiteral(".adv61.pdf")))
        << answerer.Seen()[2].text.toStdString();
    // absolutePath() gives no trailing slash, so one is added to match the expected folder.
    EXPECT_EQ(startFolder.toStdString() + "/", folder_.Path() + "Отчеты 2001/");
    const std::string pdf = Document() + ".adv61.pdf";
    EXPECT_EQ(test::ReadAll(pdf).substr(0, 5), "%PDF-");
    EXPECT_TRUE(test::PdfHasTitle(pdf, QStringLiteral("Опись АДВ-6-1: ") + GetParam().shown));
    // Exactly two entries: the converted file and the new PDF, with no temporary file left behind.
    EXPECT_EQ(test::FolderEntries(folder_.Path() + "Отчеты 2001").size(), 2u);
}

TEST_P(SavePdfTest, DecliningWritesNothing)
{
    test::ModalAnswerer answerer;
    answerer.Then(test::Press("&Нет"));
    EXPECT_FALSE(SavePdfInsteadOfPrinting(nullptr, test::SampleAdv61(), Document()));
    // After declining, the folder still holds only the converted file.
    EXPECT_EQ(test::FolderEntries(folder_.Path() + "Отчеты 2001"), std::vector<std::string>{GetParam().file});
}

INSTANTIATE_TEST_SUITE_P(Names, SavePdfTest,
                         testing::Values(PdfName{"Utf8", "pfr00.01", QStringLiteral("pfr00.01")},
                                         PdfName{"CodePage1251",
                                                 "\xcf\xd4\xd0"
                                                 "00.01",
                                                 QStringLiteral("ПФР00.01")}),
                         [](const auto& testCase) { return testCase.param.name; });

// A PDF output file in a folder that does not exist stops the printer from starting. PrintPages
// must then throw ReportError rather than return as if it had printed.
TEST(PrintPages, APrinterThatCannotStartIsAnErrorNotASuccess)
{
    test::EnsureApplication();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/form.pdf"));
    const PreparedReport report = test::SampleAdv61();
    EXPECT_THROW(PrintPages(printer, report, 0, 0), ReportError);
}

}  // namespace
}  // namespace tovrin::preview
