<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MaterialKind</name>
    <message>
        <source>Isotropic</source>
        <translation>Isotrop</translation>
    </message>
    <message>
        <source>Orthotropic</source>
        <translation>Orthotrop</translation>
    </message>
    <message>
        <source>Elastic Core</source>
        <translation>Elastischer Kern</translation>
    </message>
    <message>
        <source>InElastic Core</source>
        <translation>Steifer Kern</translation>
    </message>
    <message>
        <source>Trapezoidal profile</source>
        <translation>Trapezprofil</translation>
    </message>
    <message>
        <source>Corrugated profile</source>
        <translation>Wellprofil</translation>
    </message>
</context>
<context>
    <name>OutdoorReport</name>
    <message>
        <source>Elements 6 to 8 carry area: the room sound level includes them.</source>
        <translation>Die Elemente 6 bis 8 haben eine Fläche: Der Raumschallpegel schließt sie ein.</translation>
    </message>
    <message>
        <source>Title :%1</source>
        <translation>Titel: %1</translation>
    </message>
    <message>
        <source>Comments :</source>
        <translation>Kommentare:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Equation Constant</source>
        <translation>Konstante der Gleichung</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>PdfNames</name>
    <message>
        <source>The PDF was not written: it has no name.</source>
        <translation>Die PDF-Datei wurde nicht geschrieben: Sie hat keinen Namen.</translation>
    </message>
    <message>
        <source>The PDF was not written: %1 is a Sorvo project or calculation, which a report never replaces. Give the PDF a name ending in .pdf.</source>
        <translation>Die PDF-Datei wurde nicht geschrieben: %1 ist ein Sorvo-Projekt oder eine Sorvo-Berechnung, die ein Bericht nie ersetzt. Geben Sie der PDF-Datei einen Namen mit der Endung .pdf.</translation>
    </message>
    <message>
        <source>The PDF was not written: %1 is a folder.</source>
        <translation>Die PDF-Datei wurde nicht geschrieben: %1 ist ein Ordner.</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source>The printer %1 cannot print.</source>
        <translation>Der Drucker %1 kann nicht drucken.</translation>
    </message>
    <message>
        <source>The printer %1 did not finish the report.</source>
        <translation>Der Drucker %1 hat den Bericht nicht fertiggestellt.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>Die PDF-Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: the page could not be started.</source>
        <translation>Die PDF-Datei %1 kann nicht geschrieben werden: Die Seite konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: the page could not be finished.</source>
        <translation>Die PDF-Datei %1 kann nicht geschrieben werden: Die Seite konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>The PDF file %1 was not written: there is no report of this kind.</source>
        <translation>Die PDF-Datei %1 wurde nicht geschrieben: Es gibt keinen Bericht dieser Art.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>Sorvo</name>
    <message>
        <source>Sound Insulation Prediction</source>
        <comment>TxtSoundInsulationPrediction</comment>
        <translation>Prognose der Schalldämmung</translation>
    </message>
    <message>
        <source>Impact Sound Prediction</source>
        <comment>TxtImpactSoundPrediction</comment>
        <translation>Prognose der Trittschalldämmung</translation>
    </message>
    <message>
        <source>Rainfall Noise Prediction</source>
        <comment>TxtRainfallNoisePrediction</comment>
        <translation>Prognose des Regengeräuschs</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>TxtArea</comment>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Please input element area</source>
        <comment>TxtPleaseInputElementArea</comment>
        <translation>Bitte Elementfläche einfügen</translation>
    </message>
    <message>
        <source>Surface Mass </source>
        <comment>TxtSurfaceMass</comment>
        <translation>Flächenbezogene Masse </translation>
    </message>
    <message>
        <source>Critical Freq </source>
        <comment>TxtCriticalFreq</comment>
        <translation>Koinzidenzgrenzfrequenz </translation>
    </message>
    <message>
        <source>Mass-air-mass </source>
        <comment>TxtMassAirMass</comment>
        <translation>Masse-Feder-Masse </translation>
    </message>
    <message>
        <source>Triple glazing has not been validated with glazing thickness &gt; 7.5 mm<byte value="xd"/>Treat answers with caution</source>
        <comment>TxtTripleGlazingNotValidated</comment>
        <translation>Dreifachverglasung ist für Glasdicken &gt; 7.5 mm nicht validiert<byte value="xd"/>Ergebnisse mit Vorsicht verwenden</translation>
    </message>
    <message>
        <source>Minimum air gap is 3mm</source>
        <comment>TxtMinimumAirGapIs3mm</comment>
        <translation>Der Luftspalt muss mindestens 3mm betragen</translation>
    </message>
    <message>
        <source>PDF Save As</source>
        <comment>TxtPDFSaveAs</comment>
        <translation>PDF speichern unter</translation>
    </message>
    <message>
        <source>Save As</source>
        <comment>TxtSaveAs</comment>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Input caption</source>
        <comment>TxtInputCaption</comment>
        <translation>Beschriftung eingeben</translation>
    </message>
    <message>
        <source>caption for construction</source>
        <comment>TxtCaptionForConstruction</comment>
        <translation>Beschriftung der Konstruktion</translation>
    </message>
    <message>
        <source>Panel Size </source>
        <comment>TxtPanelSize</comment>
        <translation>Elementgröße </translation>
    </message>
    <message>
        <source>Leak area  </source>
        <comment>TxtLeakArea</comment>
        <translation>Leckagefläche  </translation>
    </message>
    <message>
        <source>Panel area  </source>
        <comment>TxtPanelArea</comment>
        <translation>Elementfläche  </translation>
    </message>
    <message>
        <source>Flow Resistivity  </source>
        <comment>TxtFlowResistivity</comment>
        <translation>Längenbez. Strömungswiderstand  </translation>
    </message>
    <message>
        <source>Leak depth must be greater than zero</source>
        <comment>TxtLeakDepthMustBeGreaterThanZero</comment>
        <translation>Leckagentiefe muss größer 0 sein</translation>
    </message>
    <message>
        <source>Timber Joists</source>
        <comment>TxtTimberJoists</comment>
        <translation>Holzbalken</translation>
    </message>
    <message>
        <source>ZGirt Joists</source>
        <comment>TxtZGirtJoists</comment>
        <translation>Z-Profil-Balken</translation>
    </message>
    <message>
        <source>Custom Joists</source>
        <comment>TxtCustomJoists</comment>
        <translation>Benutzerdefinierte Balken</translation>
    </message>
    <message>
        <source> must be greater than</source>
        <comment>TxtMustBeGreaterThan</comment>
        <translation> muss größer sein als</translation>
    </message>
    <message>
        <source> must be greater than zero</source>
        <comment>TxtMustBeGreaterThanZero</comment>
        <translation> muss größer als null sein</translation>
    </message>
    <message>
        <source>Joist spacing</source>
        <comment>TxtJoistSpacing</comment>
        <translation>Balkenabstand</translation>
    </message>
    <message>
        <source>Absorption thickness</source>
        <comment>TxtAbsorptionThickness</comment>
        <translation>Dämmstoffdicke</translation>
    </message>
    <message>
        <source>With </source>
        <comment>TxtWith</comment>
        <translation>Mit </translation>
    </message>
    <message>
        <source>Sorry, you can not have Elastic or Stiff core materials in this layer</source>
        <comment>TxtNoElasticOrStiffCoreInLayer</comment>
        <translation>Leider sind Materialien mit elastischem oder steifem Kern in dieser Schicht nicht möglich</translation>
    </message>
    <message>
        <source>The Composite TL Calculator is full.
All 14 rows contain data.</source>
        <comment>TxtCompositeTLCalculatorFull</comment>
        <translation>Der Rechner für die resultierende Schalldämmung ist voll.
Alle 14 Zeilen enthalten Daten.</translation>
    </message>
    <message>
        <source>Natural rain comprises a range of different drop sizes.

The area of Natural rainfall is equal to the area of the Roof.</source>
        <comment>TxtNaturalRainDropsNote</comment>
        <translation>Natürlicher Regen besteht aus Tropfen unterschiedlicher Größe.

Die Fläche des natürlichen Regens ist gleich der Dachfläche.</translation>
    </message>
    <message>
        <source>(Uncheck to hide message and change rain type)</source>
        <comment>TxtUncheckHideMessageChangeRainType</comment>
        <translation>(Deaktivieren, um diese Meldung auszublenden und die Regenart zu ändern)</translation>
    </message>
    <message>
        <source>Floor covers not yet validated <byte value="xd"/> for light weight floors</source>
        <comment>TxtFloorCoversNotValidatedLightweight</comment>
        <translation>Bodenbeläge noch nicht validiert <byte value="xd"/> für leichte Decken</translation>
    </message>
    <message>
        <source>Australia</source>
        <comment>TxtAustralia</comment>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Chile</source>
        <comment>TxtChile</comment>
        <translation>Chile</translation>
    </message>
    <message>
        <source>China</source>
        <comment>TxtChina</comment>
        <translation>China</translation>
    </message>
    <message>
        <source>France</source>
        <comment>TxtFrance</comment>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Germany</source>
        <comment>TxtGermany</comment>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <comment>TxtHongKong</comment>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>India</source>
        <comment>TxtIndia</comment>
        <translation>Indien</translation>
    </message>
    <message>
        <source>Italy</source>
        <comment>TxtItaly</comment>
        <translation>Italien</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <comment>TxtNewZealand</comment>
        <translation>Neuseeland</translation>
    </message>
    <message>
        <source>Poland</source>
        <comment>TxtPoland</comment>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Spain</source>
        <comment>TxtSpain</comment>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Sweden</source>
        <comment>TxtSweden</comment>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>U.K.</source>
        <comment>TxtUK</comment>
        <translation>Großbritannien</translation>
    </message>
    <message>
        <source>U.S.A</source>
        <comment>TxtUSA</comment>
        <translation>USA</translation>
    </message>
    <message>
        <source>Belgium</source>
        <comment>TxtBelgium</comment>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>The Netherlands</source>
        <comment>TxtTheNetherlands</comment>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Korea</source>
        <comment>TxtKorea</comment>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>TxtCancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Material Type</source>
        <comment>TxtMaterialType</comment>
        <translation>Materialtyp</translation>
    </message>
    <message>
        <source>Number of Linings</source>
        <comment>TxtNumberOfLinings</comment>
        <translation>Anzahl der Lagen</translation>
    </message>
    <message>
        <source>Sewell&apos;s correction enabled</source>
        <comment>TxtSewellsCorrectionEnabled</comment>
        <translation>Sewell-Korrektur aktiviert</translation>
    </message>
    <message>
        <source>Sewell&apos;s correction disabled</source>
        <comment>TxtSewellsCorrectionDisabled</comment>
        <translation>Sewell-Korrektur deaktiviert</translation>
    </message>
    <message>
        <source>Edge damping enabled</source>
        <comment>TxtEdgeDampingEnabled</comment>
        <translation>Randdämpfung aktiviert</translation>
    </message>
    <message>
        <source>Edge damping disabled</source>
        <comment>TxtEdgeDampingDisabled</comment>
        <translation>Randdämpfung deaktiviert</translation>
    </message>
    <message>
        <source>Joist width</source>
        <comment>TxtJoistWidth</comment>
        <translation>Balkenbreite</translation>
    </message>
    <message>
        <source>Joist length</source>
        <comment>TxtJoistLength</comment>
        <translation>Balkenlänge</translation>
    </message>
    <message>
        <source>Joist deph is linked to air gap depth.  Joist depth will not be updated.</source>
        <comment>TxtJoistDepthLinkedToAirGap</comment>
        <translation>Die Balkenhöhe ist an die Luftspalttiefe gekoppelt.  Die Balkenhöhe wird nicht aktualisiert.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>TxtCopy</comment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>TxtOK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>TxtHide</comment>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>TxtShow</comment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <comment>TxtTrapezoidal2</comment>
        <translation>Trapezprofil</translation>
    </message>
    <message>
        <source>beam bending stiffness</source>
        <comment>TxtBeamBendingStiffness</comment>
        <translation>Biegesteifigkeit des Balkens</translation>
    </message>
    <message>
        <source>Texture</source>
        <comment>TxtTexture</comment>
        <translation>Textur</translation>
    </message>
    <message>
        <source>Sorvo</source>
        <comment>TxtSorvo</comment>
        <translation>Sorvo</translation>
    </message>
    <message>
        <source>advanced</source>
        <comment>TxtAdvanced</comment>
        <translation>erweitert</translation>
    </message>
    <message>
        <source>Locked </source>
        <comment>TxtLocked</comment>
        <translation>Gesperrt </translation>
    </message>
    <message>
        <source>Sorvo protected </source>
        <comment>TxtSorvoProtected</comment>
        <translation>Von Sorvo geschützt </translation>
    </message>
    <message>
        <source>Glazing</source>
        <comment>TxtGlazingPageCaption</comment>
        <translation>Verglasung</translation>
    </message>
    <message>
        <source>Porous Material</source>
        <comment>TxtPorousMaterialPageCaption</comment>
        <translation>Poröses Material</translation>
    </message>
    <message>
        <source>SORVO Materials Editor</source>
        <comment>TxtSorvoMaterialsEditor</comment>
        <translation>SORVO Materialeditor</translation>
    </message>
    <message>
        <source>You have chosen to update the Materials files, do you wish to proceed?</source>
        <comment>TxtUpdateMaterialsFilesQuestion</comment>
        <translation>Sie haben die Aktualisierung der Materialdateien gewählt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Cannot Delete Last Item</source>
        <comment>TxtCannotDeleteLastItem</comment>
        <translation>Das letzte Element kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Warning: Number of items cannot exceed </source>
        <comment>TxtWarningNumberOfItemsCannotExceed</comment>
        <translation>Warnung: Die Anzahl der Einträge darf nicht größer sein als </translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <comment>TxtThereIsNoTextOnTheClipboard</comment>
        <translation>In der Zwischenablage ist kein Text</translation>
    </message>
    <message>
        <source>Are you sure you want to restore Factory settings for the list:</source>
        <comment>TxtRestoreFactoryListQuestion</comment>
        <translation>Möchten Sie wirklich die Werkseinstellungen wiederherstellen für die Liste:</translation>
    </message>
    <message>
        <source>Are you sure you want to restore Factory settings on ALL files?</source>
        <comment>TxtRestoreAllFactoryFilesQuestion</comment>
        <translation>Möchten Sie wirklich die Werkseinstellungen ALLER Dateien wiederherstellen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>TxtWarning</comment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Do you want to replace the </source>
        <comment>TxtDoYouWantToReplace</comment>
        <translation>Möchten Sie ersetzen: </translation>
    </message>
    <message>
        <source>with the contents from:</source>
        <comment>TxtWithTheContentsFrom</comment>
        <translation>durch den Inhalt von:</translation>
    </message>
    <message>
        <source> list</source>
        <comment>TxtList</comment>
        <translation> Liste</translation>
    </message>
    <message>
        <source>User</source>
        <comment>TxtUser</comment>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Count</source>
        <comment>TxtCount</comment>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Adjust User List file locations</source>
        <comment>TxtAdjustUserListFileLocations</comment>
        <translation>Speicherorte der Benutzerlisten anpassen</translation>
    </message>
    <message>
        <source>Expert Mode!</source>
        <comment>TxtExpertMode</comment>
        <translation>Expertenmodus!</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>TxtExport</comment>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Maximum number of items that can be imported:</source>
        <comment>TxtMaximumItemsToImport</comment>
        <translation>Maximale Anzahl importierbarer Einträge:</translation>
    </message>
    <message>
        <source>Would you like to add the following items?</source>
        <comment>TxtAddFollowingItemsQuestion</comment>
        <translation>Möchten Sie die folgenden Einträge hinzufügen?</translation>
    </message>
    <message>
        <source>Copy Side A parameters to Side B</source>
        <comment>TxtCopySideAParametersToSideB</comment>
        <translation>Parameter von Seite A nach Seite B kopieren</translation>
    </message>
    <message>
        <source>Copy Side B parameters to Side A</source>
        <comment>TxtCopySideBParametersToSideA</comment>
        <translation>Parameter von Seite B nach Seite A kopieren</translation>
    </message>
    <message>
        <source>item(s)</source>
        <comment>TxtItems</comment>
        <translation>Eintrag/Einträge</translation>
    </message>
    <message>
        <source>Core type</source>
        <comment>TxtCoreType</comment>
        <translation>Kerntyp</translation>
    </message>
    <message>
        <source>Orthotropic Ratio</source>
        <comment>TxtOrthotropicRatio</comment>
        <translation>Orthotropieverhältnis</translation>
    </message>
    <message>
        <source>Isotropic</source>
        <comment>TxtIsotropic</comment>
        <translation>Isotrop</translation>
    </message>
    <message>
        <source>Orthotropic</source>
        <comment>TxtOrthotropic</comment>
        <translation>Orthotrop</translation>
    </message>
    <message>
        <source>Elastic core</source>
        <comment>TxtElasticCore</comment>
        <translation>Elastischer Kern</translation>
    </message>
    <message>
        <source>Inelastic core</source>
        <comment>TxtInelasticCore</comment>
        <translation>Steifer Kern</translation>
    </message>
    <message>
        <source>Corrugated</source>
        <comment>TxtCorrugated</comment>
        <translation>Wellprofil</translation>
    </message>
    <message>
        <source>Laminate</source>
        <comment>TxtLaminate</comment>
        <translation>Verbundglas</translation>
    </message>
    <message>
        <source>Composite TL</source>
        <comment>TxtCompositeTL</comment>
        <translation>Resultierende Schalldämmung</translation>
    </message>
    <message>
        <source>Exterior Sound Pressure Level</source>
        <comment>TxtExteriorSoundPressureLevel</comment>
        <translation>Außenschalldruckpegel</translation>
    </message>
    <message>
        <source>Sound Transmission Loss</source>
        <comment>TxtSoundTransmissionLoss</comment>
        <translation>Schalldämmung</translation>
    </message>
    <message>
        <source>Reverberation Times (secs)</source>
        <comment>TxtReverberationTimesSecs</comment>
        <translation>Nachhallzeiten (s)</translation>
    </message>
    <message>
        <source>Calculation will be cleared if you change bandwidth. Are you sure</source>
        <comment>TxtChangeBandwidthClearsCalculation</comment>
        <translation>Die Berechnung wird gelöscht, wenn Sie die Bandbreite ändern. Sind Sie sicher</translation>
    </message>
    <message>
        <source>Estimated Facade Shape Level Difference</source>
        <comment>TxtEstimatedFacadeShapeLevelDifference</comment>
        <translation>Geschätzte Fassadenform-Pegeldifferenz</translation>
    </message>
    <message>
        <source>Overall</source>
        <comment>TxtOverall</comment>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>(Uncheck to hide message and clear all data)</source>
        <comment>TxtUncheckHideMessageClearAllData</comment>
        <translation>(Deaktivieren, um diese Meldung auszublenden und alle Daten zu löschen)</translation>
    </message>
    <message>
        <source>Keep Data</source>
        <comment>TxtKeepData</comment>
        <translation>Daten behalten</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <comment>TxtClearData</comment>
        <translation>Daten löschen</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>TxtTotal</comment>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>The Element name maximum number of characters is 13</source>
        <comment>TxtElementNameTooLong</comment>
        <translation>Der Elementname darf höchstens 13 Zeichen lang sein</translation>
    </message>
    <message>
        <source>Clear all data from the Composite TL Calculator?</source>
        <comment>TxtClearAllDataFromCompositeTLCalculator</comment>
        <translation>Alle Daten aus dem Rechner für die resultierende Schalldämmung löschen?</translation>
    </message>
    <message>
        <source>Next time the Composite TL Calculator is opened,
