// Prepared-report files: a saved report opens as it was; anything else is refused and
// changes nothing shown.
#include "preview/preview_window.h"
#include "report/prepared_report_file.h"
#include "report/report_error.h"
#include "tests/adv61/adv61_test_support.h"
#include "tests/report/report_test_support.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/temp_folder.h"

#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tovrin::report {
namespace {

using namespace preview;

// Turns the std::string paths of TempFolder into the QString that the report file functions take.
QString Q(const std::string& path) { return QString::fromStdString(path); }

// Types a name into a file dialog and presses its accept button.
test::ModalAnswerer::Answer ChooseFile(const QString& path)
{
    // The answer runs when the modal dialog appears. ASSERT_NE returns only from this lambda, so a
    // wrong dialog stops the answer but not the test. The answer checks the report-file name
    // filter, then fills the file name field, which it finds by object name.
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->nameFilters().contains("Файл отчета (*.frp)"));
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
    };
}

TEST(PreparedReportFileTest, SavedPagesOpenExactlyAsTheyWere)
{
    test::TempFolder folder;
    PreparedReport report = test::SampleAdv61();
    // The first page is copied, and the copy gains a line with a fractional coordinate, so the
    // round trip is checked on two differing pages and on non-integer numbers.
    report.pages.push_back(report.pages[0]);
    report.pages[1].items.push_back(DrawnLine{QLineF(1.25, 2, 3, 4), 2});
    SavePreparedReport(report, Q(folder.Path() + "a.frp"));
    // The whole PreparedReport is compared, all pages and items, so any lost or changed value
    // fails.
    EXPECT_EQ(LoadPreparedReport(Q(folder.Path() + "a.frp")), report);
}

TEST(PreparedReportFileTest, RefusesWhatIsNotAPreparedReport)
{
    test::TempFolder folder;
    SavePreparedReport(test::SampleAdv61(), Q(folder.Path() + "good.frp"));
    const std::string good = test::ReadAll(folder.Path() + "good.frp");
    // edited parses the good file's JSON, lets one case change the root object and serialises it
    // again, so each such case differs from a valid file in one place only.
    const auto edited = [&](const std::function<void(QJsonObject&)>& edit) {
        QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(good)).object();
        edit(root);
        return QJsonDocument(root).toJson().toStdString();
    };
    // firstText edits the first item of the first page and writes the changed copies back up the
    // tree, because QJsonObject and QJsonArray values are changed as copies; the root is left with
    // that one page only.
    const auto firstText = [](QJsonObject& root, const std::function<void(QJsonObject&)>& edit) {
        QJsonObject page = root["pages"].toArray()[0].toObject();
        QJsonArray items = page["items"].toArray();
        QJsonObject text = items[0].toObject();
        edit(text);
        items[0] = text;
        page["items"] = items;
        root["pages"] = QJsonArray{page};
    };
    // reason is a fragment searched for in the message, not the whole message, so a case may check
    // only a prefix, such as the start of a byte position.
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2), "это не файл подготовленного отчета"},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "это не файл подготовленного отчета"},
        {"empty", "", "это не файл подготовленного отчета"},
        {"another format", edited([](QJsonObject& r) { r["format"] = "other"; }), "это не файл подготовленного отчета"},
        {"another version", edited([](QJsonObject& r) { r["version"] = 2; }), "версия 2 не поддерживается"},
        {"version as text", edited([](QJsonObject& r) { r["version"] = "1"; }),
         "номер версии записан не числом: \"1\" (ожидается число 1)"},
        {"version as a flag", edited([](QJsonObject& r) { r["version"] = true; }),
         "номер версии записан не числом: true"},
        {"fractional version", edited([](QJsonObject& r) { r["version"] = 1.5; }), "версия 1.5 не поддерживается"},
        // The parser's reasons, in Russian, with the place where it stopped.
        {"empty, said so", "", "это не файл подготовленного отчета: файл пуст"},
        {"unclosed object", "{\"format\": 1 ", "объект не закрыт знаком \"}\" (байт 13 от начала файла)"},
        {"ends in a number", "{\"format\": 1", "файл обрывается на числе (байт 12 от начала файла)"},
        {"unclosed array", "[1, 2 ", "массив не закрыт знаком \"]\""},
        {"no colon", "{\"format\" 1}", "после имени элемента нет двоеточия"},
        {"unclosed text", "{\"format\": \"tovrin", "текст не закрыт кавычкой"},
        {"not UTF-8", "{\"format\": \"\xff\"}", "текст не в кодировке UTF-8"},
        {"garbage after the end", "{} x", "после конца данных есть лишний текст"},
        {"bare word", "{\"format\": tovrin}", "недопустимое значение (байт"},
        {"no pages", edited([](QJsonObject& r) { r["pages"] = QJsonArray(); }), "нет страниц"},
        {"page without size", edited([](QJsonObject& r) {
             r["pages"] = QJsonArray{QJsonObject{{"items", QJsonArray()}}};
         }),
         "нет элемента \"width\""},
        {"unknown item", edited([&](QJsonObject& r) { firstText(r, [](QJsonObject& t) { t["kind"] = "picture"; }); }),
         "неизвестный вид элемента"},
        {"segment past the text", edited([&](QJsonObject& r) {
             firstText(r, [](QJsonObject& t) { t["segments"] = QJsonArray{QJsonArray{0, 999, 5}}; });
         }),
         "segments"},
        {"font size as text", edited([&](QJsonObject& r) {
             firstText(r, [](QJsonObject& t) {
                 t["font"] = QJsonObject{{"points", "10"}, {"bold", false}, {"underline", false}};
             });
         }),
         "points"},
    };
    // Every case overwrites the same bad.frp. A load that returns is a failure, and a ReportError
    // must contain both the case's reason and the file name; any other exception leaves the loop
    // and fails the test.
    for (const auto& c : cases) {
        const std::string path = folder.Write("bad.frp", c.bytes);
        try {
            LoadPreparedReport(Q(path));
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const ReportError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << c.what << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find("bad.frp"), std::string::npos) << c.what << ": " << error.what();
        }
    }
    // A file that cannot be read at all: the system's reason, through the project's I/O errors.
    for (const std::string& unreadable : {folder.Path() + "missing.frp", folder.Path()}) {
        try {
            LoadPreparedReport(Q(unreadable));
            ADD_FAILURE() << unreadable << ": accepted";
        } catch (const ReportError& error) {
            EXPECT_NE(std::string(error.what()).find("Не удалось открыть файл отчета " + unreadable), std::string::npos)
                << error.what();
        }
    }
}

