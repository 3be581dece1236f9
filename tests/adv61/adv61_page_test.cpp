// The whole АДВ-6-1 page: its frames and texts where the template puts them, on an image
// and in a PDF, and the wizard's entry points end to end.
#include "adv61/adv61_template.h"
#include "adv61/write_inventory_pdf.h"
#include "preview/preview_window.h"
#include "preview/report_session.h"
#include "preview/show_inventory_report.h"
#include "report/expression_resolver.h"
#include "report/layout_units.h"
#include "report/page_painter.h"
#include "report/report_builder.h"
#include "report/report_error.h"
#include "report/text_measurer.h"
#include "tests/adv61/adv61_test_support.h"
#include "tests/report/report_test_support.h"
#include "tests/support/dbf_fixture.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <fstream>

namespace tovrin::adv61 {
namespace {

using namespace report;
using namespace preview;

// Finds a text object of the АДВ-6-1 template by its name. An unknown name throws, so a mistyped
// object in a test case fails at once instead of matching nothing.
const TextObject& Object(const QString& name)
{
    for (const TemplateObject& object : Adv61Template().objects) {
        if (const auto* text = std::get_if<TextObject>(&object); text && text->name == name)
            return *text;
    }
    throw std::runtime_error("no object " + name.toStdString());
}

// Every outline of the template: rectangles, framed text objects and lines.
std::vector<std::pair<QString, QRectF>> Outlines()
{
    std::vector<std::pair<QString, QRectF>> outlines;
    for (const TemplateObject& object : Adv61Template().objects) {
        // Auto-width framed texts are not taken as outlines. Rectangles keep their own rect.
        if (const auto* text = std::get_if<TextObject>(&object); text && text->framed && !text->autoWidth)
            outlines.emplace_back(text->name, text->rect);
        else if (const auto* rectangle = std::get_if<RectangleObject>(&object))
            outlines.emplace_back(rectangle->name, rectangle->rect);
        else if (const auto* line = std::get_if<LineObject>(&object))
            outlines.emplace_back(line->name, QRectF(line->x, line->y, line->length, 0));
    }
    return outlines;
}

TEST(Adv61PageTest, FramesAreDrawnWhereTheTemplatePutsThem)
{
    const PreparedReport report = test::SampleAdv61();
    ASSERT_EQ(report.pages.size(), 1u);
    // The page size is in layout units, so width / kUnitsPerInch × 25.4 gives millimetres, which
    // must be 210 by 297 for A4.
    EXPECT_NEAR(report.pages[0].size.width() / kUnitsPerInch * 25.4, 210.0, 1e-9);
    EXPECT_NEAR(report.pages[0].size.height() / kUnitsPerInch * 25.4, 297.0, 1e-9);

    // 300 dpi, the scale taken from the image's own resolution.
    QImage image(2480, 3508, QImage::Format_RGB32);
    // 300 dpi is 300 / 0.0254 ≈ 11811 dots per metre, and 2480 × 3508 pixels is A4 at that
    // resolution. PixelsPerUnit must read the scale back as 300 / kUnitsPerInch.
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    image.fill(Qt::white);
    const double s = PixelsPerUnit(image);
    ASSERT_NEAR(s, 300 / kUnitsPerInch, 1e-9);
    {
        QPainter painter(&image);
        PaintPage(painter, report.pages[0], s);
    }
    // Dark pixels along each edge, a pixel's rounding either way.
    const auto dark = [&](double x, double y) {
        // Searches a 5 × 5 pixel square around the scaled point for a pixel with gray below 96.
        // This allows for the edge landing a pixel or two away after rounding.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (qGray(image.pixel(int(x * s) + dx, int(y * s) + dy)) < 96)
                    return true;
        return false;
    };
    int checked = 0;
    for (const auto& [name, r] : Outlines()) {
        // Each outline is sampled at 10%, 50% and 90% along its width and height. Zero-height
        // outlines (lines) get only the top check, since their bottom, left and right coincide
        // with it.
        for (double t : {0.1, 0.5, 0.9}) {
            const double x = r.left() + t * r.width(), y = r.top() + t * r.height();
            EXPECT_TRUE(dark(x, r.top())) << name.toStdString() << " top at " << x;
            if (r.height() > 0) {
                EXPECT_TRUE(dark(x, r.bottom())) << name.toStdString() << " bottom at " << x;
                EXPECT_TRUE(dark(r.left(), y)) << name.toStdString() << " left at " << y;
                EXPECT_TRUE(dark(r.right(), y)) << name.toStdString() << " right at " << y;
            }
        }
        ++checked;
    }
    // More than 40 outlines must have been checked, so an Outlines() that quietly returned few
    // objects cannot pass.
    EXPECT_GT(checked, 40);
    // Nothing is drawn in the margins.
    for (int y = 0; y < image.height(); y += 3) {
        // Every third row is sampled at x = 30 and x = 722 units. The exact comparison with pure
        // white fails even on a faint anti-aliased gray.
        for (int x : {int(30 * s), int(722 * s)})
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    }
}

// The words of a PDF with their boxes in points, by pdftotext.
struct PdfWord {
    QString text;
    // Given as xMin/yMin to xMax/yMax, in the points that pdftotext prints.
    QRectF box;
};

std::vector<PdfWord> PdfWords(const QString& pdf)
{
    QProcess process;
    process.start("pdftotext", {"-bbox", pdf, "-"});
    // Runs pdftotext -bbox with '-' so its HTML goes to standard output. A timeout after 30 s is
    // recorded as a failure, but whatever output arrived is still parsed.
    EXPECT_TRUE(process.waitForFinished(30000));
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // Each <word> element gives four coordinates and its text. Only &quot; is unescaped, which
    // covers the quoted word "31" that the cases below look for.
    static const QRegularExpression word(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.push_back({m.captured(5).replace("&quot;", "\""), QRectF(from, to)});
    }
    return words;
}

QRectF InPoints(const QRectF& units)
{
    // Layout units to points: 72 points per inch divided by kUnitsPerInch units per inch scales
    // every coordinate and size.
    const double k = 72.0 / kUnitsPerInch;
    return QRectF(units.x() * k, units.y() * k, units.width() * k, units.height() * k);
}

// A converted file, and a company table holding the sample company, in a program folder.
class InventoryFolder {
public:
    explicit InventoryFolder(const std::string& quarter = "3", bool withTable = true,
                             const std::map<QString, QString>& changed = {})
    {
        // The converted file carries the constructor's quarter in field 13, alongside the year,
        // two sums and a date, and is given "42" as its last argument.
        folder_.Write(
            "out/PFR01.001",
            test::ConvertedFile(
                {{2, "123"}, {5, "\"31.12.2001\""}, {13, quarter}, {14, "2001"}, {15, "123456.78"}, {16, "1234.50"}},
                "42"));
        if (withTable) {
            test::DbfTable table;
            std::vector<std::string> record;
            std::map<QString, QString> company = test::SampleCompany();
            // Overrides replace sample values by column name. A test can then lengthen one field
            // while every other value stays as in SampleCompany.
            for (const auto& [name, value] : changed)
                company[name] = value;
            for (const auto& [name, value] : company) {
                // Every column is 200 wide and each value is converted to code page 866 by
                // test::Cp866 before it is stored.
                table.columns.push_back({name.toStdString(), 200});
                record.push_back(Cp866(value.toStdString()));
            }
            table.records.push_back(record);
            folder_.Write("TABL/FIRMA.DBF", test::DbfBytes(table));
        }
        // ProgramDir is the temporary folder itself, so TABL/FIRMA.DBF lies inside it. TargetDir
        // ends in '/', so TargetPath can join the name directly.
        job.ProgramDir = folder_.Path();
        job.TargetDir = folder_.Path() + "out/";
    }
    std::string Path(const std::string& name) const { return folder_.Path() + name; }

