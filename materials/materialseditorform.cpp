/*
 * Runs the materials editor dialog as a thin layer over TMaterialsEditor, which holds the entries,
 * the lists and the undo history. User input goes through Act in most cases: CommitPending stores
 * typed text, the action calls the editor, and Refresh writes the editor's state back to the
 * controls. The widgets keep no data of their own beyond text not yet committed, which the
 * modified flags of the line edits mark. While Refresh runs, filling_ stops the page and row
 * signals from being taken for input. SetUp builds the parts in order of need, and ApplyTexts must
 * be followed by Refresh.
 */
#include "materialseditorform.h"
#include "uitexts_materials.h"
#include "uitexts_shared.h"

#include "checkmessages.h"
#include "editorgridmodel.h"
#include "floorcoverpage.h"
#include "maineditorhost.h"
#include "numtext.h"
#include "profilepicture.h"
#include "qteditorprompter.h"
#include "swatchbox.h"
#include "ui_materialseditorform.h"

#include <QEvent>
#include <QHeaderView>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

namespace sorvo {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The lock button's picture for a protection value: open, locked, protected.
QIcon LockIcon(int security) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body = security == SecurityProtected ? QColor(170, 30, 30)
                        : security == SecurityLocked  ? QColor(200, 150, 20)
                                                      : QColor(60, 140, 60);
    p.setPen(QPen(QColor(60, 60, 60), 1.6));
    p.setBrush(Qt::NoBrush);
    // The shackle, lifted when open.
    const int lift = security == SecurityOpen ? 3 : 0;
    // Angles count in sixteenths of a degree, anticlockwise from three o'clock, so this is the
    // upper half of the ellipse. Closed, its ends lie at y = 6, where the legs start. Open, the
    // lift of 3 puts them at y = 3: the left leg then runs from 3 to 8 and the right one is left
    // out.
    p.drawArc(QRectF(4, 1 - lift, 8, 10), 0, 180 * 16);
    p.drawLine(QPointF(4, 6 - lift), QPointF(4, 8));
    if (security != SecurityOpen) p.drawLine(QPointF(12, 6), QPointF(12, 8));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(2.5, 7.5, 11, 7.5), 1.5, 1.5);
    return QIcon(pm);
}

// The captions of the kind lists, each at most 25 characters.
QStringList KindNames(const TUiTexts& t, bool glazing) {
    // Cuts by characters without a mark, so a longer translated text simply ends after the 25th.
    auto cut = [](const QString& s) { return s.left(25); };
    if (glazing) return {cut(t.Shared->TxtIsotropic), cut(t.Materials->TxtLaminate)};
    // The order is tied to the values of MatType: RefreshMaterial uses an entry's Sort directly as
    // the index into this list, so 0 selects the first name. The glazing list above is shorter and
    // gets its index from GlazingTypeItem instead.
    return {cut(t.Shared->TxtIsotropic),    cut(t.Shared->TxtOrthotropic),
            cut(t.Shared->TxtElasticCore),  cut(t.Shared->TxtInelasticCore),
            cut(t.Shared->TxtTrapezoidal2), cut(t.Shared->TxtCorrugated)};
}

// Tells whether an entry has a core and a second side. RefreshMaterial opens the core and side B
// pages and the copy buttons for these kinds alone.
bool IsCoreKind(std::uint8_t kind) {
    return kind == static_cast<std::uint8_t>(MatType::ElasticCore) ||
           kind == static_cast<std::uint8_t>(MatType::InElasticCore);
}

} // namespace

TMaterialsEditorForm::TMaterialsEditorForm(TMainHost& main, QWidget* parent)
    : TMaterialsEditorForm(main, std::make_unique<TMainEditorHost>(main), parent) {}

// host_ refers to the object ownHost_ holds. Members are initialised in the order the class
// declares them, so ownHost_ has to stand before host_ there.
TMaterialsEditorForm::TMaterialsEditorForm(TMainHost& main, std::unique_ptr<TEditorHost> host,
                                           QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TMaterialsEditorForm>()), ownHost_(std::move(host)),
      host_(*ownHost_) {
    TSession& session = main.Session();
    SetUp(session.Regions, nullptr, session.Store);
}

// Works on a host owned by the caller, so ownHost_ stays empty and the host must outlive the form.
// A null prompter makes SetUp create its own; the settings store is a default one here.
TMaterialsEditorForm::TMaterialsEditorForm(TEditorHost& host, TRegionState& regions,
                                           TEditorPrompter* prompter, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TMaterialsEditorForm>()), host_(host) {
    SetUp(regions, prompter, TSettingsStore{});
}