TEST(PreparedReportFileTest, PreviewSavesWithTheExtensionAndOpensOnlyGoodFiles)
{
    test::TempFolder folder;
    PreviewSettings settings;
    // The window starts on the sample report and is given the temporary folder; it must be active
    // before keys are sent to it.
    PreviewWindow window(test::SampleAdv61(), settings, Q(folder.Path()), nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    {  // Ctrl+S: the name gets the extension .frp.
        // The answerer's scope closes before the checks below. The dialog gets saved.txt, yet the
        // file must appear as saved.frp.
        test::ModalAnswerer answerer;
        answerer.Then(ChooseFile(Q(folder.Path() + "saved.txt")));
        test::PressKey(&window, Qt::Key_S, Qt::ControlModifier);
    }
    ASSERT_TRUE(QFile::exists(Q(folder.Path() + "saved.frp")));
    EXPECT_EQ(LoadPreparedReport(Q(folder.Path() + "saved.frp")), window.Report());

    // A bad file is reported and changes nothing shown.
    const PreparedReport shown = window.Report();
    // The file starts with a valid header but its object never closes, so loading fails in the
    // parser.
    const std::string bad = folder.Write("bad.frp", "{\"format\": \"tovrin-prepared-report\", \"version\": 1");
    {
        test::ModalAnswerer answerer;
        answerer.Then(test::Press("OK"));
        window.OpenPreparedReportFile(Q(bad));
        // Exactly one message box, the error, must have appeared, with the caption Ошибка and the
        // file's name in its text.
        ASSERT_EQ(answerer.Seen().size(), 1u);
        EXPECT_EQ(answerer.Seen()[0].caption, "Ошибка");
        EXPECT_TRUE(answerer.Seen()[0].text.contains("bad.frp"));
    }
    EXPECT_EQ(window.Report(), shown);

    // Ctrl+O: a good file's pages replace the shown ones and page 1 becomes current.
    PreparedReport two = shown;
    // A two-page copy makes the replacement visible, because the loaded report differs from the
    // shown one in page count.
    two.pages.push_back(shown.pages[0]);
    SavePreparedReport(two, Q(folder.Path() + "two.frp"));
    {
        test::ModalAnswerer answerer;
        answerer.Then(ChooseFile(Q(folder.Path() + "two.frp")));
        test::PressKey(&window, Qt::Key_O, Qt::ControlModifier);
    }
    EXPECT_EQ(window.Report(), two);
    // Page indices count from zero, so 0 is page 1.
    EXPECT_EQ(window.CurrentPage(), 0);
}

}  // namespace
}  // namespace tovrin::report
