#include "results/message_form.h"

#include "conversion/view_copy.h"
#include "files/name_lookup.h"
#include "files/system_calls.h"
#include "pack_window/open_pack_window.h"
#include "record_check/check_list.h"
#include "results/check_window.h"
#include "results/results_messages.h"
#include "settings/path_setting.h"
#include "settings/program_folder_files.h"
#include "widgets/desktop_viewer.h"
#include "widgets/elided_lines.h"
#include "widgets/message_boxes.h"
#include "widgets/readable_path.h"
#include "widgets/run_and_wait.h"
#include "widgets/text_viewer.h"
#include "widgets/without_default_button.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include <sys/stat.h>

namespace tovrin {

namespace {

constexpr int kModalResultCancel = 2;
const QSize kClientSize(325, 91);
const QSize kOuterSize(333, 125);  // as designed, for centring before the frame is known
constexpr int kTextMargin = 4;     // each side of the message's longest line

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Asked of the path's bytes: a name in code page 1251 is not valid UTF-8 and would be lost in a QString.
bool IsFile(const std::string& path)
{
    struct stat seen { };
    return RealSystemCalls().Stat(path.c_str(), &seen) == 0 && S_ISREG(seen.st_mode);
}

QPushButton* AddButton(QWidget* panel, const char* name, const QString& text, int left)
{
    auto* button = new QPushButton(text, panel);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, 7, 75, 25);
    return button;
}

}  // namespace

TMessageForm::TMessageForm(std::string targetPath, std::string programDir, QWidget* parent)
    : DesignedDialog(parent), targetPath_(std::move(targetPath)), programDir_(std::move(programDir))
{
    setObjectName(QStringLiteral("MessageForm"));
    setWindowTitle(QStringLiteral("Перевод произведен успешно."));
    SetDesignFontPoints(8);

    // The verdict heads the dialog once it is known: a line in plain words and the findings.
    auto* verdictRow = new QWidget(this);
    verdictRow->setObjectName(QStringLiteral("VerdictRow"));
    LVerdict = new QLabel(verdictRow);
    LVerdict->setObjectName(QStringLiteral("LVerdict"));
    LVerdict->setTextFormat(Qt::PlainText);
    LVerdict->setWordWrap(true);
    QFont bold = LVerdict->font();
    bold.setBold(true);
    LVerdict->setFont(bold);
    BFindings = new QPushButton(QStringLiteral("Находки…"), verdictRow);
    BFindings->setObjectName(QStringLiteral("BFindings"));
    BFindings->setAutoDefault(false);
    BTables = new QPushButton(QStringLiteral("Таблицы…"), verdictRow);
    BTables->setObjectName(QStringLiteral("BTables"));
    BTables->setAutoDefault(false);
    auto* verdictLayout = new QHBoxLayout(verdictRow);
    verdictLayout->setContentsMargins(kTextMargin, kTextMargin, kTextMargin, 0);
    verdictLayout->addWidget(LVerdict, 1);
    verdictLayout->addWidget(BFindings);
    verdictLayout->addWidget(BTables);
    verdictRow->hide();

    LMessage = new QLabel(this);
    LMessage->setObjectName(QStringLiteral("LMessage"));
    LMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LMessage->setTextFormat(Qt::PlainText);
    // A long message is elided instead of widening the dialog.
    LMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(40);
    BSee = AddButton(panel, "BSee", QStringLiteral("Просмотр"), 48);
    BCheck = AddButton(panel, "BCheck", QStringLiteral("Проверка"), 128);
    BExit = AddButton(panel, "BExit", QStringLiteral("Выход"), 208);
    setTabOrder(BSee, BCheck);
    setTabOrder(BCheck, BExit);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(verdictRow);
    layout->addWidget(LMessage, 1);
    layout->addWidget(panel);

    resize(kClientSize);
    // The buttons stand at fixed places: a smaller dialog would hide them.
    setMinimumSize(kClientSize);
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - QPoint(kOuterSize.width() / 2, kOuterSize.height() / 2));

    connect(BSee, &QPushButton::clicked, this, &TMessageForm::BSeeClick);
    connect(BCheck, &QPushButton::clicked, this, &TMessageForm::BCheckClick);
    connect(BExit, &QPushButton::clicked, this, &TMessageForm::BExitClick);
    connect(BFindings, &QPushButton::clicked, this, &TMessageForm::BFindingsClick);
    connect(BTables, &QPushButton::clicked, this, [this] { OpenPackWindow(this, targetPath_); });
    BSee->setFocus();
}

