#include "app/form_rekv.h"

#include "conversion/requisites_check.h"
#include "conversion/typed_requisite.h"
#include "widgets/message_boxes.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace tovrin {

namespace {

QIcon GreenCheckMark()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 140, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
    return QIcon(pixmap);
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(24, top);
    label->adjustSize();
    return label;
}

QLineEdit* AddEdit(QWidget* parent, const char* name, int top)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(56, top, 153, 21);
    return edit;
}

}  // namespace

TFormRekv::TFormRekv(QWidget* parent) : DesignedDialog(parent)
{
    setObjectName(QStringLiteral("FormRekv"));
    setWindowTitle(QStringLiteral("Заполните реквизиты"));
    SetDesignFontPixels(11);
    // 251 x 134 outside as designed, with the dialog frame and title bar, and 12 pixels more
    // below the OK button for the two lines of the hint.
    setFixedSize(245, 121);
    move(329, 223);

    AddLabel(this, "Label1", QStringLiteral("ИНН"), 10);
    AddLabel(this, "Label2", QStringLiteral("КПП"), 34);
    EditINN = AddEdit(this, "EditINN", 8);
    EditKPP = AddEdit(this, "EditKPP", 32);
    BitBtnOK = new QPushButton(GreenCheckMark(), QStringLiteral("OK"), this);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    BitBtnOK->setGeometry(88, 64, 75, 25);
    BitBtnOK->setDefault(true);
    setTabOrder(EditINN, EditKPP);
    setTabOrder(EditKPP, BitBtnOK);
    EditINN->setFocus();

    // What cannot be right in the typed values, said while typing; OK still takes them.
    LabelHint = new QLabel(this);
    LabelHint->setObjectName(QStringLiteral("LabelHint"));
    LabelHint->setTextFormat(Qt::PlainText);
    LabelHint->setGeometry(8, 92, 229, 28);
    LabelHint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette hintColour = LabelHint->palette();
    hintColour.setColor(QPalette::WindowText, QColor(160, 0, 0));
    LabelHint->setPalette(hintColour);
    UpdateHint();

    connect(BitBtnOK, &QPushButton::clicked, this, &TFormRekv::BitBtnOKClick);
    connect(EditINN, &QLineEdit::textChanged, this, &TFormRekv::UpdateHint);
    connect(EditKPP, &QLineEdit::textChanged, this, &TFormRekv::UpdateHint);
}

void TFormRekv::UpdateHint()
{
    const std::string hint = RequisitesHint(EditINN->text().toStdString(), EditKPP->text().toStdString());
    LabelHint->setText(QString::fromStdString(hint));
}

// A value that cannot go into the file is refused here, where it was typed: the dialog stays
// open with the text as it is, to be corrected.
bool TFormRekv::Refused(QLineEdit* edit, const std::string& name)
{
    const auto refusal = TypedRequisiteRefusal(name, edit->text().toStdString());
    if (!refusal)
        return false;
    ui::ShowPlainMessage(this, QString::fromStdString(*refusal));
    edit->setFocus();
    return true;
}

void TFormRekv::BitBtnOKClick()
{
    ui::RunGuarded(this, [this] {
        if (Refused(EditINN, "ИНН") || Refused(EditKPP, "КПП"))
            return;
        typed_ = {TypedRequisite(EditINN->text().toStdString()), TypedRequisite(EditKPP->text().toStdString())};
        accept();
    });
}

}  // namespace tovrin
