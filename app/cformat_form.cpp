/*
 * Runs the conversion wizard as one fixed-size window with four steps: introduction, source file,
 * target folder and summary. Forward and Back switch panels and texts according to `state_.Step`.
 * The source step recognises the file and records its identity, the folder step checks the target
 * and may ask to overwrite, and the summary runs the conversion. After that it shows warnings and
 * the result, closes, and may offer the inventory report. Most handlers run their work through
 * ui::RunGuarded. Outside services (choosers, system calls, the report preview) come from
 * WizardServices.
 */
#include "app/cformat_form.h"

#include "app/about_box.h"
#include "app/app_messages.h"
#include "app/byte_names.h"
#include "company_table/company_table.h"
#include "conversion/conversion_messages.h"
#include "conversion/conversion_plan.h"
#include "conversion/conversion_request.h"
#include "conversion/convert_file.h"
#include "conversion/inventory_offer.h"
#include "conversion/recognize_source.h"
#include "conversion/target_and_source.h"
#include "files/io_error.h"
#include "files/output_file.h"
#include "files/system_calls.h"
#include "preview/show_inventory_report.h"
#include "results/message_form.h"
#include "settings/path_setting.h"
#include "settings/program_folder_files.h"
#include "widgets/elided_lines.h"
#include "widgets/message_boxes.h"
#include "widgets/warning_list_box.h"
#include "widgets/without_default_button.h"

#include "conversion/warning_report.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>

#include <cerrno>
#include <filesystem>
#include <variant>