void TMaterialsEditorForm::SetUp(TRegionState& regions, TEditorPrompter* prompter,
                                 const TSettingsStore& store) {
    // The order below matters: the widgets come first, then the prompter, the editor that uses it,
    // and the floor cover page that uses the editor. Connect, ApplyTexts and Refresh all reach
    // through bind_, so they come last.
    ui_->setupUi(this);
    // Enter in a field stores the field: no button is pressed by it (a dialog would otherwise
    // press the first of them, such as a texture picker or OK).
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    if (prompter == nullptr) {
        auto own = std::make_unique<TQtEditorPrompter>(this, regions, host_.Texts(), store);
        own->MayChangeRegions = [this] { return host_.MaySaveChanges(); };
        // The raw pointer is taken before the move and stays good after it, because moving a
        // unique_ptr hands over ownership and leaves the object where it is.
        prompter = own.get();
        ownPrompter_ = std::move(own);
    }
    editor_ = std::make_unique<TMaterialsEditor>(host_, *prompter);
    // The page gets Act as its way to change anything, so its edits commit and refresh like those
    // of the other tabs. bind_ is still empty here and Act reads it, so the page may keep the
    // callback but must not call it while being constructed.
    floorCover_ = std::make_unique<TFloorCoverPage>(
        TFloorCoverPage::TControls{ui_->FloorCoverChart, ui_->LBDeltaLw, ui_->SGFloorData,
                                   ui_->SBFloorCoverEdit, ui_->SBFloorCoverCopy,
                                   ui_->SBFloorCoverPaste},
        *editor_, [this](const std::function<void()>& action) { Act(action); }, this);

    auto* menu = new QMenuBar(this);
    layout()->setMenuBar(menu);
    // The menus are made without titles; ApplyTexts finds them by the object names set here, so a
    // name changed here has to change there too.
    QMenu* file = menu->addMenu(QString());
    file->setObjectName(QStringLiteral("File1"));
    file->addActions({ui_->Save1, ui_->Print1, ui_->PrintPreview1});
    file->addSeparator();
    file->addAction(ui_->Exit1);
    // Asks the editor again each time the menu opens, so Save follows the lists as they are then
    // and not as they were at the last refresh.
    connect(file, &QMenu::aboutToShow, this,
            [this] { ui_->Save1->setEnabled(editor_->ListsChanged()); });
    QMenu* edit = menu->addMenu(QString());
    edit->setObjectName(QStringLiteral("Edit1"));
    edit->addActions({ui_->Undo1, ui_->Redo1});
    edit->addSeparator();
    edit->addActions({ui_->Insert1, ui_->Delete1, ui_->Moveup1, ui_->Movedown1, ui_->Lock1});
    QMenu* tools = menu->addMenu(QString());
    tools->setObjectName(QStringLiteral("Tools1"));
    tools->addActions(
        {ui_->Regions1, ui_->Import1, ui_->Export1, ui_->Backup1, ui_->RestoreFromBackUp1});
    QMenu* factory = tools->addMenu(QString());
    factory->setObjectName(QStringLiteral("SorvoFactorySettings1"));
    factory->addActions({ui_->RestoreSORVOInsulationmaterials1, ui_->RestoreSORVOProfiles1,
                         ui_->RestoreSORVOGlazing1, ui_->RestoreSORVOFloorCovers1,
                         ui_->RestoreSorvoAbsorption1, ui_->RestoreALL1});

    // Collects the controls of each tab, the fields and the colours into tables, which the loops
    // in Connect, ApplyTexts, CommitPending and Refresh walk through.
    bind_ = std::make_unique<TEditorBindings>(*ui_, *editor_, this);
    Connect();
    ApplyTexts();
    Refresh();
}

TMaterialsEditorForm::~TMaterialsEditorForm() = default;

void TMaterialsEditorForm::SetPrintHook(
    std::function<void(const TMaterialsEditor&, bool preview)> hook) {
    printHook_ = std::move(hook);
    // The two print actions are enabled only while a hook is set, so setting or clearing it has to
    // update them at once.
    RefreshCommands();
}

// --- The controls -----------------------------------------------------------------------

// --- Connections ------------------------------------------------------------------------

void TMaterialsEditorForm::Connect() {
    for (int tab = 0; tab < kEditorTabCount; ++tab) ConnectTab(tab);
    ConnectFields();
    ConnectCommands();
    connect(ui_->TFEPageControl, &QTabWidget::currentChanged, this, [this](int tab) {
        // Refresh sets the page itself and so raises this signal. Without the filling_ test each
        // refresh that changes the page would call Act, which refreshes again.
        if (!filling_) Act([this, tab] { editor_->ChangeTab(tab); });
    });
    connect(ui_->PCMaterials, &QTabWidget::currentChanged, this, [this](int page) {
        // Only records the page: unlike the handlers around it, this one neither commits typed
        // text nor refreshes.
        if (!filling_) editor_->SetMaterialsPage(page);
    });
    connect(ui_->PCFloorCover, &QTabWidget::currentChanged, this, [this](int page) {
        if (!filling_) Act([this, page] { editor_->SetFloorCoverPage(page); });
    });
}

void TMaterialsEditorForm::ConnectTab(int tab) {
    TTabControls& c = bind_->Tabs[tab];
    connect(c.User, &QToolButton::clicked, this,
            [this, tab] { Act([this, tab] { editor_->SwitchList(tab, kUserList); }); });
    connect(c.Sorvo, &QToolButton::clicked, this,
            [this, tab] { Act([this, tab] { editor_->SwitchList(tab, kFactoryList); }); });
    // A view gets a new selection model whenever its model is set, so the grid must already have
    // its model here; setting another one later would lose this connection.
    connect(c.Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, tab](const QModelIndex& current) {
                // The current index turns invalid when the grid has no current row, for instance
                // after its model is reset; there is no row to select then.
                if (!filling_ && current.isValid())
                    Act([this, tab, row = current.row()] { editor_->SelectRow(tab, row); });
            });
    connect(c.Up, &QToolButton::clicked, this,
            [this, tab] { Act([this, tab] { editor_->MoveUp(tab); }); });
    connect(c.Down, &QToolButton::clicked, this,
            [this, tab] { Act([this, tab] { editor_->MoveDown(tab); }); });
    // Act runs its action before it returns, so the local flag can be captured by reference. The
    // focus moves only after the refresh inside Act, when the name field shows the copy and has
    // its enabled state.
    connect(c.Duplicate, &QToolButton::clicked, this, [this, tab] {
        bool copied = false;
        Act([this, tab, &copied] { copied = editor_->Duplicate(tab); });
        if (copied) bind_->Tabs[tab].Name->setFocus();
    });
    connect(c.Lock, &QToolButton::clicked, this,
            [this, tab] { Act([this, tab] { editor_->ToggleLock(tab); }); });
    connect(c.Expert, &QListWidget::itemClicked, this, [this, tab](QListWidgetItem* item) {
        // The row number is the protection value itself: row 0 is open, 1 user locked and 2 Sorvo
        // protected, in the order ApplyTexts names them. The refresh after it sets the ticks, so
        // exactly one level shows as chosen.
        const int value = bind_->Tabs[tab].Expert->row(item);
        Act([this, tab, value] { editor_->SetSecurity(tab, value); });
    });
    connect(c.RegionShow, &QPushButton::clicked, this,
            [this, tab] { Act([this, tab] { editor_->ToggleRegionList(tab); }); });
    // The list only displays the regions. A click on whichever row opens the editing of the whole
    // set, so the clicked item is not passed on.
    connect(c.Regions, &QListWidget::itemClicked, this,
            [this, tab] { Act([this, tab] { editor_->EditEntryRegions(tab); }); });
}

