#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace tovrin::preview {

// The preview's search dialog: the text, the case option, and where to start.
class FindDialog : public QDialog {
    Q_OBJECT

public:
    explicit FindDialog(QWidget* parent);

    QString Text() const;
    bool CaseSensitive() const;
    bool FromStart() const;  // otherwise go on from the last hit

private:
    QLineEdit* text_;
    QCheckBox* caseSensitive_;
    QRadioButton* fromStart_;
};

}  // namespace tovrin::preview