void TMessageForm::SetMessage(const QString& text)
{
    message_ = text;
    message_.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    ShowMessage();
}

void TMessageForm::SetVerdict(record_check::CheckReport verdict)
{
    verdict_ = std::move(verdict);
    LVerdict->setText(Text(record_check::PlainVerdictText(verdict_)));
    const bool refused = verdict_.Errors() > 0 || !verdict_.Unreadable.empty();
    LVerdict->setStyleSheet(refused ? QStringLiteral("color: #b00000;") : QString());
    BFindings->setVisible(verdict_.Errors() + verdict_.Warnings() > 0);
    QWidget* row = LVerdict->parentWidget();
    row->show();
    // The designed size holds the message and the buttons: the verdict's row comes on top.
    const int rowHeight = row->sizeHint().height();
    setMinimumSize(kClientSize.width(), kClientSize.height() + rowHeight);
    resize(std::max(width(), kClientSize.width()), std::max(height(), kClientSize.height() + rowHeight));
}

void TMessageForm::BFindingsClick()
{
    CheckWindow window(targetPath_, verdict_, this);
    window.exec();
}

void TMessageForm::ShowMessage()
{
    const QString shown = ElideLinesInMiddle(message_, LMessage->fontMetrics(), width() - 2 * kTextMargin);
    LMessage->setText(shown);
    LMessage->setToolTip(shown == message_ ? QString() : ReadablePath(targetPath_));
}

void TMessageForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ShowMessage();
}

void TMessageForm::BSeeClick()
{
    ui::RunGuarded(this, [this] {
        const std::string copy = ViewingCopyPath(programDir_);
        WriteViewCopy(targetPath_, copy);
        const QString copyPath = QFile::decodeName(QByteArray::fromStdString(copy));
        auto* launch = new ui::DesktopViewerLaunch(this);
        connect(launch, &ui::DesktopViewerLaunch::Ended, this, [this, copyPath](bool opened) {
            if (!opened)
                ShowInOwnViewer(copyPath);
        });
        if (!launch->Start(copyPath)) {
            delete launch;
            ShowInOwnViewer(copyPath);
        }
    });
}

void TMessageForm::ShowInOwnViewer(const QString& copyPath)
{
    ui::RunGuarded(this, [&] {
        // The path on a line of its own: a message box would otherwise break it anywhere.
        ui::ShowWarning(this,
                        QStringLiteral("Не удалось открыть файл\r") + copyPath
                            + QStringLiteral("\rпрограммой просмотра рабочего стола. Файл будет показан в "
                                             "окне просмотра программы."));
        ui::ShowTextFile(this, copyPath);
    });
}

void TMessageForm::BCheckClick()
{
    ui::RunGuarded(this, [this] {
        const std::string checker = CheckerPathSetting(programDir_);
        const std::string dataPath = targetPath_;
        if (!IsFile(dataPath)) {
            // The path as it is on disk: raising its letters, as the old system did, would
            // name a file that does not exist here.
            ui::ShowWarning(this, QStringLiteral(" НЕ найден файл с данными\r") + ReadablePath(dataPath));
            return;
        }
        const std::string found = ResolvePathIgnoringCase(checker);
        if (!IsFile(found)) {
            // The path on a line of its own: a message box would otherwise break it anywhere.
            ui::ShowWarning(this, QStringLiteral(" НЕ найдена проверочная программа\r") + ReadablePath(checker));
            ShowOwnCheck(this, dataPath);  // the program's own check instead
            return;
        }
        // Another program gets its arguments as text, in which a name that is not UTF-8 (code
        // page 1251) cannot be handed on: the program's own check reads it by its bytes.
        if (!IsUtf8(dataPath)) {
            ui::ShowWarning(this, results_messages::CheckerCannotOpen(ReadablePath(dataPath)));
            ShowOwnCheck(this, dataPath);
            return;
        }
        // Absolute, because the program is started after changing into its own folder.
        const QFileInfo program(Text(found));
        RunAndWait(this, program.absoluteFilePath(), {Text(dataPath), QStringLiteral("R5TE#QON")},
                   program.absolutePath());
    });
}

void TMessageForm::BExitClick() { done(kModalResultCancel); }

void TMessageForm::setVisible(bool visible)
{
    WithoutDefaultButton(this, [&] { QDialog::setVisible(visible); });
}

void TMessageForm::reject() { done(kModalResultCancel); }

}  // namespace tovrin