void TMaterialsEditorForm::ConnectFields() {
    for (const TFieldBinding& b : bind_->Fields) {
        // editingFinished also comes when the focus merely leaves the field; the modified flag,
        // set by typing and cleared by setText, tells a real edit apart. The empty action is
        // enough, because Act commits the pending text before running it.
        connect(b.Edit, &QLineEdit::editingFinished, this, [this, b] {
            if (b.Edit->isModified()) Act([] {});
        });
    }
    for (const TColourBinding& c : bind_->Colours) {
        connect(c.Number, &QLineEdit::editingFinished, this, [this, c] {
            if (c.Number->isModified()) Act([] {});
        });
        connect(c.Box, &TSwatchBox::clicked, this,
                [this, c] { Act([this, c] { editor_->PickColour(c.Panel); }); });
        connect(c.Texture, &QPushButton::clicked, this,
                [this, c] { Act([this, c] { editor_->PickTexture(c.Panel); }); });
        // Each colour has its own button, but they all switch the same setting, so RefreshColours
        // shows or hides all the numbers together.
        connect(c.Show, &QToolButton::clicked, this,
                [this] { Act([this] { editor_->ToggleColourNumbers(); }); });
    }
    Ui::TMaterialsEditorForm& u = *ui_;
    for (auto [tab, box] : {std::pair{int(TabMaterials), u.CBCoreType},
                            std::pair{int(TabGlazing), u.CBGlazingCoreType}}) {
        // activated is raised by a user's choice and not by setCurrentIndex, so the filling in
        // Refresh needs no guard here. The form tab = tab is needed because C++17 does not let a
        // lambda capture a structured binding by its plain name.
        connect(box, &QComboBox::activated, this, [this, tab = tab](int index) {
            Act([this, tab, index] { editor_->ChooseCore(tab, index); });
        });
        // The box can also be typed into. Typed text takes the way of the other fields, through
        // the modified flag of its line edit and CommitCoreName.
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, [this, box = box] {
            if (box->lineEdit()->isModified()) Act([] {});
        });
    }
    connect(u.CBMaterialType, &QComboBox::activated, this,
            [this](int item) { Act([this, item] { editor_->ChooseKind(TabMaterials, item); }); });
    connect(u.CBGlazingType, &QComboBox::activated, this,
            [this](int item) { Act([this, item] { editor_->ChooseKind(TabGlazing, item); }); });
    connect(u.CBMaterialProfile, &QComboBox::activated, this,
            [this](int item) { Act([this, item] { editor_->ChooseProfile(item); }); });
    const std::array<std::pair<QRadioButton*, MatType>, 3> shapes = {
        {{u.RBProfileFlat, MatType::Isotropic},
         {u.RBProfileCorrugated, MatType::Corrugated},
         {u.RBProfileTrapezoidal, MatType::Trapezoidal}}};
    // Uses clicked rather than toggled: RefreshProfile sets these buttons with setChecked, which
    // would raise toggled and change the entry while it is only being shown.
    for (auto [button, shape] : shapes)
        connect(button, &QRadioButton::clicked, this, [this, shape = shape] {
            Act([this, shape] { editor_->ChooseProfileShape(shape); });
        });
    // The three buttons of a tab share one switch in the editor, so opening the advanced values on
    // one page opens them on the others of that tab as well.
    for (auto [button, tab] : {std::pair{u.BTSideAShowAdvanced, int(TabMaterials)},
                               std::pair{u.BTCoreShowAdvanced, int(TabMaterials)},
                               std::pair{u.BTSideBShowAdvanced, int(TabMaterials)},
                               std::pair{u.BTGlazingSideAShowAdvanced, int(TabGlazing)},
                               std::pair{u.BTGlazingCoreShowAdvanced, int(TabGlazing)},
                               std::pair{u.BTGlazingSideBShowAdvanced, int(TabGlazing)}})
        connect(button, &QPushButton::clicked, this,
                [this, tab = tab] { Act([this, tab] { editor_->ToggleAdvanced(tab); }); });
    // The flag gives the direction: true copies side A to side B, false copies side B to side A.
    for (auto [button, tab, toB] : {std::tuple{u.SBCopyToSideB, int(TabMaterials), true},
                                    std::tuple{u.SBCopyToSideA, int(TabMaterials), false},
                                    std::tuple{u.SBGlazingCopyToSideB, int(TabGlazing), true},
                                    std::tuple{u.SBGlazingCopyToSideA, int(TabGlazing), false}})
        connect(button, &QToolButton::clicked, this, [this, tab = tab, toB = toB] {
            Act([this, tab, toB] { editor_->CopySide(tab, toB); });
        });
}

