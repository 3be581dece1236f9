#pragma once

#include "files/system_calls.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tovrin::ui {

// The program's own read-only viewer for a text file in UTF-8, for when the desktop has no
// viewer to hand it to: a fixed-pitch font, lines as they are (no wrapping), and a search
// (Ctrl+F to the search field, Enter or F3 for the next hit, Shift+F3 for the previous one,
// going round at the end).
class TextViewer : public QDialog {
    Q_OBJECT

public:
    explicit TextViewer(QWidget* parent);

    // Shows the file's text; false (and a note in place of the text) when it cannot be read.
    // The file is opened through `sys` and read by Qt.
    bool Load(const QString& path, const SystemCalls& sys = RealSystemCalls());
    // Selects the next (or previous) hit of the search field's text after (before) the
    // selection, going round at the end; false, with a note beside the field, when none.
    bool FindNext(bool backwards = false);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPlainTextEdit* text_;
    QLineEdit* search_;
    QLabel* note_;
};

// Shows a text file in the viewer, modally.
void ShowTextFile(QWidget* parent, const QString& path);

}  // namespace tovrin::ui
