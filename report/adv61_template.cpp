#include "report/adv61_template.h"

#include "report/layout_units.h"

namespace tovrin::report {

namespace {

using H = HorizontalAlignment;
using V = VerticalAlignment;

enum Style { Regular, Bold, Underlined };
enum Options { kAutoWidth = 1, kZeroHidden = 2 };
constexpr bool kFramed = true;
constexpr bool kNoFrame = false;

TemplateObject Text(const char* name, double x, double y, double width, double height, double points, Style style,
                    H horizontal, V vertical, bool framed, int options, QStringList lines)
{
    TextObject text;
    text.name = QString::fromUtf8(name);
    text.rect = QRectF(x, y, width, height);
    text.font = FontStyle{points, style == Bold, style == Underlined};
    text.horizontal = horizontal;
    text.vertical = vertical;
    text.framed = framed;
    text.lines = std::move(lines);
    text.autoWidth = (options & kAutoWidth) != 0;
    text.zeroHidden = (options & kZeroHidden) != 0;
    return text;
}

TemplateObject Rectangle(const char* name, double x, double y, double width, double height)
{
    return RectangleObject{QString::fromUtf8(name), QRectF(x, y, width, height)};
}

TemplateObject Line(const char* name, double x, double y, double length, double width)
{
    return LineObject{QString::fromUtf8(name), x, y, length, width};
}

ReportTemplate Build()
{
    ReportTemplate adv61;
    adv61.name = QStringLiteral("frRepADV61");
    adv61.pageSize = A4PageSize();
    adv61.marginLeft = 36;
    adv61.marginTop = 36;
    adv61.marginRight = 36;
    adv61.marginBottom = 72;
    // Ordered by y, then x; text lines exactly as printed on the form.
    adv61.objects = {
        Text("Memo30", 54, 36, 84, 18, 8, Underlined, H::Left, V::Top, kNoFrame, 0, {"Форма АДВ-6-1"}),
        Text("Memo31", 235, 36, 86, 18, 10, Regular, H::Left, V::Top, kNoFrame, 0, {"Код по ОКУД"}),
        Rectangle("Shape1", 325, 36, 60, 18),
        Text("Memo32", 487, 36, 87, 18, 10, Regular, H::Left, V::Top, kNoFrame, 0, {"Код по ОКПО"}),
        Rectangle("Shape4", 577, 36, 60, 18),
        Text("Memo33", 52, 66, 160, 22, 12, Bold, H::Left, V::Top, kNoFrame, 0, {"Опись документов,"}),
        Text("Memo367", 212, 68, 260, 16, 10, Bold, H::Centre, V::Middle, kNoFrame, 0, {"передаваемых страхователем в ПФР"}),
        Text("Memo241", 45, 100, 320, 20, 10, Regular, H::Left, V::Top, kNoFrame, 0, {"Реквизиты страхователя, передающего документы:"}),
        Text("Memo245", 45, 117, 184, 18, 10, Regular, H::Left, V::Top, kNoFrame, 0, {"Регистрационный номер ПФР"}),
        Text("Memo246", 284, 117, 136, 18, 10, Bold, H::Left, V::Top, kNoFrame, kAutoWidth | kZeroHidden, {"[AdsFirma.\"REG_PF\"]"}),
        Text("Memo247", 45, 136, 32, 18, 10, Regular, H::Left, V::Top, kNoFrame, 0, {"ИНН"}),
        Text("Memo248", 84, 136, 144, 18, 10, Bold, H::Left, V::Top, kNoFrame, kAutoWidth | kZeroHidden, {"[adsFirma.\"INN\"]"}),
        Text("Memo249", 240, 138, 32, 18, 10, Regular, H::Left, V::Top, kNoFrame, 0, {"КПП"}),
        Text("Memo250", 284, 138, 140, 18, 10, Bold, H::Left, V::Top, kNoFrame, kAutoWidth | kZeroHidden, {"[AdsFirma.\"KOD_PRICH\"]"}),
        Text("Memo251", 45, 160, 232, 18, 10, Regular, H::Left, V::Top, kNoFrame, 0, {"Наименование организации (краткое)"}),
        Text("Memo264", 284, 160, 432, 38, 10, Bold, H::Left, V::Top, kNoFrame, kZeroHidden, {"[AdsFirma.\"NAME\"]"}),
        Text("Memo267", 46, 183, 80, 17, 10, Regular, H::Left, V::Top, kNoFrame, 0, {"Примечания:"}),
        Line("Line7", 126, 201, 545, 1),
        Text("Memo274", 48, 212, 412, 20, 8, Regular, H::Centre, V::Middle, kFramed, 0, {"Наименование входящего документа"}),
        Text("Memo284", 460, 212, 256, 20, 8, Regular, H::Centre, V::Middle, kFramed, 0, {"Количество документов в пачке"}),
        Text("Memo301", 48, 232, 412, 20, 9, Regular, H::Left, V::Top, kFramed, 0, {"Анкета застрахованного лица (АДВ-1)"}),
        Text("Memo366", 460, 232, 256, 20, 9, Regular, H::Justified, V::Middle, kFramed, 0, {""}),
        Text("Memo328", 48, 252, 412, 20, 9, Regular, H::Left, V::Top, kFramed, 0, {"Заявление об обмене страхового свидетельства (АДВ-2)"}),
        Text("Memo365", 460, 252, 256, 20, 9, Regular, H::Justified, V::Middle, kFramed, 0, {""}),
        Text("Memo329", 48, 272, 412, 20, 9, Regular, H::Left, V::Top, kFramed, 0, {"Заявление о выдаче дубликата страхового свидетельства (АДВ-3)"}),
        Text("Memo364", 460, 272, 256, 20, 9, Regular, H::Justified, V::Middle, kFramed, 0, {""}),
        Text("Memo353", 48, 292, 412, 40, 9, Regular, H::Left, V::Top, kFramed, 0, {"Сведения о трудовом стаже застрахованного лица за период до регис-", "трации в системе обязательного пенсионного страхования (СЗВ-К)"}),
        Text("Memo363", 460, 292, 256, 40, 9, Regular, H::Justified, V::Middle, kFramed, 0, {"", ""}),
        Text("Memo354", 48, 332, 668, 20, 9, Bold, H::Centre, V::Middle, kFramed, 0, {"для индивидуальных сведений до 2002 года"}),
        Text("Memo330", 48, 352, 412, 40, 9, Regular, H::Left, V::Top, kFramed, 0, {"Индивидуальные сведения о трудовом стаже, заработке (вознаграж- дении), доходе и начисленных взносах в ПФР (СЗВ-1 или СЗВ-3)"}),
        Text("Memo401", 460, 352, 256, 40, 9, Bold, H::Centre, V::Middle, kFramed, 0, {"[KolDoc]"}),
        Text("Memo331", 48, 392, 412, 40, 9, Regular, H::Justified, V::Middle, kFramed, 0, {"Сводная ведомость форм документов СЗВ-3, передаваемых работодателем в ПФР (АДВ-10)"}),
        Text("Memo362", 460, 392, 256, 40, 9, Regular, H::Justified, V::Middle, kFramed, 0, {"", ""}),
        Text("Memo355", 48, 432, 668, 20, 9, Bold, H::Centre, V::Middle, kFramed, 0, {"для индивидуальных сведений, начиная с 2002 года"}),
        Text("Memo356", 48, 452, 412, 28, 8, Regular, H::Centre, V::Middle, kFramed, 0, {"Наименование входящего документа", ""}),
        Text("Memo357", 460, 452, 108, 28, 8, Regular, H::Centre, V::Middle, kFramed, 0, {"Количество", "документов в пачке"}),
        Text("Memo358", 568, 452, 148, 28, 8, Regular, H::Centre, V::Middle, kFramed, 0, {"Число застрахованных лиц,", "представленных в пачке"}),
        Text("Memo359", 48, 480, 412, 44, 9, Regular, H::Justified, V::Middle, kFramed, 0, {"Индивидуальные сведения о страховом стаже и начисленных страховых взносах на обязательное пенсионное страхование застрахованного лица (СЗВ-4-1 или СЗВ-4-2)"}),
        Text("Memo360", 460, 480, 108, 44, 9, Bold, H::Centre, V::Top, kFramed, 0, {}),
        Text("Memo361", 568, 480, 148, 44, 9, Bold, H::Centre, V::Top, kFramed, 0, {"", "", ""}),
        Text("Memo332", 46, 532, 532, 18, 8, Regular, H::Left, V::Top, kNoFrame, 0, {"Заполняется для пачки документов, сопровождаемой машинным носителем информации (дискетой):"}),
        Text("Memo333", 45, 548, 340, 18, 10, Regular, H::Left, V::Top, kNoFrame, 0, {"Номер пачки документов, присвоенный страхователем"}),
        Text("Memo400", 428, 548, 96, 16, 10, Bold, H::Left, V::Top, kNoFrame, 0, {"[NomPach]"}),
        Text("Memo334", 45, 566, 356, 18, 10, Regular, H::Left, V::Top, kNoFrame, 0, {"Номер регистрации пачки в территориальном органе ПФР"}),
        Text("Memo335", 476, 568, 8, 18, 10, Regular, H::Left, V::Top, kNoFrame, 0, {"/"}),
        Line("Line10", 428, 584, 40, 1),
        Line("Line11", 488, 584, 36, 1),
        Text("Memo336", 430, 586, 43, 13, 8, Regular, H::Left, V::Bottom, kNoFrame, 0, {"номер"}),
        Text("Memo337", 492, 587, 28, 14, 8, Regular, H::Left, V::Bottom, kNoFrame, 0, {"год"}),
        Text("Memo338", 49, 615, 644, 26, 8, Bold, H::Left, V::Top, kNoFrame, 0, {"Заполняется для пачки документов, содержащей \"Индивидуальные сведения о страховом стаже и начисленных страховых взносах на обязательное пенсионное страхование застрахованного лица\" (СЗВ-4-1 или СЗВ-4-2):"}),
        Rectangle("Shape5", 48, 644, 392, 72),
        Rectangle("Shape9", 440, 644, 276, 36),
        Text("Memo368", 48, 648, 219, 32, 9, Regular, H::Left, V::Top, kNoFrame, 0, {"Расчетный период:", "Код категории застрахованного лица"}),
        Text("Memo372", 528, 648, 96, 14, 9, Regular, H::Left, V::Bottom, kNoFrame, 0, {"Тип сведений"}),
        Text("Memo373", 452, 664, 16, 12, 8, Bold, H::Centre, V::Middle, kFramed, 0, {}),
        Text("Memo374", 472, 664, 56, 12, 8, Regular, H::Left, V::Middle, kNoFrame, 0, {"исходные"}),
        Text("Memo375", 584, 664, 16, 12, 8, Bold, H::Centre, V::Middle, kFramed, 0, {""}),
        Text("Memo376", 604, 664, 104, 12, 8, Regular, H::Left, V::Middle, kNoFrame, 0, {"назначение пенсии"}),
        Text("Memo369", 48, 680, 208, 32, 9, Regular, H::Left, V::Top, kNoFrame, 0, {"Код дополнительного тарифа", "Территориальные условия"}),
        Rectangle("Shape10", 440, 680, 276, 36),
        Text("Memo377", 528, 684, 116, 14, 9, Regular, H::Left, V::Bottom, kNoFrame, 0, {"Вид корректировки"}),
        Text("Memo378", 452, 700, 16, 12, 8, Bold, H::Centre, V::Middle, kFramed, 0, {""}),
        Text("Memo386", 472, 700, 100, 12, 8, Regular, H::Left, V::Middle, kNoFrame, 0, {"корректирующие"}),
        Text("Memo385", 584, 700, 16, 12, 8, Bold, H::Centre, V::Middle, kFramed, 0, {""}),
        Text("Memo387", 604, 700, 76, 12, 8, Regular, H::Left, V::Middle, kNoFrame, 0, {"отменяющие"}),
        Text("Memo388", 48, 716, 668, 16, 9, Regular, H::Centre, V::Middle, kFramed, 0, {"Сведения о суммах начисленных страховых взносах (итого по пачке документов)"}),
        Text("Memo389", 48, 732, 216, 16, 9, Regular, H::Centre, V::Middle, kFramed, 0, {"на страховую часть трудовой пенсии"}),
        Text("Memo390", 264, 732, 244, 16, 9, Regular, H::Centre, V::Middle, kFramed, 0, {"на накопительную часть трудовой пенсии"}),
        Text("Memo391", 508, 732, 208, 16, 9, Regular, H::Centre, V::Middle, kFramed, 0, {"по дополнительному тарифу"}),
        Text("Memo392", 48, 748, 216, 16, 9, Bold, H::Centre, V::Top, kFramed, 0, {""}),
        Text("Memo393", 264, 748, 244, 16, 9, Bold, H::Centre, V::Middle, kFramed, 0, {""}),
        Text("Memo394", 508, 748, 208, 16, 9, Bold, H::Right, V::Middle, kFramed, 0, {""}),
        Text("Memo395", 48, 784, 644, 14, 8, Bold, H::Left, V::Top, kNoFrame, 0, {"Заполняется для пачки документов, содержащей формы \"Индивидуальные сведения\" СЗВ-1 или СЗВ-3:"}),
        Rectangle("Shape6", 48, 800, 668, 16),
        Text("Memo265", 49, 800, 112, 16, 10, Regular, H::Left, V::Top, kNoFrame, 0, {"Отчетный период:"}),
        Text("Memo5", 182, 800, 16, 15, 8, Regular, H::Right, V::Middle, kNoFrame, 0, {"I"}),
        Text("Memo1", 198, 800, 16, 15, 8, Bold, H::Centre, V::Middle, kFramed, 0, {"[kvart1]"}),
        Text("Memo6", 215, 800, 16, 15, 8, Regular, H::Right, V::Middle, kNoFrame, 0, {"II"}),
        Text("Memo2", 231, 800, 16, 15, 8, Bold, H::Centre, V::Middle, kFramed, 0, {"[kvart2]"}),
        Text("Memo7", 247, 800, 16, 15, 8, Regular, H::Right, V::Middle, kNoFrame, 0, {"III"}),
        Text("Memo3", 263, 800, 16, 15, 8, Bold, H::Centre, V::Middle, kFramed, 0, {"[kvart3]"}),
        Text("Memo8", 280, 800, 16, 15, 8, Regular, H::Right, V::Middle, kNoFrame, 0, {"IV"}),
        Text("Memo4", 296, 800, 16, 15, 8, Bold, H::Centre, V::Middle, kFramed, 0, {"[kvart4]"}),
        Text("Memo266", 322, 800, 56, 16, 10, Regular, H::Left, V::Top, kNoFrame, 0, {"квартал"}),
        Text("Memo9", 394, 800, 174, 15, 8, Bold, H::Left, V::Middle, kNoFrame, 0, {"[year] года"}),
        Text("Memo339", 48, 816, 668, 28, 9, Regular, H::Centre, V::Top, kFramed, 0, {"Сведения о заработке (вознаграждении) и доходе за отчетный период, учитываемые при назначении пенсии", "(итого по пачке документов)"}),
        Line("Line12", 49, 816, 667, 2),
        Text("Memo340", 48, 844, 180, 16, 10, Regular, H::Left, V::Top, kFramed, 0, {"Всего начислено"}),
        Text("Memo341", 228, 844, 488, 16, 10, Regular, H::Left, V::Top, kFramed, 0, {"в том числе пособия по временной нетрудоспособности и стипендии"}),
        Line("Line13", 49, 845, 667, 2),
        Text("Memo396", 48, 860, 180, 16, 9, Bold, H::Centre, V::Top, kFramed, 0, {"[SumAll]"}),
        Line("Line14", 49, 860, 667, 2),
        Text("Memo397", 228, 860, 488, 16, 9, Bold, H::Centre, V::Top, kFramed, 0, {"[SumBol]"}),
        Text("Memo342", 50, 896, 80, 14, 8, Regular, H::Left, V::Top, kNoFrame, 0, {"Исполнитель"}),
        Text("Memo344", 363, 897, 48, 18, 8, Regular, H::Left, V::Top, kNoFrame, 0, {"Подпись"}),
        Text("Memo345", 498, 899, 120, 14, 8, Regular, H::Left, V::Top, kNoFrame, 0, {"Расшифровка подписи"}),
        Text("Memo343", 50, 909, 272, 18, 10, Bold, H::Left, V::Top, kNoFrame, kAutoWidth | kZeroHidden, {"[AdsFirma.\"DOLJ\"]"}),
        Text("Memo398", 419, 916, 296, 14, 9, Bold, H::Left, V::Middle, kNoFrame, 0, {"[AdsFirma.\"SURNAME\"] [AdsFirma.\"NAME2\"] [AdsFirma.\"PATRON\"]"}),
        Text("Memo346", 50, 932, 216, 14, 8, Regular, H::Left, V::Top, kNoFrame, 0, {"Наименование должности руководителя"}),
        Text("Memo347", 364, 933, 48, 15, 8, Regular, H::Left, V::Top, kNoFrame, 0, {"Подпись"}),
        Text("Memo348", 498, 933, 152, 13, 8, Regular, H::Left, V::Top, kNoFrame, 0, {"Расшифровка подписи"}),
        Text("Memo349", 50, 945, 96, 18, 10, Bold, H::Left, V::Top, kNoFrame, kAutoWidth | kZeroHidden, {"[AdsFirma.\"DOLJ_DIR\"]"}),
        Text("Memo350", 418, 952, 296, 14, 9, Bold, H::Left, V::Top, kNoFrame, kAutoWidth | kZeroHidden, {"[AdsFirma.\"FIO_DIR\"]"}),
        Text("Memo351", 50, 967, 32, 18, 10, Regular, H::Left, V::Top, kNoFrame, 0, {"Дата"}),
        Text("Memo399", 88, 968, 228, 14, 9, Bold, H::Left, V::Middle, kNoFrame, 0, {"[DateSost]"}),
        Text("Memo352", 365, 969, 32, 18, 10, Regular, H::Left, V::Top, kNoFrame, 0, {"М.П."}),
    };
    return adv61;
}

}  // namespace

const ReportTemplate& Adv61Template()
{
    static const ReportTemplate adv61 = Build();
    return adv61;
}

}  // namespace tovrin::report
