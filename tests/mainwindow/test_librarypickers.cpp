// The library in the window: the first run's region dialog, the pickers over the working
// lists (user entries blue, a project's own entries as extra items) and choices that
// recalculate.
#include "constructioncontroller.h"
#include "constructionedits.h"
#include "libraryopeners.h"
#include "liststore.h"
#include "mainwindowenv.h"
#include "pickerwidgets.h"
#include "progresswindow.h"
#include "projectcontroller.h"
#include "regionsettings.h"
#include "uitexts_shared.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

int RatingValue(TForm1& w) {
    return w.State().Results.Rating.RatingValue;
}

// The user's choice of a row, as the combo box reports it.
void Choose(QComboBox* box, int row) {
    box->setCurrentIndex(row);
    emit box->activated(row);
}

void Choose(QComboBox* box, const QString& text) {
    const int row = box->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    Choose(box, row);
}

QColor TextColour(QComboBox* box) {
    return box->palette().color(QPalette::ButtonText);
}

// Every item stands for the slot the picker offers in its row, with the entry's name: every
// slot of its list, but the facing picker leaves out the empty cavity.
void ExpectItemsAreTheList(TForm1& w, TPicker p) {
    const auto items = PickerItems(w.State().Lists, p);
    QComboBox* box = w.Construction().Pickers().Combo(p);
    ASSERT_EQ(box->count(), static_cast<int>(items.size()))
        << ControlName(PickerControl(p)).toStdString();
    const bool every =
        static_cast<int>(items.size()) == OfferedCount(w.State().Lists, PickerList(p));
    EXPECT_EQ(every, p != TPicker::CbFacingMaterialNew)
        << ControlName(PickerControl(p)).toStdString();
    for (int r = 0; r < box->count(); ++r) {
        const TPickerItem& item = items[static_cast<size_t>(r)];
        ASSERT_EQ(box->itemData(r, TPickerModel::SlotRole).toInt(), item.Slot);
        ASSERT_EQ(box->itemText(r), item.Text);
        if (p == TPicker::CbFacingMaterialNew) {
            EXPECT_GT(
                w.State().Lists.AbsorptionTable[static_cast<size_t>(item.Slot)].FlowResistivity,
                150)
                << item.Text.toStdString();
        }
    }
}

// Temporary settings and data folders without a stored region choice; each Start() is one
// start of the program on them. The region dialog, when it shows, is answered by `Answer`.
struct TFirstRun {
    TTempEnvironment Env;
    std::vector<TUserMessage> Messages;
    int DialogsShown = 0;
    std::function<void(QDialog&)> Answer;

    TFirstRun() { TestApp(); }
    std::unique_ptr<TForm1> Start() {
        auto w = std::make_unique<TForm1>();
        w->ShowMessage = [this](const TUserMessage& m) { Messages.push_back(m); };
        // The region dialog as the program opens it.
        TWindowOpeners openers;
        openers.ChooseRegions = [&form = *w](QWidget* parent) {
            return ChooseRegions(form, parent);
        };
        w->SetOpeners(openers);
        // The dialog is modal: answer it from the event loop it runs.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [this] {
            auto* d = qobject_cast<TFMRegionSettings*>(QApplication::activeModalWidget());
            if (d == nullptr || !d->isVisible()) return;
            ++DialogsShown;
            Answer(*d);
        });
        watch.start(10);
        w->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->State().Results.HasResult; }, 10000));
        return w;
    }
};

} // namespace

