// The openers on a started program core: what each applies after OK or Close, that Cancel
// leaves the project as it was (the project file written before and after is the same), and
// when each calculates.
#include "appstatefixture.h"
#include "core/propertiestestenv.h"
#include "dialogtestenv.h"
#include "mainhost.h"
#include "partgridform.h"
#include "propertiescommands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace sorvo;
using namespace sorvo::testing;

namespace {

// A main window without a window: the program core started on the factory library.
class TCoreHost : public TMainHost {
public:
    TCoreFixture F;
    int Calculations = 0;
    int Edits = 0;
    int Refills = 0;

    TSession& Session() override { return F.Core->Session(); }
    TConstructionDoc& Document() override { return F.Core->Doc(); }
    const TCalcOutput& Output() const override { return F.Core->Output(); }
    bool Recalculate() override {
        ++Calculations;
        TCalcEffects fx;
        return Calculate(*F.State, F.Inputs, fx);
    }
    bool ApplyEdit(const TCalcEffects&) override {
        ++Edits;
        return Recalculate();
    }
    void ReloadLibrary() override {}
    void RefillPickers() override { ++Refills; }
    void ResetConstruction() override {}
    TResultSummary CurrentResult() const override { return {}; }
    void ApplySettings(const TAppSettings&) override {}
    void OpenSettingsPage(int) override {}
    void ShowUserMessage(const TUserMessage&) override {}

    std::string ProjectFile() {
        const TProjectData& p = Document().Project();
        return BuildProjectXml(p, WriteOptionsFromProject(p, '.'));
    }
    const TCalcResults& Results() { return F.Core->Output().Results; }
};

// Acts on the dialog the next opener shows, once it is up.
void OnDialog(std::function<void(QDialog&)> act) {
    QTimer::singleShot(0, [act] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        act(*d);
    });
}

void Click(QDialog& d, const char* button) {
    auto* b = d.findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

class PropertiesCommands : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        ASSERT_TRUE(host_.Recalculate());
        host_.Calculations = 0;
    }
    TCoreHost host_;
    TPropertiesCommands commands_{host_, nullptr};
};

struct Opener {
    const char* name;
    std::function<void(TPropertiesCommands&)> open;
    const char* cancel;
    bool calculatesOnCancel;
};

} // namespace

// Cancel and the close box give nothing back: the project file is the same before and after;
// every opener but the facing absorber's calculates even so.
TEST_F(PropertiesCommands, CancelLeavesTheProjectFileAsItWas) {
    const Opener openers[] = {
        {"material", [](auto& c) { c.Material(1); }, "CancelBtn", true},
        {"profile", [](auto& c) { c.Profile(1); }, "CancelBtn", true},
        {"grid",
         [](auto& c) {
             c.Part({2, PartLayer, 0});
         },
         "BbCancel", true},
        {"cavity",
         [](auto& c) {
             c.Part({1, PartCavity, 0});
         },
         "BbCancel", true},
        {"facing", [](auto& c) { c.FacingAbsorber(); }, "BbCancel", false},
        {"joist", [](auto& c) { c.Joist(); }, "CancelBtn", true},
        {"dimensions", [](auto& c) { c.PanelDimensions(); }, "BitBtn2", true},
    };
    for (const Opener& o : openers) {
        SCOPED_TRACE(o.name);
        const std::string before = host_.ProjectFile();
        host_.Calculations = 0;
        // Something typed first, then Cancel.
        OnDialog([o](QDialog& d) {
            for (QLineEdit* e : d.findChildren<QLineEdit*>())
                if (e->isEnabled() && !e->isReadOnly()) {
                    TypeInto(e, "7");
                    break;
                }
            Click(d, o.cancel);
        });
        o.open(commands_);
        EXPECT_EQ(host_.ProjectFile(), before);
        EXPECT_EQ(host_.Edits, 0);
        EXPECT_EQ(host_.Calculations, o.calculatesOnCancel ? 1 : 0);
    }
}

TEST_F(PropertiesCommands, MaterialOkReachesThePrediction) {
    const int rw = host_.Results().Rating.RatingValue;
    const TLayerRecord before = host_.Document().Project().LayerRecords[0];
    ASSERT_NE(before.Texture, 6);
    OnDialog([](QDialog& d) {
        TypeInto(d.findChild<QLineEdit*>("TxtDensity"), "2000");
        Click(d, "OKBtn");
    });
    commands_.Material(1);
    const TLayerRecord& after = host_.Document().Project().LayerRecords[0];
    EXPECT_EQ(after.Density, 2000);
    EXPECT_EQ(after.thickness, before.thickness);
    EXPECT_EQ(host_.Edits, 1);
    EXPECT_GT(host_.Results().Rating.RatingValue, rw);

    // OK without a change: the same project file, calculated again.
    const std::string file = host_.ProjectFile();
    OnDialog([](QDialog& d) { Click(d, "OKBtn"); });
    commands_.Material(1);
    EXPECT_EQ(host_.ProjectFile(), file);
}

// The grid's sheet count stands in the field that shows it, so the next calculation keeps it.
TEST_F(PropertiesCommands, GridSheetCountStands) {
    OnDialog([](QDialog& d) {
        d.findChild<QTableWidget*>("SgProperties")->item(4, 1)->setText("2");
        Click(d, "BbClose");
    });
    commands_.Part({1, PartLayer, 0});
    EXPECT_EQ(host_.Document().Inputs().Panel1Outerlayer, 2);
    EXPECT_EQ(host_.Document().Project().LayerRecords[0].NumberOfLinings, 2);
    ASSERT_TRUE(host_.Recalculate());
    EXPECT_EQ(host_.Document().Project().LayerRecords[0].NumberOfLinings, 2);

    // A selection without a layer opens nothing.
    host_.Calculations = 0;
    commands_.Part({0, PartLayer, 0});
    EXPECT_EQ(host_.Calculations, 0);
}

