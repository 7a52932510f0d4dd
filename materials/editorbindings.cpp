#include "editorbindings.h"

#include "editorgridmodel.h"
#include "profilepicture.h"
#include "swatchbox.h"
#include "ui_materialseditorform.h"

#include <QEvent>
#include <QHeaderView>
#include <QListWidget>

#include <algorithm>

namespace sorvo {

namespace {

// Keeps an expert check list as tall as its rows whenever its size or items change.
class TExpertListHeight : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            FitExpertListHeight(static_cast<QListWidget*>(watched));
        return false;
    }
};

} // namespace

void FitExpertListHeight(QListWidget* list) {
    if (list->count() == 0 || !list->isVisible()) return;
    list->doItemsLayout();
    int bottom = 0;
    for (int i = 0; i < list->count(); ++i)
        bottom = std::max(bottom, list->visualItemRect(list->item(i)).bottom());
    const int height = bottom + 1 + 2 * list->frameWidth();
    if (list->height() != height) list->setFixedHeight(height);
}

TEditorBindings::TEditorBindings(Ui::TMaterialsEditorForm& u, const TMaterialsEditor& editor,
                                 QObject* owner) {
    Tabs[TabMaterials] = {u.SBMaterialsUserList,
                          u.SBMaterialsSorvoList,
                          u.SGMaterials,
                          nullptr,
                          u.LBInsulationCount,
                          u.SBMaterialUp,
                          u.SBMaterialDown,
                          u.SBDuplicateMaterial,
                          u.SBMaterialLock,
                          u.LBMaterialSecurity,
                          u.LBInsulationExpertModeSecuritySetting,
                          u.CLBInsulationExpertSecurity,
                          u.BTMaterialRegionShow,
                          u.LIBMaterialRegion,
                          u.LEMaterialName};
    Tabs[TabProfiles] = {u.SBProfileUserList,
                         u.SBProfileSorvoList,
                         u.SGProfiles,
                         nullptr,
                         u.LBProfileCount,
                         u.SBProfileUp,
                         u.SBProfileDown,
                         u.SBDuplicateProfile,
                         u.SBProfileLock,
                         u.LBProfileSecurity,
                         u.LBProfileExpertModeSecuritySetting,
                         u.CLBProfileExpertSecurity,
                         u.BTProfileRegionShow,
                         u.LIBProfileRegion,
                         u.LEProfileName};
    Tabs[TabGlazing] = {u.SBGlazingUserList,
                        u.SBGlazingSorvoList,
                        u.SGGlazing,
                        nullptr,
                        u.LBGlazingCount,
                        u.SBGlazingUp,
                        u.SBGlazingDown,
                        u.SBDuplicateGlazing,
                        u.SBGlazingLock,
                        u.LBGlazingSecurity,
                        u.LBGlazingExpertModeSecuritySetting,
                        u.CLBGlazingExpertSecurity,
                        u.BTGlazingRegionShow,
                        u.LIBGlazingRegion,
                        u.LEGlazingName};
    Tabs[TabFloorCovers] = {u.SBFloorCoverUserList,
                            u.SBFloorCoverSorvoList,
                            u.SGFloorCover,
                            nullptr,
                            u.LBFlooringCount,
                            u.SBFloorCoverUp,
                            u.SBFloorCoverDown,
                            u.SBDuplicateFloorCover,
                            u.SBFloorCoverLock,
                            u.LBFloorCoverSecurity,
                            u.LBFloorCoverExpertModeSecuritySetting,
                            u.CLBFloorCoverExpertSecurity,
                            u.BTFloorCoverRegionShow,
                            u.LIBFloorCoverRegion,
                            u.LEFloorCoverName};
    Tabs[TabAbsorption] = {u.SBAbsorptionUserList,
                           u.SBAbsorptionSorvoList,
                           u.SGAbsorption,
                           nullptr,
                           u.LBAbsorptionCount,
                           u.SBAbsorptionUp,
                           u.SBAbsorptionDown,
                           u.SBDuplicateAbsorption,
                           u.SBAbsorptionLock,
                           u.LBAbsorptionSecurity,
                           u.LBAbsorptionExpertModeSecuritySetting,
                           u.CLBAbsorptionExpertSecurity,
                           u.BTAbsorptionRegionShow,
                           u.LIBAbsorptionRegion,
                           u.LEAbsorptionName};
    for (int tab = 0; tab < kEditorTabCount; ++tab) {
        TTabControls& c = Tabs[tab];
        c.Model = new TEditorGridModel(editor, tab, owner);
        c.Grid->setModel(c.Model);
        c.Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        c.Grid->setSelectionMode(QAbstractItemView::SingleSelection);
        c.Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        c.Grid->horizontalHeader()->setStretchLastSection(true);
        c.Grid->verticalHeader()->setDefaultSectionSize(20);
        c.Up->setArrowType(Qt::UpArrow);
        c.Down->setArrowType(Qt::DownArrow);
        for (int s = 0; s < 3; ++s) {
            auto* item = new QListWidgetItem(c.Expert);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        }
        // The three levels side by side; where the column is too narrow for their captions
        // (some languages' are long) they wrap onto another row and the list grows to show
        // it, rather than hiding a level behind a scroll bar.
        c.Expert->setFlow(QListView::LeftToRight);
        c.Expert->setWrapping(true);
        c.Expert->setResizeMode(QListView::Adjust);
        c.Expert->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        c.Expert->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        c.Expert->installEventFilter(new TExpertListHeight(c.Expert));
        c.Regions->setFlow(QListView::TopToBottom);
        c.Regions->setWrapping(true);
        c.Regions->setResizeMode(QListView::Adjust);
        c.Regions->setSelectionMode(QAbstractItemView::NoSelection);
    }

    using F = TEntryField;
    auto add = [this](int tab, F f, QLineEdit* e) { Fields.push_back({tab, f, e}); };
    add(TabMaterials, F::Name, u.LEMaterialName);
    add(TabMaterials, F::SideADensity, u.LESideADensity);
    add(TabMaterials, F::SideAYoungs, u.LESideAYoungs);
    add(TabMaterials, F::SideAThickness, u.LESideAThickness);
    add(TabMaterials, F::SideADamping, u.LESideADamping);
    add(TabMaterials, F::SideAOrthotropicRatio, u.LESideAOrthotropicRatio);
    add(TabMaterials, F::SideAPoissonsRatio, u.LESideAPoissonsRatio);
    add(TabMaterials, F::CoreDensity, u.LECoreDensity);
    add(TabMaterials, F::CoreThickness, u.LECoreThickness);
    add(TabMaterials, F::CoreModulus, u.LECoreModulus);
    add(TabMaterials, F::CoreEta, u.LECoreEta);
    add(TabMaterials, F::CorePlateau, u.LECorePlateau);
    add(TabMaterials, F::CorePoissonsRatio, u.LECorePoissonsRatio);
    add(TabMaterials, F::SideBDensity, u.LESideBDensity);
    add(TabMaterials, F::SideBThickness, u.LESideBThickness);
    add(TabMaterials, F::SideBYoungs, u.LESideBYoungs);
    add(TabMaterials, F::SideBDamping, u.LESideBDamping);
    add(TabMaterials, F::SideBPoissonsRatio, u.LESideBPoissonsRatio);
    add(TabMaterials, F::RibHeight, u.EDMaterialProfileHeight);
    add(TabMaterials, F::RibPeriod, u.EDMaterialProfilePeriod);
    add(TabMaterials, F::RibWidth, u.EDMaterialProfileRibWidth);
    add(TabMaterials, F::RibValley, u.EDMaterialProfileValleyWidth);
    add(TabGlazing, F::Name, u.LEGlazingName);
    add(TabGlazing, F::SideADensity, u.LEGlazingSideADensity);
    add(TabGlazing, F::SideAYoungs, u.LEGlazingSideAYoungs);
    add(TabGlazing, F::SideAThickness, u.LEGlazingSideAThickness);
    add(TabGlazing, F::SideADamping, u.LEGlazingSideADamping);
    add(TabGlazing, F::SideAOrthotropicRatio, u.LEGlazingSideAOrthotropicRatio);
    add(TabGlazing, F::SideAPoissonsRatio, u.LEGlazingSideAPoissonsRatio);
    add(TabGlazing, F::CoreDensity, u.LEGlazingCoreDensity);
    add(TabGlazing, F::CoreThickness, u.LEGlazingCoreThickness);
    add(TabGlazing, F::CoreModulus, u.LEGlazingCoreModulus);
    add(TabGlazing, F::CoreEta, u.LEGlazingCoreEta);
    add(TabGlazing, F::CorePlateau, u.LEGlazingCorePlateau);
    add(TabGlazing, F::CorePoissonsRatio, u.LEGlazingCorePoissonsRatio);
    add(TabGlazing, F::SideBDensity, u.LEGlazingSideBDensity);
    add(TabGlazing, F::SideBThickness, u.LEGlazingSideBThickness);
    add(TabGlazing, F::SideBYoungs, u.LEGlazingSideBYoungs);
    add(TabGlazing, F::SideBDamping, u.LEGlazingSideBDamping);
    add(TabGlazing, F::SideBPoissonsRatio, u.LEGlazingSideBPoissonsRatio);
    add(TabProfiles, F::Name, u.LEProfileName);
    add(TabProfiles, F::RibPeriod, u.EDCorrugatedPeriod);
    add(TabProfiles, F::RibHeight, u.EDCorrugatedHeight);
    add(TabProfiles, F::RibPeriod, u.EDTrapezoidalPeriod);
    add(TabProfiles, F::RibHeight, u.EDTrapezoidalHeight);
    add(TabProfiles, F::RibWidth, u.EDTrapezoidalRib);
    add(TabProfiles, F::RibValley, u.EdTrapezoidalValley);
    add(TabFloorCovers, F::Name, u.LEFloorCoverName);
    add(TabFloorCovers, F::CoverThickness, u.LEFloorCoverThickness);
    add(TabFloorCovers, F::UnderlayThickness, u.LEUnderlayThickness);
    add(TabAbsorption, F::Name, u.LEAbsorptionName);
    add(TabAbsorption, F::AbsorberThickness, u.LEAbsorptionThickness);
    add(TabAbsorption, F::AbsorberFlowResistivity, u.LEAbsorptionDamping);
    add(TabAbsorption, F::AbsorberDensity, u.LEAbsorptionDensity);

    using P = TColourPanel;
    Colours = {
        {P::SideA, u.PanelSideADisplay, u.EDSideAColourNumber, u.SBSideAShowColourNumber,
         u.BTSideATexture, u.LBSideAColour},
        {P::Core, u.PanelCoreDisplay, u.EDCoreColourNumber, u.SBCoreShowColourNumber,
         u.BTCoreTexture, u.LBCoreColour},
        {P::SideB, u.PanelSideBDisplay, u.EDSideBColourNumber, u.SBSideBShowColourNumber,
         u.BTSideBTexture, u.LBSideBColour},
        {P::GlazingSideA, u.PanelGlazingSideADisplay, u.EDGlazingSideAColourNumber,
         u.SBGlazingSideAShowColourNumber, u.BTGlazingSideATexture, u.LBGlazingSideAColour},
        {P::GlazingCore, u.PanelGlazingCoreDisplay, u.EDGlazingCoreColourNumber,
         u.SBGlazingCoreShowColourNumber, u.BTGlazingCoreTexture, u.LBGlazingCoreColour},
        {P::GlazingSideB, u.PanelGlazingSideBDisplay, u.EDGlazingSideBColourNumber,
         u.SBGlazingSideBShowColourNumber, u.BTGlazingSideBTexture, u.LBGlazingSideBColour},
        {P::FloorCover, u.PanelFloorCoverDisplay, u.EDFloorCoverColourNumber,
         u.SBFloorCoverShowColourNumber, u.BTFloorCoverTexture, u.LBFloorCoverColour},
        {P::Underlay, u.PanelUnderlayDisplay, u.EDUnderlayColourNumber,
         u.SBUnderlayShowColourNumber, u.BTUnderlayTexture, u.LBUnderlayColour},
        {P::Absorption, u.PanelAbsorptionDisplay, u.EDAbsorptionColourNumber,
         u.SBAbsorptionShowColourNumber, u.BTAbsorptionTexture, u.LBAbsorptionColour},
    };
    u.ProfileCorrugatedImage->SetShape(TProfilePicture::TShape::Corrugated);
    u.ProfileTrapezoidImage->SetShape(TProfilePicture::TShape::Trapezoidal);
}

} // namespace sorvo