void TMaterialsEditorForm::ConnectCommands() {
    Ui::TMaterialsEditorForm& u = *ui_;
    // Every action connected through this helper commits typed text first and refreshes
    // afterwards, so a command such as Save or Export sees what was typed last.
    auto on = [this](QAction* a, std::function<void()> f) {
        connect(a, &QAction::triggered, this, [this, f] { Act(f); });
    };
    // The tool button triggers the action instead of calling the editor, so both ways run the same
    // code, and a disabled action does nothing.
    auto button = [](QToolButton* b, QAction* a) {
        connect(b, &QToolButton::clicked, a, &QAction::trigger);
    };
    // The lambdas outlive this method, but e names the editor object itself and not a local copy,
    // so they hold as long as editor_ keeps that object.
    TMaterialsEditor& e = *editor_;
    on(u.Undo1, [&e] { e.Undo(); });
    on(u.Redo1, [&e] { e.Redo(); });
    on(u.Insert1, [&e] { e.Insert(); });
    on(u.Delete1, [&e] { e.Delete(); });
    // The tab is read when the command runs, not when it is connected, so the command works on the
    // tab shown at that moment.
    on(u.Moveup1, [&e] { e.MoveUp(e.View().Tab); });
    on(u.Movedown1, [&e] { e.MoveDown(e.View().Tab); });
    on(u.Lock1, [&e] { e.ToggleLock(e.View().Tab); });
    on(u.Regions1, [&e] { e.Regions(); });
    on(u.Import1, [&e] { e.Import(); });
    on(u.Export1, [&e] { e.Export(); });
    on(u.Backup1, [&e] { e.Backup(); });
    on(u.RestoreFromBackUp1, [&e] { e.RestoreFromBackup(); });
    on(u.RestoreSORVOInsulationmaterials1, [&e] { e.RestoreFactory(TabMaterials); });
    on(u.RestoreSORVOProfiles1, [&e] { e.RestoreFactory(TabProfiles); });
    on(u.RestoreSORVOGlazing1, [&e] { e.RestoreFactory(TabGlazing); });
    on(u.RestoreSORVOFloorCovers1, [&e] { e.RestoreFactory(TabFloorCovers); });
    on(u.RestoreSorvoAbsorption1, [&e] { e.RestoreFactory(TabAbsorption); });
    on(u.RestoreALL1, [&e] { e.RestoreAll(); });
    on(u.Save1, [&e] { e.Save(); });
    // The hook is looked up at each call, so one set or replaced after the connecting takes
    // effect. Going through Act, it gets the editor with typed text already stored.
    on(u.Print1, [this] {
        if (printHook_) printHook_(*editor_, false);
    });
    on(u.PrintPreview1, [this] {
        if (printHook_) printHook_(*editor_, true);
    });
    button(u.SBUndo, u.Undo1);
    button(u.SBRedo, u.Redo1);
    button(u.SBInsert, u.Insert1);
    button(u.SBDelete, u.Delete1);
    button(u.SBRegionSettings, u.Regions1);
    // Leaves out Act on purpose of its effect: Act would commit the typed text, while leaving this
    // way has to drop it.
    connect(u.Exit1, &QAction::triggered, this, [this] { reject(); });
    connect(u.BTOk, &QPushButton::clicked, this, [this] { OkClicked(); });
    connect(u.BTCancel, &QPushButton::clicked, this, [this] { reject(); });
}

// --- Acting -----------------------------------------------------------------------------

void TMaterialsEditorForm::Act(const std::function<void()>& action) {
    // Must come before the action. A field's text belongs to the entry selected now; after a
    // change of row or list it would be stored in the wrong entry.
    CommitPending();
    action();
    // Shows everything anew whatever the action did, so a value the editor refused or reformatted
    // replaces the typed text.
    Refresh();
}

void TMaterialsEditorForm::CommitPending() {
    // Storing a field can open a message box, and the loss of focus can raise editingFinished and
    // so Act once more. The inner call stops here and leaves the remaining fields to the loops
    // already running.
    if (committing_) return;
    committing_ = true;
    // Only fields the user typed in are sent. A displayed text may be rounded, so sending the
    // others back could change values nobody touched.
    for (const TFieldBinding& b : bind_->Fields)
        if (b.Edit->isModified()) CommitField(b);
    for (const TColourBinding& c : bind_->Colours)
        if (c.Number->isModified()) CommitColour(c);
    CommitCoreName(TabMaterials, ui_->CBCoreType);
    CommitCoreName(TabGlazing, ui_->CBGlazingCoreType);
    committing_ = false;
}

void TMaterialsEditorForm::CommitField(const TFieldBinding& b) {
    // Cleared first: a message box taking the focus must not commit the field again.
    b.Edit->setModified(false);
    editor_->EditField(b.Tab, b.Field, b.Edit->text());
}

void TMaterialsEditorForm::CommitColour(const TColourBinding& c) {
    // Cleared before the editor is called, for the same reason as in CommitField.
    c.Number->setModified(false);
    editor_->EditColourNumber(c.Panel, c.Number->text());
}

void TMaterialsEditorForm::CommitCoreName(int tab, QComboBox* box) {
    // The refresh sets the name by program and leaves the flag cleared, so only a typed name gets
    // past this test; a core picked from the list goes through ChooseCore.
    if (!box->lineEdit()->isModified()) return;
    box->lineEdit()->setModified(false);
    editor_->EditField(tab, TEntryField::CoreName, box->currentText());
}

void TMaterialsEditorForm::OkClicked() {
    // Text typed just before OK has to be in the editor before it decides whether to close and
    // what to write.
    CommitPending();
    const TMaterialsEditor::TOkResult r = editor_->Ok();
    Refresh();
    // When the editor declines to close, the dialog stays open and the refresh above has already
    // shown the state it left.
    if (!r.Closes) return;
    // Carries the outcome over to Execute, which can read it only after exec has returned; hence
    // it is set before accept.
    setProperty("listsWritten", r.ListsWritten);
    accept();
}

void TMaterialsEditorForm::reject() {
    // Cancel, Exit, Escape and the close box drop every change since the showing.
    editor_->Cancel();
    Refresh();
    QDialog::reject();
}

TMaterialsEditorForm::TResult TMaterialsEditorForm::Execute() {
    Prepare();
    // The form can be shown more than once, so the value of an earlier showing is cleared before
    // exec. The second part of the result is true only if the dialog was accepted as well.
    setProperty("listsWritten", false);
    const bool accepted = exec() == QDialog::Accepted;
    return {accepted, accepted && property("listsWritten").toBool()};
}

