// Building pages from small templates: expressions, zero hiding, wrapping, alignment.
#include "preview/report_engine.h"
#include "report/auto_width_fit.h"
#include "report/report_builder.h"
#include "report/text_measurer.h"
#include "report/undefined_name_error.h"
#include "tests/report/report_test_support.h"
#include "tests/support/modal_answerer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tovrin::report {
namespace {

using namespace preview;

using test::Joined;
using test::TemplateOf;
using test::TextsOf;

// The boxes' top-left corner; expected positions below are offsets from it.
constexpr double kX = 100, kY = 200;
const FontStyle kFont{10, false, false};

// Every box is named Memo7, the name that error and warning texts are checked against; the height
// defaults to 100, so most cases never run out of room.
TextObject Box(QStringList lines, double width, double height = 100)
{
    TextObject box;
    box.name = "Memo7";
    box.rect = QRectF(kX, kY, width, height);
    box.font = kFont;
    box.lines = std::move(lines);
    return box;
}

class ReportBuilderTest : public testing::Test {
protected:
    // Builds a one-object template from the fixture's variables, fields and measurer and returns
    // page 1. Warnings are cleared first, so each call's warnings stand alone, and at() throws if
    // no page was built.
    PreparedPage Build(const TemplateObject& object)
    {
        warnings_.clear();
        return BuildReport(TemplateOf({object}), ExpressionResolver(variables_, fields_), measurer_, warnings_)
            .pages.at(0);
    }
    std::vector<DrawnText> Texts(const TemplateObject& object) { return TextsOf(Build(object)); }
    // Each drawn text becomes one entry with its segments joined by spaces.
    QStringList PrintedLines(const TemplateObject& object)
    {
        QStringList lines;
        for (const DrawnText& text : Texts(object))
            lines << Joined(text);
        return lines;
    }
    // An object width whose inner width is `extra` wider than `text`.
    double WidthHolding(const QString& text, double extra = 0.5) { return measurer_.Width(kFont, text) + 4 + extra; }

    TextMeasurer measurer_;
    VariableStore variables_;
    FieldReader fields_;
    std::vector<ReportWarning> warnings_;
};

TEST_F(ReportBuilderTest, ReplacesEachExpressionInPlaceByVariableOrField)
{
    variables_.Set("NomPach", "12");
    variables_.Set("Year", "2001");
    variables_.Set("Empty", "");
    // Only the component AdsFirma, in any letter case, has fields. Each field reads as its own
    // name in angle brackets and has no numeric value, so the output shows which field was asked
    // for.
    fields_ = [](const QString& component, const QString& field) -> std::optional<ReportValue> {
        if (component.compare("AdsFirma", Qt::CaseInsensitive) != 0)
            return std::nullopt;
        return ReportValue{"<" + field + ">", std::nullopt};
    };
    const struct {
        QString stored;
        QString printed;
    } cases[] = {
        {"[NomPach]", "12"},
        {"[year] года", "2001 года"},  // names ignore letter case
        {"[AdsFirma.\"SURNAME\"] [adsFirma.\"NAME2\"] [ADSFIRMA.\"PATRON\"]", "<SURNAME> <NAME2> <PATRON>"},
        {"a[NomPach]b[NomPach]  c", "a12b12  c"},
        {"[Empty]", ""},
        {"x [NomPach", "x [NomPach"},  // no closing bracket: no expression
    };
    // Each stored text is one line in a 600-wide box, wide enough not to wrap; printed lines are
    // joined with | so a wrap would show.
    for (const auto& c : cases) {
        const QStringList printed = PrintedLines(Box({c.stored}, 600));
        EXPECT_EQ(printed.join('|'), c.printed) << c.stored.toStdString();
    }
}

TEST_F(ReportBuilderTest, ZeroHiddenDropsOnlyNumericZero)
{
    // The second member of ReportValue is the numeric value, if any. Zero hiding looks at it
    // rather than at the text, so a text "0" with no number is still printed.
    const struct {
        bool zeroHidden;
        ReportValue value;
        QString printed;
    } cases[] = {
        {true, {"0", 0.0}, ""},  {true, {"0.00", 0.0}, ""}, {true, {"0", std::nullopt}, "0"},  // text, not a number
        {true, {"5", 5.0}, "5"}, {false, {"0", 0.0}, "0"},
    };
    for (const auto& c : cases) {
        // Whatever component and field are asked for, the resolver returns this case's value.
        fields_ = [&c](const QString&, const QString&) -> std::optional<ReportValue> { return c.value; };
        TextObject box = Box({"[T.\"F\"]"}, 200);
        box.zeroHidden = c.zeroHidden;
        EXPECT_EQ(PrintedLines(box).join('|'), c.printed) << c.value.text.toStdString() << " " << c.zeroHidden;
    }
}

TEST_F(ReportBuilderTest, UndefinedNameStopsTheBuildWithTheEngineMessage)
{
    // kvart2 is defined and kvart1 is not, so the build stops on the second stored line. The
    // message quotes every stored line ended by \r, then the template and object names.
    variables_.Set("kvart2", "X");
    const TemplateObject box = Box({"[kvart2]", "и [kvart1]"}, 100);
    try {
        Build(box);
        FAIL() << "no error";
    } catch (const UndefinedNameError& error) {
        EXPECT_EQ(error.BoxText(),
                  "Возникла ошибка при обработке выражения\r[kvart2]\rи [kvart1]\r\r"
                  "Документ: frTest\rОбъект: Memo7\r\rПеременная не определена: \"kvart1\"");
    }

    // The engine reports it in its error box and gives no pages.
    test::ModalAnswerer answerer;
    answerer.Then(test::Press("OK"));
    // With a null parent, PrepareReport is expected to show the same message as a critical box,
    // answered with OK, and to return a report with no pages.
    const PreparedReport report =
        PrepareReport(nullptr, TemplateOf({box}), ExpressionResolver(variables_, fields_), warnings_);
    EXPECT_TRUE(report.pages.empty());
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].caption, "Ошибка");
    EXPECT_EQ(answerer.Seen()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(answerer.Seen()[0].text.endsWith("Переменная не определена: \"kvart1\""));
}