TEST(LibraryWindow, TheFirstRunAsksForTheRegionsOnceAndLoadsThem) {
    TFirstRun run;
    run.Answer = [](QDialog& d) {
        d.findChild<QRadioButton*>("RBViewAll")->setChecked(true);
        d.findChild<QPushButton*>("BTOk")->click();
    };
    {
        auto w = run.Start();
        EXPECT_EQ(run.DialogsShown, 1);
        EXPECT_TRUE(w->State().Regions.RegionAll);
        EXPECT_FALSE(w->State().Regions.FirstRun);
        EXPECT_EQ(w->ControlAs<QLabel>("StatusPanel4")->text().toStdString(),
                  "Regions: All regions");
        // The reload ran with the progress window, and the pickers show its lists.
        auto* progress = w->findChild<TProgressBarForm*>();
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->Position(), 80);
        EXPECT_FALSE(progress->isVisible());
        for (TPicker p : AllPickers()) ExpectItemsAreTheList(*w, p);
        EXPECT_EQ(w->Construction().Pickers().Combo(TPicker::MaterialList1)->currentIndex(), 0);
        for (const TUserMessage& m : run.Messages) ADD_FAILURE() << m.Text.toStdString();
    }
    EXPECT_TRUE(OpenSettings()->contains(keys::RegionAll));
    {
        auto w = run.Start();
        EXPECT_EQ(run.DialogsShown, 1) << "the choice is stored: no dialog at the second start";
        EXPECT_TRUE(w->State().Regions.RegionAll);
    }
}

TEST(LibraryWindow, CancellingTheFirstRunsDialogChangesNothingAndItAsksAgain) {
    TFirstRun run;
    run.Answer = [](QDialog& d) { d.findChild<QPushButton*>("BTCancel")->click(); };
    std::uint64_t generation = 0;
    {
        auto w = run.Start();
        EXPECT_EQ(run.DialogsShown, 1);
        generation = w->State().Lists.Generation;
        // The proposed regions stand with the start's load; with none proposed every region
        // is offered for this run, never an empty library.
        EXPECT_EQ(generation, w->State().Regions.RegionAll ? 2u : 1u);
        // No load came after the start's: no progress window was needed.
        const auto* progress = w->findChild<TProgressBarForm*>();
        EXPECT_TRUE(progress == nullptr || !progress->isVisible());
        EXPECT_FALSE(w->State().Lists.MaterialsTable.empty());
        EXPECT_FALSE(w->State().Lists.AbsorptionTable.empty());
        for (const TUserMessage& m : run.Messages) ADD_FAILURE() << m.Text.toStdString();
        EXPECT_GT(w->State().Results.Rating.RatingValue, 0);
    }
    EXPECT_FALSE(OpenSettings()->contains(keys::RegionAll));
    auto w = run.Start();
    EXPECT_EQ(run.DialogsShown, 2);
}

TEST(LibraryWindow, ChoosingAMaterialAnAbsorberACoveringAndAPaneRecalculates) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TForm1& w = f.W();
    QComboBox* material = f.C<QComboBox>("MaterialList1");
    const int start = RatingValue(w);

    // A material: the layer, its thickness field and the rating follow.
    Choose(material, "Concrete 150 mm");
    EXPECT_EQ(w.State().Project.LayerRecords[0].Name.str(), "Concrete 150 mm");
    EXPECT_EQ(f.C<QLineEdit>("EdThickness1")->text().toStdString(), "150");
    EXPECT_NE(RatingValue(w), start);
    EXPECT_EQ(f.C<QLabel>("TxtSTC")->text().toStdString(), " Rw " + std::to_string(RatingValue(w)));
    EXPECT_EQ(TextColour(material), QColor(Qt::black));

    // An absorber in the cavity of a double wall of plasterboard.
    Choose(material, "Standard plasterboard 12.5 mm");
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PageFrame1);
    QTest::mouseClick(f.C<QRadioButton>("RgFrameType_3"), Qt::LeftButton); // steel studs
    ASSERT_EQ(w.State().Results.ConstructionKind, KindDoubleWall);
    QComboBox* absorber = f.C<QComboBox>("CBAbsorber1");
    Choose(absorber, "25 mm Glass wool board, 32 kg/m3");
    EXPECT_EQ(f.C<QLineEdit>("EdAbsorptionThickness0")->text().toStdString(), "25");
    const int thin = RatingValue(w);
    Choose(absorber, "100 mm Glass wool, 12 kg/m3");
    EXPECT_EQ(w.State().Project.CavityRecords[0].Absorber.Description.str(),
              "100 mm Glass wool, 12 kg/m3");
    EXPECT_EQ(f.C<QLineEdit>("EdAbsorptionThickness0")->text().toStdString(), "100");
    EXPECT_NE(RatingValue(w), thin);

    // A covering on a concrete floor.
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PagePanel1);
    Choose(material, "Concrete 150 mm");
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtFloor);
    ASSERT_EQ(w.State().Results.ConstructionKind, KindSingleFloor);
    QComboBox* covering = f.C<QComboBox>("flooringlist");
    EXPECT_TRUE(covering->isEnabled()) << "a heavy floor takes coverings";
    const int bare = RatingValue(w);
    Choose(covering, "6 mm Cork tiles");
    EXPECT_EQ(w.State().Project.FloorCovering.Description.str(), "6 mm Cork tiles");
    EXPECT_EQ(w.Inputs().flooringlist, covering->currentIndex());
    EXPECT_LT(RatingValue(w), bare) << "a covering lowers the impact level";
    auto* series =
        qobject_cast<QLineSeries*>(f.C<QChartView>("ChartDeltaLn")->chart()->series().value(0));
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->at(4), QPointF(5, w.State().Project.FloorCovering.ImpactSoundReduction[8]))
        << "125 Hz at x = 5";

    // A glazing pane.
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtGlazing);
    ASSERT_EQ(w.State().Results.ConstructionKind, KindGlazing);
    const int pane = RatingValue(w);
    QComboBox* glass = f.C<QComboBox>("MaterialList10");
    Choose(glass, glass->count() - 1);
    EXPECT_EQ(w.State().Project.LayerRecords[GlazingPane1].Name.str(),
              glass->currentText().toStdString());
    EXPECT_NE(RatingValue(w), pane);
    EXPECT_TRUE(f.Messages.empty()) << f.Messages.front().Text.toStdString();
}

