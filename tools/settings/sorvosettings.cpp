#include "sorvosettings.h"
#include "uitexts_shared.h"

#include "evaluationpage.h"
#include "flankingpage.h"
#include "generalpage.h"
#include "leakspage.h"
#include "listeningpage.h"
#include "materialspage.h"
#include "propertiespage.h"
#include "roofpage.h"
#include "ui_sorvosettings.h"
#include "unitspage.h"

#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace sorvo {

namespace {

size_t Index(TSettingsPageId id) {
    return static_cast<size_t>(id);
}

bool OnCalculationPage(TSettingsPageId id) {
    return Index(id) <= Index(TSettingsPageId::Evaluation);
}

} // namespace

TSorvoSettings::TSorvoSettings(TSettingsDialogHooks hooks, QWidget* parent)
    : QDialog(parent), hooks_(std::move(hooks)), ui_(std::make_unique<Ui::TSorvoSettings>()) {
    ui_->setupUi(this);
    const struct {
        TSettingsPageId id;
        QWidget* sheet;
        TSettingsDialogPage* page;
    } pages[] = {
        {TSettingsPageId::Properties, ui_->Propertiessheet, new TPropertiesPage},
        {TSettingsPageId::Roof, ui_->Roofsheet, new TRoofPage},
        {TSettingsPageId::Leaks, ui_->Leaksheet, new TLeaksPage},
        {TSettingsPageId::Evaluation, ui_->Evaluationsheet, new TEvaluationPage},
        {TSettingsPageId::Units, ui_->Unitsheet, new TUnitsPage},
        {TSettingsPageId::General, ui_->Generalsheet, new TGeneralPage(hooks_)},
        {TSettingsPageId::Listening, ui_->AuralisationSheet, new TListeningPage},
        {TSettingsPageId::Flanking, ui_->FlankingSheet, new TFlankingPage},
        {TSettingsPageId::Materials, ui_->MaterialsSheet, new TMaterialsPage(hooks_)},
    };
    for (const auto& p : pages) {
        p.sheet->layout()->addWidget(p.page);
        pages_[Index(p.id)] = p.page;
        connect(p.page, &TSettingsDialogPage::changed, this,
                [this] { ui_->Applybutton->setEnabled(true); });
    }
    ui_->OKBtn->setDefault(true);
    ui_->Applybutton->setEnabled(false);
    connect(ui_->OKBtn, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(ui_->Cancelbutton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->Applybutton, &QPushButton::clicked, this, [this] { ApplyClicked(); });
}

TSorvoSettings::~TSorvoSettings() = default;

void TSorvoSettings::ShowTexts() {
    const TUiTexts& T = context_.Texts;
    ui_->OKBtn->setText(T.Shared->TxtOK);
    ui_->Cancelbutton->setText(T.Shared->TxtCancel);
    ui_->PageControl1->setTabText(ui_->PageControl1->indexOf(ui_->MaterialsSheet),
                                  T.Shared->TxtMaterials);
}

void TSorvoSettings::Activate(const TSettingsValues& values, const TSettingsContext& context,
                              std::optional<TSettingsPageId> page) {
    values_ = values;
    context_ = context;
    ShowTexts();
    for (TSettingsDialogPage* p : pages_) {
        p->Prepare(context_);
        p->Refresh(values_);
    }
    if (page) {
        if (OnCalculationPage(*page)) {
            ui_->PageControl1->setCurrentWidget(ui_->Calculationsheet);
            ui_->PageControl2->setCurrentWidget(pages_[Index(*page)]->parentWidget());
        } else {
            ui_->PageControl1->setCurrentWidget(pages_[Index(*page)]->parentWidget());
        }
    }
    ui_->Applybutton->setEnabled(false);
}

bool TSorvoSettings::Execute() {
    FitTexts();
    return exec() == QDialog::Accepted;
}

// The dialog is kept from one showing to the next: in another language its texts may need
// more room than the size it was given, so it grows to show every tab and caption, within the
// screen.
void TSorvoSettings::FitTexts() {
    QSize fit = size().expandedTo(sizeHint());
    // A page control asks for little more than its pages, its tabs being able to scroll: the
    // dialog grows by what the tabs shown lack.
    for (const QTabWidget* pages : {ui_->PageControl1, ui_->PageControl2}) {
        const QTabBar* tabs = pages->tabBar();
        if (tabs->isVisible())
            fit.setWidth(std::max(fit.width(), width() + tabs->sizeHint().width() - tabs->width()));
    }
    if (const QScreen* screen = this->screen())
        fit = fit.boundedTo(screen->availableGeometry().size() -
                            (frameGeometry().size() - geometry().size()));
    if (fit != size()) resize(fit);
}

void TSorvoSettings::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once shown, the pages' own layouts have their sizes.
    QTimer::singleShot(0, this, [this] { FitTexts(); });
}

TSettingsPageId TSorvoSettings::CurrentPage() const {
    QWidget* sheet = ui_->PageControl1->currentWidget();
    if (sheet == ui_->Calculationsheet) sheet = ui_->PageControl2->currentWidget();
    for (size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i]->parentWidget() == sheet) return static_cast<TSettingsPageId>(i);
    return TSettingsPageId::Properties;
}

TSettingsDialogPage* TSorvoSettings::Page(TSettingsPageId id) const {
    return pages_[Index(id)];
}

bool TSorvoSettings::ApplyClicked() {
    for (TSettingsDialogPage* p : pages_) {
        const QString problem = p->Check();
        if (problem.isEmpty()) continue;
        if (ShowMessage)
            ShowMessage(problem);
        else
            QMessageBox::warning(this, windowTitle(), problem);
        return false;
    }
    TSettingsValues v = values_;
    for (const TSettingsDialogPage* p : pages_) p->Sync(v);
    if (hooks_.Apply) hooks_.Apply(v);
    values_ = v;
    // The unit system may have changed what the pages show.
    if (hooks_.Context) context_ = hooks_.Context();
    ShowTexts();
    for (TSettingsDialogPage* p : pages_) {
        p->Prepare(context_);
        p->Refresh(values_);
    }
    ui_->Applybutton->setEnabled(false);
    return true;
}

void TSorvoSettings::OkClicked() {
    if (ApplyClicked()) accept();
}

void TSorvoSettings::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        // The texts the program writes over the forms' come from the new language's table,
        // which the dialog and its pages hold copies of.
        if (hooks_.Context) {
            context_.Texts = hooks_.Context().Texts;
            for (TSettingsDialogPage* p : pages_) p->Prepare(context_);
        }
        ShowTexts();
        // A language chosen while the dialog is up: it grows to the new texts once every page
        // has taken them.
        if (isVisible()) QTimer::singleShot(0, this, [this] { FitTexts(); });
    }
    QDialog::changeEvent(event);
}

} // namespace sorvo