TEST_F(ReportBuilderTest, WrapsAtTheLastSpaceThatFitsAndInsideOverlongWords)
{
    // Widths come from a measured text plus extra, so a negative extra leaves less room than that
    // text needs. "aaaa aaaa" with -0.5 breaks between its words; a lone Дата with -1.5 still
    // prints whole, using the right margin, but with -2.5 it splits inside the word.
    const struct {
        QStringList stored;
        QString holds;  // the inner width is this text's width plus `extra`
        double extra;
        QStringList printed;
    } cases[] = {
        {{"aaaa aaaa aaaa aaaa aaaa"}, "aaaa aaaa", 0.5, {"aaaa aaaa", "aaaa aaaa", "aaaa"}},
        {{"aaaa aaaa aaaa"}, "aaaa aaaa a", 0.5, {"aaaa aaaa", "aaaa"}},
        {{"aaaa aaaa"}, "aaaa aaaa", -0.5, {"aaaa", "aaaa"}},  // only a lone word may overhang
        {{"aaaaaaaaaa"}, "aaaa", 0.5, {"aaaa", "aaaa", "aa"}},
        {{"aa aaaaaaaaaa"}, "aaaa", 0.5, {"aa", "aaaa", "aaaa", "aa"}},
        {{"Дата"}, "Дата", -1.5, {"Дата"}},  // a lone word may use the right margin
        {{"Дата Дата"}, "Дата", -1.5, {"Дата", "Дата"}},
        {{"Дата"}, "Дата", -2.5, {"Дат", "а"}},
        {{"aaaa", "", "bb bb"}, "aaaa aaaa", 0.5, {"aaaa", "bb bb"}},  // each stored line starts a line
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrintedLines(Box(c.stored, WidthHolding(c.holds, c.extra))), c.printed)
            << c.stored.join('/').toStdString() << " " << c.extra;
    }
}