void TMaterialsEditorForm::Prepare() {
    // The editor sets up its state for this showing first. Texts and units are then read from the
    // host again, since they may have changed since the form was constructed.
    editor_->Show();
    ApplyTexts();
    Refresh();
    bind_->Tabs[TabMaterials].Grid->setFocus();
}

void TMaterialsEditorForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi writes the form's own texts over those set by program, so ApplyTexts has
        // to follow it. Refresh then restores the texts that depend on the current entry.
        ui_->retranslateUi(this);
        ApplyTexts();
        Refresh();
    }
    QDialog::changeEvent(event);
}

// --- Texts ------------------------------------------------------------------------------

void TMaterialsEditorForm::ApplyTexts() {
    // Sets the texts that depend on the language or the units, not on the entry shown. It also
    // refills the kind lists, which loses their selection, so each caller refreshes afterwards.
    const TUiTexts& t = host_.Texts();
    const TUnitSystem units = host_.Settings().Units;
    Ui::TMaterialsEditorForm& u = *ui_;
    setWindowTitle(t.Shared->TxtSorvoMaterialsEditor);
    // The menu bar is made here, not in the form: its titles follow the language here too.
    const std::pair<const char*, QString> menus[] = {
        {"File1", tr("&File")},
        {"Edit1", tr("&Edit")},
        {"Tools1", tr("&Tools")},
        {"SorvoFactorySettings1", tr("Restore: Sorvo factory files")}};
    // The search goes down through all levels, so it also finds the factory menu inside Tools. A
    // menu not found is passed over.
    for (const auto& [name, title] : menus)
        if (auto* m = findChild<QMenu*>(QString::fromLatin1(name))) m->setTitle(title);
    // The captions, and the list names below, stand in the order of the tab numbers; a new or
    // moved tab needs the same change in both arrays.
    const std::array<QString, kEditorTabCount> captions = {
        t.Shared->TxtMaterials, t.Shared->TxtProfile, t.Materials->TxtGlazingPageCaption,
        t.Shared->TxtFloorCover, t.Materials->TxtPorousMaterialPageCaption};
    for (int tab = 0; tab < kEditorTabCount; ++tab)
        u.TFEPageControl->setTabText(tab, captions[static_cast<std::size_t>(tab)]);
    const std::array<QString, kEditorTabCount> lists = {
        t.Materials->TxtMaterialsList, t.Materials->TxtProfileList, t.Materials->TxtGlazingList,
        t.Materials->TxtFloorCoverList, t.Materials->TxtAbsorptionList};
    // Gives the keys in the platform's own notation, such as " (Ctrl+Z)". An action without a
    // shortcut would yield an empty pair of brackets, so it suits only actions that have one.
    const auto shortcut = [](QAction* a) {
        return " (" + a->shortcut().toString(QKeySequence::NativeText) + ")";
    };
    for (int tab = 0; tab < kEditorTabCount; ++tab) {
        TTabControls& c = bind_->Tabs[tab];
        c.User->setText(t.Shared->TxtUserList);
        c.Sorvo->setText(t.Materials->TxtSorvo);
        c.User->setToolTip(t.Materials->TxtShowUser + lists[static_cast<std::size_t>(tab)]);
        c.Sorvo->setToolTip(t.Materials->TxtShowSorvo + lists[static_cast<std::size_t>(tab)]);
        c.Up->setToolTip(t.Materials->TxtMoveSelectedItemUp);
        c.Down->setToolTip(t.Materials->TxtMoveSelectedItemDown);
        c.Lock->setToolTip(t.Materials->TxtUnlockSelectedItem + shortcut(u.Lock1));
        c.Duplicate->setToolTip(t.Materials->TxtDuplicateSelectedItem);
        const QStringList levels = {tr("Open"), tr("User locked"), tr("Sorvo protected")};
        // Relies on the list already holding three rows, since item gives null for a missing one.
        // The same three rows are used in RefreshTab.
        for (int s = 0; s < 3; ++s) c.Expert->item(s)->setText(levels[s]);
        FitExpertListHeight(c.Expert);
    }
    u.SBUndo->setToolTip(t.Materials->TxtUndo + shortcut(u.Undo1));
    u.SBRedo->setToolTip(t.Materials->TxtRedo + shortcut(u.Redo1));
    u.SBInsert->setToolTip(t.Shared->TxtInsert + shortcut(u.Insert1));
    u.SBDelete->setToolTip(t.Shared->TxtDelete);
    u.SBRegionSettings->setToolTip(t.Shared->TxtAdjustRegionSettings + shortcut(u.Regions1));
    for (QToolButton* b : {u.SBCopyToSideB, u.SBGlazingCopyToSideB})
        b->setToolTip(t.Materials->TxtCopySideAParametersToSideB);
    for (QToolButton* b : {u.SBCopyToSideA, u.SBGlazingCopyToSideA})
        b->setToolTip(t.Materials->TxtCopySideBParametersToSideA);
    {
        // Clearing and refilling moves the current index, first to none and then to the first
        // item. The blockers keep these steps from being announced as changes.
        QSignalBlocker b1(u.CBMaterialType), b2(u.CBGlazingType), b3(u.CBProfileType);
        u.CBMaterialType->clear();
        u.CBMaterialType->addItems(KindNames(t, false));
        u.CBProfileType->clear();
        u.CBProfileType->addItems(KindNames(t, false));
        u.CBGlazingType->clear();
        u.CBGlazingType->addItems(KindNames(t, true));
    }
    u.RBProfileFlat->setText(t.Shared->TxtFlat);
    u.RBProfileCorrugated->setText(t.Shared->TxtCorrugations);
    u.RBProfileTrapezoidal->setText(t.Shared->TxtTrapezoidal2);
    for (QLabel* l : {u.LBCoreType, u.LBGlazingCoreType}) l->setText(t.Materials->TxtCoreType);

    for (const TFieldBinding& b : bind_->Fields)
        if (b.Units != nullptr) b.Units->setText(FieldUnit(b.Unit, units).Label);
    floorCover_->ApplyTexts();
}