TEST(LibraryWindow, TheCoveringChartIsDrawnWhenItComesIntoSightAndOnlyWhenItChanges) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TForm1& w = f.W();
    auto* view = f.C<QChartView>("ChartDeltaLn");
    QChart* chart = view->chart();
    auto series = [chart] { return qobject_cast<QLineSeries*>(chart->series().value(0)); };
    auto points = [&series] { return series() != nullptr ? series()->points() : QList<QPointF>(); };
    auto title = [chart] {
        const QList<QAbstractAxis*> left = chart->axes(Qt::Vertical);
        return left.isEmpty() ? QString()
                              : left.constFirst()->property("sorvoWholeTitle").toString();
    };
    auto expectCovering = [&](const char* what) {
        ASSERT_TRUE(view->isVisible()) << what;
        const QList<QPointF> shown = points();
        ASSERT_GE(shown.size(), 5) << what;
        EXPECT_EQ(shown.at(4), QPointF(5, w.State().Project.FloorCovering.ImpactSoundReduction[8]))
            << what;
        EXPECT_EQ(title(), w.State().Texts.Shared->TxtReductionOfImpactSound) << what;
    };
    // A wall never shows it: nothing is drawn.
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(series(), nullptr);
    EXPECT_TRUE(chart->axes().isEmpty());

    // A heavy floor shows the start's covering.
    f.C<QTabWidget>("PcConstruction")->setCurrentIndex(PagePanel1);
    Choose(f.C<QComboBox>("MaterialList1"), "Concrete 150 mm");
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtFloor);
    expectCovering("a floor's first showing");

    // Shown again as it is (the window's texts in the same language, the lists refilled):
    // the chart is left as it was drawn.
    const QPointer<QLineSeries> drawn = series();
    const QList<QPointF> first = points();
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&w, &languageChange);
    w.RefillPickers();
    EXPECT_FALSE(drawn.isNull()) << "an unchanged covering's chart is not built again";
    EXPECT_EQ(points(), first);

    // Another covering is drawn.
    Choose(f.C<QComboBox>("flooringlist"), "6 mm Cork tiles");
    ASSERT_EQ(w.State().Project.FloorCovering.Description.str(), "6 mm Cork tiles");
    EXPECT_NE(points(), first);
    expectCovering("another covering");
    const QPointer<QLineSeries> cork = series();
    const QList<QPointF> corkPoints = points();

    // Another language while a wall hides it: the floor shows it in that language.
    const QString english = title();
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtWall);
    ASSERT_FALSE(view->isVisible());
    w.State().Settings.LanguageIndex = 2;
    w.ReapplyLanguage();
    EXPECT_EQ(title(), english) << "out of sight, the chart waits";
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtFloor);
    expectCovering("the floor again, in German");
    EXPECT_NE(title(), english);
    EXPECT_FALSE(chart->axes(Qt::Vertical).constFirst()->titleText().isEmpty());
    EXPECT_FALSE(cork.isNull()) << "a new title keeps the points drawn";
    EXPECT_EQ(points(), corkPoints);

    // And back in English while it is in sight.
    w.State().Settings.LanguageIndex = 0;
    w.ReapplyLanguage();
    EXPECT_EQ(title(), english);
    EXPECT_TRUE(f.Messages.empty()) << f.Messages.front().Text.toStdString();
}