TEST_F(ReportBuilderTest, PlacesLinesByAlignmentInsideTheMargins)
{
    // The inner width is 200 less the two margins, 196. Right alignment starts at kX + 2 + 196 -
    // w, and centring starts at half of that free space.
    const double width = 200, inner = width - 4;
    const double w = measurer_.Width(kFont, "abc");
    const struct {
        HorizontalAlignment alignment;
        double x;
    } cases[] = {
        {HorizontalAlignment::Left, kX + 2},
        {HorizontalAlignment::Right, kX + 2 + inner - w},
        {HorizontalAlignment::Centre, kX + 2 + (inner - w) / 2},
        {HorizontalAlignment::Justified, kX + 2},  // a paragraph's last line stays left
    };
    for (const auto& c : cases) {
        TextObject box = Box({"abc"}, width);
        box.horizontal = c.alignment;
        const std::vector<DrawnText> texts = Texts(box);
        ASSERT_EQ(texts.size(), 1u);
        ASSERT_EQ(texts[0].segments.size(), 1u);
        EXPECT_NEAR(texts[0].segments[0].x, c.x, 1e-9) << int(c.alignment);
    }
}

TEST_F(ReportBuilderTest, JustifiesAllButTheLastLineOfAParagraph)
{
    const QString line = "aa aaa a";
    // The width holds "aa aaa a" plus 3 units, so "aaaa" wraps. The first line has two gaps, and
    // each is widened by 3 / 2 = 1.5, which is what words[1] checks.
    TextObject box = Box({line + " aaaa"}, measurer_.Width(kFont, line) + 4 + 3);  // 3 units to spread
    box.horizontal = HorizontalAlignment::Justified;
    const std::vector<DrawnText> texts = Texts(box);
    ASSERT_EQ(texts.size(), 2u);
    const std::vector<TextSegment>& words = texts[0].segments;
    ASSERT_EQ(words.size(), 3u);
    EXPECT_NEAR(words[0].x, kX + 2, 1e-9);
    EXPECT_NEAR(words[1].x, kX + 2 + measurer_.Width(kFont, "aa ") + 1.5, 1e-6);
    EXPECT_NEAR(words[2].x + measurer_.Width(kFont, "a"), kX + box.rect.width() - 2, 1e-6);  // ends at the margin
    // The last line is one unstretched segment, start 0 and length 4, at the left margin.
    EXPECT_EQ(texts[1].segments, (std::vector<TextSegment>{{0, 4, kX + 2}}));
}

TEST_F(ReportBuilderTest, PlacesTheBlockVerticallyCountingEmptyLines)
{
    const double height = 60;
    const double lineHeight = measurer_.LineHeight(kFont);
    const struct {
        VerticalAlignment alignment;
        QStringList stored;
        double top;  // of the printed "x"
    } cases[] = {
        {VerticalAlignment::Top, {"x"}, kY + 1},
        {VerticalAlignment::Top, {"", "x"}, kY + 1 + lineHeight + 2},
        {VerticalAlignment::Middle, {"x"}, kY + (height - lineHeight) / 2},
        {VerticalAlignment::Middle, {"x", ""}, kY + (height - 2 * lineHeight - 2) / 2},
        {VerticalAlignment::Bottom, {"x"}, kY + height - lineHeight},
        {VerticalAlignment::Bottom, {"x", ""}, kY + height - 2 * lineHeight - 2},
    };
    for (const auto& c : cases) {
        TextObject box = Box(c.stored, 100, height);
        box.vertical = c.alignment;
        const std::vector<DrawnText> texts = Texts(box);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NEAR(texts[0].top, c.top, 1e-9) << int(c.alignment) << " " << c.stored.join('/').toStdString();
        // At every alignment the baseline sits one ascent below the line's top.
        EXPECT_NEAR(texts[0].baseline - texts[0].top, measurer_.Ascent(kFont), 1e-9);
    }
}