a new calculation will be started</source>
        <comment>TxtCompositeTLNewCalculationNextTime</comment>
        <translation>Beim nächsten Öffnen des Rechners für die resultierende Schalldämmung
wird eine neue Berechnung begonnen</translation>
    </message>
    <message>
        <source>Roof</source>
        <comment>TxtRoof</comment>
        <translation>Dach</translation>
    </message>
    <message>
        <source>Outdoor To Indoor Sound Transmission Calculation</source>
        <comment>TxtOutdoorToIndoorSoundTransmissionCalculation</comment>
        <translation>Berechnung der Schallübertragung von außen nach innen</translation>
    </message>
    <message>
        <source>Composite Transmission Loss Calculation</source>
        <comment>TxtCompositeTransmissionLossCalculation</comment>
        <translation>Berechnung der resultierenden Schalldämmung</translation>
    </message>
    <message>
        <source>Infill</source>
        <comment>TxtInfill</comment>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Room volume</source>
        <comment>TxtRoomVolume</comment>
        <translation>Raumvolumen</translation>
    </message>
    <message>
        <source>Reveberation time</source>
        <comment>TxtReveberationTime</comment>
        <translation>Nachhallzeit</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <comment>TxtTrapezoidal</comment>
        <translation>Trapezprofil</translation>
    </message>
    <message>
        <source>Mass-air-mass resonant frequency</source>
        <comment>TxtMassAirMassResonantFrequency</comment>
        <translation>Masse-Feder-Masse-Resonanzfrequenz</translation>
    </message>
    <message>
        <source>Panel 1</source>
        <comment>TxtPanel1</comment>
        <translation>Schale 1</translation>
    </message>
    <message>
        <source>Inner layer</source>
        <comment>TxtInnerLayer</comment>
        <translation>Innere Lage</translation>
    </message>
    <message>
        <source>Outer layer</source>
        <comment>TxtOuterLayer</comment>
        <translation>Äußere Lage</translation>
    </message>
    <message>
        <source>Incident Angle °</source>
        <comment>TxtIncidentAngle</comment>
        <translation>Einfallswinkel °</translation>
    </message>
    <message>
        <source>First pane</source>
        <comment>TxtFirstPane</comment>
        <translation>Erste Scheibe</translation>
    </message>
    <message>
        <source>Second pane</source>
        <comment>TxtSecondPane</comment>
        <translation>Zweite Scheibe</translation>
    </message>
    <message>
        <source>Third pane</source>
        <comment>TxtThirdPane</comment>
        <translation>Dritte Scheibe</translation>
    </message>
    <message>
        <source>VRN Rain</source>
        <comment>TxtVRNRain</comment>
        <translation>VRN-Regen</translation>
    </message>
    <message>
        <source>System description</source>
        <comment>TxtSystemDescription</comment>
        <translation>Systembeschreibung</translation>
    </message>
    <message>
        <source>Joists</source>
        <comment>TxtJoists</comment>
        <translation>Balken</translation>
    </message>
    <message>
        <source>Z Girt</source>
        <comment>TxtZGirt</comment>
        <translation>Z-Profil</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>TxtDimensions</comment>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Absorptive facing </source>
        <comment>TxtAbsorptiveFacing</comment>
        <translation>Absorbierende Vorsatzschale </translation>
    </message>
    <message>
        <source>Frequency</source>
        <comment>TxtFrequency</comment>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Display</source>
        <comment>TxtDisplay</comment>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>TxtType</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Plateau Height</source>
        <comment>TxtPlateauHeight</comment>
        <translation>Plateauhöhe</translation>
    </message>
    <message>
        <source>Underlay</source>
        <comment>TxtUnderlay</comment>
        <translation>Trittschalldämmung</translation>
    </message>
    <message>
        <source>Reduction of Impact Sound</source>
        <comment>TxtReductionOfImpactSound</comment>
        <translation>Trittschallminderung</translation>
    </message>
    <message>
        <source>Rib width</source>
        <comment>TxtRibWidth</comment>
        <translation>Rippenbreite</translation>
    </message>
    <message>
        <source>Rib valley</source>
        <comment>TxtRibValley</comment>
        <translation>Rippental</translation>
    </message>
    <message>
        <source>Rib height</source>
        <comment>TxtRibHeight</comment>
        <translation>Rippenhöhe</translation>
    </message>
    <message>
        <source>Rib period</source>
        <comment>TxtRibPeriod</comment>
        <translation>Rippenteilung</translation>
    </message>
    <message>
        <source>According to </source>
        <comment>TxtAccordingTo</comment>
        <translation>Nach </translation>
    </message>
    <message>
        <source>Octave Band Centre Frequency (Hz)</source>
        <comment>TxtOctaveBandCentreFrequencyHz</comment>
        <translation>Oktavband-Mittenfrequenz (Hz)</translation>
    </message>
    <message>
        <source>Equation</source>
        <comment>TxtEquation</comment>
        <translation>Gleichung</translation>
    </message>
    <message>
        <source>Constant</source>
        <comment>TxtConstant</comment>
        <translation>Konstante</translation>
    </message>
    <message>
        <source>Receiver</source>
        <comment>TxtReceiver</comment>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Stud spacing</source>
        <comment>TxtStudSpacing</comment>
        <translation>Ständerabstand</translation>
    </message>
    <message>
        <source>Airgap</source>
        <comment>TxtAirgap</comment>
        <translation>Luftspalt</translation>
    </message>
    <message>
        <source>Joist depth</source>
        <comment>TxtJoistDepth</comment>
        <translation>Balkenhöhe</translation>
    </message>
    <message>
        <source>Sound Power Level (Input dB)</source>
        <comment>TxtSoundPowerLevelInputDB</comment>
        <translation>Schallleistungspegel (Eingang dB)</translation>
    </message>
    <message>
        <source>Sound Power Level (Output dB)</source>
        <comment>TxtSoundPowerLevelOutputDB</comment>
        <translation>Schallleistungspegel (Ausgang dB)</translation>
    </message>
    <message>
        <source>Sound Intensity Level (dB)</source>
        <comment>TxtSoundIntensityLevelDB</comment>
        <translation>Schallintensitätspegel (dB)</translation>
    </message>
    <message>
        <source>Sound Pressure Level (Lprev dB)</source>
        <comment>TxtSoundPressureLevelLprevDB</comment>
        <translation>Schalldruckpegel (Lprev dB)</translation>
    </message>
    <message>
        <source>Always show this message</source>
        <comment>TxtAlwaysShowThisMessage</comment>
        <translation>Diese Meldung immer anzeigen</translation>
    </message>
    <message>
        <source>of</source>
        <comment>TxtOf</comment>
        <translation>von</translation>
    </message>
    <message>
        <source>Panel 2</source>
        <comment>TxtPanel2</comment>
        <translation>Schale 2</translation>
    </message>
    <message>
        <source>Panel 3</source>
        <comment>TxtPanel3</comment>
        <translation>Schale 3</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <comment>TxtFrequencyHz</comment>
        <translation>Frequenz (Hz)</translation>
    </message>
    <message>
        <source>Rainfall</source>
        <comment>TxtRainfall</comment>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Drop diameter</source>
        <comment>TxtDropDiameter</comment>
        <translation>Tropfendurchmesser</translation>
    </message>
    <message>
        <source>Rain Velocity</source>
        <comment>TxtRainVelocity</comment>
        <translation>Regengeschwindigkeit</translation>
    </message>
    <message>
        <source>Natural Rain</source>
        <comment>TxtNaturalRain</comment>
        <translation>Natürlicher Regen</translation>
    </message>
    <message>
        <source>Solid joist(timber or Twinaplate)</source>
        <comment>TxtSolidJoistTimberOrTwinaplate</comment>
        <translation>Massiver Balken (Holz oder Twinaplate)</translation>
    </message>
    <message>
        <source>Suspended light steel grid</source>
        <comment>TxtSuspendedLightSteelGrid</comment>
        <translation>Abgehängte Leichtmetall-Unterkonstruktion</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip</source>
        <comment>TxtRubberIsolationClip</comment>
        <translation>Gummi-Schwingungsisolierbügel</translation>
    </message>
    <message>
        <source>Separate joists</source>
        <comment>TxtSeparateJoists</comment>
        <translation>Getrennte Balken</translation>
    </message>
    <message>
        <source>Resilient clip or channel</source>
        <comment>TxtResilientClipOrChannel</comment>
        <translation>Federbügel oder Federschiene</translation>
    </message>
    <message>
        <source>All regions</source>
        <comment>TxtAllRegions</comment>
        <translation>Alle Regionen</translation>
    </message>
    <message>
        <source>Thickness </source>
        <comment>TxtThickness</comment>
        <translation>Dicke </translation>
    </message>
    <message>
        <source>Floor Cover</source>
        <comment>TxtFloorCover</comment>
        <translation>Bodenbelag</translation>
    </message>
    <message>
        <source>Density</source>
        <comment>TxtDensityText</comment>
        <translation>Rohdichte</translation>
    </message>
    <message>
        <source>Regions</source>
        <comment>TxtRegions</comment>
        <translation>Regionen</translation>
    </message>
    <message>
        <source>Laboratory rainfall (ISO 140-18)</source>
        <comment>TxtLaboratoryRainfallISO14018</comment>
        <translation>Laborregen (ISO 140-18)</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>TxtArea2</comment>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>TxtCustom</comment>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Damping</source>
        <comment>TxtDamping</comment>
        <translation>Dämpfung</translation>
    </message>
    <message>
        <source>Flat</source>
        <comment>TxtFlat</comment>
        <translation>Eben</translation>
    </message>
    <message>
        <source>Corrugations</source>
        <comment>TxtCorrugations</comment>
        <translation>Wellen</translation>
    </message>
    <message>
        <source>Cavity</source>
        <comment>TxtCavity</comment>
        <translation>Hohlraum</translation>
    </message>
    <message>
        <source>Side A</source>
        <comment>TxtSideA</comment>
        <translation>Seite A</translation>
    </message>
    <message>
        <source>Core</source>
        <comment>TxtCore</comment>
        <translation>Kern</translation>
    </message>
    <message>
        <source>Side B</source>
        <comment>TxtSideB</comment>
        <translation>Seite B</translation>
    </message>
    <message>
        <source>Youngs Modulus </source>
        <comment>TxtYoungsModulus</comment>
        <translation>Elastizitätsmodul </translation>
    </message>
    <message>
        <source>Materials</source>
        <comment>TxtMaterials</comment>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Colour</source>
        <comment>TxtColour</comment>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>User list</source>
        <comment>TxtUserList</comment>
        <translation>Benutzerliste</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>TxtProfile</comment>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Incident sound level (freefield)</source>
        <comment>TxtIncidentSoundLevelFreefield</comment>
        <translation>Einfallender Schallpegel (Freifeld)</translation>
    </message>
    <message>
        <source>Overall dBA</source>
        <comment>TxtOverallDBA</comment>
        <translation>Gesamt dBA</translation>
    </message>
    <message>
        <source>Facade Shape Level diff.</source>
        <comment>TxtFacadeShapeLevelDiff</comment>
        <translation>Fassadenform-Pegeldiff.</translation>
    </message>
    <message>
        <source>Element sound level contribution</source>
        <comment>TxtElementSoundLevelContribution</comment>
        <translation>Schallpegelbeitrag des Elements</translation>
    </message>
    <message>
        <source>Room sound level</source>
        <comment>TxtRoomSoundLevel</comment>
        <translation>Raumschallpegel</translation>
    </message>
    <message>
        <source>Element</source>
        <comment>TxtElement</comment>
        <translation>Element</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>TxtHelp</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>TxtClose</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <comment>TxtCalculate</comment>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>TxtSave</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Insert</source>
        <comment>TxtInsert</comment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>TxtDelete</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>TxtPaste</comment>
        <translation>Einfügen aus Zwischenablage</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>TxtEdit</comment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Composite TL Calculator</source>
        <comment>TxtCompositeTLCalculator</comment>
        <translation>Rechner für resultierende Schalldämmung</translation>
    </message>
    <message>
        <source>Material Properties</source>
        <comment>TxtMaterialProperties</comment>
        <translation>Materialeigenschaften</translation>
    </message>
    <message>
        <source>Cavity Absorption</source>
        <comment>TxtCavityAbsorption</comment>
        <translation>Hohlraumdämpfung</translation>
    </message>
    <message>
        <source>Joist properties</source>
        <comment>TxtJoistProperties</comment>
        <translation>Balkeneigenschaften</translation>
    </message>
    <message>
        <source>Link joist depth to airgap</source>
        <comment>TxtLinkJoistDepthToAirgap</comment>
        <translation>Balkenhöhe an Luftspalt koppeln</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>TxtType2</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Automatic (Timber joists or ZGirt)</source>
        <comment>TxtAutomaticTimberJoistsOrZGirt</comment>
        <translation>Automatisch (Holzbalken oder Z-Profil)</translation>
    </message>
    <message>
        <source>Calculators</source>
        <comment>TxtCalculators</comment>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>File</source>
        <comment>TxtFile</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>TxtTools</comment>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>TxtOpen</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <comment>TxtSaveAndPDF</comment>
        <translation>Speichern und PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>TxtPrint</comment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print preview</source>
        <comment>TxtPrintPreview</comment>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <comment>TxtPrintToPDF</comment>
        <translation>Als PDF drucken</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>TxtReset</comment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Settings...</source>
        <comment>TxtSettings</comment>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>STC/Rw Toggle</source>
        <comment>TxtSTCRwToggle</comment>
        <translation>STC/Rw umschalten</translation>
    </message>
    <message>
        <source>Help about Sorvo</source>
        <comment>TxtHelpAboutSorvo</comment>
        <translation>Hilfe zu Sorvo</translation>
    </message>
    <message>
        <source>Copy selected row</source>
        <comment>TxtCopySelectedRow</comment>
        <translation>Ausgewählte Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy all</source>
        <comment>TxtCopyAll</comment>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <comment>TxtDeleteALine</comment>
        <translation>Eine Zeile löschen</translation>
    </message>
    <message>
        <source>Show/hide element plots</source>
        <comment>TxtShowHideElementPlots</comment>
        <translation>Elementkurven ein-/ausblenden</translation>
    </message>
    <message>
        <source>Return to Sorvo</source>
        <comment>TxtReturnToSorvo</comment>
        <translation>Zurück zu Sorvo</translation>
    </message>
    <message>
        <source>Return to Sorvo, keep data</source>
        <comment>TxtReturnToSorvoKeepData</comment>
        <translation>Zurück zu Sorvo, Daten behalten</translation>
    </message>
    <message>
        <source>Exit and clear data</source>
        <comment>TxtExitAndClearData</comment>
        <translation>Beenden und Daten löschen</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>TxtExit</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>TxtUndo</comment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>TxtRedo</comment>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Change rain type</source>
        <comment>TxtChangeRainType</comment>
        <translation>Regenart ändern</translation>
    </message>
    <message>
        <source>files</source>
        <comment>TxtFiles</comment>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Adjust region settings</source>
        <comment>TxtAdjustRegionSettings</comment>
        <translation>Regionseinstellungen anpassen</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>TxtName</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Details</source>
        <comment>TxtDetails</comment>
        <translation>Details</translation>
    </message>
    <message>
        <source>Loss Factor</source>
        <comment>TxtLossFactor</comment>
        <translation>Verlustfaktor</translation>
    </message>
    <message>
        <source>Modulus</source>
        <comment>TxtModulus</comment>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>TxtChart</comment>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Table</source>
        <comment>TxtTable</comment>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Floor Cover Thickness</source>
        <comment>TxtFloorCoverThickness</comment>
        <translation>Dicke des Bodenbelags</translation>
    </message>
    <message>
        <source>Underlay Thickness</source>
        <comment>TxtUnderlayThickness</comment>
        <translation>Dicke der Trittschalldämmung</translation>
    </message>
    <message>
        <source>Base Floor Type</source>
        <comment>TxtBaseFloorType</comment>
        <translation>Art der Rohdecke</translation>
    </message>
    <message>
        <source>Heavy Weight</source>
        <comment>TxtHeavyWeight</comment>
        <translation>Massiv</translation>
    </message>
    <message>
        <source>Light Weight</source>
        <comment>TxtLightWeight</comment>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Move up</source>
        <comment>TxtMoveUp</comment>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <comment>TxtMoveDown</comment>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Toggle lock</source>
        <comment>TxtToggleLock</comment>
        <translation>Sperre umschalten</translation>
    </message>
    <message>
        <source>Restore: From back up file</source>
        <comment>TxtRestoreFromBackUpFile</comment>
        <translation>Wiederherstellen: aus Sicherungsdatei</translation>
    </message>
    <message>
        <source>Restore: Sorvo factory files</source>
        <comment>TxtRestoreSorvoFactoryFiles</comment>
        <translation>Wiederherstellen: Sorvo-Werksdateien</translation>
    </message>
    <message>
        <source>SORVO Materials file</source>
        <comment>TxtSorvoMaterialsFile</comment>
        <translation>SORVO Materialdatei</translation>
    </message>
    <message>
        <source>SORVO Profiles file</source>
        <comment>TxtSorvoProfilesFile</comment>
        <translation>SORVO Profildatei</translation>
    </message>
    <message>
        <source>SORVO Glazing file</source>
        <comment>TxtSorvoGlazingFile</comment>
        <translation>SORVO Verglasungsdatei</translation>
    </message>
    <message>
        <source>SORVO Floor Covers file</source>
        <comment>TxtSorvoFloorCoversFile</comment>
        <translation>SORVO Bodenbelagsdatei</translation>
    </message>
    <message>
        <source>SORVO Absorption file</source>
        <comment>TxtSorvoAbsorptionFile</comment>
        <translation>SORVO Absorberdatei</translation>
    </message>
    <message>
        <source>Restore All SORVO Factory files</source>
        <comment>TxtRestoreAllSorvoFactoryFiles</comment>
        <translation>Alle SORVO-Werksdateien wiederherstellen</translation>
    </message>
    <message>
        <source>Choose texture</source>
        <comment>TxtChooseTexture</comment>
        <translation>Textur wählen</translation>
    </message>
    <message>
        <source>Region settings</source>
        <comment>TxtRegionSettings</comment>
        <translation>Regionseinstellungen</translation>
    </message>
    <message>
        <source>View all</source>
        <comment>TxtViewAll</comment>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>View by region</source>
        <comment>TxtViewByRegion</comment>
        <translation>Nach Region anzeigen</translation>
    </message>
    <message>
        <source>Material region properties</source>
        <comment>TxtMaterialRegionProperties</comment>
        <translation>Regionseigenschaften des Materials</translation>
    </message>
    <message>
        <source>Select country by list</source>
        <comment>TxtSelectCountryByList</comment>
        <translation>Land aus Liste wählen</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>TxtSelectAll</comment>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Show flanking limit</source>
        <comment>TxtShowFlankingLimit</comment>
        <translation>Flankengrenze anzeigen</translation>
    </message>
    <message>
        <source>Source Properties</source>
        <comment>TxtSourceProperties</comment>
        <translation>Quelleneigenschaften</translation>
    </message>
    <message>
        <source>Sound source</source>
        <comment>TxtSoundSource</comment>
        <translation>Schallquelle</translation>
    </message>
    <message>
        <source>White noise</source>
        <comment>TxtWhiteNoise</comment>
        <translation>Weißes Rauschen</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <comment>TxtPinkNoise</comment>
        <translation>Rosa Rauschen</translation>
    </message>
    <message>
        <source>Speech</source>
        <comment>TxtSpeech</comment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Other wave file</source>
        <comment>TxtOtherWaveFile</comment>
        <translation>Andere Wave-Datei</translation>
    </message>
    <message>
        <source>Mic/Line in</source>
        <comment>TxtMicLineIn</comment>
        <translation>Mikrofon/Line-Eingang</translation>
    </message>
    <message>
        <source>Tapping Machine</source>
        <comment>TxtTappingMachine</comment>
        <translation>Norm-Hammerwerk</translation>
    </message>
    <message>
        <source>Rain Noise</source>
        <comment>TxtRainNoise</comment>
        <translation>Regengeräusch</translation>
    </message>
    <message>
        <source>Receiver Properties</source>
        <comment>TxtReceiverProperties</comment>
        <translation>Empfängereigenschaften</translation>
    </message>
    <message>
        <source>Output Gain (dB)</source>
        <comment>TxtOutputGainDB</comment>
        <translation>Ausgangsverstärkung (dB)</translation>
    </message>
    <message>
        <source>Show User </source>
        <comment>TxtShowUser</comment>
        <translation>Benutzer anzeigen </translation>
    </message>
    <message>
        <source>Show Sorvo </source>
        <comment>TxtShowSorvo</comment>
        <translation>Sorvo anzeigen </translation>
    </message>
    <message>
        <source>Materials List</source>
        <comment>TxtMaterialsList</comment>
        <translation>Materialliste</translation>
    </message>
    <message>
        <source>Profile List</source>
        <comment>TxtProfileList</comment>
        <translation>Profilliste</translation>
    </message>
    <message>
        <source>Glazing List</source>
        <comment>TxtGlazingList</comment>
        <translation>Verglasungsliste</translation>
    </message>
    <message>
        <source>Floor Cover List</source>
        <comment>TxtFloorCoverList</comment>
        <translation>Bodenbelagsliste</translation>
    </message>
    <message>
        <source>Absorption List</source>
        <comment>TxtAbsorptionList</comment>
        <translation>Absorberliste</translation>
    </message>
    <message>
        <source>Move selected item up the list</source>
        <comment>TxtMoveSelectedItemUp</comment>
        <translation>Ausgewählten Eintrag in der Liste nach oben</translation>
    </message>
    <message>
        <source>Move selected item down the list</source>
        <comment>TxtMoveSelectedItemDown</comment>
        <translation>Ausgewählten Eintrag in der Liste nach unten</translation>
    </message>
    <message>
        <source>Un/Lock the selected item</source>
        <comment>TxtUnlockSelectedItem</comment>
        <translation>Ausgewählten Eintrag sperren/entsperren</translation>
    </message>
    <message>
        <source>Duplicate the selected item</source>
        <comment>TxtDuplicateSelectedItem</comment>
        <translation>Ausgewählten Eintrag duplizieren</translation>
    </message>
    <message>
        <source>Reduction Of Impact Sound</source>
        <comment>TxtReductionOfImpactSound2</comment>
        <translation>Trittschallminderung</translation>
    </message>
    <message>
        <source>Export selected item...</source>
        <comment>TxtExportSelectedItem</comment>
        <translation>Ausgewählten Eintrag exportieren...</translation>
    </message>
    <message>
        <source>Import item(s)...</source>
        <comment>TxtImportItems</comment>
        <translation>Einträge importieren...</translation>
    </message>
    <message>
        <source>Poissons Ratio</source>
        <comment>TxtPoissonsRatio</comment>
        <translation>Poissonzahl</translation>
    </message>
    <message>
        <source>Transmission Loss(dB)</source>
        <comment>TxtTransmissionLossDB, ASTM</comment>
        <translation>Schalldämmung (dB)</translation>
    </message>
    <message>
        <source>Normalised Impact Sound Pressure level (dB)</source>
        <comment>TxtNormalisedImpactSoundPressureLevelDB, ASTM</comment>
        <translation>Norm-Trittschallpegel (dB)</translation>
    </message>
    <message>
        <source>Reference Curve</source>
        <comment>TxtReferenceCurve, ASTM</comment>
        <translation>Bezugskurve</translation>
    </message>
    <message>
        <source>Sound Reduction Index(dB)</source>
        <comment>TxtTransmissionLossDB, ISO</comment>
        <translation>Schalldämm-Maß (dB)</translation>
    </message>
    <message>
        <source>Normalised Impact Sound Pressure level (dB)</source>
        <comment>TxtNormalisedImpactSoundPressureLevelDB, ISO</comment>
        <translation>Norm-Trittschallpegel (dB)</translation>
    </message>
    <message>
        <source>Reference curve</source>
        <comment>TxtReferenceCurve, ISO</comment>
        <translation>Bezugskurve</translation>
    </message>
    <message>
        <source>ZGirt Joist selected.  Joist width is now set to %1 %2</source>
        <comment>TxtZGirtJoistSelected</comment>
        <translation>Z-Profil-Balken gewählt.  Balkenbreite ist jetzt %1 %2</translation>
    </message>
    <message>
        <source>Joist width must be greater than %1 %2and less than %3 %4</source>
        <comment>TxtJoistWidthMustBeGreaterThan</comment>
        <translation>Balkenbreite muss größer sein als %1 %2und kleiner sein als %3 %4</translation>
    </message>
    <message>
        <source>Please note: %1 is less accurate for thick light weight floors.</source>
        <comment>TxtPleaseNoteLessAccurateForThickFloors</comment>
        <translation>Hinweis: %1 ist für dicke leichte Decken weniger genau.</translation>
    </message>
    <message>
        <source>Would you like to change to %1?</source>
        <comment>TxtChangeToLaboratoryRainQuestion</comment>
        <translation>Möchten Sie zu %1 wechseln?</translation>
    </message>
    <message>
        <source>%1 comprises drops which are the same size.

