#pragma once

#include "app/gui_user_interface.h"
#include "app/wizard_services.h"
#include "app/wizard_state.h"
#include "conversion/warning_tally.h"

#include "widgets/designed_dialog.h"

#include <QDialog>

#include <string>

class QFrame;
class QLabel;
class QPushButton;

namespace tovrin {

// The conversion wizard, the program's main and only window. Four steps: introduction,
// source file, target folder, summary; "Готово" converts, shows the result dialog, offers
// the АДВ-6-1 inventory and closes the window.
class TCFormatForm : public ui::DesignedDialog {
    Q_OBJECT

public:
    static constexpr int kModalResultOk = 1;
    static constexpr int kModalResultCancel = 2;

    // `programDir`: the program folder, ending in '/'.
    TCFormatForm(std::string programDir, WizardServices services, QWidget* parent = nullptr);

    // Start-up: both choosers take sPathGNI of VELTA.INI in the program folder, step 1.
    void Start();

    const WizardState& State() const { return state_; }

public slots:
    void reject() override;
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BForwardClick();
    void BBackClick();
    void BCancelClick();
    void BObzorClick();
    void FilenameEdit1AfterDialog(const std::string& fileName);
    void ReclamaClick();

    // One press of "Далее >"; sets closeWhenDone once the wizard is to close after the press,
    // whatever happens later in it.
    void Forward(bool& closeWhenDone);
    void Finish(bool& closeWhenDone);
    bool CheckTarget();
    bool TargetTakenWithoutOverwrite() const;
    bool AskOverwrite();  // true (and the conversion may overwrite) after "Да"
    // «Сохранить список» in the warning box: true when the list was saved.
    bool SaveWarningList(QWidget* box, const WarningTally& warnings);
    void OfferReport();

    WizardStep Step() const;
    void SetStep(WizardStep step);
    void ShowMain(bool shown);
    void SetFirstPageTexts();
    void SetStep2Texts();
    void SetStep3Texts();
    void SetStep4Texts();

    std::string programDir_;
    WizardState state_;
    WizardServices services_;
    GuiUserInterface ui_;

    QFrame* Main;
    QLabel* Reclama;
    QLabel* MainHeader;
    QLabel* MainText1;
    QLabel* MainText2;
    QFrame* Inform;
    QLabel* LCaption;
    QLabel* LText;
    QFrame* Instrument;
    QLabel* LMessage;
    FileChooser* FilenameEdit1;
    QPushButton* BObzor;
    FolderChooser* DirectoryEdit1;
    QPushButton* BBack;
    QPushButton* BForward;
    QPushButton* BCancel;
};

}  // namespace tovrin