    // Where the converted file stands.
    struct {
        std::string ProgramDir;
        std::string TargetDir;
        std::string TargetName = "PFR01.001";
        std::string TargetPath() const { return TargetDir + TargetName; }
    } job;

private:
    static std::string Cp866(const std::string& utf8) { return test::Cp866(utf8); }
    test::TempFolder folder_;
};

TEST(Adv61PageTest, PdfHoldsTheFilledTextsInTheirObjects)
{
    InventoryFolder folder;
    const std::string pdf = folder.Path("form.pdf");
    // An empty warning list means every value fit its object.
    EXPECT_TRUE(WriteInventoryPdf(folder.job.ProgramDir, folder.job.TargetPath(), pdf).empty());
    // Viewers show the document's title, not an empty one.
    EXPECT_TRUE(
        test::PdfHasTitle(pdf, QStringLiteral("Опись АДВ-6-1: ") + QString::fromStdString(folder.job.TargetName)));
    const std::vector<PdfWord> words = PdfWords(QString::fromStdString(pdf));
    ASSERT_FALSE(words.empty());

    const struct {
        const char* object;
        const char* word;  // first word printed by the object
        bool leftAligned;
    } cases[] = {
        {"Memo30", "Форма", true},
        {"Memo33", "Опись", true},
        {"Memo367", "передаваемых", false},
        {"Memo246", "087-001-012345", true},
        {"Memo264", "ООО", true},
        {"Memo401", "42", false},
        {"Memo400", "123", true},
        {"Memo3", "X", false},
        {"Memo9", "2001", true},
        {"Memo396", "123456.78", false},
        {"Memo397", "1234.50", false},
        {"Memo398", "Иванов", true},
        {"Memo350", "Петров", true},
        {"Memo399", "\"31\"", true},
        {"Memo351", "Дата", true},
        {"Memo267", "Примечания:", true},
        {"Memo352", "М.П.", true},
    };
    for (const auto& c : cases) {
        // The object's rectangle in points is widened by half a point each way, so rounding in
        // pdftotext's boxes does not lose a word that lies on an edge.
        const QRectF box = InPoints(Object(c.object).rect).adjusted(-0.5, -0.5, 0.5, 0.5);
        const auto found = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) {
            return w.text == QString::fromUtf8(c.word) && box.intersects(w.box);
        });
        ASSERT_NE(found, words.end()) << c.object << " " << c.word;
        EXPECT_TRUE(box.contains(found->box) || Object(c.object).autoWidth) << c.object;
        if (c.leftAligned) {
            // A left-aligned text starts 2 layout units inside its object. The expected x is the
            // unwidened left edge (box.left() + 0.5) plus 2 units in points, within half a point.
            EXPECT_NEAR(found->box.left(), box.left() + 0.5 + 2 * 72 / kUnitsPerInch, 0.5) << c.object;
        }
    }
}

