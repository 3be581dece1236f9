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

class SavePdfTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureApplication();
        folder_.Write("Отчеты 2001/pfr00.01", "converted");
    }
    QString Document() const { return QString::fromStdString(folder_.Path() + "Отчеты 2001/pfr00.01"); }

    test::TempFolder folder_;
};

TEST_F(SavePdfTest, AskedFirstThenSavedBesideTheConvertedFile)
{
    QString startFolder;
    test::ModalAnswerer answerer;
    answerer.Then(test::Press("&Да"))
        .Then([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            startFolder = dialog->directory().absolutePath();
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, protected there
        })
        .Then(test::Press("OK"));
    EXPECT_TRUE(SavePdfInsteadOfPrinting(nullptr, test::SampleAdv61(), Document()));
    ASSERT_EQ(answerer.Seen().size(), 3u);
    EXPECT_EQ(answerer.Seen()[0].text, "Принтер не установлен. Сохранить опись в файл PDF?");
    // Then the user is told where the form went.
    EXPECT_EQ(answerer.Seen()[2].caption, "Перевод ИС");
    EXPECT_EQ(answerer.Seen()[2].text,
              QString::fromStdString("Опись сохранена в файл\n" + folder_.Path() + "Отчеты 2001/pfr00.01.adv61.pdf."));
    EXPECT_EQ(startFolder.toStdString() + "/", folder_.Path() + "Отчеты 2001/");
    // The name offered is the converted file's, as tovrin-convert --inventory-pdf gives it.
    EXPECT_EQ(test::ReadAll(folder_.Path() + "Отчеты 2001/pfr00.01.adv61.pdf").substr(0, 5), "%PDF-");
    EXPECT_TRUE(test::PdfHasTitle(folder_.Path() + "Отчеты 2001/pfr00.01.adv61.pdf",
                                  QStringLiteral("Опись АДВ-6-1: pfr00.01")));
}

TEST_F(SavePdfTest, DecliningWritesNothing)
{
    test::ModalAnswerer answerer;
    answerer.Then(test::Press("&Нет"));
    EXPECT_FALSE(SavePdfInsteadOfPrinting(nullptr, test::SampleAdv61(), Document()));
    EXPECT_EQ(test::FolderEntries(folder_.Path() + "Отчеты 2001"), std::vector<std::string>{"pfr00.01"});
}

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