TEST_F(ReportBuilderTest, ATextThatDoesNotFitIsSetSmallerHalfAPointAtATime)
{
    const QString word = "aaaa";
    const struct {
        const char* what;
        QString value;
        double height;
        VerticalAlignment vertical;
        bool shrinks;
    } cases[] = {
        {"fits as it is", "aaaa aaaa", 38, VerticalAlignment::Top, false},
        {"three lines in room for two", "aaaa aaaa aaaa aaaa aaaa aaaa", 38, VerticalAlignment::Top, true},
        {"one line of 10 pt in 14 units", "aaaa", 14, VerticalAlignment::Top, true},
        {"the descent alone overflows", "aaaa aaaa aaaa aaaa", 30, VerticalAlignment::Top, true},
        {"centred", "aaaa aaaa aaaa aaaa aaaa aaaa", 38, VerticalAlignment::Middle, true},
        {"at the bottom", "aaaa aaaa aaaa aaaa aaaa aaaa", 38, VerticalAlignment::Bottom, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Two words a line at 10 pt.
        TextObject box = Box({c.value}, WidthHolding("aaaa aaaa", 1), c.height);
        box.vertical = c.vertical;
        const std::vector<DrawnText> texts = Texts(box);
        ASSERT_FALSE(texts.empty());
        QStringList printed;
        for (const DrawnText& text : texts) {
            printed << Joined(text);
            // All lines of one object share one size, and each line stays within the box's height.
            EXPECT_EQ(text.font.points, texts[0].font.points);
            EXPECT_GE(text.top, kY - 1e-9);
            EXPECT_LE(text.top + text.height, kY + c.height + 1e-9);
        }
        EXPECT_EQ(printed.join(' '), c.value);  // every word printed
        EXPECT_TRUE(warnings_.empty());
        const double points = texts[0].font.points;
        EXPECT_EQ(points < kFont.points, c.shrinks) << points;
        // Sizes drop in half-point steps, so every chosen size is a multiple of 0.5.
        EXPECT_EQ(std::fmod(points, 0.5), 0.0) << points;
        if (c.shrinks) {
            // Half a point larger the same text would not fit: it is set smaller again.
            box.font.points = points + 0.5;
            EXPECT_LT(Texts(box)[0].font.points, points + 0.5);
        }
    }
    // A lone word that uses the right margin is one line, and fits a one-line object.
    const std::vector<DrawnText> date = Texts(Box({"Дата"}, WidthHolding("Дата", -1.5), 16));
    ASSERT_EQ(date.size(), 1u);
    EXPECT_EQ(date[0].font, kFont);
}

TEST_F(ReportBuilderTest, WhatDoesNotFitAtSixPointsIsCutAndReported)
{
    const QString value = "aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa";
    variables_.Set("V", value);
    const double height = 30;
    // The width holds one 10-pt word and the height is 30. Fourteen words do not fit even at 6 pt,
    // so lines are dropped and one warning names the object and the full value.
    const std::vector<DrawnText> texts = Texts(Box({"[V]"}, WidthHolding("aaaa"), height));
    ASSERT_FALSE(texts.empty());
    for (const DrawnText& text : texts) {
        EXPECT_EQ(text.font.points, 6);
        EXPECT_LE(text.top + text.height, kY + height + 1e-9);  // nothing runs into what lies below
    }
    // Fewer printed lines than words shows that text was cut.
    EXPECT_LT(texts.size(), std::size_t(value.count(' ') + 1));
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(warnings_[0].object, "Memo7");
    EXPECT_EQ(warnings_[0].value, value);
    EXPECT_TRUE(warnings_[0].Text().contains("Memo7"));
    EXPECT_TRUE(warnings_[0].Text().contains(value));

    // Stored empty lines that do not fit lose nothing worth a warning; a first line that does
    // not fit even alone is still printed.
    Texts(Box({"aaaa", "", "", "", "", ""}, 200, 14));
    EXPECT_TRUE(warnings_.empty());
    // Even with a height of 4 units, less than one line, the first line is printed.
    EXPECT_EQ(Texts(Box({"aaaa"}, 200, 4)).size(), 1u);
}

TEST_F(ReportBuilderTest, AutoWidthKeepsOneLineAndTakesTheTextWidth)
{
    const QString value = "Очень длинная должность руководителя организации";
    variables_.Set("V", value);
    // The value is far wider than 40. Auto width keeps the 10-pt font and one line, and the frame,
    // the page's last item, takes the text width plus the two margins.
    TextObject box = Box({"[V]"}, 40, 14);  // its size kept though its line is taller
    box.autoWidth = true;
    box.framed = true;
    const PreparedPage page = Build(box);
    const std::vector<DrawnText> texts = TextsOf(page);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, value);
    EXPECT_EQ(texts[0].font, kFont);
    EXPECT_NEAR(texts[0].segments.at(0).x, kX + 2, 1e-9);
    const auto& frame = std::get<DrawnRectangle>(page.items.back());
    EXPECT_NEAR(frame.rect.left(), kX, 1e-9);
    EXPECT_NEAR(frame.rect.width(), measurer_.Width(kFont, value) + 4, 1e-9);
}

