// The form's template as the program reads it from its resource: the whole page, and a few
// objects of each kind exactly as the form gives them.
#include "adv61/adv61_template.h"
#include "report/layout_units.h"

#include <gtest/gtest.h>

namespace tovrin::adv61 {
namespace {

using namespace report;

// Searches the template's objects in order, using std::visit to read the name of whichever kind
// each variant holds; the first match wins, and an absent name throws, which fails the test with
// that name in the message.
const TemplateObject& Named(const QString& name)
{
    for (const TemplateObject& object : Adv61Template().objects) {
        if (std::visit([&](const auto& o) { return o.name == name; }, object))
            return object;
    }
    throw std::runtime_error("no object " + name.toStdString());
}

TEST(Adv61TemplateTest, ThePageAndItsObjectsAreReadFromTheResource)
{
    const ReportTemplate& form = Adv61Template();
    EXPECT_EQ(form.name, "frRepADV61");
    EXPECT_EQ(form.pageSize, A4PageSize());
    // The four margins are compared as one list, so a mismatch prints all of them together.
    EXPECT_EQ(QList<double>({form.marginLeft, form.marginTop, form.marginRight, form.marginBottom}),
              QList<double>({36, 36, 36, 72}));
    EXPECT_EQ(form.objects.size(), 106u);

    // std::get throws if the named object is of another kind, so each lookup also checks the
    // object's kind.
    const auto& name = std::get<TextObject>(Named("Memo264"));
    EXPECT_EQ(name.rect, QRectF(284, 160, 432, 38));
    EXPECT_EQ(name.font, (FontStyle{10, true, false}));
    EXPECT_TRUE(name.zeroHidden);
    EXPECT_FALSE(name.autoWidth);
    EXPECT_EQ(name.lines, QStringList{"[AdsFirma.\"NAME\"]"});
    EXPECT_EQ(name.label, "Наименование организации (NAME)");

    const auto& head = std::get<TextObject>(Named("Memo349"));
    EXPECT_TRUE(head.autoWidth);
    EXPECT_EQ(head.label, "Должность руководителя (DOLJ_DIR)");

    const auto& caption = std::get<TextObject>(Named("Memo356"));
    // The trailing empty string is an empty second line that the template keeps.
    EXPECT_EQ(caption.lines, QStringList({"Наименование входящего документа", ""}));
    EXPECT_EQ(caption.horizontal, HorizontalAlignment::Centre);
    EXPECT_EQ(caption.vertical, VerticalAlignment::Middle);
    EXPECT_TRUE(caption.framed);
    EXPECT_TRUE(caption.label.isEmpty());

    // An object without text gives an empty list, not a list holding one empty line.
    EXPECT_TRUE(std::get<TextObject>(Named("Memo360")).lines.isEmpty());
    EXPECT_EQ(std::get<TextObject>(Named("Memo30")).font, (FontStyle{8, false, true}));
    EXPECT_EQ(std::get<RectangleObject>(Named("Shape5")).rect, QRectF(48, 644, 392, 72));
    const auto& rule = std::get<LineObject>(Named("Line12"));
    // A line object carries a start point, a length and a width rather than a rectangle.
    EXPECT_EQ(QList<double>({rule.x, rule.y, rule.length, rule.width}), QList<double>({49, 816, 667, 2}));
}

}  // namespace
}  // namespace tovrin::adv61
