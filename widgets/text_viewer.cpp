/*
 * TextViewer is a resizable dialog with a read-only, unwrapped monospace view of a UTF-8 text file
 * above a search row. Load sets the title and fills the view. When the file cannot be opened it
 * puts the reason into the view itself. FindNext searches from the view's cursor, wraps round once
 * and reports a miss in the note label. ShowTextFile runs one viewer modally for a path.
 */
#include "widgets/text_viewer.h"

#include "widgets/screen_fit.h"

#include "files/io_error.h"
#include "widgets/widgets_messages.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tovrin::ui {

namespace {

// The size the window opens with; showEvent shrinks it onto smaller screens.
const QSize kDesignSize(900, 600);

QPushButton* AddButton(QBoxLayout* row, const char* name, const QString& text)
{
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(name));
    // Not auto-default, so no button in the row becomes the one Enter presses; Enter in the search
    // field searches through returnPressed.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

// Liberation Mono by name (the package depends on it): fixed pitch, with Cyrillic. What
// "monospace" resolves to differs between machines, and fontconfig does not mark every such
// face as fixed pitch (Noto Sans Mono), so Qt would lay the text out proportionally.
QFont TextFont()
{
    QFont font(QStringLiteral("Liberation Mono"), QFontDatabase::systemFont(QFontDatabase::FixedFont).pointSize());
    // The hint and fixed pitch steer Qt's fallback toward a fixed-pitch face if the named one is
    // missing.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

}  // namespace

TextViewer::TextViewer(QWidget* parent)
    : QDialog(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                  | Qt::WindowCloseButtonHint),
      text_(new QPlainTextEdit), search_(new QLineEdit), note_(new QLabel)
{
    setObjectName(QStringLiteral("TextViewer"));
    text_->setObjectName(QStringLiteral("Text"));
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(TextFont());
    search_->setObjectName(QStringLiteral("FindText"));
    search_->setClearButtonEnabled(true);
    note_->setObjectName(QStringLiteral("FindNote"));

    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Найти:"));
    label->setBuddy(search_);
    row->addWidget(label);
    row->addWidget(search_, 1);
    QPushButton* next = AddButton(row, "FindNextBtn", QStringLiteral("Далее"));
    QPushButton* previous = AddButton(row, "FindPreviousBtn", QStringLiteral("Назад"));
    row->addWidget(note_);
    row->addStretch();
    QPushButton* close = AddButton(row, "CloseBtn", QStringLiteral("Закрыть"));

    // Given the dialog, the layout reparents the widgets that were created above without a parent.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_, 1);
    layout->addLayout(row);
    resize(kDesignSize);

    connect(next, &QPushButton::clicked, this, [this] { FindNext(false); });
    connect(previous, &QPushButton::clicked, this, [this] { FindNext(true); });
    connect(search_, &QLineEdit::returnPressed, this, [this] { FindNext(false); });
    connect(search_, &QLineEdit::textChanged, note_, &QLabel::clear);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // The platform's Find keys move to the search field with its text selected, ready for
    // retyping.
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        search_->setFocus();
        search_->selectAll();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, this, [this] { FindNext(false); });
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this), &QShortcut::activated, this,
            [this] { FindNext(true); });
    text_->setFocus();
}

void TextViewer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FitIntoScreen(*this);
}

bool TextViewer::Load(const QString& path, const SystemCalls& sys)
{
    setWindowTitle(QStringLiteral("Просмотр: ") + QFileInfo(path).fileName());
    // Opened here rather than by QFile, whose reason would be the system's English text.
    const int fd = sys.Open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC, 0);
    QFile file;
    // With AutoCloseHandle the QFile closes the descriptor. If QFile refuses it, it is closed here
    // and EBADF is reported instead of errno.
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const int code = fd < 0 ? errno : EBADF;
        if (fd >= 0)
            sys.Close(fd);
        // The reason takes the text's place, so the dialog still shows why nothing was read.
        text_->setPlainText(widgets_messages::FileNotRead(path, code));
        return false;
    }
    text_->setPlainText(QString::fromUtf8(file.readAll()));
    // The cursor goes to the start, so the view opens at the top and a first forward search starts
    // there.
    text_->moveCursor(QTextCursor::Start);
    return true;
}

bool TextViewer::FindNext(bool backwards)
{
    const QString wanted = search_->text();
    // An empty search word does nothing and leaves the note as it is.
    if (wanted.isEmpty())
        return false;
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    // Starts from the view's cursor, past its selection, so repeated F3 moves on from hit to hit.
    QTextCursor hit = text_->document()->find(wanted, text_->textCursor(), flags);
    if (hit.isNull()) {
        // Round the end (or the start) of the text.
        QTextCursor from(text_->document());
        from.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        // Example: with the cursor past the last hit, a forward search finds nothing and is
        // repeated from the start.
        hit = text_->document()->find(wanted, from, flags);
    }
    if (hit.isNull()) {
        note_->setText(QStringLiteral("Текст не найден"));
        return false;
    }
    note_->clear();
    text_->setTextCursor(hit);
    text_->ensureCursorVisible();
    return true;
}

void ShowTextFile(QWidget* parent, const QString& path)
{
    TextViewer viewer(parent);
    // A failed Load still shows the viewer, with the reason as its text.
    viewer.Load(path);
    viewer.exec();
}

}  // namespace tovrin::ui
