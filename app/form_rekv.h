#pragma once

#include "widgets/designed_dialog.h"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tovrin {

struct ConversionJob;

// Asks for the insurer's INN and KPP when the company table cannot be read. Only OK stores
// them (job.ManualInn, job.ManualKpp); closing it any other way keeps the old values. A hint
// under the boxes tells what cannot be right while typing; OK refuses only what cannot go
// into the file at all (a comma, a character without a place in code page 866).
class TFormRekv : public ui::DesignedDialog {
    Q_OBJECT

public:
    TFormRekv(ConversionJob& job, QWidget* parent);

private:
    void BitBtnOKClick();
    void UpdateHint();
    bool Refused(QLineEdit* edit, const std::string& name);

    ConversionJob& job_;
    QLineEdit* EditINN;
    QLineEdit* EditKPP;
    QPushButton* BitBtnOK;
    QLabel* LabelHint;
};

}  // namespace tovrin