The area of %1 is standardised to </source>
        <comment>TxtLaboratoryRainDropsNote</comment>
        <translation>%1 besteht aus Tropfen gleicher Größe.

Die Fläche von %1 ist genormt auf </translation>
    </message>
    <message>
        <source>Would you like to change to %1?</source>
        <comment>TxtChangeToNaturalRainQuestion</comment>
        <translation>Möchten Sie zu %1 wechseln?</translation>
    </message>
    <message>
        <source>Welcome to SORVO Version %1.%2
Please select your region(s):</source>
        <comment>TxtWelcomeSelectRegions</comment>
        <translation>Willkommen bei SORVO Version %1.%2
Bitte wählen Sie Ihre Region(en):</translation>
    </message>
    <message>
        <source>Copyright © 2024 Fernhold Vale Partners</source>
        <comment>CopyrightText</comment>
        <translation>Copyright © 2024 Fernhold Vale Partners, alle Rechte vorbehalten</translation>
    </message>
    <message>
        <source>Margin of error is generally within </source>
        <comment>ErrorMarginAirborne</comment>
        <translation>Fehlerspanne ist generell innerhalb </translation>
    </message>
    <message>
        <source>Margin of error for %1 is generally within </source>
        <comment>ErrorMarginImpact</comment>
        <translation>Fehlerspanne für %1 ist generell innerhalb </translation>
    </message>
    <message>
        <source>Margin of error for %1 is generally within </source>
        <comment>ErrorMarginRain</comment>
        <translation>Fehlerspanne für %1 ist generell innerhalb </translation>
    </message>
    <message>
        <source>Job Name</source>
        <comment>JobNameLabel</comment>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Job No.</source>
        <comment>JobNoLabel</comment>
        <translation>Projekt-Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>DateLabel</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>FileNameLabel</comment>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Page No.</source>
        <comment>PageNoLabel</comment>
        <translation>Seiten-Nr.</translation>
    </message>
    <message>
        <source>Initials</source>
        <comment>InitialsLabel</comment>
        <translation>Initialen</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>NotesLabel</comment>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Shear Freq. </source>
        <comment>Lbfs</comment>
        <translation>Schubfrequenz </translation>
    </message>
    <message>
        <source>Wave motion cavity 1 </source>
        <translation>Wellenbewegung Hohlraum 1 </translation>
    </message>
    <message>
        <source>Wave motion cavity 2 </source>
        <translation>Wellenbewegung Hohlraum 2 </translation>
    </message>
    <message>
        <source>Mass </source>
        <comment>status bar</comment>
        <translation>Masse </translation>
    </message>
    <message>
        <source>Comparison</source>
        <comment>chart series</comment>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>reference</source>
        <comment>chart series</comment>
        <translation>Bezug</translation>
    </message>
    <message>
        <source>ref 2</source>
        <comment>chart series</comment>
        <translation>Bezug 2</translation>
    </message>
    <message>
        <source>Comparison2</source>
        <comment>chart series</comment>
        <translation>Vergleich2</translation>
    </message>
    <message>
        <source>Leak TL</source>
        <comment>chart series</comment>
        <translation>Leckagedämmung</translation>
    </message>
    <message>
        <source>Flanking Limit</source>
        <comment>chart series</comment>
        <translation>Flankengrenze</translation>
    </message>
    <message>
        <source>freq</source>
        <comment>result table</comment>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Devs</source>
        <comment>result table</comment>
        <translation>Abw.</translation>
    </message>
    <message>
        <source>Rext</source>
        <comment>result table</comment>
        <translation>Rext</translation>
    </message>
    <message>
        <source>Ref</source>
        <comment>result table</comment>
        <translation>Bez.</translation>
    </message>
    <message>
        <source>Ref2</source>
        <comment>result table</comment>
        <translation>Bez.2</translation>
    </message>
    <message>
        <source>The user list was left as it is; the lists loaded before stay in use. Open the materials editor to repair it.</source>
        <translation>Die Benutzerliste wurde unverändert gelassen; die zuvor geladenen Listen bleiben in Gebrauch. Öffnen Sie den Materialeditor, um sie zu reparieren.</translation>
    </message>
    <message>
        <source>The user list was left as it is and its entries are not offered. Open the materials editor to repair it.</source>
        <translation>Die Benutzerliste wurde unverändert gelassen, und ihre Einträge werden nicht angeboten. Öffnen Sie den Materialeditor, um sie zu reparieren.</translation>
    </message>
    <message>
        <source>The settings cannot be saved: %1. What you change in them during this run (the units, the language, the recent files) is lost when Sorvo closes.</source>
        <translation>Die Einstellungen können nicht gespeichert werden: %1. Was Sie während dieser Sitzung an ihnen ändern (die Einheiten, die Sprache, die zuletzt geöffneten Dateien), geht verloren, wenn Sorvo geschlossen wird.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Sorvo cannot start: its settings cannot be read.

%1

Nothing was read from this file or written to it.</source>
        <translation>Sorvo kann nicht starten: Die Einstellungen können nicht gelesen werden.

%1

Aus dieser Datei wurde nichts gelesen und nichts in sie geschrieben.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Sorvo sound insulation prediction</source>
        <translation>Sorvo, Prognose der Schalldämmung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Copyright 2026 Fernhold Vale Partners</source>
        <translation>Copyright 2026 Fernhold Vale Partners</translation>
    </message>
</context>
<context>
    <name>TApertureform</name>
    <message>
        <source>Aperture properties</source>
        <translation>Öffnungseigenschaften</translation>
    </message>
    <message>
        <source>Aperture position in wall</source>
        <translation>Lage der Öffnung in der Wand</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Ecke</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Mechel aperture properties</source>
        <translation>Öffnungseigenschaften nach Mechel</translation>
    </message>
    <message>
        <source>Set to Mechel calculation in Tools/Settings...</source>
        <translation>In Extras/Einstellungen... die Berechnung nach Mechel wählen</translation>
    </message>
    <message>
        <source>Sealed</source>
        <translation>Abgedichtet</translation>
    </message>
    <message>
        <source>Unsealed</source>
        <translation>Nicht abgedichtet</translation>
    </message>
    <message>
        <source>Mass side 1</source>
        <translation>Masse Seite 1</translation>
    </message>
    <message>
        <source>Mass of sealant on side 1 of aperture</source>
        <translation>Masse der Dichtmasse auf Seite 1 der Öffnung</translation>
    </message>
    <message>
        <source>Mass side 2</source>
        <translation>Masse Seite 2</translation>
    </message>
    <message>
        <source>Mass of sealant on side 2 of aperture</source>
        <translation>Masse der Dichtmasse auf Seite 2 der Öffnung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>TCompositeReport</name>
    <message>
        <source>Area</source>
        <comment>a short area heading, for a column too narrow for the word: at most 8 characters</comment>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Third Octave Band Centre Frequency (Hz)</source>
        <translation>Terzband-Mittenfrequenz (Hz)</translation>
    </message>
    <message>
        <source>Composite TL per Frequency(Hz))</source>
        <translation>Resultierende Schalldämmung je Frequenz (Hz)</translation>
    </message>
</context>
<context>
    <name>TCompositeReportCommands</name>
    <message>
        <source>Save and PDF</source>
        <translation>Speichern und PDF</translation>
    </message>
    <message>
        <source>%1 already exists and is another calculation. Replace it?</source>
        <translation>%1 existiert bereits und ist eine andere Berechnung. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>TCompositeTLForm</name>
    <message>
        <source>Composite TL Calculator</source>
        <translation>Rechner für resultierende Schalldämmung</translation>
    </message>
    <message>
        <source>1/3 Octaves</source>
        <translation>Terzen</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Summen:</translation>
    </message>
    <message>
        <source>1/1 Octaves</source>
        <translation>Oktaven</translation>
    </message>
    <message>
        <source>Data can be entered manually in the 1/1 octaves, but this will disable the 1/3 Octaves table</source>
        <translation>Daten können in den Oktaven von Hand eingegeben werden, dann ist die Terztabelle jedoch gesperrt</translation>
    </message>
    <message>
        <source>STC/Rw Toggle</source>
        <translation>STC/Rw umschalten</translation>
    </message>
    <message>
        <source>Click to Show/hide element plots</source>
        <translation>Klicken, um die Elementkurven ein-/auszublenden</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Automatische Skalierung</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Copy...</source>
        <translation>Kopieren...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <translation>Speichern und PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Return to Sorvo</source>
        <translation>Zurück zu Sorvo</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit and clear data</source>
        <translation>Beenden und Daten löschen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy selected row</source>
        <translation>Ausgewählte Zeile kopieren</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Shift+Ctrl+C</source>
        <translation>Shift+Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen aus Zwischenablage</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <translation>Eine Zeile löschen</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Show/hide element plots</source>
        <translation>Elementkurven ein-/ausblenden</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Help about Sorvo</source>
        <translation>Hilfe zu Sorvo</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>STC/Rw</source>
        <translation>STC/Rw</translation>
    </message>
    <message>
        <source>Sound Reduction Index(dB)</source>
        <translation>Schalldämm-Maß (dB)</translation>
    </message>
    <message>
        <source>Transmission Loss(dB)</source>
        <translation>Schalldämmung (dB)</translation>
    </message>
    <message>
        <source>Only a transmission loss can be added to the Composite TL Calculator: floors and roofs are rated by a level.</source>
        <translation>Nur eine Schalldämmung kann zum Rechner für resultierende Schalldämmung hinzugefügt werden: Decken und Dächer werden mit einem Pegel bewertet.</translation>
    </message>
