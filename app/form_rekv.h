#pragma once

#include "conversion/manual_requisites.h"
#include "widgets/designed_dialog.h"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tovrin {

// Asks for the insurer's INN and KPP when the company table cannot be read. Only OK gives
// them (Typed); closing it any other way gives nothing. A hint
// under the boxes tells what cannot be right while typing; OK refuses only what cannot go
// into the file at all (a comma, a character without a place in code page 866).
class TFormRekv : public ui::DesignedDialog {
    Q_OBJECT

public:
    explicit TFormRekv(QWidget* parent);

    // What OK took, code page 1251, each cut to 255 bytes; empty values before OK.
    const ManualRequisites& Typed() const { return typed_; }

private:
    void BitBtnOKClick();
    void UpdateHint();
    bool Refused(QLineEdit* edit, const std::string& name);

    ManualRequisites typed_;
    QLineEdit* EditINN;
    QLineEdit* EditKPP;
    QPushButton* BitBtnOK;
    QLabel* LabelHint;
};

}  // namespace tovrin