// The thick rule under "(итого по пачке документов)": the text of Memo339 (two 9-point lines
// where the object has room for less) must leave the rule's pixels alone at any resolution.
TEST(Adv61PageTest, TotalsCaptionLeavesTheRuleUnderItUntouched)
{
    const PreparedReport report = test::SampleAdv61();
    // Only the drawn texts whose first segment starts inside Memo339 are copied to an otherwise
    // empty page. Any ink found on the rule below can then come only from the caption.
    const QRectF memo339 = Object("Memo339").rect;
    PreparedPage textOnly{report.pages[0].size, {}};
    QStringList printed;
    for (const DrawnText& text : test::TextsOf(report.pages[0])) {
        if (memo339.contains(QPointF(text.segments.at(0).x, text.top))) {
            textOnly.items.push_back(text);
            printed << test::Joined(text);
        }
    }
    EXPECT_EQ(printed, Object("Memo339").lines);  // both lines whole

    for (const int dpi : {96, 150, 300, 600}) {
        // Each image is one pixel larger than the page at that dpi and is tagged with dots per
        // metre = dpi / 0.0254 (96 dpi gives 3780), because PixelsPerUnit takes its scale from the
        // image.
        QImage image(int(textOnly.size.width() * dpi / kUnitsPerInch) + 1,
                     int(textOnly.size.height() * dpi / kUnitsPerInch) + 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
        image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
        image.fill(Qt::white);
        const double s = PixelsPerUnit(image);
        {
            QPainter painter(&image);
            PaintPage(painter, textOnly, s);
        }
        // Line13 lies at y 845, 2 units wide: the pixel rows from 844 to 846.
        int inked = 0, inkedAbove = 0;
        // Rows run from floor(844·s) to ceil(846·s), rounding outward, so a stroke that only
        // grazes the rule still counts. Any non-white pixel across Memo339's width is ink on it.
        for (int y = int(std::floor(844 * s)); y < int(std::ceil(846 * s)); ++y)
            for (int x = int(memo339.left() * s); x < int(memo339.right() * s); ++x)
                inked += image.pixel(x, y) != qRgb(255, 255, 255);
        // Rows from 830 units to one pixel short of 844 must hold ink. This shows the second line
        // was drawn above the rule, not dropped to stay clear of it.
        for (int y = int(830 * s); y < int(844 * s) - 1; ++y)
            for (int x = int(memo339.left() * s); x < int(memo339.right() * s); ++x)
                inkedAbove += image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_EQ(inked, 0) << dpi << " dpi";
        EXPECT_GT(inkedAbove, 0) << dpi << " dpi";  // the second line is there
    }
}

// Long values from the company table: a text that would not fit its object is set smaller
// and printed whole; only what does not fit even at 6 points is cut, and then reported.
TEST(Adv61PageTest, LongValuesPrintWholeInASmallerSizeOrAreReported)
{
    // These values are too long for Memo398 and Memo264 at their template sizes but are expected
    // to fit once set smaller.
    const QString surname = "Константинопольский-Старорусский", name = "Александр", patronymic = "Владимирович";
    const QString longName = "Общество с ограниченной ответственностью \"Научно-производственное объединение "
                             "по строительству и эксплуатации сельскохозяйственных и промышленных объектов "
                             "Северо-Западного федерального округа\"";
    VariableStore variables = test::SampleVariables();
    std::map<QString, QString> company = test::SampleCompany();
    company["SURNAME"] = surname;
    company["NAME2"] = name;
    company["PATRON"] = patronymic;
    company["NAME"] = longName;
    // The reader answers only the component AdsFirma (letter case ignored) and looks the field up
    // upper-cased. at() throws for a field absent from the map.
    const FieldReader fields = [&company](const QString& component,
                                          const QString& field) -> std::optional<ReportValue> {
        if (component.compare("AdsFirma", Qt::CaseInsensitive) != 0)
            return std::nullopt;
        return ReportValue{company.at(field.toUpper()), std::nullopt};
    };
    TextMeasurer measurer;
    std::vector<ReportWarning> warnings;
    PreparedReport report = BuildReport(Adv61Template(), ExpressionResolver(variables, fields), measurer, warnings);
    EXPECT_TRUE(warnings.empty());
    // Gathers the texts that start inside the object's rectangle. It checks that each ends above
    // the object's bottom and uses a size below the template's but not under 6 points. It joins
    // the texts with spaces, so wrapped lines compare as the whole value.
    const auto printedIn = [&](const QString& object) {
        const QRectF r = Object(object).rect;
        QStringList words;
        for (const DrawnText& text : test::TextsOf(report.pages.at(0))) {
            if (r.contains(QPointF(text.segments.at(0).x, text.top))) {
                EXPECT_LE(text.top + text.height, r.bottom() + 1e-6) << object.toStdString();
                EXPECT_LT(text.font.points, Object(object).font.points) << object.toStdString();
                EXPECT_GE(text.font.points, 6) << object.toStdString();
                words << test::Joined(text);
            }
        }
        return words.join(' ');
    };
    EXPECT_EQ(printedIn("Memo398"), surname + " " + name + " " + patronymic);
    EXPECT_EQ(printedIn("Memo264"), longName);

    // Far too long for the signature line even at 6 points.
    company["SURNAME"] = QString("Константинопольский ").repeated(8).trimmed();
    warnings.clear();
    report = BuildReport(Adv61Template(), ExpressionResolver(variables, fields), measurer, warnings);
    // Exactly one warning is expected: it names Memo398 and carries the whole joined name, while
    // what was printed still begins with the surname's first words.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].object, "Memo398");
    EXPECT_EQ(warnings[0].value, company["SURNAME"] + " " + name + " " + patronymic);
    EXPECT_TRUE(printedIn("Memo398").startsWith("Константинопольский Константинопольский"));
}

// A long value in an auto-width object is set smaller, down to 6 points, so that it stops
// short of the next object to its right or of the margin; what does not fit even then is cut
// and the warning names the value as the form does.
TEST(Adv61PageTest, LongAutoWidthValuesStopShortOfTheirNeighbours)
{
    const QString longTitle = "Заместитель генерального директора по финансово-экономическим вопросам, "
                              "стратегическому развитию и взаимодействию с органами государственной власти";
    const struct {
        const char* field;
        const char* object;
        QString value;
        double limit;         // the left edge of the neighbour, or the right margin
        const char* warning;  // the start of the warning, or nothing when the value fits smaller
    } cases[] = {
        {"DOLJ_DIR", "Memo349", "Заместитель генерального директора по финансам", 364, nullptr},
        {"DOLJ_DIR", "Memo349", longTitle, 364, "Должность руководителя (DOLJ_DIR): текст \""},
        {"DOLJ", "Memo343", longTitle, 363, "Должность исполнителя (DOLJ): текст \""},
        {"REG_PF", "Memo246", QString("087-001-012345 ").repeated(12), A4PageSize().width() - 36,
         "Регистрационный номер ПФР (REG_PF): текст \""},
    };
    // The first case only needs a smaller size and warns of nothing. The other three overflow even
    // at 6 points, and each expects a warning whose start names the form's caption and field.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        // Each case builds a fresh report with only its one company field changed from the sample.
        std::map<QString, QString> company = test::SampleCompany();
        company[c.field] = c.value;
        const VariableStore variables = test::SampleVariables();
        TextMeasurer measurer;
        std::vector<ReportWarning> warnings;
        const PreparedReport report = BuildReport(
            Adv61Template(), ExpressionResolver(variables, test::CompanyFields(company)), measurer, warnings);
        if (c.warning) {
            ASSERT_EQ(warnings.size(), 1u);
            // The expected warning is the case's caption prefix, then the whole value, then a
            // fixed closing text.
            EXPECT_EQ(warnings[0].Text(),
                      QString::fromUtf8(c.warning) + c.value + "\" не поместился и напечатан не полностью");
        } else {
            EXPECT_TRUE(warnings.empty());
        }
        const TextObject& object = Object(c.object);
        int lines = 0;
        for (const DrawnText& text : test::TextsOf(report.pages.at(0))) {
            const double x = text.segments.at(0).x;
            // A line belongs to the object when it starts 2 units right of the object's left edge
            // (within half a unit) and its top lies inside the object's vertical range.
            if (std::abs(x - (object.rect.left() + 2)) > 0.5 || text.top < object.rect.top()
                || text.top >= object.rect.bottom())
                continue;
            ++lines;
            // The line's end is its x plus the measurer's width in the line's own font, and it
            // must not pass the limit.
            EXPECT_LE(x + measurer.Width(text.font, text.text), c.limit + 1e-6) << text.text.toStdString();
            EXPECT_LE(text.top + text.height, object.rect.bottom() + 1e-6) << text.text.toStdString();
            EXPECT_LT(text.font.points, object.font.points);
            EXPECT_GE(text.font.points, 6);
        }
        // Exactly one line: here the auto-width values are shrunk or cut, not wrapped onto a
        // second line.
        EXPECT_EQ(lines, 1);
    }

    // The same from the company table, through the PDF writer.
    InventoryFolder folder("3", true, {{"DOLJ_DIR", longTitle}});
    const std::vector<std::string> warnings =
        WriteInventoryPdf(folder.job.ProgramDir, folder.job.TargetPath(), folder.Path("form.pdf"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(QString::fromStdString(warnings[0]),
              "Должность руководителя (DOLJ_DIR): текст \"" + longTitle + "\" не поместился и напечатан не полностью");
}

TEST(Adv61PageTest, WriteInventoryPdfReportsWhatFails)
{
    const struct {
        std::string quarter;
        bool table;
        const char* pdf;
        const char* mentions;
    } cases[] = {
        {"x", true, "form.pdf", "Код квартала"},
        {"3", false, "form.pdf", "FIRMA"},
        {"10", true, "form.pdf", "Переменная не определена: \"kvart1\""},
        {"3", true, "no/such/folder/form.pdf", "form.pdf"},
    };
    // The cases are a non-numeric quarter, no company table, a quarter of 10 whose error names the
    // variable kvart1, and a PDF inside a folder that does not exist. Each must throw, and the
    // message must contain the case's text.
    for (const auto& c : cases) {
        InventoryFolder folder(c.quarter, c.table);
        try {
            (void)WriteInventoryPdf(folder.job.ProgramDir, folder.job.TargetPath(), folder.Path(c.pdf));
            ADD_FAILURE() << "no error for " << c.mentions;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
        }
        // Whatever fails, no PDF is left at the requested path.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(folder.Path(c.pdf))));
    }
}

// Old archives name their files in code page 866 or KOI8-R: the form is read from and written
// to exactly those bytes.
TEST(Adv61PageTest, WriteInventoryPdfTakesNamesThatAreNotUtf8)
{
    // Each name begins with three bytes that are not valid UTF-8, followed by 01.001.
    for (const std::string name : {"\x8f\x94\x90"
                                   "01.001",
                                   "\xf0\xe6\xf2"
                                   "01.001"}) {
        InventoryFolder folder;
        const std::string converted = folder.Path(name);
        {
            // The fixture's converted file is copied byte for byte under the odd name, so only the
            // name differs from the usual run.
            std::ifstream in(folder.job.TargetPath(), std::ios::binary);
            std::ofstream(converted, std::ios::binary) << in.rdbuf();
        }
        const std::string pdf = converted + ".adv61.pdf";
        EXPECT_TRUE(WriteInventoryPdf(folder.job.ProgramDir, converted, pdf).empty());
        std::ifstream written(pdf, std::ios::binary);
        std::string head(5, '\0');
        written.read(head.data(), 5);
        // The first five bytes must be the PDF header, showing the file was written under exactly
        // the name's bytes and not a re-encoded one.
        EXPECT_EQ(head, "%PDF-") << "no PDF under the name's own bytes";
    }
}

TEST(ShowInventoryReportTest, ShowsTheFilledFormInThePreview)
{
    InventoryFolder folder;
    ReportSession session;
    QStringList shown;
    test::ModalAnswerer answerer;
    // The answerer receives the modal preview, records every drawn text of its first page, and
    // closes it so ShowInventoryReport can return.
    answerer.Then([&](QWidget* modal) {
        auto* preview = qobject_cast<PreviewWindow*>(modal);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->windowTitle(), "Предварительный просмотр");
        for (const DrawnText& text : test::TextsOf(preview->Report().pages.at(0)))
            shown << test::Joined(text);
        preview->close();
    });
    ShowInventoryReport(folder.job.ProgramDir, folder.job.TargetPath(), nullptr, session);
    EXPECT_TRUE(shown.contains("Иванов Иван Иванович"));
    EXPECT_TRUE(shown.contains("ООО \"Ромашка\""));
    EXPECT_TRUE(shown.contains("\"31\" декабря 2001 года"));
    // The session keeps the variables the report used. KolDoc must equal the 42 written into the
    // converted file.
    EXPECT_EQ(session.variables.Find("KolDoc"), "42");
}

// A name too long for its line even at 6 points: the PDF is written with what fits, and both
// the PDF writer and the preview say which of the form's values lost what, in the form's words.
TEST(ShowInventoryReportTest, ACutValueIsReportedByThePdfAndThePreview)
{
    // Eight copies of the surname are far wider than the signature line, so part of the value is
    // cut.
    const QString surname = QString("Константинопольский ").repeated(8).trimmed();
    InventoryFolder folder("3", true, {{"SURNAME", surname}});
    const std::vector<std::string> warnings =
        WriteInventoryPdf(folder.job.ProgramDir, folder.job.TargetPath(), folder.Path("form.pdf"));
    ASSERT_EQ(warnings.size(), 1u);
    const QString warning = QString::fromStdString(warnings[0]);
    const QString caption = "Расшифровка подписи исполнителя (SURNAME, NAME2, PATRON)";
    EXPECT_TRUE(warning.startsWith(caption + ": текст \"")) << warnings[0];
    EXPECT_TRUE(warning.contains(surname + " Иван Иванович")) << warnings[0];
    // A cut value is only a warning: the PDF is still written.
    EXPECT_TRUE(QFile::exists(QString::fromStdString(folder.Path("form.pdf"))));

    QString status;
    bool statusShown = false;
    test::ModalAnswerer answerer;
    // The modal must hold a label named WarningLabel that is visible and shows the warning with
    // the caption and the surname.
    answerer.Then([&](QWidget* modal) {
        auto* label = modal->findChild<QLabel*>("WarningLabel");
        ASSERT_NE(label, nullptr);
        status = label->text();
        statusShown = label->isVisible();
        modal->close();
    });
    ReportSession session;
    ShowInventoryReport(folder.job.ProgramDir, folder.job.TargetPath(), nullptr, session);
    EXPECT_TRUE(statusShown);
    EXPECT_TRUE(status.startsWith("Предупреждение: ")) << status.toStdString();
    EXPECT_TRUE(status.contains(caption)) << status.toStdString();
    EXPECT_TRUE(status.contains(surname)) << status.toStdString();
}

TEST(ShowInventoryReportTest, FailuresEndInTheirOwnMessages)
{
    const QString install = "Установите программу Tovrin в папку с Велтой.";
    const struct {
        std::string quarter;
        bool table;
        QString message;  // the one box shown
    } cases[] = {
        {"3", false, install},
        {"10", true, "Переменная не определена: \"kvart1\""},
        {"-1", true, "Переменная не определена: \"kvart1\""},
    };
    // Each failure must show exactly one box, answered with OK, whose text ends in the case's
    // message. A missing table ends in the install instruction.
    for (const auto& c : cases) {
        InventoryFolder folder(c.quarter, c.table);
        test::ModalAnswerer answerer;
        answerer.Then(test::Press("OK"));
        ShowInventoryReport(folder.job.ProgramDir, folder.job.TargetPath(), nullptr);
        ASSERT_EQ(answerer.Seen().size(), 1u);
        EXPECT_TRUE(answerer.Seen()[0].text.endsWith(c.message)) << answerer.Seen()[0].text.toStdString();
        // The table's own reason is not dropped: it stands in the same box, seen at once.
        if (!c.table) {
            // For a missing table, the informative text must name FIRMA.DBF in any letter case,
            // and the details must stay empty.
            EXPECT_TRUE(answerer.Seen()[0].informative.contains(QStringLiteral("FIRMA.DBF"), Qt::CaseInsensitive))
                << answerer.Seen()[0].informative.toStdString();
            EXPECT_TRUE(answerer.Seen()[0].details.isEmpty());
        }
    }
    // Errors before the table is opened reach the caller, and nothing is shown.
    InventoryFolder folder("\"3\"");
    test::ModalAnswerer none;
    EXPECT_THROW(ShowInventoryReport(folder.job.ProgramDir, folder.job.TargetPath(), nullptr), ReportError);
}

}  // namespace
}  // namespace tovrin::adv61
