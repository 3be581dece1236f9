/*
 * Shows the about box as one plain message built from fixed lines, with empty strings giving blank
 * lines.
 */
#include "app/about_box.h"

#include "widgets/message_boxes.h"

#include <QStringList>

namespace tovrin {

void ShowAboutBox(QWidget* parent)
{
    const QStringList lines = {
        QStringLiteral("TOVRIN версия 1.02"),
        QString(),
        QStringLiteral("Разработчики проекта Tovrin, 2026"),
        QString(),
        QStringLiteral("Программа для перевода"),
        QStringLiteral("индивидуальных сведений для ПФР"),
        QStringLiteral("из форматов предыдущих лет (2000 и 2001 гг.)"),
        QStringLiteral("в формат 2002 г. (4.0)"),
    };
    // The lines are joined with '\r', the same separator the wizard's other texts use for a new
    // line.
    ui::ShowPlainMessage(parent, lines.join(QLatin1Char('\r')));
}

}  // namespace tovrin