</context>
<context>
    <name>TConstructionPages</name>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Thickness </source>
        <translation>Dicke </translation>
    </message>
    <message>
        <source>Number of Linings</source>
        <translation>Anzahl der Lagen</translation>
    </message>
    <message>
        <source>Material Properties</source>
        <translation>Materialeigenschaften</translation>
    </message>
    <message>
        <source>Panel Profile</source>
        <translation>Plattenprofil</translation>
    </message>
    <message>
        <source>1&gt;2</source>
        <translation>1&gt;2</translation>
    </message>
    <message>
        <source>copy panel 1 parameters to panel 2</source>
        <translation>Parameter von Schale 1 nach Schale 2 kopieren</translation>
    </message>
    <message>
        <source>1&gt;3</source>
        <translation>1&gt;3</translation>
    </message>
    <message>
        <source>copy panel 1 parameters to panel 3</source>
        <translation>Parameter von Schale 1 nach Schale 3 kopieren</translation>
    </message>
    <message>
        <source>TL+</source>
        <translation>TL+</translation>
    </message>
    <message>
        <source>Add current TL to Composite TL Calculator</source>
        <translation>Aktuelle Schalldämmung zum Rechner für resultierende Schalldämmung hinzufügen</translation>
    </message>
    <message>
        <source>Leak</source>
        <translation>Leckage</translation>
    </message>
    <message>
        <source>Set leakage properties</source>
        <translation>Leckageeigenschaften festlegen</translation>
    </message>
    <message>
        <source>Frame 1</source>
        <translation>Ständerwerk 1</translation>
    </message>
    <message>
        <source>Frame type</source>
        <translation>Art des Ständerwerks</translation>
    </message>
    <message>
        <source>Timber stud</source>
        <translation>Holzständer</translation>
    </message>
    <message>
        <source>Staggered stud</source>
        <translation>Versetzte Ständer</translation>
    </message>
    <message>
        <source>Timber stud + resil. rail/bar</source>
        <translation>Holzständer + Federschiene</translation>
    </message>
    <message>
        <source>Steel stud (0.55mm)</source>
        <translation>Stahlständer (0.55mm)</translation>
    </message>
    <message>
        <source>Staggered Steel stud</source>
        <translation>Versetzte Stahlständer</translation>
    </message>
    <message>
        <source>Steel stud + resil. rail</source>
        <translation>Stahlständer + Federschiene</translation>
    </message>
    <message>
        <source>Point connections</source>
        <translation>Punktverbindungen</translation>
    </message>
    <message>
        <source>Double timber stud</source>
        <translation>Doppelter Holzständer</translation>
    </message>
    <message>
        <source>Double steel stud</source>
        <translation>Doppelter Stahlständer</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip timber stud</source>
        <translation>Holzständer mit Gummi-Schwingungsisolierbügel</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip Steel stud</source>
        <translation>Stahlständer mit Gummi-Schwingungsisolierbügel</translation>
    </message>
    <message>
        <source>Acoustic stud</source>
        <translation>Akustikständer</translation>
    </message>
    <message>
        <source>Z Girt</source>
        <translation>Z-Profil</translation>
    </message>
    <message>
        <source>Butterfly Tie</source>
        <translation>Schmetterlingsanker</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>CH Stud</source>
        <translation>CH-Ständer</translation>
    </message>
    <message>
        <source>Choose type of ceiling support</source>
        <translation>Art der Deckenbefestigung wählen</translation>
    </message>
    <message>
        <source>Cavity Parameters</source>
        <translation>Hohlraumparameter</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Strömungswiderstand</translation>
    </message>
    <message>
        <source>2&gt;1</source>
        <translation>2&gt;1</translation>
    </message>
    <message>
        <source>copy panel 2 parameters to panel 1</source>
        <translation>Parameter von Schale 2 nach Schale 1 kopieren</translation>
    </message>
    <message>
        <source>2&gt;3</source>
        <translation>2&gt;3</translation>
    </message>
    <message>
        <source>copy panel 2 parameters to panel 3</source>
        <translation>Parameter von Schale 2 nach Schale 3 kopieren</translation>
    </message>
    <message>
        <source>Frame 2</source>
        <translation>Ständerwerk 2</translation>
    </message>
    <message>
        <source>3&gt;1</source>
        <translation>3&gt;1</translation>
    </message>
    <message>
        <source>copy panel 3 parameters to panel 1</source>
        <translation>Parameter von Schale 3 nach Schale 1 kopieren</translation>
    </message>
    <message>
        <source>3&gt;2</source>
        <translation>3&gt;2</translation>
    </message>
    <message>
        <source>copy panel 3 parameters to panel 2</source>
        <translation>Parameter von Schale 3 nach Schale 2 kopieren</translation>
    </message>
    <message>
        <source>Glazing</source>
        <translation>Verglasung</translation>
    </message>
    <message>
        <source>Inner pane</source>
        <translation>Innere Scheibe</translation>
    </message>
    <message>
        <source>Space between panes</source>
        <translation>Scheibenzwischenraum</translation>
    </message>
    <message>
        <source>Outer pane</source>
        <translation>Äußere Scheibe</translation>
    </message>
    <message>
        <source>Third pane</source>
        <translation>Dritte Scheibe</translation>
    </message>
    <message>
        <source>Porous Material</source>
        <translation>Poröses Material</translation>
    </message>
    <message>
        <source>Porous Material properties</source>
        <translation>Eigenschaften des porösen Materials</translation>
    </message>
    <message>
        <source>Porous material</source>
        <translation>Poröses Material</translation>
    </message>
    <message>
        <source>Add to overall construction</source>
        <translation>Zur Gesamtkonstruktion hinzufügen</translation>
    </message>
    <message>
        <source>Edit properties</source>
        <translation>Eigenschaften bearbeiten</translation>
    </message>
</context>
<context>
    <name>TContact</name>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fernhold Vale Partners (New Zealand)
PO Box 7013
Christchurch 8140
New Zealand

support.nz@fernholdvale.example
www.fernholdvale.example</source>
        <translation>Fernhold Vale Partners (Neuseeland)
PO Box 7013
Christchurch 8140
Neuseeland

support.nz@fernholdvale.example
www.fernholdvale.example</translation>
    </message>
    <message>
        <source>Fernhold Vale Partners
Acoustic software

support@fernholdvale.example
www.fernholdvale.example</source>
        <translation>Fernhold Vale Partners
Akustik-Software

support@fernholdvale.example
www.fernholdvale.example</translation>
    </message>
</context>
<context>
    <name>TEvaluationPage</name>
    <message>
        <source>Select evaluation type</source>
        <translation>Bewertungsverfahren wählen</translation>
    </message>
    <message>
        <source>ISO717 (Rw, Ln,w)</source>
        <translation>ISO717 (Rw, Ln,w)</translation>
    </message>
    <message>
        <source>ASTM E492, E413 (STC, IIC)</source>
        <translation>ASTM E492, E413 (STC, IIC)</translation>
    </message>
    <message>
        <source>Frequency range for C corrections</source>
        <translation>Frequenzbereich der Spektrum-Anpassungswerte C</translation>
    </message>
    <message>
        <source>100-3150 Hz</source>
        <translation>100-3150 Hz</translation>
    </message>
    <message>
        <source> 50-5000 Hz</source>
        <translation> 50-5000 Hz</translation>
    </message>
    <message>
        <source> 50-3150 Hz</source>
        <translation> 50-3150 Hz</translation>
    </message>
    <message>
        <source>100-5000 Hz</source>
        <translation>100-5000 Hz</translation>
    </message>
    <message>
        <source>Frequency range for CI corrections</source>
        <translation>Frequenzbereich der Spektrum-Anpassungswerte CI</translation>
    </message>
    <message>
        <source>100-2500 Hz</source>
        <translation>100-2500 Hz</translation>
    </message>
    <message>
        <source>50-2500 Hz</source>
        <translation>50-2500 Hz</translation>
    </message>
</context>
<context>
    <name>TFlankingPage</name>
    <message>
        <source>Lightweight</source>
        <translation>Leichtbau</translation>
    </message>
    <message>
        <source>Continuous light weight floor (e.g 17mm plywood)</source>
        <translation>Durchlaufende leichte Decke (z. B. 17mm Sperrholz)</translation>
    </message>
    <message>
        <source>Continuous floor with topping (eg 38mm gypsum concrete)</source>
        <translation>Durchlaufende Decke mit Estrich (z. B. 38mm Gipsestrich)</translation>
    </message>
    <message>
        <source>Continuous floor with raft (eg 2x20mm particle bd on 25mm fibreglass)</source>
        <translation>Durchlaufende Decke mit schwimmendem Boden (z. B. 2x20mm Spanplatte auf 25mm Glaswolle)</translation>
    </message>
    <message>
        <source>Continuous light weight walls (horizontal eg side walls)</source>
        <translation>Durchlaufende leichte Wände (horizontal, z. B. Seitenwände)</translation>
    </message>
    <message>
        <source>Continuous Lightweight walls (vertical)</source>
        <translation>Durchlaufende leichte Wände (vertikal)</translation>
    </message>
    <message>
        <source>Masonry</source>
        <translation>Massivbau</translation>
    </message>
    <message>
        <source>Rigid Cross junction 100mm concrete elements</source>
        <translation>Starrer Kreuzstoß, Betonbauteile 100mm</translation>
    </message>
    <message>
        <source>Rigid Cross junction 150mm concrete elements</source>
        <translation>Starrer Kreuzstoß, Betonbauteile 150mm</translation>
    </message>
    <message>
        <source>Rigid Cross junction 200mm concrete elements</source>
        <translation>Starrer Kreuzstoß, Betonbauteile 200mm</translation>
    </message>
    <message>
        <source>Rigid T junction 150mm concrete elements</source>
        <translation>Starrer T-Stoß, Betonbauteile 150mm</translation>
    </message>
    <message>
        <source>Wall junction with flexible interlayers 150mm concrete elements</source>
        <translation>Wandstoß mit elastischen Zwischenschichten, Betonbauteile 150mm</translation>
    </message>
    <message>
        <source>Show picture...</source>
        <translation>Bild anzeigen...</translation>
    </message>
</context>
<context>
    <name>TFmChangeRainType</name>
    <message>
        <source>Do not change</source>
        <translation>Nicht ändern</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
</context>
<context>
    <name>TFmCompositeTLClose</name>
    <message>
        <source>Clear all data from the Composite TL Calculator?</source>
        <translation>Alle Daten aus dem Rechner für die resultierende Schalldämmung löschen?</translation>
    </message>
    <message>
        <source>Next time the Composite TL Calculator is opened,
a new calculation will be started</source>
        <translation>Beim nächsten Öffnen des Rechners für die resultierende Schalldämmung
wird eine neue Berechnung begonnen</translation>
    </message>
    <message>
        <source>Always show this message</source>
        <translation>Diese Meldung immer anzeigen</translation>
    </message>
    <message>
        <source>(Uncheck to hide message and clear all data)</source>
        <translation>(Deaktivieren, um diese Meldung auszublenden und alle Daten zu löschen)</translation>
    </message>
    <message>
        <source>Keep Data</source>
        <translation>Daten behalten</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Daten löschen</translation>
    </message>
</context>
<context>
    <name>TFmFacadeFactors</name>
    <message>
        <source>Facade Shape Level Differences</source>
        <translation>Fassadenform-Pegeldifferenzen</translation>
    </message>
    <message>
        <source>Different Facade Shapes</source>
        <translation>Verschiedene Fassadenformen</translation>
    </message>
    <message>
        <source>select closest approximation to facade cross section</source>
        <translation>nächstliegende Näherung des Fassadenquerschnitts wählen</translation>
    </message>
    <message>
        <source>Plane facade</source>
        <translation>Ebene Fassade</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Laubengang</translation>
    </message>
    <message>
        <source>Balcony</source>
        <translation>Balkon</translation>
    </message>
    <message>
        <source>Terrace</source>
        <translation>Terrasse</translation>
    </message>
    <message>
        <source>Open fence</source>
        <translation>Offene Brüstung</translation>
    </message>
    <message>
        <source>Line Of Sight</source>
        <translation>Sichtlinie</translation>
    </message>
    <message>
        <source>select height of line of sight</source>
        <translation>Höhe der Sichtlinie wählen</translation>
    </message>
    <message>
        <source>&lt; 1.5m</source>
        <translation>&lt; 1.5m</translation>
    </message>
    <message>
        <source>1.5 to 2.5 m</source>
        <translation>1.5 bis 2.5 m</translation>
    </message>
    <message>
        <source>&gt; 2.5m</source>
        <translation>&gt; 2.5m</translation>
    </message>
    <message>
        <source>Roof Absorption</source>
        <translation>Deckenabsorption</translation>
    </message>
    <message>
        <source>select absorption of under roof</source>
        <translation>Absorption der Unterseite des Daches wählen</translation>
    </message>
    <message>
        <source>&lt; 0.3</source>
        <translation>&lt; 0.3</translation>
    </message>
    <message>
        <source>0.3 to 0.9</source>
        <translation>0.3 bis 0.9</translation>
    </message>
    <message>
        <source>&gt; 0.9</source>
        <translation>&gt; 0.9</translation>
    </message>
    <message>
        <source>Illustration of Parameters</source>
        <translation>Darstellung der Parameter</translation>
    </message>
    <message>
        <source>height of
line of sight</source>
        <translation>Höhe der
Sichtlinie</translation>
    </message>
    <message>
        <source>Estimated Facade Shape Level Difference (dB)</source>
        <translation>Geschätzte Fassadenform-Pegeldifferenz (dB)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFmFlankingPicture</name>
    <message>
        <source>Flanking Construction</source>
        <translation>Flankierende Konstruktion</translation>
    </message>
</context>
<context>
    <name>TFmIndoorOutDoorCalc</name>
    <message>
        <source>Outdoor to Indoor Sound Insulation Calculation</source>
        <translation>Berechnung der Schalldämmung von außen nach innen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Calculation</source>
        <translation>Neue Berechnung</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Calculation</source>
        <translation>Berechnung drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy row to clip board</source>
        <translation>Zeile in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen aus Zwischenablage</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Diagramm kopieren</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard</source>
        <translation>Diagramm in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Berechn.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Standard Sources</source>
        <translation>Standardquellen</translation>
    </message>
    <message>
        <source>sound level without facade (free field level)</source>
        <translation>Schallpegel ohne Fassade (Freifeldpegel)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>eg Window</source>
        <translation>z. B. Fenster</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source> m2</source>
        <translation> m2</translation>
    </message>
    <message>
        <source>Get R</source>
        <translation>R holen</translation>
    </message>
    <message>
        <source>Get TL from Sorvo</source>
        <translation>Schalldämmung aus Sorvo übernehmen</translation>
    </message>
    <message>
        <source>Facade Shape</source>
        <translation>Fassadenform</translation>
    </message>
    <message>
        <source>Calculate facade shape level difference</source>
        <translation>Fassadenform-Pegeldifferenz berechnen</translation>
    </message>
    <message>
        <source>Receiving Room</source>
        <translation>Empfangsraum</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source> m3</source>
        <translation> m3</translation>
    </message>
    <message>
        <source>Typical RT</source>
        <translation>Typische T</translation>
    </message>
    <message>
        <source>Typical reverberation times</source>
        <translation>Typische Nachhallzeiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; ist kein gültiger Gleitkommawert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no finite value.</source>
        <translation>&apos;%1&apos; hat keinen endlichen Wert.</translation>
    </message>
    <message>
        <source>The main window has no result to take.</source>
        <translation>Das Hauptfenster hat kein Ergebnis zum Übernehmen.</translation>
    </message>
    <message>
        <source>The main result is the rain noise level of a roof, not a sound reduction index: only the result of a wall, ceiling, glazing or facing can be taken.</source>
        <translation>Das Hauptergebnis ist der Regengeräuschpegel eines Daches, kein Schalldämm-Maß: Nur das Ergebnis einer Wand, Decke, Verglasung oder Vorsatzschale kann übernommen werden.</translation>
    </message>
    <message>
        <source>The main result is the impact sound level of a floor, not a sound reduction index: only the result of a wall, ceiling, glazing or facing can be taken.</source>
        <translation>Das Hauptergebnis ist der Trittschallpegel einer Decke, kein Schalldämm-Maß: Nur das Ergebnis einer Wand, Decke, Verglasung oder Vorsatzschale kann übernommen werden.</translation>
    </message>
    <message>
        <source>Shielding (dB)</source>
        <translation>Abschirmung (dB)</translation>
    </message>
    <message>
        <source>+10 Log(A)</source>
        <translation>+10 Log(A)</translation>
    </message>
    <message>
        <source>D2m,nT</source>
        <translation>D2m,nT</translation>
    </message>
    <message>
        <source>-10 Log(V)+%1</source>
        <translation>-10 Log(V)+%1</translation>
    </message>
    <message>
        <source>+10 Log(T)</source>
        <translation>+10 Log(T)</translation>
    </message>
    <message>
        <source>The room volume must be greater than 0.</source>
        <translation>Das Raumvolumen muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The reverberation time at %1 Hz must be greater than 0.</source>
        <translation>Die Nachhallzeit bei %1 Hz muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The total area of the facade elements must be greater than 0.</source>
        <translation>Die Gesamtfläche der Fassadenelemente muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>At %1 Hz the elements&apos; areas weighted by their transmission add up to 0 or below (or beyond any number): check the areas and the sound reduction indices.</source>
        <translation>Bei %1 Hz ergeben die mit ihrer Transmission gewichteten Elementflächen 0 oder weniger (oder keine Zahl): Prüfen Sie die Flächen und die Schalldämm-Maße.</translation>
    </message>
    <message>
        <source>Lp Incident</source>
        <translation>Lp Incident</translation>
    </message>
    <message>
        <source>Lp Total</source>
        <translation>Lp Total</translation>
    </message>
    <message>
        <source>Lp Element</source>
        <translation>Lp Element</translation>
    </message>
    <message>
        <source>Sound Level (dB)</source>
        <translation>Schallpegel (dB)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives more than one value.</source>
        <translation>&apos;%1&apos; ergibt mehr als einen Wert.</translation>
    </message>
    <message>
        <source>The incident sound level</source>
        <translation>Der einfallende Schallpegel</translation>
    </message>
    <message>
        <source>The sound reduction index</source>
        <translation>Das Schalldämm-Maß</translation>
    </message>
    <message>
        <source>The shielding</source>
        <translation>Die Abschirmung</translation>
    </message>
    <message>
        <source>The facade shape level difference</source>
        <translation>Die Fassadenform-Pegeldifferenz</translation>
    </message>
    <message>
        <source>The reverberation time</source>
        <translation>Die Nachhallzeit</translation>
    </message>
    <message>
        <source>%1 is outside %2 to %3.</source>
        <translation>%1 liegt außerhalb von %2 bis %3.</translation>
    </message>
    <message>
        <source>The room volume: %1</source>
        <translation>Das Raumvolumen: %1</translation>
    </message>
    <message>
        <source>%1 at %2 Hz: %3</source>
        <translation>%1 bei %2 Hz: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is ambiguous: the decimal separator is &apos;%2&apos; and &apos;%3&apos; separates the arguments of a function.</source>
        <translation>&apos;%1&apos; ist mehrdeutig: Das Dezimaltrennzeichen ist &apos;%2&apos;, und &apos;%3&apos; trennt die Argumente einer Funktion.</translation>
    </message>
    <message>
        <source>Element %1 at %2 Hz: %3 would be a negative sound transmission loss. The row takes the loss with a minus sign: %4 for a loss of %3 dB.</source>
        <translation>Element %1 bei %2 Hz: %3 wäre eine negative Schalldämmung. Die Zeile nimmt die Dämmung mit Minuszeichen: %4 für eine Dämmung von %3 dB.</translation>
    </message>
    <message>
        <source>The main result is not taken: at %1 Hz its sound reduction index of %2 dB is outside %3 to %4 dB.</source>
        <translation>Das Hauptergebnis wird nicht übernommen: Bei %1 Hz liegt sein Schalldämm-Maß von %2 dB außerhalb von %3 bis %4 dB.</translation>
    </message>
    <message>
        <source>The area of element %1: %2</source>
        <translation>Die Fläche von Element %1: %2</translation>
    </message>
    <message>
        <source>%1: the outdoor-to-indoor file cannot keep %2. Its texts keep Western European letters only.</source>
        <translation>%1: Die Außen-innen-Datei kann %2 nicht speichern. Ihre Texte enthalten nur westeuropäische Buchstaben.</translation>
    </message>
    <message>
        <source>The title</source>
        <translation>Der Titel</translation>
    </message>
    <message>
        <source>The comment</source>
        <translation>Der Kommentar</translation>
    </message>
    <message>
        <source>The description of element %1</source>
        <translation>Die Beschreibung von Element %1</translation>
    </message>