// The neighbours that stop an auto-width text: an object to its right that shares part of its
// height, else the right margin; objects above, below or at its own left edge do not.
TEST(AutoWidthLimitTest, NearestObjectBesideItOrTheMargin)
{
    // Page width 757 less marginRight 30 gives the default limit of 727. Shape2 at 250 shares the
    // value's height and is nearer than Shape1 at 300. Above ends at the value's top and Below
    // starts at its bottom, so a shared edge does not count; SameLeft starts at the value's own
    // left edge, leaving the line at 400.
    TextObject value = Box({"[V]"}, 40, 18);
    value.autoWidth = true;
    const struct {
        std::vector<TemplateObject> others;
        double limit;
    } cases[] = {
        {{}, 757 - 30},
        {{RectangleObject{"Shape1", QRectF(300, kY + 10, 20, 20)}, RectangleObject{"Shape2", QRectF(250, kY, 5, 5)}},
         250},
        {{RectangleObject{"Above", QRectF(150, kY - 20, 20, 20)}, RectangleObject{"Below", QRectF(150, kY + 18, 9, 9)}},
         757 - 30},
        {{RectangleObject{"SameLeft", QRectF(kX, kY, 20, 20)}, LineObject{"Line1", 400, kY + 9, 50, 1}}, 400},
    };
    for (const auto& c : cases) {
        ReportTemplate form = TemplateOf(c.others);
        form.marginRight = 30;
        form.objects.push_back(value);
        EXPECT_NEAR(AutoWidthLimit(form, value), c.limit, 1e-9);
    }
}

TEST_F(ReportBuilderTest, AutoWidthStopsShortOfItsNeighbourSmallerOrCutWithTheFormsCaption)
{
    TextObject value = Box({"[V]"}, 40, 18);
    value.autoWidth = true;
    value.label = "Должность руководителя (DOLJ_DIR)";
    // The neighbour starts 200 units to the right of the value, leaving 200 units for the text and
    // its margins.
    const RectangleObject neighbour{"Shape1", QRectF(kX + 200, kY, 20, 18)};
    // The short title must shrink to fit before the neighbour; the long one, repeated three times,
    // may not fit even at 6 pt.
    for (const QString& text : {QString("Заместитель генерального директора"),
                                QString("Заместитель генерального директора по общим вопросам ").repeated(3)}) {
        variables_.Set("V", text);
        warnings_.clear();
        const PreparedPage page =
            BuildReport(TemplateOf({value, neighbour}), ExpressionResolver(variables_, fields_), measurer_, warnings_)
                .pages.at(0);
        const std::vector<DrawnText> texts = TextsOf(page);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_LE(texts[0].segments.at(0).x + measurer_.Width(texts[0].font, texts[0].text), kX + 200 + 1e-6);
        EXPECT_LT(texts[0].font.points, kFont.points);
        EXPECT_GE(texts[0].font.points, 6);
        // Whether the text plus 4 units of margin fits in 200 at 6 pt decides the case. If it
        // fits, the whole text is printed with no warning; if not, one warning names the object by
        // its label.
        if (measurer_.Width(FontStyle{6, false, false}, text) + 4 <= 200) {
            EXPECT_TRUE(warnings_.empty());
            EXPECT_EQ(texts[0].text, text);
        } else {
            ASSERT_EQ(warnings_.size(), 1u);
            EXPECT_EQ(warnings_[0].Text(),
                      "Должность руководителя (DOLJ_DIR): текст \"" + text
                          + "\" не поместился и напечатан не полностью");
        }
    }
}

}  // namespace
}  // namespace tovrin::report
