/*
 * A modal search dialog: the preview constructs it, runs exec and then reads Text, CaseSensitive
 * and FromStart. The two origin radio buttons share one group box, so they are mutually exclusive.
 * FromStart being false therefore means "Продолжить" was chosen; that button is not kept as a
 * member.
 */
#include "preview/find_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tovrin::preview {

FindDialog::FindDialog(QWidget* parent)
    : QDialog(parent), text_(new QLineEdit), caseSensitive_(new QCheckBox(QStringLiteral("Различать &регистр"))),
      fromStart_(new QRadioButton(QStringLiteral("С &начала")))
{
    setWindowTitle(QStringLiteral("Поиск"));
    text_->setObjectName(QStringLiteral("FindText"));
    caseSensitive_->setObjectName(QStringLiteral("CaseSensitive"));
    fromStart_->setObjectName(QStringLiteral("FromStart"));
    auto* label = new QLabel(QStringLiteral("Искать &текст"));
    // The buddy lets the label's Alt shortcut focus the text field.
    label->setBuddy(text_);

    auto* options = new QGroupBox(QStringLiteral("Опции поиска"));
    (new QVBoxLayout(options))->addWidget(caseSensitive_);

    auto* goOn = new QRadioButton(QStringLiteral("&Продолжить"));
    goOn->setObjectName(QStringLiteral("Continue"));
    // Each Find builds a new dialog, so every search opens set to start from the beginning.
    fromStart_->setChecked(true);
    auto* origin = new QGroupBox(QStringLiteral("Искать"));
    auto* originLayout = new QVBoxLayout(origin);
    originLayout->addWidget(fromStart_);
    originLayout->addWidget(goOn);

    auto* buttons = new QDialogButtonBox;
    // The default button lets Enter in the text field accept the dialog.
    buttons->addButton(QStringLiteral("ОК"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    // Accept and reject end exec with Accepted or Rejected, which Find checks.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* groups = new QHBoxLayout;
    groups->addWidget(options);
    groups->addWidget(origin);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(text_);
    layout->addLayout(groups);
    layout->addWidget(buttons);
}

QString FindDialog::Text() const { return text_->text(); }
bool FindDialog::CaseSensitive() const { return caseSensitive_->isChecked(); }
bool FindDialog::FromStart() const { return fromStart_->isChecked(); }

}  // namespace tovrin::preview