</context>
<context>
    <name>TFmLeakPicture</name>
    <message>
        <source>Picture of Leak</source>
        <translation>Bild der Leckage</translation>
    </message>
</context>
<context>
    <name>TFmRT</name>
    <message>
        <source>Reverberation Times</source>
        <translation>Nachhallzeiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TFmSONexport</name>
    <message>
        <source>Export to SONarchitect</source>
        <translation>Nach SONarchitect exportieren</translation>
    </message>
    <message>
        <source>SONarchitect datasheet</source>
        <translation>SONarchitect-Datenblatt</translation>
    </message>
    <message>
        <source>Descriptor</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>SubType</source>
        <translation>Untertyp</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Mass [kg/m2]</source>
        <translation>Masse [kg/m2]</translation>
    </message>
    <message>
        <source>thickness [mm]</source>
        <translation>Dicke [mm]</translation>
    </message>
    <message>
        <source>Light element</source>
        <translation>Leichtes Bauteil</translation>
    </message>
    <message>
        <source>On elastic bands</source>
        <translation>Auf elastischen Streifen</translation>
    </message>
    <message>
        <source>Double wall</source>
        <translation>Doppelwand</translation>
    </message>
    <message>
        <source>&amp;Export to file</source>
        <translation>In Datei &amp;exportieren</translation>
    </message>
    <message>
        <source>Show XML</source>
        <translation>XML anzeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Slab</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Roof</source>
        <translation>Dach</translation>
    </message>
    <message>
        <source>Facade</source>
        <translation>Fassade</translation>
    </message>
    <message>
        <source>Floating Floor</source>
        <translation>Schwimmender Estrich</translation>
    </message>
    <message>
        <source>Suspended ceiling</source>
        <translation>Abgehängte Decke</translation>
    </message>
    <message>
        <source>Wall lining</source>
        <translation>Vorsatzschale</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Mixed facade</source>
        <translation>Gemischte Fassade</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Jalousien</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Lüftung</translation>
    </message>
    <message>
        <source>Mix wall</source>
        <translation>Gemischte Wand</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Absorption</source>
        <translation>Absorption</translation>
    </message>
    <message>
        <source>Hollow Core</source>
        <translation>Hohlkörper</translation>
    </message>
    <message>
        <source>Monolithic</source>
        <translation>Monolithisch</translation>
    </message>
    <message>
        <source>Face laminated</source>
        <translation>Oberflächenkaschiert</translation>
    </message>
    <message>
        <source>On gravel</source>
        <translation>Auf Kies</translation>
    </message>
    <message>
        <source>Sandwich panel</source>
        <translation>Sandwichelement</translation>
    </message>
    <message>
        <source>Fixed paving</source>
        <translation>Fester Belag</translation>
    </message>
    <message>
        <source>Floating paving</source>
        <translation>Schwimmender Belag</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Fliesen</translation>
    </message>
    <message>
        <source>Face brick</source>
        <translation>Verblendmauerwerk</translation>
    </message>
    <message>
        <source>Continuous covering</source>
        <translation>Durchgehender Belag</translation>
    </message>
    <message>
        <source>Wood layer</source>
        <translation>Holzschicht</translation>
    </message>
    <message>
        <source>With cavity</source>
        <translation>Mit Hohlraum</translation>
    </message>
    <message>
        <source>Ceramic layer</source>
        <translation>Keramikschicht</translation>
    </message>
    <message>
        <source>Drywall</source>
        <translation>Trockenbau</translation>
    </message>
    <message>
        <source>Single leaf</source>
        <translation>Einschalig</translation>
    </message>
    <message>
        <source>Sliding</source>
        <translation>Schiebe-</translation>
    </message>
    <message>
        <source>Without acoustic insulation</source>
        <translation>Ohne Schalldämmung</translation>
    </message>
    <message>
        <source>With acoustic insulation</source>
        <translation>Mit Schalldämmung</translation>
    </message>
    <message>
        <source>Non forced</source>
        <translation>Nicht erzwungen</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>The datasheet was not written: %1 is a Sorvo project or calculation, which a datasheet never replaces. Give the datasheet a name ending in .xml.</source>
        <translation>Das Datenblatt wurde nicht geschrieben: %1 ist ein Sorvo-Projekt oder eine Sorvo-Berechnung, die ein Datenblatt nie ersetzt. Geben Sie dem Datenblatt einen Namen mit der Endung .xml.</translation>
    </message>
</context>
<context>
    <name>TFmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktave</translation>
    </message>
    <message>
        <source>1/3 octave</source>
        <translation>Terz</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Kriterium</translation>
    </message>
    <message>
        <source>dBA</source>
        <translation>dBA</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>PNC</source>
        <translation>PNC</translation>
    </message>
    <message>
        <source>NR</source>
        <translation>NR</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>EN 12354/3 Airborne sound insulation against outdoor sound</source>
        <translation>EN 12354/3 Luftschalldämmung gegen Außenlärm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFmSourceSpectrumcalculator</name>
    <message>
        <source>Source Spectrum Calculator</source>
        <translation>Quellspektrumrechner</translation>
    </message>
    <message>
        <source>Spectrum Calculator</source>
        <translation>Spektrumrechner</translation>
    </message>
    <message>
        <source>A Weighted Level</source>
        <translation>A-bewerteter Pegel</translation>
    </message>
    <message>
        <source>Choose spectrum</source>
        <translation>Spektrum wählen</translation>
    </message>
    <message>
        <source>Traffic (ISO 717)</source>
        <translation>Verkehr (ISO 717)</translation>
    </message>
    <message>
        <source>Aircraft - jets</source>
        <translation>Flugzeuge - Düsen</translation>
    </message>
    <message>
        <source>Aircraft - turbo prop</source>
        <translation>Flugzeuge - Turboprop</translation>
    </message>
    <message>
        <source>Normal Male Speech (ANSI S3.5)</source>
        <translation>Normale Männerstimme (ANSI S3.5)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Hafen</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Berechn.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFmreceiverProperties</name>
    <message>
        <source>Receiver Properties</source>
        <translation>Empfängereigenschaften</translation>
    </message>
    <message>
        <source>Output Gain (dB)</source>
        <translation>Ausgangsverstärkung (dB)</translation>
    </message>
    <message>
        <source>0 dB</source>
        <translation>0 dB</translation>
    </message>
    <message>
        <source>+ 10 dB</source>
        <translation>+ 10 dB</translation>
    </message>
    <message>
        <source>+ 20 dB</source>
        <translation>+ 20 dB</translation>
    </message>
    <message>
        <source>+ 30 dB</source>
        <translation>+ 30 dB</translation>
    </message>
    <message>
        <source>+ 40 dB</source>
        <translation>+ 40 dB</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Sound Insulation Prediction</source>
        <translation>Prognose der Schalldämmung</translation>
    </message>
    <message>
        <source>Double click to change colour</source>
        <translation>Doppelklicken, um die Farbe zu ändern</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Calculators</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <translation>Speichern und PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Copy spectrum to Clipboard</source>
        <translation>Spektrum in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy octave spectrum to Clipboard</source>
        <translation>Oktavspektrum in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy to Clipboard in Bastian format</source>
        <translation>Im Bastian-Format in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy graph to Clipboard</source>
        <translation>Diagramm in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy construction drawing</source>
        <translation>Konstruktionszeichnung kopieren</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Materials Editor...</source>
        <translation>Materialeditor...</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Set Comparison</source>
        <translation>Vergleich festlegen</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Set Comparison 2</source>
        <translation>Vergleich 2 festlegen</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Vergleich löschen</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Copy 1-2</source>
        <translation>1-2 kopieren</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Composite TL Calculator</source>
        <translation>Rechner für resultierende Schalldämmung</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Add to Composite TL Calculator</source>
        <translation>Zum Rechner für resultierende Schalldämmung hinzufügen</translation>
    </message>
    <message>
        <source>Outdoor to Indoor Calculator</source>
        <translation>Rechner außen-innen</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Help About SORVO</source>
        <translation>Über SORVO</translation>
    </message>
    <message>
        <source>Calculate (F9)</source>
        <translation>Berechnen (F9)</translation>
    </message>
    <message>
        <source>STC/Rw</source>
        <translation>STC/Rw</translation>
    </message>
    <message>
        <source>toggle STC/Rw</source>
        <translation>STC/Rw umschalten</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Set comparison</source>
        <translation>Vergleich festlegen</translation>
    </message>
    <message>
        <source>Comparison 2</source>
        <translation>Vergleich 2</translation>
    </message>
    <message>
        <source>Set comparison 2</source>
        <translation>Vergleich 2 festlegen</translation>
    </message>
    <message>
        <source>Recall from file</source>
        <translation>Aus Datei laden</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Open old</source>
        <translation>Alte Datei öffnen</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Tabelle drucken</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Make pdf file</source>
        <translation>PDF-Datei erstellen</translation>
    </message>
    <message>
        <source>copy to clipboard</source>
        <translation>in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy graph</source>
        <translation>Diagramm kopieren</translation>
    </message>
    <message>
        <source>copy graph to clipboard</source>
        <translation>Diagramm in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Bastian</source>
        <translation>Bastian</translation>
    </message>
    <message>
        <source>Copy spectrum for Bastian format</source>
        <translation>Spektrum im Bastian-Format kopieren</translation>
    </message>
    <message>
        <source>Copy drawing</source>
        <translation>Zeichnung kopieren</translation>
    </message>
    <message>
        <source>copy construction drawing</source>
        <translation>Konstruktionszeichnung kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen aus Zwischenablage</translation>
    </message>
    <message>
        <source>Paste into Table</source>
        <translation>In Tabelle einfügen</translation>
    </message>
    <message>
        <source>Copy cells</source>
        <translation>Zellen kopieren</translation>
    </message>
    <message>
        <source>Copy selected range from table</source>
        <translation>Ausgewählten Bereich der Tabelle kopieren</translation>
    </message>
    <message>
        <source>Edit cell</source>
        <translation>Zelle bearbeiten</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Set partition and room properties</source>
        <translation>Eigenschaften von Bauteil und Raum festlegen</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Materials List Editor</source>
        <translation>Materiallisten-Editor</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Resultierend</translation>
    </message>
    <message>
        <source>Outdoor-Indoor</source>
        <translation>Außen-innen</translation>
    </message>
    <message>
        <source>Outdoor to Indoor Transmission calculation</source>
        <translation>Berechnung der Übertragung von außen nach innen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>EXport data to SONarchitect</source>
        <translation>Daten nach SONarchitect exportieren</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>The leak</source>
        <translation>Die Leckage</translation>
    </message>
    <message>
        <source>There is no result to copy.</source>
        <translation>Es gibt kein Ergebnis zum Kopieren.</translation>
    </message>
    <message>
        <source>Material type =  </source>
        <translation>Materialtyp =  </translation>
    </message>
    <message>
        <source>The single panel</source>
        <translation>Die einschalige Wand</translation>
    </message>
    <message>
        <source>The double wall</source>
        <translation>Die zweischalige Wand</translation>
    </message>
    <message>
        <source>The double ceiling</source>
        <translation>Die zweischalige Decke</translation>
    </message>
    <message>
        <source>The triple wall</source>
        <translation>Die dreischalige Wand</translation>
    </message>
    <message>
        <source>The triple ceiling</source>
        <translation>Die dreischalige Decke</translation>
    </message>
    <message>
        <source>The glazing</source>
        <translation>Die Verglasung</translation>
    </message>
    <message>
        <source>The facing</source>
        <translation>Die Vorsatzschale</translation>
    </message>
    <message>
        <source>The impact level of the floor</source>
        <translation>Der Trittschallpegel der Decke</translation>
    </message>
    <message>
        <source>The impact level of the double floor</source>
        <translation>Der Trittschallpegel der zweischaligen Decke</translation>
    </message>
    <message>
        <source>The impact level of the triple floor</source>
        <translation>Der Trittschallpegel der dreischaligen Decke</translation>
    </message>
    <message>
        <source>The rain noise of the roof</source>
        <translation>Das Regengeräusch des Daches</translation>
    </message>
    <message>
        <source>The rain noise of the double roof</source>
        <translation>Das Regengeräusch des zweischaligen Daches</translation>
    </message>
    <message>
        <source>The rain noise of the triple roof</source>
        <translation>Das Regengeräusch des dreischaligen Daches</translation>
    </message>
    <message>
        <source>%1: %2 is less than %3 times the thickness of its sheets, %4</source>
        <translation>%1: %2 ist kleiner als das %3-fache der Dicke seiner Platten, %4</translation>
    </message>
    <message>
        <source>%1: profile period</source>
        <translation>%1: Profilteilung</translation>
    </message>
    <message>
        <source>Pane %1 (%2)</source>
        <translation>Scheibe %1 (%2)</translation>
    </message>
    <message>
        <source>Panel %1 (%2)</source>
        <translation>Schale %1 (%2)</translation>
    </message>
    <message>
        <source>Minimum air gap is 3mm</source>
        <translation>Der Luftspalt muss mindestens 3mm betragen</translation>
    </message>
    <message>
        <source>Triple glazing has not been validated with total width &gt; 150 mm</source>
        <translation>Dreifachverglasung ist für Gesamtbreiten &gt; 150 mm nicht validiert</translation>
    </message>
    <message>
        <source>Treat answers with caution</source>
        <translation>Ergebnisse mit Vorsicht verwenden</translation>
    </message>
    <message>
        <source>Impact prediction not accurate for non-isotropic floors</source>
        <translation>Die Trittschallprognose ist für nicht isotrope Decken ungenau</translation>
    </message>
    <message>
        <source>%1: the sound reduction index is bounded at 0 dB at %2 Hz, where the model gives less: no construction lets through more sound than falls on it.</source>
        <translation>%1: Das Schalldämm-Maß wird bei %2 Hz auf 0 dB begrenzt, wo das Modell weniger ergibt: Keine Konstruktion lässt mehr Schall durch, als auf sie trifft.</translation>
    </message>
    <message>
        <source>Sorry triple constructions not working yet for rain noise</source>
        <translation>Leider funktionieren dreischalige Konstruktionen für Regengeräusche noch nicht</translation>
    </message>
    <message>
        <source>Panel %1 has no sheets</source>
        <translation>Schale %1 hat keine Platten</translation>
    </message>
    <message>
        <source>The single-angle result</source>
        <translation>Das Ergebnis für einen Einfallswinkel</translation>
    </message>
    <message>
        <source>     Wall     </source>
        <translation>     Wand     </translation>
    </message>
    <message>
        <source>     Ceiling      </source>
        <translation>     Decke      </translation>
    </message>
    <message>
        <source>     Floor     </source>
        <translation>     Boden     </translation>
    </message>
    <message>
        <source>     Roof     </source>
        <translation>     Dach     </translation>
    </message>
    <message>
        <source>     Glazing     </source>
        <translation>     Verglasung     </translation>
    </message>
    <message>
        <source>Timber stud</source>
        <translation>Holzständer</translation>
    </message>
    <message>
        <source>Staggered stud</source>
        <translation>Versetzte Ständer</translation>
    </message>
    <message>
        <source>Timber stud + resil. rail/bar</source>
        <translation>Holzständer + Federschiene</translation>
    </message>
    <message>
        <source>Steel stud (0.55mm)</source>
        <translation>Stahlständer (0.55mm)</translation>
    </message>
    <message>
        <source>Staggered Steel stud</source>
        <translation>Versetzte Stahlständer</translation>
    </message>
    <message>
        <source>Steel stud + resil. rail</source>
        <translation>Stahlständer + Federschiene</translation>
    </message>
    <message>
        <source>Point connections</source>
        <translation>Punktverbindungen</translation>
    </message>
    <message>
        <source>Double timber stud</source>
        <translation>Doppelter Holzständer</translation>
    </message>
    <message>
        <source>Double steel stud</source>
        <translation>Doppelter Stahlständer</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip timber stud</source>
        <translation>Holzständer mit Gummi-Schwingungsisolierbügel</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip Steel stud</source>
        <translation>Stahlständer mit Gummi-Schwingungsisolierbügel</translation>
    </message>
    <message>
        <source>Acoustic stud</source>
        <translation>Akustikständer</translation>
    </message>
    <message>
        <source>Z Girt</source>
        <translation>Z-Profil</translation>
    </message>
    <message>
        <source>Butterfly Tie</source>
        <translation>Schmetterlingsanker</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>CH Stud</source>
        <translation>CH-Ständer</translation>
    </message>
    <message>
        <source>Thickness of the outer layer</source>
        <translation>Dicke der äußeren Lage</translation>
    </message>
    <message>
        <source>Panel 1 page</source>
        <translation>Seite Schale 1</translation>
    </message>
    <message>
        <source>Thickness of the inner layer</source>
        <translation>Dicke der inneren Lage</translation>
    </message>
    <message>
        <source>Panel 2 page</source>
        <translation>Seite Schale 2</translation>
    </message>
    <message>
        <source>Panel 3 page</source>
        <translation>Seite Schale 3</translation>
    </message>
    <message>
        <source>Thickness of the first pane</source>
        <translation>Dicke der ersten Scheibe</translation>
    </message>
    <message>
        <source>Glazing page</source>
        <translation>Seite Verglasung</translation>
    </message>
    <message>
        <source>Thickness of the second pane</source>
        <translation>Dicke der zweiten Scheibe</translation>
    </message>
    <message>
        <source>Thickness of the third pane</source>
        <translation>Dicke der dritten Scheibe</translation>
    </message>
    <message>
        <source>Air gap</source>
        <translation>Luftspalt</translation>
    </message>
    <message>
        <source>first Frame page</source>
        <translation>Seite des ersten Ständerwerks</translation>
    </message>
    <message>
        <source>second Frame page</source>
        <translation>Seite des zweiten Ständerwerks</translation>
    </message>
    <message>
        <source>Gap between the first two panes</source>
        <translation>Zwischenraum der ersten beiden Scheiben</translation>
    </message>
    <message>
        <source>Gap between the last two panes</source>
        <translation>Zwischenraum der letzten beiden Scheiben</translation>
    </message>
    <message>
        <source>Stud or joist spacing</source>
        <translation>Ständer- oder Balkenabstand</translation>
    </message>
    <message>
        <source>Stud spacing</source>
        <translation>Ständerabstand</translation>
    </message>
    <message>
        <source>Cavity flow resistance</source>
        <translation>Strömungswiderstand im Hohlraum</translation>
    </message>
    <message>
        <source>Joist depth</source>
        <translation>Balkenhöhe</translation>
    </message>
    <message>
        <source>Absorber thickness</source>
        <translation>Dämmstoffdicke</translation>
    </message>
    <message>
        <source>Aperture radius</source>
        <translation>Öffnungsradius</translation>
    </message>
    <message>
        <source>leak panel</source>
        <translation>Leckagebereich</translation>
    </message>
    <message>
        <source>Aperture depth</source>
        <translation>Öffnungstiefe</translation>
    </message>
    <message>
        <source>Slit depth</source>
        <translation>Schlitztiefe</translation>
    </message>
    <message>
        <source>Slit height</source>
        <translation>Schlitzhöhe</translation>
    </message>
    <message>
        <source>Slit length</source>
        <translation>Schlitzlänge</translation>
    </message>
    <message>
        <source>Rainfall rate</source>
        <translation>Regenintensität</translation>
    </message>
    <message>
        <source>rain panel</source>
        <translation>Regenbereich</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>comparison 1</source>
        <translation>Vergleich 1</translation>
    </message>
    <message>
        <source>comparison 2</source>
        <translation>Vergleich 2</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3 to %4</source>
        <translation>%1: %2 liegt außerhalb von %3 bis %4</translation>
    </message>
    <message>
        <source>%1: %2 is not greater than %3</source>
        <translation>%1: %2 ist nicht größer als %3</translation>
    </message>
    <message>
        <source>%1: %2 is less than the smallest %3</source>
        <translation>%1: %2 ist kleiner als der kleinste zulässige Wert von %3</translation>
    </message>
    <message>
        <source>%1: %2 is more than the largest %3</source>
        <translation>%1: %2 ist größer als der größte zulässige Wert von %3</translation>
    </message>
    <message>
        <source>%1: %2 is not greater than %3, the depth of %4</source>
        <translation>%1: %2 ist nicht größer als %3, die Tiefe von %4</translation>
    </message>
    <message>
        <source>%1. It has been set back to %2.</source>
        <translation>%1. Der Wert wurde auf %2 zurückgesetzt.</translation>
    </message>
    <message>
        <source>%1. It has been set to %2.</source>
        <translation>%1. Der Wert wurde auf %2 gesetzt.</translation>
    </message>
    <message>
        <source>%1: %2 with %3 %4 gives a wave speed of %5, outside %6 to %7</source>
        <translation>%1: %2 mit %3 %4 ergibt eine Wellengeschwindigkeit von %5, außerhalb von %6 bis %7</translation>
    </message>
    <message>
        <source>No lining has a material: there is nothing to calculate.</source>
        <translation>Keine Beplankung hat ein Material: Es gibt nichts zu berechnen.</translation>
    </message>
    <message>
        <source>Layer %1 (%2)</source>
        <translation>Lage %1 (%2)</translation>
    </message>
    <message>
        <source>Reference %1, %2 Hz</source>
        <translation>Referenz %1, %2 Hz</translation>
    </message>
    <message>
        <source>%1. The band has been emptied.</source>
        <translation>%1. Das Band wurde geleert.</translation>
    </message>
    <message>
        <source>%1: %2 is less than its crown and valley widths together, %3</source>
        <translation>%1: %2 ist kleiner als Obergurtbreite und Untergurtbreite zusammen, %3</translation>
    </message>
    <message>
        <source>%1: the insertion loss of the porous facing is bounded at %2 dB at %3 Hz, where its model gives more: the model holds for facings far less dense or thick.</source>
        <translation>%1: Das Einfügungsdämmmaß der porösen Vorsatzschale wird bei %3 Hz auf %2 dB begrenzt, wo ihr Modell mehr ergibt: Das Modell gilt für weit weniger dichte oder dicke Vorsatzschalen.</translation>
    </message>
    <message>
        <source>%1: the sound reduction index with the porous facing is bounded at %2 dB at %3 Hz, where the facing&apos;s model gives more: the model holds for facings far less dense or thick.</source>
        <translation>%1: Das Schalldämm-Maß mit der porösen Vorsatzschale wird bei %3 Hz auf %2 dB begrenzt, wo das Modell der Vorsatzschale mehr ergibt: Das Modell gilt für weit weniger dichte oder dicke Vorsatzschalen.</translation>
    </message>
    <message>
        <source>%1: the sound reduction index is bounded at %2 dB at %3 Hz, where the model gives more: no sound reduction index above it is taken anywhere in the program.</source>
        <translation>%1: Das Schalldämm-Maß wird bei %3 Hz auf %2 dB begrenzt, wo das Modell mehr ergibt: Ein höheres Schalldämm-Maß wird nirgends im Programm übernommen.</translation>
    </message>
