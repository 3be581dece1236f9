/*
 * Describes one fixed printed form as data: Build fills a ReportTemplate with an A4 page, its
 * margins and a list of objects, and Adv61Template hands out that template, built on the first
 * call and shared afterwards. Each text object starts as a TextRow, written with designated
 * initializers so a row names only what differs from the defaults, and Text turns it into a
 * TextObject. Rectangle and Line wrap plain boxes and rules the same way. Nothing in this file
 * lays out, measures or prints the objects; each keeps the name, coordinates and lines its row
 * gives.
 */
#include "report/adv61_template.h"

#include "report/layout_units.h"

namespace tovrin::report {

namespace {

using H = HorizontalAlignment;
using V = VerticalAlignment;

// A row chooses one style, so a text can be bold or underlined but never both; Text maps Bold and
// Underlined to the two flags it passes to FontStyle and Regular to neither.
enum Style { Regular, Bold, Underlined };

// One text object of the form, as the form's table lists it.
struct TextRow {
    // A plain C string so the table can be written with literals; Text turns it into a QString
    // with fromUtf8 and keeps it as the object's name.
    const char* name = "";
    // x and y are the top-left corner and width and height the size, as QRectF takes them in Text;
    // Memo31 at x 235 with width 86 ends at 321, just left of Shape1 at 325.
    double x = 0, y = 0, width = 0, height = 0;
    // Passed to FontStyle as its first value; every row of the table sets it, to 8, 9, 10 or 12.
    double points = 10;
    // Left out by plain rows such as Memo31, which therefore get the regular face.
    Style style = Regular;
    // Left and Top are the defaults, yet every row of the table still names both, so each row's
    // alignment can be read off the row itself.
    H horizontal = H::Left;
    V vertical = V::Top;
    // Framed cells placed side by side share an edge: Memo274 at x 48 with width 412 ends at 460,
    // where Memo284 begins.
    bool framed = false;  // all four sides
    // Set only on some bracketed rows (Memo246, Memo248, Memo250, Memo343, Memo349, Memo350); Text
    // copies the flag and gives it no meaning here.
    bool autoWidth = false;
    // Set on the same rows as autoWidth plus Memo264; like autoWidth it is only carried over into
    // the TextObject.
    bool zeroHidden = false;
    // An empty list and a list of empty strings stay distinct: Memo360 keeps zero lines, Memo361
    // three empty ones, and Text moves the list across as it is, hyphens at line ends included.
    QStringList lines;    // stored lines; none for an object without text
};

// Takes the row by value so its lines can be moved rather than copied into the object; the name
// becomes a QString and the four numbers one QRectF. Example: Memo33 becomes a rectangle at (52,
// 66) sized 160 by 22, with a bold font of size 12, left and top aligned, holding one line.
TemplateObject Text(TextRow row)
{
    // Starts from a default TextObject and sets each member by name, so any member that TextRow
    // does not cover keeps TextObject's own default.
    TextObject text;
    text.name = QString::fromUtf8(row.name);
    text.rect = QRectF(row.x, row.y, row.width, row.height);
    // The three values go in the order FontStyle takes them: size, then bold, then underlined; a
    // row with style Underlined gives false, true after the size.
    text.font = FontStyle{row.points, row.style == Bold, row.style == Underlined};
    // Alignments are copied as given and set independently per row; Memo394, for example, is
    // right-aligned and vertically centred.
    text.horizontal = row.horizontal;
    text.vertical = row.vertical;
    text.framed = row.framed;
    // row is this call's own copy, so moving its lines out leaves nothing shared with the row the
    // caller wrote.
    text.lines = std::move(row.lines);
    // The two flags are copied last and nothing in this file reads them.
    text.autoWidth = row.autoWidth;
    text.zeroHidden = row.zeroHidden;
    return text;
}

// Wraps a plain box with no text, font or lines; its four numbers form a QRectF like a text's, so
// Shape5 at (48, 644) sized 392 by 72 ends at x 440, where Shape9 begins.
TemplateObject Rectangle(const char* name, double x, double y, double width, double height)
{
    return RectangleObject{QString::fromUtf8(name), QRectF(x, y, width, height)};
}

// Unlike the other helpers it keeps the numbers separate: LineObject gets x, y, length and width
// in that order, so a call that swaps length and width still compiles. Line12 is 667 long and 2
// wide.
TemplateObject Line(const char* name, double x, double y, double length, double width)
{
    return LineObject{QString::fromUtf8(name), x, y, length, width};
}

// Assembles the template; Adv61Template is its only caller and keeps the result for the rest of
// the run. Positions are fixed numbers, not derived from each other, so moving a block such as the
// quarter boxes at y 800 (Memo5 to Memo9) means changing each of its rows.
ReportTemplate Build()
{
    // Every member not set below keeps ReportTemplate's own default.
    ReportTemplate adv61;
    // QStringLiteral builds the name at compile time, so no conversion runs for it when the
    // template is built.
    adv61.name = QStringLiteral("frRepADV61");
    adv61.pageSize = A4PageSize();
    // The left, top and right margins are equal and the bottom one is twice as large; nothing in
    // this file checks objects against them, and the first objects sit at y 36, the same value as
    // the top margin.
    adv61.marginLeft = 36;
    adv61.marginTop = 36;
    adv61.marginRight = 36;
    // The order of the objects below holds only by how they are written: Build does not sort them,
    // so a new object must be placed by hand where its y and x put it; ties such as Memo339 at x
    // 48 and Line12 at x 49, both at y 816, list the smaller x first.
    adv61.marginBottom = 72;
    // Ordered by y, then x; text lines exactly as printed on the form.
    adv61.objects = {
        Text({.name = "Memo30", .x = 54, .y = 36, .width = 84, .height = 18, .points = 8, .style = Underlined, .horizontal = H::Left, .vertical = V::Top, .lines = {"Форма АДВ-6-1"}}),
        Text({.name = "Memo31", .x = 235, .y = 36, .width = 86, .height = 18, .points = 10, .horizontal = H::Left, .vertical = V::Top, .lines = {"Код по ОКУД"}}),
        Rectangle("Shape1", 325, 36, 60, 18),
        Text({.name = "Memo32", .x = 487, .y = 36, .width = 87, .height = 18, .points = 10, .horizontal = H::Left, .vertical = V::Top, .lines = {"Код по ОКПО"}}),
        Rectangle("Shape4", 577, 36, 60, 18),
        Text({.name = "Memo33", .x = 52, .y = 66, .width = 160, .height = 22, .points = 12, .style = Bold, .horizontal = H::Left, .vertical = V::Top, .lines = {"Опись документов,"}}),
        Text({.name = "Memo367", .x = 212, .y = 68, .width = 260, .height = 16, .points = 10, .style = Bold, .horizontal = H::Centre, .vertical = V::Middle, .lines = {"передаваемых страхователем в ПФР"}}),
        Text({.name = "Memo241", .x = 45, .y = 100, .width = 320, .height = 20, .points = 10, .horizontal = H::Left, .vertical = V::Top, .lines = {"Реквизиты страхователя, передающего документы:"}}),
        Text({.name = "Memo245", .x = 45, .y = 117, .width = 184, .height = 18, .points = 10, .horizontal = H::Left, .vertical = V::Top, .lines = {"Регистрационный номер ПФР"}}),
        Text({.name = "Memo246", .x = 284, .y = 117, .width = 136, .height = 18, .points = 10, .style = Bold, .horizontal = H::Left, .vertical = V::Top, .autoWidth = true, .zeroHidden = true, .lines = {"[AdsFirma.\"REG_PF\"]"}}),
        Text({.name = "Memo247", .x = 45, .y = 136, .width = 32, .height = 18, .points = 10, .horizontal = H::Left, .vertical = V::Top, .lines = {"ИНН"}}),
        Text({.name = "Memo248", .x = 84, .y = 136, .width = 144, .height = 18, .points = 10, .style = Bold, .horizontal = H::Left, .vertical = V::Top, .autoWidth = true, .zeroHidden = true, .lines = {"[adsFirma.\"INN\"]"}}),
        Text({.name = "Memo249", .x = 240, .y = 138, .width = 32, .height = 18, .points = 10, .horizontal = H::Left, .vertical = V::Top, .lines = {"КПП"}}),
        Text({.name = "Memo250", .x = 284, .y = 138, .width = 140, .height = 18, .points = 10, .style = Bold, .horizontal = H::Left, .vertical = V::Top, .autoWidth = true, .zeroHidden = true, .lines = {"[AdsFirma.\"KOD_PRICH\"]"}}),
        Text({.name = "Memo251", .x = 45, .y = 160, .width = 232, .height = 18, .points = 10, .horizontal = H::Left, .vertical = V::Top, .lines = {"Наименование организации (краткое)"}}),
        Text({.name = "Memo264", .x = 284, .y = 160, .width = 432, .height = 38, .points = 10, .style = Bold, .horizontal = H::Left, .vertical = V::Top, .zeroHidden = true, .lines = {"[AdsFirma.\"NAME\"]"}}),
        Text({.name = "Memo267", .x = 46, .y = 183, .width = 80, .height = 17, .points = 10, .horizontal = H::Left, .vertical = V::Top, .lines = {"Примечания:"}}),
        Line("Line7", 126, 201, 545, 1),
        Text({.name = "Memo274", .x = 48, .y = 212, .width = 412, .height = 20, .points = 8, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {"Наименование входящего документа"}}),
        Text({.name = "Memo284", .x = 460, .y = 212, .width = 256, .height = 20, .points = 8, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {"Количество документов в пачке"}}),
        Text({.name = "Memo301", .x = 48, .y = 232, .width = 412, .height = 20, .points = 9, .horizontal = H::Left, .vertical = V::Top, .framed = true, .lines = {"Анкета застрахованного лица (АДВ-1)"}}),
        Text({.name = "Memo366", .x = 460, .y = 232, .width = 256, .height = 20, .points = 9, .horizontal = H::Justified, .vertical = V::Middle, .framed = true, .lines = {""}}),
        Text({.name = "Memo328", .x = 48, .y = 252, .width = 412, .height = 20, .points = 9, .horizontal = H::Left, .vertical = V::Top, .framed = true, .lines = {"Заявление об обмене страхового свидетельства (АДВ-2)"}}),
        Text({.name = "Memo365", .x = 460, .y = 252, .width = 256, .height = 20, .points = 9, .horizontal = H::Justified, .vertical = V::Middle, .framed = true, .lines = {""}}),
        Text({.name = "Memo329", .x = 48, .y = 272, .width = 412, .height = 20, .points = 9, .horizontal = H::Left, .vertical = V::Top, .framed = true, .lines = {"Заявление о выдаче дубликата страхового свидетельства (АДВ-3)"}}),
        Text({.name = "Memo364", .x = 460, .y = 272, .width = 256, .height = 20, .points = 9, .horizontal = H::Justified, .vertical = V::Middle, .framed = true, .lines = {""}}),
        Text({.name = "Memo353", .x = 48, .y = 292, .width = 412, .height = 40, .points = 9, .horizontal = H::Left, .vertical = V::Top, .framed = true, .lines = {"Сведения о трудовом стаже застрахованного лица за период до регис-", "трации в системе обязательного пенсионного страхования (СЗВ-К)"}}),
        Text({.name = "Memo363", .x = 460, .y = 292, .width = 256, .height = 40, .points = 9, .horizontal = H::Justified, .vertical = V::Middle, .framed = true, .lines = {"", ""}}),
        Text({.name = "Memo354", .x = 48, .y = 332, .width = 668, .height = 20, .points = 9, .style = Bold, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {"для индивидуальных сведений до 2002 года"}}),
        Text({.name = "Memo330", .x = 48, .y = 352, .width = 412, .height = 40, .points = 9, .horizontal = H::Left, .vertical = V::Top, .framed = true, .lines = {"Индивидуальные сведения о трудовом стаже, заработке (вознаграж- дении), доходе и начисленных взносах в ПФР (СЗВ-1 или СЗВ-3)"}}),
        Text({.name = "Memo401", .x = 460, .y = 352, .width = 256, .height = 40, .points = 9, .style = Bold, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {"[KolDoc]"}}),
        Text({.name = "Memo331", .x = 48, .y = 392, .width = 412, .height = 40, .points = 9, .horizontal = H::Justified, .vertical = V::Middle, .framed = true, .lines = {"Сводная ведомость форм документов СЗВ-3, передаваемых работодателем в ПФР (АДВ-10)"}}),
        Text({.name = "Memo362", .x = 460, .y = 392, .width = 256, .height = 40, .points = 9, .horizontal = H::Justified, .vertical = V::Middle, .framed = true, .lines = {"", ""}}),
        Text({.name = "Memo355", .x = 48, .y = 432, .width = 668, .height = 20, .points = 9, .style = Bold, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {"для индивидуальных сведений, начиная с 2002 года"}}),
        Text({.name = "Memo356", .x = 48, .y = 452, .width = 412, .height = 28, .points = 8, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {"Наименование входящего документа", ""}}),
        Text({.name = "Memo357", .x = 460, .y = 452, .width = 108, .height = 28, .points = 8, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {"Количество", "документов в пачке"}}),
        Text({.name = "Memo358", .x = 568, .y = 452, .width = 148, .height = 28, .points = 8, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {"Число застрахованных лиц,", "представленных в пачке"}}),
        Text({.name = "Memo359", .x = 48, .y = 480, .width = 412, .height = 44, .points = 9, .horizontal = H::Justified, .vertical = V::Middle, .framed = true, .lines = {"Индивидуальные сведения о страховом стаже и начисленных страховых взносах на обязательное пенсионное страхование застрахованного лица (СЗВ-4-1 или СЗВ-4-2)"}}),
        Text({.name = "Memo360", .x = 460, .y = 480, .width = 108, .height = 44, .points = 9, .style = Bold, .horizontal = H::Centre, .vertical = V::Top, .framed = true, .lines = {}}),
        Text({.name = "Memo361", .x = 568, .y = 480, .width = 148, .height = 44, .points = 9, .style = Bold, .horizontal = H::Centre, .vertical = V::Top, .framed = true, .lines = {"", "", ""}}),
        Text({.name = "Memo332", .x = 46, .y = 532, .width = 532, .height = 18, .points = 8, .horizontal = H::Left, .vertical = V::Top, .lines = {"Заполняется для пачки документов, сопровождаемой машинным носителем информации (дискетой):"}}),
        Text({.name = "Memo333", .x = 45, .y = 548, .width = 340, .height = 18, .points = 10, .horizontal = H::Left, .vertical = V::Top, .lines = {"Номер пачки документов, присвоенный страхователем"}}),
        Text({.name = "Memo400", .x = 428, .y = 548, .width = 96, .height = 16, .points = 10, .style = Bold, .horizontal = H::Left, .vertical = V::Top, .lines = {"[NomPach]"}}),
        Text({.name = "Memo334", .x = 45, .y = 566, .width = 356, .height = 18, .points = 10, .horizontal = H::Left, .vertical = V::Top, .lines = {"Номер регистрации пачки в территориальном органе ПФР"}}),
        Text({.name = "Memo335", .x = 476, .y = 568, .width = 8, .height = 18, .points = 10, .horizontal = H::Left, .vertical = V::Top, .lines = {"/"}}),
        Line("Line10", 428, 584, 40, 1),
        Line("Line11", 488, 584, 36, 1),
        Text({.name = "Memo336", .x = 430, .y = 586, .width = 43, .height = 13, .points = 8, .horizontal = H::Left, .vertical = V::Bottom, .lines = {"номер"}}),
        Text({.name = "Memo337", .x = 492, .y = 587, .width = 28, .height = 14, .points = 8, .horizontal = H::Left, .vertical = V::Bottom, .lines = {"год"}}),
        Text({.name = "Memo338", .x = 49, .y = 615, .width = 644, .height = 26, .points = 8, .style = Bold, .horizontal = H::Left, .vertical = V::Top, .lines = {"Заполняется для пачки документов, содержащей \"Индивидуальные сведения о страховом стаже и начисленных страховых взносах на обязательное пенсионное страхование застрахованного лица\" (СЗВ-4-1 или СЗВ-4-2):"}}),
        Rectangle("Shape5", 48, 644, 392, 72),
        Rectangle("Shape9", 440, 644, 276, 36),
        Text({.name = "Memo368", .x = 48, .y = 648, .width = 219, .height = 32, .points = 9, .horizontal = H::Left, .vertical = V::Top, .lines = {"Расчетный период:", "Код категории застрахованного лица"}}),
        Text({.name = "Memo372", .x = 528, .y = 648, .width = 96, .height = 14, .points = 9, .horizontal = H::Left, .vertical = V::Bottom, .lines = {"Тип сведений"}}),
        Text({.name = "Memo373", .x = 452, .y = 664, .width = 16, .height = 12, .points = 8, .style = Bold, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {}}),
        Text({.name = "Memo374", .x = 472, .y = 664, .width = 56, .height = 12, .points = 8, .horizontal = H::Left, .vertical = V::Middle, .lines = {"исходные"}}),
        Text({.name = "Memo375", .x = 584, .y = 664, .width = 16, .height = 12, .points = 8, .style = Bold, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {""}}),
        Text({.name = "Memo376", .x = 604, .y = 664, .width = 104, .height = 12, .points = 8, .horizontal = H::Left, .vertical = V::Middle, .lines = {"назначение пенсии"}}),
        Text({.name = "Memo369", .x = 48, .y = 680, .width = 208, .height = 32, .points = 9, .horizontal = H::Left, .vertical = V::Top, .lines = {"Код дополнительного тарифа", "Территориальные условия"}}),
        Rectangle("Shape10", 440, 680, 276, 36),
        Text({.name = "Memo377", .x = 528, .y = 684, .width = 116, .height = 14, .points = 9, .horizontal = H::Left, .vertical = V::Bottom, .lines = {"Вид корректировки"}}),
        Text({.name = "Memo378", .x = 452, .y = 700, .width = 16, .height = 12, .points = 8, .style = Bold, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {""}}),
        Text({.name = "Memo386", .x = 472, .y = 700, .width = 100, .height = 12, .points = 8, .horizontal = H::Left, .vertical = V::Middle, .lines = {"корректирующие"}}),
        Text({.name = "Memo385", .x = 584, .y = 700, .width = 16, .height = 12, .points = 8, .style = Bold, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {""}}),
        Text({.name = "Memo387", .x = 604, .y = 700, .width = 76, .height = 12, .points = 8, .horizontal = H::Left, .vertical = V::Middle, .lines = {"отменяющие"}}),
        Text({.name = "Memo388", .x = 48, .y = 716, .width = 668, .height = 16, .points = 9, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {"Сведения о суммах начисленных страховых взносах (итого по пачке документов)"}}),
        Text({.name = "Memo389", .x = 48, .y = 732, .width = 216, .height = 16, .points = 9, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {"на страховую часть трудовой пенсии"}}),
        Text({.name = "Memo390", .x = 264, .y = 732, .width = 244, .height = 16, .points = 9, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {"на накопительную часть трудовой пенсии"}}),
        Text({.name = "Memo391", .x = 508, .y = 732, .width = 208, .height = 16, .points = 9, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {"по дополнительному тарифу"}}),
        Text({.name = "Memo392", .x = 48, .y = 748, .width = 216, .height = 16, .points = 9, .style = Bold, .horizontal = H::Centre, .vertical = V::Top, .framed = true, .lines = {""}}),
        Text({.name = "Memo393", .x = 264, .y = 748, .width = 244, .height = 16, .points = 9, .style = Bold, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {""}}),
        Text({.name = "Memo394", .x = 508, .y = 748, .width = 208, .height = 16, .points = 9, .style = Bold, .horizontal = H::Right, .vertical = V::Middle, .framed = true, .lines = {""}}),
        Text({.name = "Memo395", .x = 48, .y = 784, .width = 644, .height = 14, .points = 8, .style = Bold, .horizontal = H::Left, .vertical = V::Top, .lines = {"Заполняется для пачки документов, содержащей формы \"Индивидуальные сведения\" СЗВ-1 или СЗВ-3:"}}),
        Rectangle("Shape6", 48, 800, 668, 16),
        Text({.name = "Memo265", .x = 49, .y = 800, .width = 112, .height = 16, .points = 10, .horizontal = H::Left, .vertical = V::Top, .lines = {"Отчетный период:"}}),
        Text({.name = "Memo5", .x = 182, .y = 800, .width = 16, .height = 15, .points = 8, .horizontal = H::Right, .vertical = V::Middle, .lines = {"I"}}),
        Text({.name = "Memo1", .x = 198, .y = 800, .width = 16, .height = 15, .points = 8, .style = Bold, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {"[kvart1]"}}),
        Text({.name = "Memo6", .x = 215, .y = 800, .width = 16, .height = 15, .points = 8, .horizontal = H::Right, .vertical = V::Middle, .lines = {"II"}}),
        Text({.name = "Memo2", .x = 231, .y = 800, .width = 16, .height = 15, .points = 8, .style = Bold, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {"[kvart2]"}}),
        Text({.name = "Memo7", .x = 247, .y = 800, .width = 16, .height = 15, .points = 8, .horizontal = H::Right, .vertical = V::Middle, .lines = {"III"}}),
        Text({.name = "Memo3", .x = 263, .y = 800, .width = 16, .height = 15, .points = 8, .style = Bold, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {"[kvart3]"}}),
        Text({.name = "Memo8", .x = 280, .y = 800, .width = 16, .height = 15, .points = 8, .horizontal = H::Right, .vertical = V::Middle, .lines = {"IV"}}),
        Text({.name = "Memo4", .x = 296, .y = 800, .width = 16, .height = 15, .points = 8, .style = Bold, .horizontal = H::Centre, .vertical = V::Middle, .framed = true, .lines = {"[kvart4]"}}),
        Text({.name = "Memo266", .x = 322, .y = 800, .width = 56, .height = 16, .points = 10, .horizontal = H::Left, .vertical = V::Top, .lines = {"квартал"}}),
        Text({.name = "Memo9", .x = 394, .y = 800, .width = 174, .height = 15, .points = 8, .style = Bold, .horizontal = H::Left, .vertical = V::Middle, .lines = {"[year] года"}}),
        Text({.name = "Memo339", .x = 48, .y = 816, .width = 668, .height = 28, .points = 9, .horizontal = H::Centre, .vertical = V::Top, .framed = true, .lines = {"Сведения о заработке (вознаграждении) и доходе за отчетный период, учитываемые при назначении пенсии", "(итого по пачке документов)"}}),
        Line("Line12", 49, 816, 667, 2),
        Text({.name = "Memo340", .x = 48, .y = 844, .width = 180, .height = 16, .points = 10, .horizontal = H::Left, .vertical = V::Top, .framed = true, .lines = {"Всего начислено"}}),
        Text({.name = "Memo341", .x = 228, .y = 844, .width = 488, .height = 16, .points = 10, .horizontal = H::Left, .vertical = V::Top, .framed = true, .lines = {"в том числе пособия по временной нетрудоспособности и стипендии"}}),
        Line("Line13", 49, 845, 667, 2),
        Text({.name = "Memo396", .x = 48, .y = 860, .width = 180, .height = 16, .points = 9, .style = Bold, .horizontal = H::Centre, .vertical = V::Top, .framed = true, .lines = {"[SumAll]"}}),
        Line("Line14", 49, 860, 667, 2),
        Text({.name = "Memo397", .x = 228, .y = 860, .width = 488, .height = 16, .points = 9, .style = Bold, .horizontal = H::Centre, .vertical = V::Top, .framed = true, .lines = {"[SumBol]"}}),
        Text({.name = "Memo342", .x = 50, .y = 896, .width = 80, .height = 14, .points = 8, .horizontal = H::Left, .vertical = V::Top, .lines = {"Исполнитель"}}),
        Text({.name = "Memo344", .x = 363, .y = 897, .width = 48, .height = 18, .points = 8, .horizontal = H::Left, .vertical = V::Top, .lines = {"Подпись"}}),
        Text({.name = "Memo345", .x = 498, .y = 899, .width = 120, .height = 14, .points = 8, .horizontal = H::Left, .vertical = V::Top, .lines = {"Расшифровка подписи"}}),
        Text({.name = "Memo343", .x = 50, .y = 909, .width = 272, .height = 18, .points = 10, .style = Bold, .horizontal = H::Left, .vertical = V::Top, .autoWidth = true, .zeroHidden = true, .lines = {"[AdsFirma.\"DOLJ\"]"}}),
        Text({.name = "Memo398", .x = 419, .y = 916, .width = 296, .height = 14, .points = 9, .style = Bold, .horizontal = H::Left, .vertical = V::Middle, .lines = {"[AdsFirma.\"SURNAME\"] [AdsFirma.\"NAME2\"] [AdsFirma.\"PATRON\"]"}}),
        Text({.name = "Memo346", .x = 50, .y = 932, .width = 216, .height = 14, .points = 8, .horizontal = H::Left, .vertical = V::Top, .lines = {"Наименование должности руководителя"}}),
        Text({.name = "Memo347", .x = 364, .y = 933, .width = 48, .height = 15, .points = 8, .horizontal = H::Left, .vertical = V::Top, .lines = {"Подпись"}}),
        Text({.name = "Memo348", .x = 498, .y = 933, .width = 152, .height = 13, .points = 8, .horizontal = H::Left, .vertical = V::Top, .lines = {"Расшифровка подписи"}}),
        Text({.name = "Memo349", .x = 50, .y = 945, .width = 96, .height = 18, .points = 10, .style = Bold, .horizontal = H::Left, .vertical = V::Top, .autoWidth = true, .zeroHidden = true, .lines = {"[AdsFirma.\"DOLJ_DIR\"]"}}),
        Text({.name = "Memo350", .x = 418, .y = 952, .width = 296, .height = 14, .points = 9, .style = Bold, .horizontal = H::Left, .vertical = V::Top, .autoWidth = true, .zeroHidden = true, .lines = {"[AdsFirma.\"FIO_DIR\"]"}}),
        Text({.name = "Memo351", .x = 50, .y = 967, .width = 32, .height = 18, .points = 10, .horizontal = H::Left, .vertical = V::Top, .lines = {"Дата"}}),
        Text({.name = "Memo399", .x = 88, .y = 968, .width = 228, .height = 14, .points = 9, .style = Bold, .horizontal = H::Left, .vertical = V::Middle, .lines = {"[DateSost]"}}),
        Text({.name = "Memo352", .x = 365, .y = 969, .width = 32, .height = 18, .points = 10, .horizontal = H::Left, .vertical = V::Top, .lines = {"М.П."}}),
    };
    // Returned by value; the static in Adv61Template is initialised from it, so the list is built
    // only on the first call.
    return adv61;
}

}  // namespace

// Returns the shared template; the reference stays valid for the rest of the program because it
// refers to a function-local static.
const ReportTemplate& Adv61Template()
{
    // C++ runs this initialisation once, on the first call, even if several threads call at the
    // same time; later calls skip Build entirely.
    static const ReportTemplate adv61 = Build();
    // Callers get a const reference, so they can read the shared template but not change it.
    return adv61;
}

}  // namespace tovrin::report
