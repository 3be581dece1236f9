// A form's template read from JSON: a sound document gives its objects with their defaults, a
// wrong one an error naming the object, the key and what was expected.
#include "report/report_error.h"
#include "report/template_file.h"

#include <gtest/gtest.h>

namespace tovrin::report {
namespace {

// A document of two objects; `second` is the text of the second object's members.
QByteArray Document(const QString& second)
{
    return QStringLiteral(R"({"format": "tovrin-report-template", "version": 1, "name": "frTest",
        "page": {"widthMm": 210, "heightMm": 297, "marginLeft": 36, "marginTop": 36, "marginRight": 36,
                 "marginBottom": 72},
        "objects": [
          {"kind": "rectangle", "name": "Shape1", "x": 10, "y": 20, "width": 30, "height": 40},
          {%1}
        ]})")
        .arg(second)
        .toUtf8();
}

const QString kText = R"("kind": "text", "name": "Memo2", "x": 1, "y": 2, "width": 3, "height": 4, "points": 9,
                         "horizontal": "centre", "vertical": "bottom", "lines": ["[V]", ""])";

TEST(TemplateFileTest, ReadsObjectsWithTheirDefaults)
{
    const ReportTemplate form = ParseReportTemplate(Document(kText), "test.json");
    EXPECT_EQ(form.name, "frTest");
    EXPECT_EQ(form.marginBottom, 72);
    ASSERT_EQ(form.objects.size(), 2u);
    EXPECT_EQ(std::get<RectangleObject>(form.objects[0]).rect, QRectF(10, 20, 30, 40));
    const auto& text = std::get<TextObject>(form.objects[1]);
    EXPECT_EQ(text.rect, QRectF(1, 2, 3, 4));
    EXPECT_EQ(text.font, (FontStyle{9, false, false}));
    EXPECT_EQ(text.horizontal, HorizontalAlignment::Centre);
    EXPECT_EQ(text.vertical, VerticalAlignment::Bottom);
    EXPECT_EQ(text.lines, QStringList({"[V]", ""}));
    EXPECT_FALSE(text.framed || text.autoWidth || text.zeroHidden);
    EXPECT_TRUE(text.label.isEmpty());

    const ReportTemplate line =
        ParseReportTemplate(Document(R"("kind": "line", "name": "Line1", "x": 5, "y": 6, "length": 7, "pen": 2)"), "t");
    const auto& drawn = std::get<LineObject>(line.objects[1]);
    EXPECT_EQ(QList<double>({drawn.x, drawn.y, drawn.length, drawn.width}), QList<double>({5, 6, 7, 2}));
}

TEST(TemplateFileTest, AWrongDocumentNamesTheObjectTheKeyAndWhatWasExpected)
{
    const struct {
        QByteArray document;
        std::vector<QString> mentions;
    } cases[] = {
        {Document(QString(kText).replace(R"("x": 1)", R"("x": "1")")),
         {"test.json", "objects[1] (Memo2)", "ключ \"x\"", "ожидается число", "записано \"1\""}},
        {Document(QString(kText).replace(R"(, "lines": ["[V]", ""])", "")),
         {"objects[1] (Memo2)", "ключ \"lines\"", "ожидается массив строк", "ключа нет"}},
        {Document(QString(kText).replace("\"centre\"", "\"center\"")),
         {"objects[1] (Memo2)", "ключ \"horizontal\"", "\"left\", \"right\", \"centre\", \"justified\""}},
        {Document(kText + ", \"autowidth\": true"), {"objects[1] (Memo2)", "ключ \"autowidth\"", "такого ключа нет"}},
        {Document(kText + ", \"zeroHidden\": 1"), {"objects[1] (Memo2)", "ключ \"zeroHidden\"", "true или false"}},
        {Document(QString(kText).replace("Memo2", "shape1")), {"objects[1]", "ключ \"name\"", "\"shape1\""}},
        {Document(QString(kText).replace("\"text\"", "\"circle\"")),
         {"objects[1] (Memo2)", "ключ \"kind\"", "\"text\", \"rectangle\", \"line\""}},
        {Document(QString(kText).replace(R"("points": 9)", R"("points": -9)")),
         {"objects[1] (Memo2)", "ключ \"points\"", "ожидается число от 1 до 1000"}},
        {Document(kText).replace("\"version\": 1", "\"version\": 2"), {"корень", "ключ \"version\"", "записано 2"}},
        {Document(kText).replace("\"widthMm\": 210", "\"widthMm\": null"), {"page", "ключ \"widthMm\""}},
        {Document(kText).left(120), {"test.json", "байт"}},
    };
    for (const auto& c : cases) {
        try {
            (void)ParseReportTemplate(c.document, "test.json");
            ADD_FAILURE() << "accepted " << c.document.toStdString();
        } catch (const ReportError& error) {
            const QString message = QString::fromUtf8(error.what());
            for (const QString& mention : c.mentions)
                EXPECT_TRUE(message.contains(mention)) << error.what() << "\n  lacks " << mention.toStdString();
        }
    }
}

TEST(TemplateFileTest, AMissingFileIsNamed)
{
    EXPECT_THROW(
        {
            try {
                (void)LoadReportTemplate(":/no/such/template.json");
            } catch (const ReportError& error) {
                EXPECT_TRUE(QString::fromUtf8(error.what()).contains(":/no/such/template.json")) << error.what();
                EXPECT_TRUE(QString::fromUtf8(error.what()).endsWith("template.json не прочитан: нет такого файла"))
                    << error.what();
                throw;
            }
        },
        ReportError);
}

}  // namespace
}  // namespace tovrin::report