TEST(LibraryWindow, TheProgressWindowIsMadeByTheFirstLoadThatShowsIt) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TForm1& w = f.W();
    EXPECT_EQ(w.findChild<TProgressBarForm*>(), nullptr) << "the start needs no progress window";
    w.ReloadLibrary();
    auto* progress = w.findChild<TProgressBarForm*>();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress, &w.Progress());
    EXPECT_EQ(progress->Position(), 80);
    EXPECT_FALSE(progress->isVisible());
    for (TPicker p : AllPickers()) ExpectItemsAreTheList(w, p);
    EXPECT_TRUE(f.Messages.empty()) << f.Messages.front().Text.toStdString();
}

TEST(LibraryWindow, UserEntriesAreBlueInTheListAndInThePicker) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TForm1& w = f.W();
    auto user = std::make_unique<TMaterialLists>();
    user->Materials[0] = w.State().Lists.MaterialsTable[5];
    user->Materials[0].Name = "My own board";
    user->Materials[0].Custom = true;
    user->MaterialsLast = 0;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(w.State().Files.UserMaterialsFile).absolutePath()));
    ASSERT_TRUE(WriteListFile(*user, ListKind::Materials, w.State().Files.UserMaterialsFile).Saved);
    w.ReloadLibrary();
    ExpectItemsAreTheList(w, TPicker::MaterialList3);

    QComboBox* box = f.C<QComboBox>("MaterialList3");
    EXPECT_EQ(box->itemText(0).toStdString(), "My own board");
    EXPECT_EQ(box->itemData(0, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
    EXPECT_EQ(box->itemData(1, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
    // The first entry is in the construction after the reload, and shown blue.
    EXPECT_EQ(w.State().Project.LayerRecords[2].Name.str(), "My own board");
    EXPECT_EQ(TextColour(box), QColor(Qt::blue));
    // The keyboard chooses as the mouse does.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(w.State().Project.LayerRecords[2].Name.str(), box->itemText(1).toStdString());
    EXPECT_EQ(TextColour(box), QColor(Qt::black));
    Choose(box, 0);
    EXPECT_EQ(TextColour(box), QColor(Qt::blue));
}

TEST(LibraryWindow, AProjectsOwnMaterialIsAnExtraItemThatKeepsItsValues) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TForm1& w = f.W();
    ASSERT_TRUE(w.Project().OpenProject(QStringLiteral(SORVO_TEST_DATA_DIR "/projects/wall.sxl")));
    w.Calculate();
    QComboBox* box = f.C<QComboBox>("MaterialList1");
    const int offered = OfferedCount(w.State().Lists, TLibraryList::Materials);
    ASSERT_EQ(box->count(), offered + 1);
    EXPECT_EQ(box->currentIndex(), offered);
    EXPECT_EQ(box->currentText().toStdString(), "13mm Gypsum 0");
    EXPECT_EQ(box->itemData(offered, TPickerModel::SlotRole).toInt(), kOwnEntry);
    const TLayerRecord own = w.State().Project.LayerRecords[0];
    const int rating = RatingValue(w);

    // Choosing it again, or no item at all, assigns nothing; the calculation runs.
    Choose(box, offered);
    emit box->activated(-1);
    EXPECT_EQ(w.State().Project.LayerRecords[0], own);
    EXPECT_EQ(box->count(), offered + 1);
    EXPECT_EQ(RatingValue(w), rating);

    // A library entry replaces it, and its item goes.
    Choose(box, 1);
    EXPECT_EQ(box->count(), offered);
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(w.State().Project.LayerRecords[0].Name.str(), box->itemText(1).toStdString());
    EXPECT_EQ(w.State().Project.LayerRecords[0].NumberOfLinings, own.NumberOfLinings);
}

TEST(LibraryWindow, ASandwichMaterialShowsItsKindAndFixesItsThickness) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    f.Window->resize(1307, 840);
    QComboBox* box = f.C<QComboBox>("MaterialList1");
    Choose(box, "Steel sandwich panel, PIR core 80 mm");
    EXPECT_FALSE(f.C<QLineEdit>("EdThickness1")->isEnabled());
    auto* label = f.C<QLabel>("LbMaterialType1o");
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text().toStdString(), "Material type =  Elastic Core");
    Choose(box, "Standard plasterboard 12.5 mm");
    EXPECT_TRUE(f.C<QLineEdit>("EdThickness1")->isEnabled());
    EXPECT_TRUE(label->isHidden());
    EXPECT_TRUE(f.Messages.empty());
}