</context>
<context>
    <name>TFormAudioSource</name>
    <message>
        <source>Source Properties</source>
        <translation>Quelleneigenschaften</translation>
    </message>
    <message>
        <source>Sound source</source>
        <translation>Schallquelle</translation>
    </message>
    <message>
        <source>White noise</source>
        <translation>Weißes Rauschen</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <translation>Rosa Rauschen</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Other wave file</source>
        <translation>Andere Wave-Datei</translation>
    </message>
    <message>
        <source>Mic/Line in</source>
        <translation>Mikrofon/Line-Eingang</translation>
    </message>
    <message>
        <source>Tapping Machine</source>
        <translation>Norm-Hammerwerk</translation>
    </message>
    <message>
        <source>Rain Noise</source>
        <translation>Regengeräusch</translation>
    </message>
    <message>
        <source>Output gain</source>
        <translation>Ausgangsverstärkung</translation>
    </message>
    <message>
        <source>0 dB</source>
        <translation>0 dB</translation>
    </message>
    <message>
        <source>+ 10 dB</source>
        <translation>+ 10 dB</translation>
    </message>
    <message>
        <source>+ 20 dB</source>
        <translation>+ 20 dB</translation>
    </message>
    <message>
        <source>+ 30 dB</source>
        <translation>+ 30 dB</translation>
    </message>
    <message>
        <source>+ 40 dB</source>
        <translation>+ 40 dB</translation>
    </message>
    <message>
        <source>Ramp-up time</source>
        <translation>Anstiegszeit</translation>
    </message>
    <message>
        <source>0 sec </source>
        <translation>0 s </translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>  Error opening file.</source>
        <translation>  Fehler beim Öffnen der Datei.</translation>
    </message>
</context>
<context>
    <name>TGeneralPage</name>
    <message>
        <source>Select language</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Change background colour...</source>
        <translation>Hintergrundfarbe ändern...</translation>
    </message>
    <message>
        <source>Custom Logo</source>
        <translation>Eigenes Logo</translation>
    </message>
    <message>
        <source>Use Custom Logo</source>
        <translation>Eigenes Logo verwenden</translation>
    </message>
    <message>
        <source> Prompts and messages</source>
        <translation> Abfragen und Meldungen</translation>
    </message>
    <message>
        <source>Restore all prompts and help messages</source>
        <translation>Alle Abfragen und Hilfemeldungen wiederherstellen</translation>
    </message>
    <message>
        <source>Restore all prompt messages and warning files.</source>
        <translation>Alle Abfragen und Warnungen wiederherstellen.</translation>
    </message>
</context>
<context>
    <name>THelp</name>
    <message>
        <source>it could not be copied to %1 (%2)</source>
        <translation>es konnte nicht nach %1 kopiert werden (%2)</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The help file was not found:
%1

Sorvo goes on without its help.</source>
        <translation>Die Hilfedatei wurde nicht gefunden:
%1

Sorvo arbeitet ohne seine Hilfe weiter.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be used: %2

Sorvo goes on without its help.</source>
        <translation>Die Hilfedatei %1 ist nicht verwendbar: %2

Sorvo arbeitet ohne seine Hilfe weiter.</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Sorvo Help</source>
        <translation>Sorvo-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Volltext&amp;suche</translation>
    </message>
    <message>
        <source>Preparing the search…</source>
        <translation>Die Suche wird vorbereitet…</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Back to the previous page</source>
        <translation>Zurück zur vorigen Seite</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Forward to the next page</source>
        <translation>Weiter zur nächsten Seite</translation>
    </message>
    <message>
        <source>Con&amp;tents</source>
        <translation>Inhal&amp;t</translation>
    </message>
    <message>
        <source>The guide&apos;s contents page</source>
        <translation>Die Inhaltsseite der Anleitung</translation>
    </message>
</context>
<context>
    <name>TLeaksPage</name>
    <message>
        <source>Select aperture calculation model</source>
        <translation>Berechnungsmodell für Öffnungen wählen</translation>
    </message>
    <message>
        <source>Gomperts</source>
        <translation>Gomperts</translation>
    </message>
    <message>
        <source>Mechel</source>
        <translation>Mechel</translation>
    </message>
    <message>
        <source>Select slit calculation model</source>
        <translation>Berechnungsmodell für Schlitze wählen</translation>
    </message>
</context>
<context>
    <name>TListening</name>
    <message>
        <source>No sound output is available.</source>
        <translation>Es ist keine Tonausgabe verfügbar.</translation>
    </message>
    <message>
        <source>The sound output cannot play 44100 Hz, 16 bits.</source>
        <translation>Die Tonausgabe kann 44100 Hz, 16 Bit nicht wiedergeben.</translation>
    </message>
    <message>
        <source>The sound output could not be started.</source>
        <translation>Die Tonausgabe konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>No sound input is available.</source>
        <translation>Es ist kein Toneingang verfügbar.</translation>
    </message>
    <message>
        <source>The sound input cannot record 44100 Hz, 16 bits, mono.</source>
        <translation>Der Toneingang kann nicht mit 44100 Hz, 16 Bit, mono aufnehmen.</translation>
    </message>
    <message>
        <source>The sound input could not be started.</source>
        <translation>Der Toneingang konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source> is </source>
        <translation> hat </translation>
    </message>
    <message>
        <source> Hz and </source>
        <translation> Hz und </translation>
    </message>
    <message>
        <source> bits. Sample rate of at least 16000 Hz and 16, 24 or 32 bits is required for input files.</source>
        <translation> Bit. Eingabedateien brauchen eine Abtastrate von mindestens 16000 Hz und 16, 24 oder 32 Bit.</translation>
    </message>
    <message>
        <source>Unable to convert audio file.</source>
        <translation>Die Audiodatei kann nicht umgewandelt werden.</translation>
    </message>
    <message>
        <source> is too short to play: at least 4096 samples per channel are needed.</source>
        <translation> ist zu kurz zum Abspielen: Es sind mindestens 4096 Abtastwerte je Kanal nötig.</translation>
    </message>
    <message>
        <source>Unable to open file.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The sound file library %1 could not be loaded: %2</source>
        <translation>Die Audiodatei-Bibliothek %1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source> is longer than 20 s: only its first 20 s are played.</source>
        <translation> ist länger als 20 s: Nur die ersten 20 s werden abgespielt.</translation>
    </message>
</context>
<context>
    <name>TListeningPage</name>
    <message>
        <source>Show Auralisation Buttons</source>
        <translation>Auralisationsschaltflächen anzeigen</translation>
    </message>
</context>
<context>
    <name>TMainReportCommands</name>
    <message>
        <source>Save and PDF</source>
        <translation>Speichern und PDF</translation>
    </message>
    <message>
        <source>%1 already exists and is another project. Replace it?</source>
        <translation>%1 existiert bereits und ist ein anderes Projekt. Ersetzen?</translation>
    </message>
    <message>
        <source>There is no report of this construction: %1</source>
        <translation>Für diese Konstruktion gibt es keinen Bericht: %1</translation>
    </message>
</context>
<context>
    <name>TMaterialsEditor</name>
    <message>
        <source>Delta IIC</source>
        <translation>Delta IIC</translation>
    </message>
    <message>
        <source>Delta Lw</source>
        <translation>Delta Lw</translation>
    </message>
    <message>
        <source>Not a valid Sorvo list file</source>
        <translation>Keine gültige Sorvo-Listendatei</translation>
    </message>
    <message>
        <source>Dilitational resonance %1 Hz</source>
        <translation>Dilatationsresonanz %1 Hz</translation>
    </message>
    <message>
        <source>XML data (*.xml)</source>
        <translation>XML-Daten (*.xml)</translation>
    </message>
    <message>
        <source>warning number of materials can not exceed 1500</source>
        <translation>Warnung: Die Anzahl der Materialien darf 1500 nicht überschreiten</translation>
    </message>
    <message>
        <source>%1 could not be read when the editor was opened. Replace it with the list as edited?</source>
        <translation>%1 konnte beim Öffnen des Editors nicht gelesen werden. Durch die bearbeitete Liste ersetzen?</translation>
    </message>
    <message>
        <source>%1: the folder cannot be created</source>
        <translation>%1: Der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Geschrieben: %1</translation>
    </message>
    <message>
        <source>You have chosen to update the Materials files, do you wish to proceed?</source>
        <translation>Sie haben die Aktualisierung der Materialdateien gewählt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The factory copy %1 was not found; the list is unchanged.</source>
        <translation>Die Werkskopie %1 wurde nicht gefunden; die Liste bleibt unverändert.</translation>
    </message>
    <message>
        <source>These factory copies were not found; their lists are unchanged:
%1</source>
        <translation>Diese Werkskopien wurden nicht gefunden; ihre Listen bleiben unverändert:
%1</translation>
    </message>
    <message>
        <source>%1 holds no entries to import.</source>
        <translation>%1 enthält keine Einträge zum Importieren.</translation>
    </message>
    <message>
        <source>The %1 lists take at most %2 entries: nothing was imported.</source>
        <translation>Die Listen %1 fassen höchstens %2 Einträge: Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1: these entries hold values outside their ranges. They are marked in the list; correct or delete them before the list is saved.
%2</source>
        <translation>%1: Diese Einträge enthalten Werte außerhalb ihrer Bereiche. Sie sind in der Liste markiert; korrigieren oder löschen Sie sie, bevor die Liste gespeichert wird.
%2</translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>%1 cannot be opened for repair. The file is left as it is; the list shown is written to it only if you agree to replace it.</source>
        <translation>%1 kann nicht zur Reparatur geöffnet werden. Die Datei bleibt unverändert; die angezeigte Liste wird nur hineingeschrieben, wenn Sie dem Ersetzen zustimmen.</translation>
    </message>
    <message>
        <source>Nothing was written: these entries hold values outside their ranges and would make their lists unreadable. Correct or delete the entries marked in the lists.
%1</source>
        <translation>Es wurde nichts geschrieben: Diese Einträge enthalten Werte außerhalb ihrer Bereiche und würden ihre Listen unlesbar machen. Korrigieren oder löschen Sie die in den Listen markierten Einträge.
%1</translation>
    </message>
    <message>
        <source>The list was not written: %1 is a Sorvo project or calculation, which a list never replaces. Give the list a name ending in .xml.</source>
        <translation>Die Liste wurde nicht geschrieben: %1 ist ein Sorvo-Projekt oder eine Sorvo-Berechnung, die eine Liste nie ersetzt. Geben Sie der Liste einen Namen mit der Endung .xml.</translation>
    </message>
</context>
<context>
    <name>TMaterialsPage</name>
    <message>
        <source>Open Materials Editor:</source>
        <translation>Materialeditor öffnen:</translation>
    </message>
    <message>
        <source>Regions settings</source>
        <translation>Regionseinstellungen</translation>
    </message>
</context>
<context>
    <name>TProgressBarForm</name>
    <message>
        <source>Progressing...</source>
        <translation>In Arbeit...</translation>
    </message>
