/*
 * Fills the tables through which the editor window reaches its widgets. The constructor lists the
 * controls of each tab by hand, gives every tab its grid model and a common look, then finds the
 * line edits by the object names in the field tables and lastly lists the colour panels. The
 * widgets must already exist as descendants of `owner`, because BindFields searches there. The
 * expert lists also get an event filter that refits their height when they are shown or resized.
 */
#include "editorbindings.h"

#include "editorgridmodel.h"
#include "profilepicture.h"
#include "swatchbox.h"
#include "ui_materialseditorform.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace sorvo {

namespace {

// Keeps an expert check list as tall as its rows whenever its size or items change.
class TExpertListHeight : public QObject {
public:
    using QObject::QObject;
    // The cast relies on this filter being installed on list widgets only. Returning false passes
    // the event on, so the list still does its own resizing and layout.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            FitExpertListHeight(static_cast<QListWidget*>(watched));
        return false;
    }
};

} // namespace

// Makes one binding for each named line edit the form has. A row can name two edits for one field;
// both then get the same path and unit. With `glazing` set only the row's glazing edit is taken,
// which lets the material fields serve two tabs.
template <class Entry> void TEditorBindings::BindFields(int tab, bool glazing, QObject* form) {
    for (const TFieldRow<Entry>& row : FieldsOf<Entry>()) {
        const TEditorField& e = row.Editor;
        const std::array<const char*, 2> names =
            glazing ? std::array<const char*, 2>{e.GlazingEdit, nullptr}
                    : std::array<const char*, 2>{e.Edits[0], e.Edits[1]};
        for (const char* name : names) {
            if (name == nullptr) continue;
            const QString objectName = QString::fromLatin1(name);
            // A name the form lacks binds nothing (the editor window's tests hold the tables
            // to the form).
            auto* edit = form->findChild<QLineEdit*>(objectName);
            if (edit == nullptr) continue;
            // The label is found by the edit's name alone, so renaming an edit in the form means
            // renaming its label too. Without a label the pointer is null.
            auto* units = form->findChild<QLabel*>(objectName + QStringLiteral("Units"));
            Fields.push_back({tab, TEntryField{row.List.Path}, edit, units, e.Display.Unit});
        }
    }
}

void FitExpertListHeight(QListWidget* list) {
    // An empty or hidden list keeps its height. For a hidden one the filter calls again on the
    // Show event, when its width counts.
    if (list->count() == 0 || !list->isVisible()) return;
    // Qt may put a layout off until later, and the item rectangles read below would then still be
    // those of the old width.
    list->doItemsLayout();
    int bottom = 0;
    for (int i = 0; i < list->count(); ++i)
        bottom = std::max(bottom, list->visualItemRect(list->item(i)).bottom());
    // The bottom of a QRect is the last pixel inside it, hence the 1, and the frame counts above
    // and below. A single row 18 pixels tall ends at 17; with a frame of 1 the list becomes 17 + 1
    // + 2 = 20 pixels high.
    const int height = bottom + 1 + 2 * list->frameWidth();
    // A new height causes another Resize event and so another call through the filter; the
    // comparison ends that round once the height fits.
    if (list->height() != height) list->setFixedHeight(height);
}

TEditorBindings::TEditorBindings(Ui::TMaterialsEditorForm& u, const TMaterialsEditor& editor,
                                 QObject* owner) {
    // These lists fill TTabControls by position. Several neighbours share a type, such as User and
    // Sorvo or Up and Down, so a swapped pair still compiles. The null is the grid model, which
    // the loop below makes.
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
        // The model keeps a reference to the editor, so the editor has to outlive it.
        c.Model = new TEditorGridModel(editor, tab, owner);
        c.Grid->setModel(c.Model);
        c.Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        c.Grid->setSelectionMode(QAbstractItemView::SingleSelection);
        c.Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        c.Grid->horizontalHeader()->setStretchLastSection(true);
        c.Grid->verticalHeader()->setDefaultSectionSize(20);
        c.Up->setArrowType(Qt::UpArrow);
        c.Down->setArrowType(Qt::DownArrow);
        // The flags leave out selection, so a click can tick an item but not highlight it. Caption
        // and check state are not set here, and an item shows no box until it has a check state.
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
        // The list is the filter's parent, so the filter goes when the list does.
        c.Expert->installEventFilter(new TExpertListHeight(c.Expert));
        c.Regions->setFlow(QListView::TopToBottom);
        // Filling downwards with wrapping sets the regions in columns: a full column continues at
        // the top of the next.
        c.Regions->setWrapping(true);
        c.Regions->setResizeMode(QListView::Adjust);
        c.Regions->setSelectionMode(QAbstractItemView::NoSelection);
    }

    BindFields<TMaterialEntry>(TabMaterials, false, owner);
    BindFields<TProfileEntry>(TabProfiles, false, owner);
    BindFields<TMaterialEntry>(TabGlazing, true, owner);
    BindFields<TFloorCoverEntry>(TabFloorCovers, false, owner);
    BindFields<TAbsorptionEntry>(TabAbsorption, false, owner);

    using P = TColourPanel;
    // Also filled by position. The types catch a wrong order within a row, but not a control taken
    // from another panel's row.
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
    // Both images are the same widget class, so each is told once which profile it draws.
    u.ProfileCorrugatedImage->SetShape(TProfilePicture::TShape::Corrugated);
    u.ProfileTrapezoidImage->SetShape(TProfilePicture::TShape::Trapezoidal);
}

} // namespace sorvo
