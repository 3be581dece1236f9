#include "app/form_rekv.h"

#include "conversion/conversion_job.h"
#include "record_text/text_encoding.h"
#include "widgets/message_boxes.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace tovrin {

namespace {

constexpr std::size_t kMaxRequisite = 255;

// Typed text as the record file takes it: code page 1251, at most 255 bytes.
std::string Requisite(const QLineEdit* edit)
{
    std::string text = Utf8ToCp1251(edit->text().toStdString());
    text.resize(std::min(text.size(), kMaxRequisite));
    return text;
}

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

TFormRekv::TFormRekv(ConversionJob& job, QWidget* parent) : DesignedDialog(parent), job_(job)
{
    setObjectName(QStringLiteral("FormRekv"));
    setWindowTitle(QStringLiteral("Заполните реквизиты"));
    SetDesignFontPixels(11);
    // 251 x 134 outside, with the dialog frame and title bar as designed.
    setFixedSize(245, 109);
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

    connect(BitBtnOK, &QPushButton::clicked, this, &TFormRekv::BitBtnOKClick);
}

void TFormRekv::BitBtnOKClick()
{
    ui::RunGuarded(this, [this] {
        job_.ManualInn = Requisite(EditINN);
        job_.ManualKpp = Requisite(EditKPP);
        accept();
    });
}

}  // namespace tovrin