namespace tovrin {

namespace {

// The conversion's std::string texts are UTF-8, so fromStdString decodes them directly.
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Paths are bytes and may hold names that are not UTF-8: shown decoded, never sent back.
QString PathText(const std::string& path) { return ReadablePath(path); }

// Whether something is at `path`, a dangling symbolic link included.
bool Taken(const std::string& path)
{
    // The error is ignored: a status that cannot be read counts as nothing being there.
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

QFrame* AddPanel(QWidget* parent, const char* name, const QRect& geometry)
{
    // The window uses fixed coordinates rather than layouts, so every panel is placed by its
    // geometry.
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    return panel;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QPoint& at, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Plain text keeps names taken from paths from being read as rich text; the label's size is
    // set later, by SetLabelText.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->move(at);
    return label;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

// Labels size themselves to their text; "\r" starts a new line.
void SetLabelText(QLabel* label, const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    label->setText(shown);
    // Needed because labels are only moved when created and never given a size.
    label->adjustSize();
}

// The width left to the texts on `Main`, right of the picture.
constexpr int kMainTextWidth = 546 - 208 - 8;

// The top of the warning box: what was written, how many warnings, and whether data was lost.
QString WarningsText(const WizardState& state, const WarningTally& warnings)
{
    // The text is written path, the count phrase from WarningCountText, an optional loss
    // paragraph, and finally where "Сохранить список" would write.
    QString text = QStringLiteral("Файл ") + PathText(state.TargetPath())
        + QStringLiteral(" записан, но при переводе файла ") + PathText(state.SourcePath) + QStringLiteral(" замечено ")
        + Text(WarningCountText(warnings.Count)) + QStringLiteral(".");
    // DataLossText gives empty text when nothing was lost, and the paragraph is then left out.
    if (const std::string lost = DataLossText(warnings); !lost.empty())
        text += QStringLiteral("\r\r") + Text(lost);
    // The list can be hidden and shown again ("Скрыть подробности"): the text holds either way.
    return text
        + QStringLiteral("\r\rВсе предупреждения по видам — в подробностях этого окна; «Сохранить список» "
                         "запишет их в файл ")
        + PathText(WarningReportPath(state.TargetPath())) + QStringLiteral(".");
}

QFont Arial(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    // Pixel sizes keep the hand-placed texts the same size on any screen resolution.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

// Builds every widget by hand inside a 546×322 window. The Main panel (picture and texts) and the
// Inform/Instrument pair cover the same area above the button strip, and ShowMain shows one or the
// other.
TCFormatForm::TCFormatForm(std::string programDir, WizardServices services, QWidget* parent)
    : DesignedDialog(parent, Qt::Window), programDir_(std::move(programDir)), services_(std::move(services)), ui_(this)
{
    // An empty preview service falls back to the real preview, so OfferReport can always call it.
    if (!services_.showInventoryReport)
        services_.showInventoryReport = [](const std::string& folder, const std::string& targetPath, QWidget* owner) {
            preview::ShowInventoryReport(folder, targetPath, owner);
        };

    setObjectName(QStringLiteral("CFormatForm"));
    setWindowTitle(QStringLiteral("TOVRIN версия " TOVRIN_VERSION));
    // What the task bar and the window list show for the window.
    setWindowIconText(ui::ApplicationTitle());
    SetDesignFontPoints(8);
    const QFont designFont = font();
    setFixedSize(546, 322);
    move(222, 127);

    // Main fills the 268 pixels above the buttons; Inform and Instrument together (64 + 204) fill
    // the same area for steps 2 and 3.
    Main = AddPanel(this, "Main", {0, 0, 546, 268});
    Reclama = new QLabel(Main);
    Reclama->setObjectName(QStringLiteral("Reclama"));
    Reclama->setGeometry(1, 1, 203, 266);
    Reclama->setPixmap(QPixmap(QStringLiteral(":/reclama.png")));
    Reclama->setScaledContents(true);
    Reclama->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so clicks on the picture are caught by this window's event
    // filter.
    Reclama->installEventFilter(this);
    auto* bevel = new QFrame(Main);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    bevel->setGeometry(204, 0, 2, 269);
    MainHeader = AddLabel(Main, "MainHeader", {208, 8}, Arial(19, true));
    QFont fixedPitch = Arial(12, false);
    fixedPitch.setFixedPitch(true);
    MainText1 = AddLabel(Main, "MainText1", {208, 56}, fixedPitch);
    QPalette black = MainText1->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    MainText1->setPalette(black);
    MainText2 = AddLabel(Main, "MainText2", {208, 112}, Arial(12, false));

    Inform = AddPanel(this, "Inform", {0, 0, 546, 64});
    QFont captionFont = designFont;
    captionFont.setPointSize(9);
    captionFont.setBold(true);
    LCaption = AddLabel(Inform, "LCaption", {16, 8}, captionFont);
    LText = AddLabel(Inform, "LText", {16, 24}, designFont);
    Instrument = AddPanel(this, "Instrument", {0, 64, 546, 204});
    LMessage = AddLabel(Instrument, "LMessage", {16, 40}, designFont);
    FilenameEdit1 = new FileChooser(Instrument, services_.chooseFile);
    FilenameEdit1->setObjectName(QStringLiteral("FilenameEdit1"));
    FilenameEdit1->setGeometry(16, 72, 457, 21);
    BObzor = AddButton(Instrument, "BObzor", QStringLiteral("Обзор..."), {392, 104, 75, 25});
    // The folder chooser takes the same spot as the file chooser; only one is shown at a time, and
    // they are swapped between steps 2 and 3.
    DirectoryEdit1 = new FolderChooser(Instrument, services_.chooseFolder);
    DirectoryEdit1->setObjectName(QStringLiteral("DirectoryEdit1"));
    DirectoryEdit1->setGeometry(16, 72, 457, 21);
    DirectoryEdit1->hide();
    Inform->hide();
    Instrument->hide();

    QFrame* buttons = AddPanel(this, "Buttons", {0, 268, 546, 54});
    BBack = AddButton(buttons, "BBack", QStringLiteral("< Назад"), {256, 16, 75, 25});
    // There is nothing to go back to from the introduction.
    BBack->setEnabled(false);
    BForward = AddButton(buttons, "BForward", QStringLiteral("Далее >"), {336, 16, 75, 25});
    BCancel = AddButton(buttons, "BCancel", QStringLiteral("Отмена"), {424, 16, 75, 25});

    setTabOrder(BForward, BCancel);
    setTabOrder(BCancel, BBack);
    setTabOrder(BBack, BObzor);
    setTabOrder(BObzor, FilenameEdit1);
    setTabOrder(FilenameEdit1, DirectoryEdit1);
    // Focus starts on Forward, the first widget of the tab order set above.
    BForward->setFocus();

    connect(BForward, &QPushButton::clicked, this, &TCFormatForm::BForwardClick);
    connect(BBack, &QPushButton::clicked, this, &TCFormatForm::BBackClick);
    connect(BCancel, &QPushButton::clicked, this, &TCFormatForm::BCancelClick);
    connect(BObzor, &QPushButton::clicked, this, &TCFormatForm::BObzorClick);
    connect(FilenameEdit1, &FileChooser::AfterDialog, this, &TCFormatForm::FilenameEdit1AfterDialog);
}

void TCFormatForm::Start()
{
    const std::string initialFolder = SourceFolderSetting(programDir_);
    FilenameEdit1->SetInitialFolder(initialFolder);
    DirectoryEdit1->SetInitialFolder(initialFolder);
    SetStep(WizardStep::Introduction);
    SetFirstPageTexts();
}

WizardStep TCFormatForm::Step() const { return state_.Step; }

void TCFormatForm::SetStep(WizardStep step) { state_.Step = step; }

void TCFormatForm::setVisible(bool visible)
{
    WithoutDefaultButton(this, [&] { QDialog::setVisible(visible); });
}

// Escape and the window's close button go through reject, so they end with the same result as
// Cancel.
void TCFormatForm::reject() { done(kModalResultCancel); }

bool TCFormatForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on the picture opens the about box, and the event is consumed.
    if (watched == Reclama && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ReclamaClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TCFormatForm::BForwardClick()
{
    // The flag carries the close request out of the guarded call, so done runs only after that
    // work has returned; a failure before the end leaves the window open.
    bool closeWhenDone = false;
    ui::RunGuarded(this, [&] { Forward(closeWhenDone); });
    if (closeWhenDone)
        done(kModalResultOk);
}

void TCFormatForm::Forward(bool& closeWhenDone)
{
    switch (Step()) {
    case WizardStep::Introduction:
        ShowMain(false);
        SetStep(WizardStep::SourceFile);
        BBack->setEnabled(true);
        SetStep2Texts();
        break;
    case WizardStep::SourceFile: {
        // Cleared so that a reason from an earlier refusal does not survive a success.
        state_.FailureReason.clear();
        // Taken before the file is read: a change while it is read shows at the conversion.
        const std::optional<FileIdentity> identity = IdentityOf(state_.SourcePath, *services_.calls);
        const RecognitionResult recognition = RecognizeSource(state_.SourcePath);
        if (const auto* found = std::get_if<SourceRecognition>(&recognition)) {
            // The recognition and the identity are stored together, and only on success, so Finish
            // compares against the identity of the file that was recognised.
            state_.Source = *found;
            state_.SourceIdentity = identity;
            SetStep(WizardStep::TargetFolder);
            SetStep3Texts();
            FilenameEdit1->hide();
            DirectoryEdit1->show();
        } else {
            // The refusal's reason is added on a new line only when it is not empty.
            state_.FailureReason = std::get<SourceRefusal>(recognition).Reason;
            ui::ShowPlainMessage(
                this,
                Text(NotARecordFileText(PathText(state_.SourcePath).toStdString()))
                    + (state_.FailureReason.empty() ? QString() : QStringLiteral("\r") + Text(state_.FailureReason)));
        }
        break;
    }
    case WizardStep::TargetFolder: {
        // An empty folder stays empty so that CheckTarget can refuse it; otherwise TargetDir is
        // made to end in '/'.
        std::string folder = DirectoryEdit1->Folder();
        if (!folder.empty() && folder.back() != '/')
            folder += '/';
        state_.TargetDir = folder;
        // The target keeps the source's file name; only the folder differs.
        state_.TargetName = state_.SourceName;
        // A No to the overwrite question keeps the wizard on step 3.
        if (CheckTarget()) {
            SetStep(WizardStep::Summary);
            ShowMain(true);
            SetStep4Texts();
            BForward->setText(QStringLiteral("Готово"));
        }
        break;
    }
    case WizardStep::Summary:
        // Finish sets closeWhenDone only after a successful conversion.
        Finish(closeWhenDone);
        break;
    }
}

void TCFormatForm::Finish(bool& closeWhenDone)
{
    // A file that appeared at the target after step 3 is replaced only after the same
    // question; the conversion itself never replaces one that was not agreed to.
    if (TargetTakenWithoutOverwrite() && !AskOverwrite())
        return;
    // What is converted is what was recognised: a file replaced since (a new export over the
    // old one) would mix the old head with the new records.
    if (!state_.SourceIdentity || IdentityOf(state_.SourcePath, *services_.calls) != state_.SourceIdentity) {
        ui::ShowPlainMessage(this, app_messages::SourceChangedSinceChosen(PathText(state_.SourcePath)));
        return;
    }
    // A lambda because the conversion may run twice: again after the user agrees to replace a
    // target that appeared while it ran.
    const auto convert = [this] {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Restores the cursor even when ConvertFile throws.
        const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        // FailOnWarnings is false: warnings are shown afterwards rather than failing the
        // conversion.
        const ConversionRequest request{.SourcePath = state_.SourcePath,
                                        .Source = state_.Source,
                                        .TargetDir = state_.TargetDir,
                                        .TargetName = state_.TargetName,
                                        .ProgramDir = programDir_,
                                        .Requisites = state_.Requisites,
                                        .FailOnWarnings = false,
                                        .OverwriteTarget = state_.OverwriteTarget,
                                        .Calls = *services_.calls};
        ConversionResult result = ConvertFile(request, ui_);
        ui_.EndProgress();
        // Both result kinds carry Requisites; keeping them means a second run starts from what the
        // first one left.
        state_.Requisites = std::visit([](const auto& r) { return r.Requisites; }, result);
        return result;
    };
    ConversionResult result = convert();
    // It appeared while the conversion ran.
    if (const auto* failed = std::get_if<FailedConversion>(&result); failed != nullptr && failed->TargetExisted) {
        // A No leaves the target untouched and the wizard open on the summary.
        if (!AskOverwrite())
            return;
        // AskOverwrite has just set OverwriteTarget, so the second run may replace the file.
        result = convert();
    }
    // Any failure that remains shows its reason and keeps the window open so the user can go back.
    if (const auto* failed = std::get_if<FailedConversion>(&result)) {
        state_.FailureReason = failed->Reason;
        ui::ShowPlainMessage(this, QString::fromUtf8(kConversionFailedText), Text(failed->Reason));
        return;
    }
    const ConversionOutcome& outcome = std::get<ConversionOutcome>(result);
    const WarningTally& warnings = outcome.Warnings;
    // The warning list comes before the result message, and its save button writes through
    // SaveWarningList.
    if (warnings.Count > 0)
        ui::ShowWarningList(this, WarningsText(state_, warnings), Text(WarningListText(warnings)),
                            QStringLiteral("Сохранить список"),
                            [this, &warnings](QWidget* box) { return SaveWarningList(box, warnings); });
    {
        // Scoped so that the message form is destroyed before the report offer.
        TMessageForm message(state_.TargetPath(), programDir_, this);
        message.SetMessage(QStringLiteral("\rФайл ") + PathText(state_.TargetPath()) + QStringLiteral(" записан."));
        message.SetVerdict(outcome.Verdict);
        message.exec();
    }
    // Nothing after a successful conversion keeps the window open.
    closeWhenDone = true;
    // Runs after closeWhenDone is set and is guarded on its own, so a failure of the report does
    // not keep the wizard open.
    OfferReport();
}

bool TCFormatForm::SaveWarningList(QWidget* box, const WarningTally& warnings)
{
    // True only when the list was written. Errors that escape the body are handled by RunGuarded
    // on `box`, and the result then stays false.
    bool saved = false;
    ui::RunGuarded(box, [&] {
        const std::string path = WarningReportPath(state_.TargetPath());
        // Asked as for the target; a file that appears after the question is kept.
        const bool replace = Taken(path);
        // Replace is used only when the file existed at the question; otherwise Keep refuses a
        // file that appears in the meantime.
        if (replace
            && !ui::AskWarningYesNo(
                box, QStringLiteral("Файл ") + PathText(path) + QStringLiteral(" существует. Перезаписать?")))
            return;
        const std::string text = WarningReportText(state_.SourcePath, state_.TargetPath(), warnings);
        try {
            OutputFile file(path, true, RealSystemCalls(), replace ? Existing::Replace : Existing::Keep);
            file.Write(text.data(), text.size());
            // Commit is what puts the written file in place.
            file.Commit();
        } catch (const IoError& error) {
            // Rethrows every error except the one Keep gives when the file has appeared: EEXIST,
            // no replacement agreed, and something now at the path.
            if (replace || error.code() != EEXIST || !Taken(path))
                throw;
            ui::ShowError(box, QStringLiteral("Список предупреждений не сохранён."),
                          QStringLiteral("Файл ") + PathText(path)
                              + QStringLiteral(" появился, пока список записывался, и оставлен как есть. Нажмите "
                                               "«Сохранить список» ещё раз."));
            return;
        }
        ui::ShowPlainMessage(
            box, QStringLiteral("Список предупреждений сохранён в файл ") + PathText(path) + QStringLiteral("."));
        saved = true;
    });
    return saved;
}

bool TCFormatForm::CheckTarget()
{
    // An empty TargetDir means no folder was chosen.
    if (state_.TargetDir.empty()) {
        ui::ShowPlainMessage(this, QStringLiteral("Не выбрана папка."));
        return false;
    }
    // Reset on each pass through step 3, so an earlier Yes is not reused for a folder that may be
    // different.
    state_.OverwriteTarget = false;
    return !TargetTakenWithoutOverwrite() || AskOverwrite();
}

bool TCFormatForm::TargetTakenWithoutOverwrite() const
{
    return PlanConversion(state_.Source, state_.TargetPath(), state_.OverwriteTarget) == PlanStep::Skip;
}

bool TCFormatForm::AskOverwrite()
{
    // Replacing the source itself loses the only copy of it: Enter then keeps it.
    const bool source = WhatTheTargetIs(state_.SourcePath, state_.TargetPath()) == TargetIs::TheSource;
    state_.OverwriteTarget = ui::AskWarningYesNo(
        this, QStringLiteral("Файл ") + PathText(state_.TargetPath()) + QStringLiteral(" существует. Перезаписать?"),
        source ? ui::Answer::No : ui::Answer::Yes);
    return state_.OverwriteTarget;
}

void TCFormatForm::OfferReport()
{
    // InventoryOffered decides, from the source and the program folder, whether to ask at all.
    if (!InventoryOffered(state_.Source, programDir_))
        return;
    if (ui::AskConfirmation(this, QStringLiteral("Создать опись документов (АДВ-6-1)?")))
        ui::RunGuarded(this, [this] { services_.showInventoryReport(programDir_, state_.TargetPath(), this); });
}

void TCFormatForm::BBackClick()
{
    ui::RunGuarded(this, [this] {
        // Each case undoes the Forward step of the same name. The summary returns to step 3 and
        // restores the button text, step 3 swaps the choosers back, and step 2 shows Main again.
        switch (Step()) {
        case WizardStep::Introduction:
            break;
        case WizardStep::SourceFile:
            ShowMain(true);
            SetFirstPageTexts();
            SetStep(WizardStep::Introduction);
            BBack->setEnabled(false);
            break;
        case WizardStep::TargetFolder:
            SetStep(WizardStep::SourceFile);
            SetStep2Texts();
            FilenameEdit1->show();
            DirectoryEdit1->hide();
            break;
        case WizardStep::Summary:
            SetStep(WizardStep::TargetFolder);
            ShowMain(false);
            BForward->setText(QStringLiteral("Далее >"));
            SetStep3Texts();
            break;
        }
    });
}

// Closes directly, without RunGuarded, since no work is done.
void TCFormatForm::BCancelClick() { done(kModalResultCancel); }

void TCFormatForm::BObzorClick()
{
    ui::RunGuarded(this, [this] {
        // On the other steps the Instrument panel holding this button is hidden, so nothing
        // happens.
        if (Step() == WizardStep::SourceFile)
            FilenameEdit1->Browse();
        else if (Step() == WizardStep::TargetFolder)
            DirectoryEdit1->Browse();
    });
}

void TCFormatForm::FilenameEdit1AfterDialog(const std::string& fileName)
{
    ui::RunGuarded(this, [&] {
        // The path and the name are kept as bytes; the name later becomes the target's name.
        state_.SourcePath = fileName;
        state_.SourceName = std::filesystem::path(fileName).filename().string();
    });
}

void TCFormatForm::ReclamaClick()
{
    ui::RunGuarded(this, [this] { ShowAboutBox(this); });
}

void TCFormatForm::ShowMain(bool shown)
{
    Main->setVisible(shown);
    Inform->setVisible(!shown);
    Instrument->setVisible(!shown);
}

void TCFormatForm::SetFirstPageTexts()
{
    // Clears a tooltip left behind by the summary's shortened paths.
    MainText2->setToolTip({});
    SetLabelText(MainHeader, QStringLiteral("Перевод сведений ПФР\rв формат 4.00"));
    SetLabelText(MainText1,
                 QStringLiteral("Программа Tovrin предназначена для перевода\r"
                                "индивидуальных сведений для ПФР из форматов\r"
                                "предыдущих лет (2000 и 2001 гг.) в формат 4.00."));
    SetLabelText(MainText2,
                 QStringLiteral("При операции перевода исходный файл не будет изменен.\r"
                                "Программа создаст новый файл. Этот файл будет иметь\r"
                                "то же имя. В файл будут скопированы сведения и суммы\r"
                                "из исходного файла, но расположены по требованиям\r"
                                "формата 4.00. Новыйфайл будет расположен в выбранной\r"
                                "вами директории.\r"
                                "\r"
                                "Процесс создания нового файла состоит из\r"
                                "последовательных шагов. Нажимая кнопку \"Далее\" вы\r"
                                "переходите на следующий шаг."));
}

void TCFormatForm::SetStep2Texts()
{
    SetLabelText(LCaption, QStringLiteral("Выбор файла для перевода"));
    SetLabelText(LText,
                 QStringLiteral("Выбор файла с индивидуальными сведениями,\rкоторый хотите перевести в формат 4.0"));
    SetLabelText(LMessage, QStringLiteral("Перевод файла"));
}

void TCFormatForm::SetStep3Texts()
{
    SetLabelText(LCaption, QStringLiteral("Папка для переведенного файла"));
    SetLabelText(LText, QStringLiteral("Выбор папки, в которой будет находиться\rпереведенный файл"));
    SetLabelText(LMessage, QStringLiteral("Выбор папки"));
}

void TCFormatForm::SetStep4Texts()
{
    SetLabelText(MainHeader, QStringLiteral("Завершение работы\rмастера перевода"));
    SetLabelText(MainText1,
                 QStringLiteral("Работа мастера перевода успешно\r"
                                "завершена. После нажатия кнопки \"Готово\"\r"
                                "произойдет следующее."));
    // Paths too long for the window are shortened in the middle; the tooltip has them whole.
    const QString source = PathText(state_.SourcePath);
    const QString target = PathText(state_.TargetDir);
    const QString text = QStringLiteral("Перевод файла\n") + source + QStringLiteral("\n")
        + QStringLiteral("в формат 4.0 и запись в папку") + QStringLiteral("\n") + target;
    // A path wider than kMainTextWidth has its middle cut. The tooltip then holds both paths
    // whole, and it is empty when nothing was cut.
    const QString shown = ElideLinesInMiddle(text, MainText2->fontMetrics(), kMainTextWidth);
    MainText2->setToolTip(shown == text ? QString() : source + QLatin1Char('\n') + target);
    SetLabelText(MainText2, shown);
}

}  // namespace tovrin