// New, Reset and an opened project replace the linings: the kind label shows the new first
// lining's kind, not the kind of the one it replaced.
TEST(LibraryWindow, TheKindLabelFollowsTheConstructionNewAndOpenedPut) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TForm1& w = f.W();
    QComboBox* box = f.C<QComboBox>("MaterialList1");
    auto* label = f.C<QLabel>("LbMaterialType1o");
    Choose(box, "Steel sandwich panel, PIR core 80 mm");
    ASSERT_FALSE(label->isHidden());
    w.ResetConstruction();
    ASSERT_EQ(w.State().Project.LayerRecords[0].Sort,
              static_cast<std::uint8_t>(MatType::Isotropic));
    EXPECT_TRUE(label->isHidden()) << label->text().toStdString();

    // A profiled sheet, then a project of flat sheets.
    TLayerRecord profiled = w.State().Project.LayerRecords[0];
    profiled.Sort = static_cast<std::uint8_t>(MatType::Trapezoidal);
    TCalcEffects fx;
    ApplyLayerRecord(w.Document(), w.Session(), 0, profiled, fx);
    w.ApplyEdit(fx);
    ASSERT_FALSE(label->isHidden());
    EXPECT_EQ(label->text().toStdString(), "Material type =  Trapezoidal profile");
    ASSERT_TRUE(w.Project().OpenProject(QStringLiteral(SORVO_TEST_DATA_DIR "/projects/wall.sxl")));
    w.Calculate();
    ASSERT_EQ(w.State().Project.LayerRecords[0].Sort,
              static_cast<std::uint8_t>(MatType::Isotropic));
    EXPECT_TRUE(label->isHidden()) << label->text().toStdString();
}

// The material dialog names a laminated pane after the interlayer picked in it: the pane's
// picker shows that name, as it shows a project's own entry.
TEST(LibraryWindow, APaneTheDialogRenamesShowsItsNewNameInItsPicker) {
    TWindowFixture f;
    ASSERT_TRUE(f.Started);
    TForm1& w = f.W();
    f.C<QTabBar>("TsPartitionType")->setCurrentIndex(PtGlazing);
    ASSERT_EQ(w.State().Results.ConstructionKind, KindGlazing);
    QComboBox* glass = f.C<QComboBox>("MaterialList10");
    const int offered = glass->count();
    TLayerRecord laminated = w.State().Project.LayerRecords[GlazingPane1];
    laminated.Name = "Laminated Glass (PVB 0.76)";
    TCalcEffects fx;
    ApplyLayerRecord(w.Document(), w.Session(), GlazingPane1, laminated, fx);
    w.ApplyEdit(fx);
    EXPECT_EQ(glass->currentText().toStdString(), "Laminated Glass (PVB 0.76)");
    EXPECT_EQ(glass->count(), offered + 1);
    EXPECT_EQ(glass->itemData(glass->currentIndex(), TPickerModel::SlotRole).toInt(), kOwnEntry);
    // The other panes keep their entries.
    EXPECT_EQ(f.C<QComboBox>("MaterialList11")->currentText().toStdString(),
              w.State().Project.LayerRecords[GlazingPane2].Name.str());
}
