#include "app/program_folder_wait.h"

#include "app/app_messages.h"
#include "files/io_error.h"
#include "files/temporary_file_lock.h"
#include "settings/program_folder_files.h"
#include "widgets/readable_path.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tovrin {

namespace {

constexpr int kLookAgainMs = 250;

// Whether a conversion may start now. A folder that cannot even be looked at is left to the
// conversion, which says what is wrong with it.
bool Free(const std::string& temporaryFile)
{
    try {
        TemporaryFileLock lock(temporaryFile);
        return lock.TryLock();  // released at once: the conversion takes it itself
    } catch (const IoError&) {
        return true;
    }
}

}  // namespace

bool WaitForFreeProgramFolder(QWidget* parent, const std::string& programDir)
{
    const std::string temporaryFile = TemporaryFilePath(programDir);
    if (Free(temporaryFile))
        return true;
    QDialog window(parent);
    window.setObjectName(QStringLiteral("FolderWait"));
    window.setWindowTitle(QStringLiteral("Ожидание"));
    auto* layout = new QVBoxLayout(&window);
    auto* text = new QLabel(app_messages::WaitingForProgramFolder(ReadablePath(programDir)), &window);
    text->setObjectName(QStringLiteral("WaitText"));
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    layout->addWidget(text);
    auto* busy = new QProgressBar(&window);
    busy->setRange(0, 0);  // no end known: it only moves
    busy->setTextVisible(false);
    layout->addWidget(busy);
    auto* buttons = new QDialogButtonBox(&window);
    QPushButton* stop = buttons->addButton(QStringLiteral("Прекратить ожидание"), QDialogButtonBox::RejectRole);
    stop->setObjectName(QStringLiteral("StopWaiting"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    layout->addWidget(buttons);
    window.resize(window.sizeHint().expandedTo(QSize(460, 0)));

    QTimer again;
    again.setInterval(kLookAgainMs);
    QObject::connect(&again, &QTimer::timeout, &window, [&window, &temporaryFile] {
        if (Free(temporaryFile))
            window.accept();
    });
    again.start();
    return window.exec() == QDialog::Accepted;
}

}  // namespace tovrin