// --- Showing the editor -----------------------------------------------------------------

void TMaterialsEditorForm::SetEditable(const std::vector<QWidget*>& widgets, bool enabled) {
    for (QWidget* w : widgets) w->setEnabled(enabled);
}

void TMaterialsEditorForm::Refresh() {
    // Raised for the whole refresh: setting pages and rows below raises the same signals as the
    // user's clicks, and the handlers in Connect and ConnectTab test this flag.
    filling_ = true;
    const TEditorView& view = editor_->View();
    ui_->TFEPageControl->setCurrentIndex(view.Tab);
    ui_->PCMaterials->setCurrentIndex(view.MaterialsPage);
    ui_->PCFloorCover->setCurrentIndex(view.FloorCoverPage);
    // One format serves all fields of this pass, so their numbers are written alike.
    const TFieldFormat fmt = editor_->Format();
    for (const TFieldBinding& b : bind_->Fields) {
        QString text;
        switch (b.Tab) {
        case TabMaterials:
        case TabGlazing:
            text = FieldText(editor_->Material(b.Tab), b.Field, b.Tab == TabGlazing, fmt);
            break;
        case TabProfiles:
            text = FieldText(editor_->Profile(), b.Field, fmt);
            break;
        case TabFloorCovers:
            text = FieldText(editor_->FloorCover(), b.Field, fmt);
            break;
        // The absorbers take the default branch, so a field bound to a tab not named above would
        // be read from the absorber.
        default:
            text = FieldText(editor_->Absorber(), b.Field, fmt);
            break;
        }
        b.Edit->setText(text); // clears the modified flag
    }
    // Covers every tab and not just the visible one, so changing the page never shows old
    // contents.
    for (int tab = 0; tab < kEditorTabCount; ++tab) RefreshTab(tab);
    RefreshMaterial(TabMaterials);
    RefreshMaterial(TabGlazing);
    RefreshProfile();
    const bool coverEditable = editor_->Security(TabFloorCovers).Editable;
    SetEditable({ui_->LEFloorCoverName, ui_->FloorCoverDetailTab}, coverEditable);
    floorCover_->Refresh(coverEditable);
    RefreshAbsorber();
    RefreshColours();
    RefreshCommands();
    filling_ = false;
}