</context>
<context>
    <name>TPropertiesPage</name>
    <message>
        <source>Edge damping</source>
        <translation>Randdämpfung</translation>
    </message>
    <message>
        <source>Use Sewell&apos;s correction</source>
        <translation>Sewell-Korrektur verwenden</translation>
    </message>
</context>
<context>
    <name>TReportSection</name>
    <message>
        <source>%1 leak</source>
        <comment>Aperture leak, Slit leak</comment>
        <translation>Leckage (%1)</translation>
    </message>
</context>
<context>
    <name>TResultsPanel</name>
    <message>
        <source>click to toggle STC/Rw</source>
        <translation>klicken, um STC/Rw umzuschalten</translation>
    </message>
    <message>
        <source>C adaption terms from ISO 717</source>
        <translation>Spektrum-Anpassungswerte C nach ISO 717</translation>
    </message>
    <message>
        <source>freq range for adaption terms</source>
        <translation>Frequenzbereich der Spektrum-Anpassungswerte</translation>
    </message>
    <message>
        <source>Normalised weighted level difference</source>
        <translation>Bewertete Standard-Schallpegeldifferenz</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>left click to hear the source, right click for properties</source>
        <translation>Linksklick: Quelle anhören, Rechtsklick: Eigenschaften</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>left click to hear the receive room, right click for properties</source>
        <translation>Linksklick: Empfangsraum anhören, Rechtsklick: Eigenschaften</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Click on point to show value</source>
        <translation>Auf einen Punkt klicken, um den Wert anzuzeigen</translation>
    </message>
    <message>
        <source>autoscale</source>
        <translation>automatische Skalierung</translation>
    </message>
    <message>
        <source>Display ref spectrum</source>
        <translation>Bezugsspektrum anzeigen</translation>
    </message>
    <message>
        <source>Display ref 2 spectrum</source>
        <translation>Bezugsspektrum 2 anzeigen</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfdaten</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>TRoofPage</name>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Sound Power</source>
        <translation>Schallleistung</translation>
    </message>
    <message>
        <source>Sound Intensity</source>
        <translation>Schallintensität</translation>
    </message>
    <message>
        <source>Sound Pressure (Lprev)</source>
        <translation>Schalldruck (Lprev)</translation>
    </message>
    <message>
        <source>Select criteria</source>
        <translation>Kriterium wählen</translation>
    </message>
    <message>
        <source>dBA</source>
        <translation>dBA</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>PNC</source>
        <translation>PNC</translation>
    </message>
    <message>
        <source>NR</source>
        <translation>NR</translation>
    </message>
</context>
<context>
    <name>TSidePanels</name>
    <message>
        <source>Aperture</source>
        <translation>Öffnung</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Set depth to current construction depth</source>
        <translation>Tiefe auf die aktuelle Konstruktionsdicke setzen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Darstellen</translation>
    </message>
    <message>
        <source>Leak only</source>
        <translation>Nur Leckage</translation>
    </message>
    <message>
        <source>Slit</source>
        <translation>Schlitz</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Show slit position in wall</source>
        <translation>Lage des Schlitzes in der Wand anzeigen</translation>
    </message>
    <message>
        <source>Rainfall rate</source>
        <translation>Regenintensität</translation>
    </message>
    <message>
        <source>Rainfall</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Mäßig</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Heftig</translation>
    </message>
    <message>
        <source>Cloudburst</source>
        <translation>Wolkenbruch</translation>
    </message>
    <message>
        <source>Select floor covering from list</source>
        <translation>Bodenbelag aus der Liste wählen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Evaluation Standard</source>
        <translation>Bewertungsnorm</translation>
    </message>
    <message>
        <source>click to toggle STC/Rw</source>
        <translation>klicken, um STC/Rw umzuschalten</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>ASTM</source>
        <translation>ASTM</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Berechnungseinstellungen</translation>
    </message>
    <message>
        <source>Sound Field</source>
        <translation>Schallfeld</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Diffus</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Empirical factors</source>
        <translation>Empirische Faktoren</translation>
    </message>
</context>
<context>
    <name>TSlitform</name>
    <message>
        <source>Slit properties</source>
        <translation>Schlitzeigenschaften</translation>
    </message>
    <message>
        <source>Slit position in wall</source>
        <translation>Lage des Schlitzes in der Wand</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Mechel slit properties</source>
        <translation>Schlitzeigenschaften nach Mechel</translation>
    </message>
    <message>
        <source>Set to Mechel calculation in Tools/Settings...</source>
        <translation>In Extras/Einstellungen... die Berechnung nach Mechel wählen</translation>
    </message>
    <message>
        <source>Sealed</source>
        <translation>Abgedichtet</translation>
    </message>
    <message>
        <source>Unsealed</source>
        <translation>Nicht abgedichtet</translation>
    </message>
    <message>
        <source>Mass side 1</source>
        <translation>Masse Seite 1</translation>
    </message>
    <message>
        <source>Mass of sealant on side 1 of slit</source>
        <translation>Masse der Dichtmasse auf Seite 1 des Schlitzes</translation>
    </message>
    <message>
        <source>Mass side 2</source>
        <translation>Masse Seite 2</translation>
    </message>
    <message>
        <source>Mass of sealant on side 2 of slit</source>
        <translation>Masse der Dichtmasse auf Seite 2 des Schlitzes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>TSorvoSettings</name>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Roof</source>
        <translation>Dach</translation>
    </message>
    <message>
        <source>Leaks</source>
        <translation>Leckagen</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Auralisation</source>
        <translation>Auralisation</translation>
    </message>
    <message>
        <source>Flanking</source>
        <translation>Flankenübertragung</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>TUnitsPage</name>
    <message>
        <source>Select units</source>
        <translation>Einheiten wählen</translation>
    </message>
    <message>
        <source>Metric (mm kg)</source>
        <translation>Metrisch (mm kg)</translation>
    </message>
    <message>
        <source>English (inches pounds)</source>
        <translation>Angloamerikanisch (Zoll Pfund)</translation>
    </message>
    <message>
        <source>Every window shows the new units as soon as you press OK or Apply; the construction does not change.</source>
        <translation>Alle Fenster zeigen die neuen Einheiten, sobald Sie OK oder Übernehmen drücken; die Konstruktion ändert sich nicht.</translation>
    </message>
</context>
<context>
    <name>sorvo::TAboutBox</name>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
</context>
<context>
    <name>sorvo::TCompositeTLForm</name>
    <message>
        <source>Sorvo composite data file</source>
        <translation>Sorvo-Datei für resultierende Schalldämmung</translation>
    </message>
    <message>
        <source>Sorvo Composite data file</source>
        <translation>Sorvo-Datei für resultierende Schalldämmung</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Please input element area</source>
        <translation>Bitte Elementfläche einfügen</translation>
    </message>
    <message>
        <source>The Element name maximum number of characters is 13</source>
        <translation>Der Elementname darf höchstens 13 Zeichen lang sein</translation>
    </message>
    <message>
        <source>An area cannot be negative: &apos;%1&apos;</source>
        <translation>Eine Fläche kann nicht negativ sein: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; ist kein gültiger Gleitkommawert</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Composite TL</source>
        <translation>Resultierende Schalldämmung</translation>
    </message>
    <message>
        <source>Sound Reduction Index(dB)</source>
        <translation>Schalldämm-Maß (dB)</translation>
    </message>
    <message>
        <source>Transmission Loss(dB)</source>
        <translation>Schalldämmung (dB)</translation>
    </message>
    <message>
        <source>The Composite TL Calculator is full.
All 14 rows contain data.</source>
        <translation>Der Rechner für die resultierende Schalldämmung ist voll.
Alle 14 Zeilen enthalten Daten.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Return to Sorvo, keep data</source>
        <translation>Zurück zu Sorvo, Daten behalten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <translation>Eine Zeile löschen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen aus Zwischenablage</translation>
    </message>
    <message>
        <source>Show/hide element plots</source>
        <translation>Elementkurven ein-/ausblenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Als PDF drucken</translation>
    </message>
    <message>
        <source>STC/Rw Toggle</source>
        <translation>STC/Rw umschalten</translation>
    </message>
    <message>
        <source>Click to </source>
        <translation>Klicken zum </translation>
    </message>
    <message>
        <source>C adaption terms from ISO 717-1</source>
        <translation>Spektrum-Anpassungswerte C nach ISO 717-1</translation>
    </message>
    <message>
        <source>Frequency range for adaption terms</source>
        <translation>Frequenzbereich der Spektrum-Anpassungswerte</translation>
    </message>
    <message>
        <source>OITC term according to  ASTM E413-10</source>
        <translation>OITC-Wert nach  ASTM E413-10</translation>
    </message>
    <message>
        <source>Composite TL Calculator</source>
        <translation>Rechner für resultierende Schalldämmung</translation>
    </message>
    <message>
        <source>File name: </source>
        <translation>Dateiname: </translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>In der Zwischenablage ist kein Text</translation>
    </message>
    <message>
        <source>Element %1: the area &apos;%2&apos; is outside %3 to %4 %5.</source>
        <translation>Element %1: Die Fläche &apos;%2&apos; liegt außerhalb von %3 bis %4 %5.</translation>
    </message>
    <message>
        <source>Element %1 at %2 Hz: &apos;%3&apos; is outside %4 to %5 dB.</source>
        <translation>Element %1 bei %2 Hz: &apos;%3&apos; liegt außerhalb von %4 bis %5 dB.</translation>
    </message>
    <message>
        <source>The calculation was not saved: a value in the window is not accepted.</source>
        <translation>Die Berechnung wurde nicht gespeichert: Ein Wert im Fenster wird nicht angenommen.</translation>
    </message>
    <message>
        <source>The result is not added: at %1 Hz its transmission loss of %2 dB is outside %3 to %4 dB.</source>
        <translation>Das Ergebnis wird nicht hinzugefügt: Bei %1 Hz liegt seine Schalldämmung von %2 dB außerhalb von %3 bis %4 dB.</translation>
    </message>
    <message>
        <source>Rows of the pasted text below the table&apos;s last row were not taken: %1. The totals are those of the rows taken.</source>
        <translation>Zeilen des eingefügten Textes unterhalb der letzten Tabellenzeile wurden nicht übernommen: %1. Die Summen sind die der übernommenen Zeilen.</translation>
    </message>
    <message>
        <source>The composite file cannot keep %1: element names keep Western European letters only.</source>
        <translation>Die Datei der resultierenden Schalldämmung kann %1 nicht speichern: Elementnamen enthalten nur westeuropäische Buchstaben.</translation>
    </message>
    <message>
        <source>Element %1: the name &apos;%2&apos; is not taken. %3</source>
        <translation>Element %1: Der Name &apos;%2&apos; wird nicht übernommen. %3</translation>
    </message>
    <message>
        <source>The names of these elements were not taken and keep what they held: %1. %2</source>
        <translation>Die Namen dieser Elemente wurden nicht übernommen und behalten ihren bisherigen Inhalt: %1. %2</translation>
    </message>
</context>
<context>
    <name>sorvo::TConstructionController</name>
    <message>
        <source>solid joists (or wood I beams)</source>
        <translation>Massivbalken (oder Holz-Stegträger)</translation>
    </message>
    <message>
        <source>resil. rail/bar</source>
        <translation>Federschiene</translation>
    </message>
    <message>
        <source>     Wall     </source>
        <translation>     Wand     </translation>
    </message>
    <message>
        <source>     Ceiling      </source>
        <translation>     Decke      </translation>
    </message>
    <message>
        <source>     Floor     </source>
        <translation>     Boden     </translation>
    </message>
    <message>
        <source>     Roof     </source>
        <translation>     Dach     </translation>
    </message>
    <message>
        <source>     Glazing     </source>
        <translation>     Verglasung     </translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>double</source>
        <translation>doppelt</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>dreifach</translation>
    </message>
</context>
<context>
    <name>sorvo::TCtlPDFDialog</name>
    <message>
        <source>CTL PDF dialogue</source>
        <translation>PDF-Dialog des Rechners für resultierende Schalldämmung</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Sorvo.pdf</source>
        <translation>Sorvo.pdf</translation>
    </message>
    <message>
        <source>Choose the PDF file</source>
        <translation>PDF-Datei wählen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <translation>Speichern und PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>sorvo::TFMMaterialRegionsProperty</name>
    <message>
        <source>Material region properties</source>
        <translation>Regionseigenschaften des Materials</translation>
    </message>
    <message>
        <source>Select country by list</source>
        <translation>Land aus Liste wählen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>sorvo::TFMMaterialsUserLists</name>
    <message>
        <source>Adjust User List file locations...</source>
        <translation>Speicherorte der Benutzerlisten anpassen...</translation>
    </message>
    <message>
        <source>Materials User list</source>
        <translation>Benutzerliste Materialien</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Profile User list</source>
        <translation>Benutzerliste Profile</translation>
    </message>
    <message>
        <source>Glazing User list</source>
        <translation>Benutzerliste Verglasungen</translation>
    </message>
    <message>
        <source>Floor Cover User list</source>
        <translation>Benutzerliste Bodenbeläge</translation>
    </message>
    <message>
        <source>Porous Material User list</source>
        <translation>Benutzerliste poröse Materialien</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>XML data (*.xml)</source>
        <translation>XML-Daten (*.xml)</translation>
    </message>
    <message>
        <source>The list locations could not be stored in %1; they hold for this run only.</source>
        <translation>Die Speicherorte der Listen konnten nicht in %1 gespeichert werden; sie gelten nur für diese Sitzung.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFMRegionSettings</name>
    <message>
        <source>Region settings</source>
        <translation>Regionseinstellungen</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>View by region</source>
        <translation>Nach Region anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The region settings could not be stored in %1.</source>
        <translation>Die Regionseinstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFacingAbsorberForm</name>
    <message>
        <source>Density</source>
        <translation>Rohdichte</translation>
    </message>
    <message>
        <source>Flow resistivity</source>
        <translation>Längenbez. Strömungswiderstand</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
</context>
<context>
    <name>sorvo::TFieldForm</name>
    <message>
        <source>%1 must be greater than 0</source>
        <translation>%1 muss größer als 0 sein</translation>
    </message>
</context>
<context>
    <name>sorvo::TFloorCoverTable</name>
    <message>
        <source>Floor Cover</source>
        <translation>Bodenbelag</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>underlay</source>
        <translation>Trittschalldämmung</translation>
    </message>
    <message>
        <source>warning number of materials can not exceed 250</source>
        <translation>Warnung: Die Anzahl der Materialien darf 250 nicht überschreiten</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Row %1 (%2): %3. Nothing was saved.</source>
        <translation>Zeile %1 (%2): %3. Es wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmAbsorberProperties</name>
    <message>
        <source>Absorber Properties</source>
        <translation>Absorbereigenschaften</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Flow Resistivity Estimator</source>
        <translation>Schätzung des Strömungswiderstands</translation>
    </message>
    <message>
        <source>Fibre Type</source>
        <translation>Faserart</translation>
    </message>
    <message>
        <source>Fibreglass</source>
        <translation>Glaswolle</translation>
    </message>
    <message>
        <source>Mineral Wool</source>
        <translation>Mineralwolle</translation>
    </message>
    <message>
        <source>Polyester</source>
        <translation>Polyester</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmFloorCover</name>
    <message>
        <source>Floor Coverings Δ Ln (ISO 140/8)</source>
        <translation>Bodenbeläge Δ Ln (ISO 140/8)</translation>
    </message>
    <message>
        <source>insert a blank line above</source>
        <translation>Leerzeile darüber einfügen</translation>
    </message>
    <message>
        <source>delete this line</source>
        <translation>diese Zeile löschen</translation>
    </message>
    <message>
        <source>paste values to selected row</source>
        <translation>Werte in die ausgewählte Zeile einfügen</translation>
    </message>
    <message>
        <source>save edits </source>
        <translation>Änderungen speichern </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>close this form</source>
        <translation>dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>In der Zwischenablage ist kein Text</translation>
    </message>
    <message>
        <source>flooring materials file saved</source>
        <translation>Bodenbelagsdatei gespeichert</translation>
    </message>
    <message>
        <source>data has changed, do you want to save</source>
        <translation>Die Daten wurden geändert. Möchten Sie speichern</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmIndoorOutDoorCalc</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Sorvo Outdoor to Indoor calculation (*.soz);;All files (*.*)</source>
        <translation>Sorvo Außen-innen-Berechnung (*.soz);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Outdoor to Indoor Calc</source>
        <translation>Außen-innen-Berechnung</translation>
    </message>
    <message>
        <source>Sorvo Outdoor to Indoor (*.soz)</source>
        <translation>Sorvo Außen-innen (*.soz)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Element </source>
        <translation>Element </translation>
    </message>
    <message>
        <source>Lp Incident</source>
        <translation>Lp Incident</translation>
    </message>
    <message>
        <source>Lp Total</source>
        <translation>Lp Total</translation>
    </message>
    <message>
        <source>Lp Element</source>
        <translation>Lp Element</translation>
    </message>
    <message>
        <source>Sound Level (dB)</source>
        <translation>Schallpegel (dB)</translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>In der Zwischenablage ist kein Text</translation>
    </message>
    <message>
        <source>The calculation was not saved: a value in the window is not accepted.</source>
        <translation>Die Berechnung wurde nicht gespeichert: Ein Wert im Fenster wird nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmJoistDialog</name>
    <message>
        <source>Joist properties</source>
        <translation>Balkeneigenschaften</translation>
    </message>
    <message>
        <source>Change to default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>The default joist type is timber.</source>
        <translation>Der Standardbalkentyp ist Holz.</translation>
    </message>
    <message>
        <source>Joist length equals Roof/floor length</source>
        <translation>Balkenlänge gleich Dach-/Deckenlänge</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmMaterial</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Stiffness</source>
        <translation>Steifigkeit</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umrechnen</translation>
    </message>
    <message>
        <source>Work out the other stiffness entry</source>
        <translation>Den anderen Steifigkeitswert berechnen</translation>
    </message>
    <message>
        <source>Orthotropic ratio (By/Bx)</source>
        <translation>Orthotropieverhältnis (By/Bx)</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Core Properties</source>
        <translation>Kerneigenschaften</translation>
    </message>
    <message>
        <source>Steps of 0.38 mm</source>
        <translation>Schritte von 0.38 mm</translation>
    </message>
    <message>
        <source>Core modulus (MPa)</source>
        <translation>Kernmodul (MPa)</translation>
    </message>
    <message>
        <source>Core loss factor</source>
        <translation>Kernverlustfaktor</translation>
    </message>
    <message>
        <source>Plateau height (dB)  </source>
        <translation>Plateauhöhe (dB)  </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Core thickness </source>
        <translation>Kerndicke </translation>
    </message>
    <message>
        <source>Core density</source>
        <translation>Kernrohdichte</translation>
    </message>
    <message>
        <source>Layer 1</source>
        <translation>Lage 1</translation>
    </message>
    <message>
        <source>Layer 2</source>
        <translation>Lage 2</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmMaterialsList</name>
    <message>
        <source>Materials Selection</source>
        <translation>Materialauswahl</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmPanelDimensions</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Enter the test panel height and length</source>
        <translation>Höhe und Länge des Prüfelements eingeben</translation>
    </message>
    <message>
        <source>Partition properties</source>
        <translation>Bauteileigenschaften</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Set Sewells correction in Tools/Settings...</source>
        <translation>Sewell-Korrektur in Extras/Einstellungen... festlegen</translation>
    </message>
    <message>
        <source>Set edge damping in Tools/Settings...</source>
        <translation>Randdämpfung in Extras/Einstellungen... festlegen</translation>
    </message>
    <message>
        <source>Room properties</source>
        <translation>Raumeigenschaften</translation>
    </message>
    <message>
        <source>Reverberation time</source>
        <translation>Nachhallzeit</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Roof/floor properties</source>
        <translation>Dach-/Deckeneigenschaften</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmProfile</name>
    <message>
        <source>Profile Form</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Standard Profiles</source>
        <translation>Standardprofile</translation>
    </message>
    <message>
        <source>Choose profile</source>
        <translation>Profil wählen</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Teilung</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Crown width</source>
        <translation>Obergurtbreite</translation>
    </message>
    <message>
        <source>Valley width</source>
        <translation>Untergurtbreite</translation>
    </message>
    <message>
        <source>fc1 (Hz)</source>
        <translation>fc1 (Hz)</translation>
    </message>
    <message>
        <source>fc2 (Hz)</source>
        <translation>fc2 (Hz)</translation>
    </message>
    <message>
        <source>Use Lam + Windle</source>
        <translation>Lam + Windle verwenden</translation>
    </message>
    <message>
        <source>Lc/Lw</source>
        <translation>Lc/Lw</translation>
    </message>
    <message>
        <source>ratio of crown to web dimensions</source>
        <translation>Verhältnis von Obergurt zu Steg</translation>
    </message>
    <message>
        <source>Heckl</source>
        <translation>Heckl</translation>
    </message>
    <message>
        <source>Calculation model</source>
        <translation>Berechnungsmodell</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmRT</name>
    <message>
        <source>Reverberation Times

