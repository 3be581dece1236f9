#pragma once

#include "widgets/designed_dialog.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tovrin {

struct ConversionJob;

// Asks for the insurer's INN and KPP when the company table cannot be read. Only OK stores
// them (job.ManualInn, job.ManualKpp); closing it any other way keeps the old values.
class TFormRekv : public ui::DesignedDialog {
    Q_OBJECT

public:
    TFormRekv(ConversionJob& job, QWidget* parent);

protected:
private:
    void BitBtnOKClick();

    ConversionJob& job_;
    QLineEdit* EditINN;
    QLineEdit* EditKPP;
    QPushButton* BitBtnOK;
};

}  // namespace tovrin