// The grid's texture cell picks through the picker the program hands the commands (its
// texture dialog); without one the cell picks nothing.
TEST_F(PropertiesCommands, TheGridsTextureCellUsesThePickerHandedIn) {
    std::vector<std::pair<TColour, int>> asked;
    commands_.PickTexture = [&](QWidget* parent, TColour colour, int texture) {
        EXPECT_NE(parent, nullptr);
        asked.emplace_back(colour, texture);
        return std::optional<int>(6);
    };
    const TLayerRecord before = host_.Document().Project().LayerRecords[0];
    OnDialog([](QDialog& d) {
        d.findChild<QTableWidget*>("SgProperties")->cellClicked(kTextureRow, 1);
        Click(d, "BbClose");
    });
    commands_.Part({1, PartLayer, 0});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(before.colour, before.Texture));
    EXPECT_EQ(host_.Document().Project().LayerRecords[0].Texture, 6);

    commands_.PickTexture = nullptr;
    OnDialog([](QDialog& d) {
        d.findChild<QTableWidget*>("SgProperties")->cellClicked(kTextureRow, 1);
        Click(d, "BbClose");
    });
    commands_.Part({1, PartLayer, 0});
    EXPECT_EQ(host_.Document().Project().LayerRecords[0].Texture, 6);
}

TEST_F(PropertiesCommands, FacingCloseAndDimensionsOk) {
    OnDialog([](QDialog& d) {
        TypeInto(d.findChild<QLineEdit*>("LeFlowResistivity"), "4321");
        Click(d, "BbClose");
    });
    commands_.FacingAbsorber();
    EXPECT_EQ(host_.Document().Project().FacingRecord.Absorber.FlowResistivity, 4321);
    EXPECT_EQ(host_.Edits, 1);

    OnDialog([](QDialog& d) {
        TypeInto(d.findChild<QLineEdit*>("RoomRTEdit"), "0.8");
        TypeInto(d.findChild<QLineEdit*>("TxtHeight"), "3");
        Click(d, "OKBtn");
    });
    commands_.PanelDimensions();
    const TProjectData& p = host_.Document().Project();
    EXPECT_EQ(p.PartitionDimensions.Height, 3);
    for (double t : p.ReceivingRoom.ReverberationTimes) EXPECT_EQ(t, 0.8);
}

TEST_F(PropertiesCommands, JoistDepthFieldShowsTheTextTyped) {
    TConstructionDoc& doc = host_.Document();
    doc.Project().Joists[0].LinkToAirgap = false;
    OnDialog([](QDialog& d) {
        TypeInto(d.findChild<QLineEdit*>("JoistDepthEdit"), "222");
        TypeInto(d.findChild<QLineEdit*>("JoistWidthEdit"), "50");
        Click(d, "OKBtn");
    });
    commands_.Joist();
    EXPECT_EQ(doc.Inputs().EdFloorJoistDepth, "222");
    EXPECT_EQ(doc.Project().Joists[0].Width, 0.05);
}

TEST_F(PropertiesCommands, ProfileOkSetsTheRunsModelChoice) {
    TSession& s = host_.Session();
    const bool before = s.Settings.UseLamWindle;
    OnDialog([](QDialog& d) {
        d.findChild<QCheckBox*>("CbLamWindle")->click();
        d.findChild<QRadioButton*>("RbTrapezoidal")->click();
        Click(d, "OKBtn");
    });
    commands_.Profile(1);
    EXPECT_EQ(s.Settings.UseLamWindle, !before);
    EXPECT_EQ(host_.Document().Project().LayerRecords[0].Kind(), MatType::Trapezoidal);
}

TEST_F(PropertiesCommands, FloorCoverTableSavesIntoTheWorkingList) {
    QTemporaryDir dir;
    TSession& s = host_.Session();
    ASSERT_FALSE(s.Lists.FloorCoverings.empty());
    // Save's message box is answered as it comes up.
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    boxes.start(5);
    OnDialog([](QDialog& d) {
        d.findChild<QTableWidget*>("SgDeltaLn")->item(0, 0)->setText("Renamed covering");
        Click(d, "BbSave");
        Click(d, "BbClose");
    });
    commands_.FloorCoverTable(dir.filePath("flooring.txt"));
    EXPECT_EQ(s.Lists.FloorCoverings[0].Description, "Renamed covering");
    EXPECT_EQ(host_.Refills, 1);
}

// After a dialog the fields show the stored values, and the next calculation does not read
// them back: a 5 + 0.76 + 5 mm laminate shown as 10.8 keeps its 0.76 mm core.
TEST_F(PropertiesCommands, FieldsShownRoundedAreNotReadBack) {
    TConstructionDoc& doc = host_.Document();
    doc.Project().LayerRecords[0] = Laminate();
    OnDialog([](QDialog& d) { Click(d, "OKBtn"); });
    commands_.Material(1);
    EXPECT_EQ(doc.Inputs().EdThickness[0], "10.8");
    ASSERT_TRUE(host_.Recalculate());
    EXPECT_EQ(doc.Project().LayerRecords[0].Core.T, 0.00076);
    EXPECT_EQ(doc.Project().LayerRecords[0], Laminate());
}