If you do not know the reverberation time of 
the room or can not calculate it then you 
could estimate it from the table below.  Of
course you should be aware that this will 
introduce  inaccuracy into your estimation of  
the room sound level as these values 
are indicative only.  If possible measure or  
calculate the RT

Room Type                  T (s)
Living room                 0.5
Bedroom                     0.3
Hotel Guestroom             0.4
Office  (acoustic tiles)    0.4
Office  (hard ceiling)      0.7
Lecture Theatre             1.0
Convention Hall             1.5</source>
        <translation>Nachhallzeiten

Wenn Sie die Nachhallzeit des Raumes nicht
kennen oder nicht berechnen können, können
Sie sie aus der folgenden Tabelle schätzen.
Dies macht die Schätzung des Raumschallpegels
ungenauer, da die Werte nur Richtwerte sind.
Wenn möglich, messen oder berechnen Sie die
Nachhallzeit

Raumart                        T (s)
Wohnzimmer                      0.5
Schlafzimmer                    0.3
Hotelzimmer                     0.4
Büro (Akustikdecke)             0.4
Büro (harte Decke)              0.7
Hörsaal                         1.0
Kongresssaal                    1.5</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmSONexport</name>
    <message>
        <source>XML File Save</source>
        <translation>XML-Datei speichern</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmSourceSpectrumcalculator</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; ist kein gültiger Gleitkommawert</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmTextureProperty</name>
    <message>
        <source>Texture</source>
        <translation>Textur</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>sorvo::TForm4</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Decrease Zoom</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Increase Zoom</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>Zoomstufe</translation>
    </message>
    <message>
        <source>Close document</source>
        <translation>Dokument schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>sorvo::TFormAudioSource</name>
    <message>
        <source>Wave files (*.wav);;All files (*)</source>
        <translation>Wave-Dateien (*.wav);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>sorvo::THelpWindow</name>
    <message>
        <source>Choose a Page</source>
        <translation>Seite wählen</translation>
    </message>
    <message>
        <source>Pages about &quot;%1&quot;:</source>
        <translation>Seiten zu „%1“:</translation>
    </message>
</context>
<context>
    <name>sorvo::TListeningController</name>
    <message>
        <source>left click to hear the source, right click for properties</source>
        <translation>Linksklick: Quelle anhören, Rechtsklick: Eigenschaften</translation>
    </message>
    <message>
        <source>left click to hear the receive room, right click for properties</source>
        <translation>Linksklick: Empfangsraum anhören, Rechtsklick: Eigenschaften</translation>
    </message>
    <message>
        <source>No audio output is available on this computer, so the sound cannot be played.</source>
        <translation>Auf diesem Computer ist keine Audioausgabe verfügbar, daher kann der Ton nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>The sound module %1 could not be loaded, so no sound can be played or recorded: %2</source>
        <translation>Das Audiomodul %1 konnte nicht geladen werden, daher kann kein Ton abgespielt oder aufgenommen werden: %2</translation>
    </message>
    <message>
        <source>the file belongs to another build of the program.</source>
        <translation>die Datei gehört zu einem anderen Build des Programms.</translation>
    </message>
    <message>
        <source>No audio input is available on this computer, so the line input cannot be heard.</source>
        <translation>Auf diesem Computer ist kein Audioeingang verfügbar, daher kann der Line-Eingang nicht abgehört werden.</translation>
    </message>
</context>
<context>
    <name>sorvo::TMaterialForm</name>
    <message>
        <source>Density</source>
        <translation>Rohdichte</translation>
    </message>
    <message>
        <source>Young&apos;s modulus</source>
        <translation>Elastizitätsmodul</translation>
    </message>
    <message>
        <source>fc.m</source>
        <translation>fc.m</translation>
    </message>
    <message>
        <source>Skin thickness</source>
        <translation>Deckschichtdicke</translation>
    </message>
    <message>
        <source>Core thickness can not be zero for ElasticCore materials</source>
        <translation>Die Kerndicke darf bei Materialien mit elastischem Kern nicht null sein</translation>
    </message>
    <message>
        <source>Core modulus</source>
        <translation>Kernmodul</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Seite B</translation>
    </message>
    <message>
        <source>Loss factor</source>
        <translation>Verlustfaktor</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Orthotropic ratio</source>
        <translation>Orthotropieverhältnis</translation>
    </message>
    <message>
        <source>Core thickness</source>
        <translation>Kerndicke</translation>
    </message>
    <message>
        <source>Core density</source>
        <translation>Kernrohdichte</translation>
    </message>
    <message>
        <source>Core loss factor</source>
        <translation>Kernverlustfaktor</translation>
    </message>
    <message>
        <source>Plateau height</source>
        <translation>Plateauhöhe</translation>
    </message>
    <message>
        <source>These values do not go together: %1</source>
        <translation>Diese Werte passen nicht zusammen: %1</translation>
    </message>
    <message>
        <source>The profile&apos;s period</source>
        <translation>Die Teilung des Profils</translation>
    </message>
</context>
<context>
    <name>sorvo::TMaterialsEditorForm</name>
    <message>
        <source>SORVO Materials Editor</source>
        <translation>SORVO Materialeditor</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regionen</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Benutzerliste</translation>
    </message>
    <message>
        <source>Sorvo</source>
        <translation>Sorvo</translation>
    </message>
    <message>
        <source>Count: 0</source>
        <translation>Anzahl: 0</translation>
    </message>
    <message>
        <source>Move selected item up the list</source>
        <translation>Ausgewählten Eintrag in der Liste nach oben</translation>
    </message>
    <message>
        <source>Move selected item down the list</source>
        <translation>Ausgewählten Eintrag in der Liste nach unten</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Duplicate the selected item</source>
        <translation>Ausgewählten Eintrag duplizieren</translation>
    </message>
    <message>
        <source>Un/Lock the selected item (Ctrl+L)</source>
        <translation>Ausgewählten Eintrag sperren/entsperren (Ctrl+L)</translation>
    </message>
    <message>
        <source>Expert Mode Security Settings:</source>
        <translation>Sicherheitseinstellungen des Expertenmodus:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Seite A</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Rohdichte</translation>
    </message>
    <message>
        <source>Thickness </source>
        <translation>Dicke </translation>
    </message>
    <message>
        <source>Youngs Modulus </source>
        <translation>Elastizitätsmodul </translation>
    </message>
    <message>
        <source>fc.m</source>
        <translation>fc.m</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Dämpfung</translation>
    </message>
    <message>
        <source>Orthotropic Ratio</source>
        <translation>Orthotropieverhältnis</translation>
    </message>
    <message>
        <source>Poissons Ratio</source>
        <translation>Poissonzahl</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>... </source>
        <translation>... </translation>
    </message>
    <message>
        <source>Texture...</source>
        <translation>Textur...</translation>
    </message>
    <message>
        <source>Show advanced...</source>
        <translation>Erweitert anzeigen...</translation>
    </message>
    <message>
        <source>A → B</source>
        <translation>A → B</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Kern</translation>
    </message>
    <message>
        <source>Core type</source>
        <translation>Kerntyp</translation>
    </message>
    <message>
        <source>Modulus</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Loss Factor</source>
        <translation>Verlustfaktor</translation>
    </message>
    <message>
        <source>Plateau Height</source>
        <translation>Plateauhöhe</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Seite B</translation>
    </message>
    <message>
        <source>B → A</source>
        <translation>B → A</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Show Regions...</source>
        <translation>Regionen anzeigen...</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Eben</translation>
    </message>
    <message>
        <source>Corrugations</source>
        <translation>Wellen</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>Trapezprofil</translation>
    </message>
    <message>
        <source>Glazing</source>
        <translation>Verglasung</translation>
    </message>
    <message>
        <source>Floor Cover</source>
        <translation>Bodenbelag</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Floor Cover Thickness</source>
        <translation>Dicke des Bodenbelags</translation>
    </message>
    <message>
        <source>Underlay Thickness</source>
        <translation>Dicke der Trittschalldämmung</translation>
    </message>
    <message>
        <source>Base Floor Type</source>
        <translation>Art der Rohdecke</translation>
    </message>
    <message>
        <source>Heavy Weight</source>
        <translation>Massiv</translation>
    </message>
    <message>
        <source>Light Weight</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Underlay</source>
        <translation>Trittschalldämmung</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit cell</source>
        <translation>Zelle bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy selected range from table</source>
        <translation>Ausgewählten Bereich der Tabelle kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen aus Zwischenablage</translation>
    </message>
    <message>
        <source>Paste into Table</source>
        <translation>In Tabelle einfügen</translation>
    </message>
    <message>
        <source>Porous Material</source>
        <translation>Poröses Material</translation>
    </message>
    <message>
        <source>Flow Resistivity  </source>
        <translation>Längenbez. Strömungswiderstand  </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Toggle lock</source>
        <translation>Sperre umschalten</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Adjust region settings</source>
        <translation>Regionseinstellungen anpassen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Import item(s)...</source>
        <translation>Einträge importieren...</translation>
    </message>
    <message>
        <source>Export selected item...</source>
        <translation>Ausgewählten Eintrag exportieren...</translation>
    </message>
    <message>
        <source>Backup...</source>
        <translation>Sicherung...</translation>
    </message>
    <message>
        <source>Restore: From back up file</source>
        <translation>Wiederherstellen: aus Sicherungsdatei</translation>
    </message>
    <message>
        <source>SORVO Materials file</source>
        <translation>SORVO Materialdatei</translation>
    </message>
    <message>
        <source>SORVO Profiles file</source>
        <translation>SORVO Profildatei</translation>
    </message>
    <message>
        <source>SORVO Glazing file</source>
        <translation>SORVO Verglasungsdatei</translation>
    </message>
    <message>
        <source>SORVO Floor Covers file</source>
        <translation>SORVO Bodenbelagsdatei</translation>
    </message>
    <message>
        <source>SORVO Absorption file</source>
        <translation>SORVO Absorberdatei</translation>
    </message>
    <message>
        <source>Restore All SORVO Factory files</source>
        <translation>Alle SORVO-Werksdateien wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Restore: Sorvo factory files</source>
        <translation>Wiederherstellen: Sorvo-Werksdateien</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>User locked</source>
        <translation>Vom Benutzer gesperrt</translation>
    </message>
    <message>
        <source>Sorvo protected</source>
        <translation>Von Sorvo geschützt</translation>
    </message>
    <message>
        <source>&lt;&lt; Hide Regions</source>
        <translation>&lt;&lt; Regionen ausblenden</translation>
    </message>
    <message>
        <source>&lt;&lt; Hide advanced</source>
        <translation>&lt;&lt; Erweitert ausblenden</translation>
    </message>
</context>
<context>
    <name>sorvo::TOutdoorChart</name>
    <message>
        <source>Copy Graph to Clipboard</source>
        <translation>Diagramm in die Zwischenablage kopieren</translation>
    </message>
</context>
<context>
    <name>sorvo::TPDFDialog</name>
    <message>
        <source>PDF Dialog</source>
        <translation>PDF-Dialog</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Sorvo.pdf</source>
        <translation>Sorvo.pdf</translation>
    </message>
    <message>
        <source>Choose the PDF file</source>
        <translation>PDF-Datei wählen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <translation>Speichern und PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Acrobat file (*.pdf)</source>
        <translation>Acrobat-Datei (*.pdf)</translation>
    </message>
</context>
<context>
    <name>sorvo::TPanelDimensionsForm</name>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Room volume</source>
        <translation>Raumvolumen</translation>
    </message>
    <message>
        <source>Reverberation time</source>
        <translation>Nachhallzeit</translation>
    </message>
    <message>
        <source>Area should not be less than 1.2m2</source>
        <translation>Die Fläche sollte nicht kleiner als 1.2m2 sein</translation>
    </message>
</context>
<context>
    <name>sorvo::TPartGridForm</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Rib Width </source>
        <translation>Rippenbreite </translation>
    </message>
    <message>
        <source>Rib Period </source>
        <translation>Rippenteilung </translation>
    </message>
    <message>
        <source>Rib Valley </source>
        <translation>Rippental </translation>
    </message>
    <message>
        <source>Rib Height </source>
        <translation>Rippenhöhe </translation>
    </message>
    <message>
        <source>Skin thickness</source>
        <translation>Deckschichtdicke</translation>
    </message>
    <message>
        <source>Core thickness can not be zero for ElasticCore materials</source>
        <translation>Die Kerndicke darf bei Materialien mit elastischem Kern nicht null sein</translation>
    </message>
</context>
<context>
    <name>sorvo::TProfileSketch</name>
    <message>
        <source>period</source>
        <translation>Teilung</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>Obergurt</translation>
    </message>
    <message>
        <source>valley</source>
        <translation>Untergurt</translation>
    </message>
</context>
<context>
    <name>sorvo::TProgramHelp</name>
    <message>
        <source>Sorvo Help</source>
        <translation>Sorvo-Hilfe</translation>
    </message>
    <message>
        <source>it is not a help collection</source>
        <translation>sie ist keine Hilfesammlung</translation>
    </message>
    <message>
        <source>it does not hold Sorvo&apos;s guide</source>
        <translation>sie enthält die Anleitung von Sorvo nicht</translation>
    </message>
    <message>
        <source>its contents page cannot be read</source>
        <translation>ihre Inhaltsseite kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>sorvo::TProjectController</name>
    <message>
        <source>Sorvo data files</source>
        <translation>Sorvo-Datendateien</translation>
    </message>
    <message>
        <source>Sound Insulation Prediction</source>
        <translation>Prognose der Schalldämmung</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>File name: </source>
        <translation>Dateiname: </translation>
    </message>
    <message>
        <source>The project was not saved: the construction does not calculate.</source>
        <translation>Das Projekt wurde nicht gespeichert: Die Konstruktion lässt sich nicht berechnen.</translation>
    </message>
    <message>
        <source>The project was not saved: %1 is a file of an older release, which Sorvo reads but never writes. Save the project as a Sorvo data file (.sxl).</source>
        <translation>Das Projekt wurde nicht gespeichert: %1 ist eine Datei einer älteren Version, die Sorvo liest, aber nie schreibt. Speichern Sie das Projekt als Sorvo-Datendatei (.sxl).</translation>
    </message>
    <message>
        <source>The project was not saved: %1</source>
        <translation>Das Projekt wurde nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>sorvo::TResultsController</name>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>In der Zwischenablage ist kein Text</translation>
    </message>
    <message>
        <source>The drawing is too large to copy.</source>
        <translation>Die Zeichnung ist zu groß zum Kopieren.</translation>
    </message>
</context>
<context>
    <name>sorvo::TRoofPage</name>
    <message>
        <source>Area of Laboratory rainfall (ISO 140-18)</source>
        <translation>Fläche des Laborregens (ISO 140-18)</translation>
    </message>
    <message>
        <source>Laboratory rainfall (ISO 140-18) Area</source>
        <translation>Laborregenfläche (ISO 140-18)</translation>
    </message>
    <message>
        <source>Roof Area</source>
        <translation>Dachfläche</translation>
    </message>
</context>
<context>
    <name>sorvo::TTextureForm</name>
    <message>
        <source>Texture</source>
        <translation>Textur</translation>
    </message>
    <message>
        <source>Choose texture</source>
        <translation>Textur wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