void TMaterialsEditorForm::RefreshTab(int tab) {
    TTabControls& c = bind_->Tabs[tab];
    const TMaterialsEditorState& s = editor_->State();
    const TUiTexts& t = host_.Texts();
    const bool user = s.ListChoice[tab] == kUserList;
    c.User->setChecked(user);
    c.Sorvo->setChecked(!user);
    // The model is brought up to date before an index is asked of it; otherwise the row could lie
    // outside the old count.
    c.Model->Refresh(t.Materials->TxtName);
    const int row = editor_->View().Rows[tab];
    c.Grid->selectionModel()->setCurrentIndex(
        c.Model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const int listed = static_cast<int>(editor_->Rows(tab).size());
    // Scrolls only when the selected row or the number of rows differs from the last time, so a
    // list the user has scrolled stays put during other edits. Going from row 4 of 20 to row 4 of
    // 19 after a deletion counts as a difference, though the row number is the same.
    if (shownRows_[tab] != std::pair{row, listed}) {
        shownRows_[tab] = {row, listed};
        // The grid lays out its new rows first: its scroll range still holds the old count.
        c.Grid->doItemsLayout();
        c.Grid->scrollTo(c.Model->index(row, 0));
    }
    c.Count->setText(t.Materials->TxtCount + ": " + Q(FormatInt(listed)));
    c.Up->setEnabled(editor_->CanMoveUp(tab));
    c.Down->setEnabled(editor_->CanMoveDown(tab));
    // Copying and the lock button need just an entry, not an editable one, so both stay available
    // on a locked entry.
    c.Duplicate->setEnabled(listed > 0);
    c.Lock->setEnabled(listed > 0);
    const TSecurityDisplay d = editor_->Security(tab);
    c.Lock->setIcon(LockIcon(d.Glyph));
    c.Security->setText(d.Label);
    c.Expert->setVisible(d.ExpertListShown);
    c.ExpertLabel->setVisible(d.ExpertListShown);
    c.Expert->setEnabled(d.ExpertListShown && listed > 0);
    // Ticks the one level that matches the entry's protection value, and none when the list is
    // empty. With value 1, rows 0 and 2 are cleared and row 1 is ticked.
    for (int level = 0; level < 3; ++level)
        c.Expert->item(level)->setCheckState(listed > 0 && level == d.Glyph ? Qt::Checked
                                                                            : Qt::Unchecked);
    QPalette name = c.Name->palette();
    // The name is blue in the user's list and black in the factory list.
    name.setColor(QPalette::Text, user ? QColor(0, 0, 255) : QColor(Qt::black));
    c.Name->setPalette(name);
    c.Name->setEnabled(d.Editable);
    const bool shown = s.RegionListShown[tab];
    // Whole phrases: the words' order is the language's.
    c.RegionShow->setText(shown ? tr("<< Hide Regions") : tr("Show Regions..."));
    c.RegionShow->setEnabled(listed > 0);
    c.Regions->setVisible(shown);
    RefreshRegionList(tab);
}

void TMaterialsEditorForm::RefreshRegionList(int tab) {
    QListWidget* list = bind_->Tabs[tab].Regions;
    std::array<QString, kRegionCount> names;
    FillRegionNames(host_.Texts(), names);
    // One row for each region and a last one for Custom: 17 regions make 18 rows. The rows are
    // made once and then only get new texts and colours.
    if (list->count() != kRegionCount + 1) {
        list->clear();
        for (int r = 0; r <= kRegionCount; ++r) new QListWidgetItem(list);
    }
    TRegionDialogFlags flags;
    switch (tab) {
    case TabMaterials:
    case TabGlazing:
        flags = RegionDialogFlagsOf(editor_->Material(tab));
        break;
    case TabProfiles:
        flags = RegionDialogFlagsOf(editor_->Profile());
        break;
    case TabFloorCovers:
        flags = RegionDialogFlagsOf(editor_->FloorCover());
        break;
    default:
        flags = RegionDialogFlagsOf(editor_->Absorber());
        break;
    }
    const QColor black(Qt::black);
    const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
    for (int r = 0; r < kRegionCount; ++r) {
        QListWidgetItem* item = list->item(r);
        item->setText(names[static_cast<std::size_t>(r)]);
        // A region is black only if its flag is set and the entry is not custom. On a custom entry
        // all regions turn grey, whatever their flags, and the last row alone is black.
        item->setForeground(!flags.Custom && flags.Region[static_cast<std::size_t>(r)] ? black
                                                                                       : grey);
    }
    list->item(kRegionCount)->setText(host_.Texts().Shared->TxtCustom);
    list->item(kRegionCount)->setForeground(flags.Custom ? black : grey);
}

void TMaterialsEditorForm::RefreshMaterial(int tab) {
    Ui::TMaterialsEditorForm& u = *ui_;
    const bool glazing = tab == TabGlazing;
    const TMaterialEntry& e = editor_->Material(tab);
    const bool editable = editor_->Security(tab).Editable;
    const bool core = IsCoreKind(e.Sort);
    const TFieldFormat fmt = editor_->Format();
    const TMaterialsEditorState& s = editor_->State();

    QComboBox* kind = glazing ? u.CBGlazingType : u.CBMaterialType;
    kind->setCurrentIndex(
        glazing ? GlazingTypeItem(e.Sort)
                : (e.Sort <= static_cast<std::uint8_t>(MatType::Corrugated) ? e.Sort : -1));
    kind->setEnabled(editable);
    QComboBox* cores = glazing ? u.CBGlazingCoreType : u.CBCoreType;
    QStringList names;
    for (int i = 0; i < editor_->Cores().Count(); ++i) names << Q(editor_->Cores().At(i).Name);
    QStringList items;
    for (int i = 0; i < cores->count(); ++i) items << cores->itemText(i);
    // Refills the list only when the names differ, since this runs after every action and a refill
    // would reset the box each time.
    if (items != names) {
        cores->clear();
        cores->addItems(names);
    }
    // Shows the name stored in the entry, which need not be among the listed cores. It comes after
    // the refill, because filling the list changes the edit text as well.
    cores->setEditText(Q(e.Core.Name.str()));
    cores->lineEdit()->setModified(false);

    (glazing ? u.LBGlazingSideAFCMValueAndUnits : u.LBSideAFCMValueAndUnits)
        ->setText(SideAFcMText(e, fmt));
    (glazing ? u.LBGlazingSideBFCMValueAndUnits : u.LBSideBFCMValueAndUnits)
        ->setText(SideBFcMText(e, fmt));
    (glazing ? u.LBGlazingDilFreq : u.LBDilFreq)->setText(DilatationalResonanceText(e, fmt));

    const bool advanced = glazing ? s.GlazingAdvancedShown : s.MaterialAdvancedShown;
    const QString caption = advanced ? tr("<< Hide advanced") : tr("Show advanced...");
    QWidget* sideA = glazing ? u.GlazingSideATab : u.SideATab;
    QWidget* corePage = glazing ? u.GlazingCoreTab : u.CoreTab;
    QWidget* sideB = glazing ? u.GlazingSideBTab : u.SideBTab;
    const std::array<QPushButton*, 3> advancedButtons =
        glazing ? std::array{u.BTGlazingSideAShowAdvanced, u.BTGlazingCoreShowAdvanced,
                             u.BTGlazingSideBShowAdvanced}
                : std::array{u.BTSideAShowAdvanced, u.BTCoreShowAdvanced, u.BTSideBShowAdvanced};
    const std::array<QWidget*, 3> groups =
        glazing ? std::array<QWidget*, 3>{u.GBGlazingSideAAdvanced, u.GBGlazingCoreAdvanced,
                                          u.GBGlazingSideBAdvanced}
                : std::array<QWidget*, 3>{u.GBSideAAdvanced, u.GBCoreAdvanced, u.GBSideBAdvanced};
    for (QWidget* g : groups) g->setVisible(advanced);
    // Side A belongs to every kind, the core and side B only to the kinds with a core. An unlocked
    // isotropic entry gives true, false, false; a locked one with an elastic core gives false
    // three times, yet keeps all three advanced buttons enabled below.
    const std::array<std::pair<QWidget*, bool>, 3> pages = {
        {{sideA, editable}, {corePage, editable && core}, {sideB, editable && core}}};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Disables the children and not the page itself: a widget inside a disabled parent cannot
        // be enabled, and the advanced button has to stay usable. Direct children are enough, as
        // deeper ones follow their parents. The button gets its own state after this loop, which
        // may just have disabled it.
        for (QWidget* w : pages[i].first->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            w->setEnabled(pages[i].second);
        // Showing the advanced values stays possible on a locked entry.
        advancedButtons[i]->setEnabled(i == 0 || core);
        advancedButtons[i]->setText(caption);
    }
    (glazing ? u.SBGlazingCopyToSideB : u.SBCopyToSideB)->setEnabled(editable && core);
    (glazing ? u.SBGlazingCopyToSideA : u.SBCopyToSideA)->setEnabled(editable && core);
    // Glazing has no profile page, so everything from here on concerns the materials tab.
    if (glazing) return;

    // The profile page of a profiled sheet.
    const bool trapezoidal = e.Sort == static_cast<std::uint8_t>(MatType::Trapezoidal);
    const bool corrugated = e.Sort == static_cast<std::uint8_t>(MatType::Corrugated);
    u.MaterialProfileImage->SetShape(trapezoidal  ? TProfilePicture::TShape::Trapezoidal
                                     : corrugated ? TProfilePicture::TShape::Corrugated
                                                  : TProfilePicture::TShape::Flat);
    // Both profiled shapes use the same period and height fields, which are moved to fit the
    // picture of the shape shown.
    if (corrugated) {
        u.EDMaterialProfilePeriod->move(101, 20);
        u.EDMaterialProfileHeight->move(237, 20);
    } else {
        u.EDMaterialProfilePeriod->move(160, 5);
        u.EDMaterialProfileHeight->move(275, 30);
    }
    // A trapezoidal sheet shows all four measures, a corrugated one only period and height, and a
    // flat one none.
    u.EDMaterialProfilePeriod->setVisible(trapezoidal || corrugated);
    u.EDMaterialProfileHeight->setVisible(trapezoidal || corrugated);
    u.EDMaterialProfileRibWidth->setVisible(trapezoidal);
    u.EDMaterialProfileValleyWidth->setVisible(trapezoidal);
    const bool profiled = editable && (trapezoidal || corrugated);
    SetEditable({u.CBMaterialProfile, u.LBMaterialProfileName, u.EDMaterialProfilePeriod,
                 u.EDMaterialProfileHeight, u.EDMaterialProfileRibWidth,
                 u.EDMaterialProfileValleyWidth},
                profiled);
    QStringList profiles;
    for (const TProfileEntry& p : editor_->ProfilePicker()) profiles << Q(p.Name.str());
    QStringList shown;
    for (int i = 0; i < u.CBMaterialProfile->count(); ++i)
        shown << u.CBMaterialProfile->itemText(i);
    // As with the cores, the list is rebuilt only if the names changed, so the user's last choice
    // in the box stays visible through other refreshes.
    if (shown != profiles) {
        u.CBMaterialProfile->clear();
        u.CBMaterialProfile->addItems(profiles);
        // The user's own profiles in blue.
        for (int i = 0; i < u.CBMaterialProfile->count(); ++i)
            if (editor_->ProfilePicker()[static_cast<std::size_t>(i)].Custom)
                u.CBMaterialProfile->setItemData(i, QColor(0, 0, 255), Qt::ForegroundRole);
        // Happens only after a rebuild, when the earlier index may point to another profile or to
        // none.
        u.CBMaterialProfile->setCurrentIndex(0);
    }
}

void TMaterialsEditorForm::RefreshProfile() {
    Ui::TMaterialsEditorForm& u = *ui_;
    const TProfileEntry& p = editor_->Profile();
    const bool editable = editor_->Security(TabProfiles).Editable;
    const bool trapezoidal = p.Type == static_cast<std::uint8_t>(MatType::Trapezoidal);
    const bool corrugated = p.Type == static_cast<std::uint8_t>(MatType::Corrugated);
    u.RBProfileTrapezoidal->setChecked(trapezoidal);
    u.RBProfileCorrugated->setChecked(corrugated);
    // Exactly one of the three conditions is true. Radio buttons exclude each other, so checking
    // that one clears the rest; any type other than the two profiled ones counts as flat.
    u.RBProfileFlat->setChecked(!trapezoidal && !corrugated);
    u.GBProfile->setEnabled(editable);
    // Each shape opens its own set of measure fields; a flat profile opens neither.
    SetEditable({u.EDCorrugatedPeriod, u.EDCorrugatedHeight}, corrugated);
    SetEditable(
        {u.EDTrapezoidalPeriod, u.EDTrapezoidalHeight, u.EDTrapezoidalRib, u.EdTrapezoidalValley},
        trapezoidal);
}

void TMaterialsEditorForm::RefreshAbsorber() {
    ui_->GBAbsorption->setEnabled(editor_->Security(TabAbsorption).Editable);
}

void TMaterialsEditorForm::RefreshColours() {
    const bool numbers = editor_->State().ColourNumbersShown;
    for (const TColourBinding& c : bind_->Colours) {
        c.Box->SetColour(editor_->PanelColour(c.Panel));
        c.Box->SetTexture(editor_->PanelTexture(c.Panel));
        // setText clears the modified flag, so a number written here is not taken for typing at
        // the next commit.
        c.Number->setText(ColourNumberText(editor_->PanelColour(c.Panel)));
        c.Number->setVisible(numbers);
        c.Show->setText(numbers ? "<< " : "... ");
    }
}

void TMaterialsEditorForm::RefreshCommands() {
    Ui::TMaterialsEditorForm& u = *ui_;
    const int tab = editor_->View().Tab;
    // A negative index means that no entry is current. Deleting needs an entry that is also
    // editable, while locking and exporting need just an entry, so a locked one can still be
    // unlocked or exported.
    const bool entry = editor_->CurrentEntry(tab) >= 0;
    const bool editable = editor_->Security(tab).Editable;
    u.Undo1->setEnabled(editor_->History().UndoCount() > 0);
    u.Redo1->setEnabled(editor_->History().RedoCount() > 0);
    u.Delete1->setEnabled(entry && editable);
    u.Moveup1->setEnabled(editor_->CanMoveUp(tab));
    u.Movedown1->setEnabled(editor_->CanMoveDown(tab));
    u.Lock1->setEnabled(entry);
    u.Export1->setEnabled(entry);
    u.Save1->setEnabled(editor_->ListsChanged());
    u.Print1->setEnabled(static_cast<bool>(printHook_));
    u.PrintPreview1->setEnabled(static_cast<bool>(printHook_));
    // The tool buttons are linked to their actions only by a click, so their enabled state has to
    // be copied here, after the actions have got theirs.
    u.SBUndo->setEnabled(u.Undo1->isEnabled());
    u.SBRedo->setEnabled(u.Redo1->isEnabled());
    u.SBDelete->setEnabled(u.Delete1->isEnabled());
}

} // namespace sorvo
