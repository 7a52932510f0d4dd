<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>MaterialKind</name>
    <message>
        <source>Isotropic</source>
        <translation>Isotrop</translation>
    </message>
    <message>
        <source>Orthotropic</source>
        <translation>Ortotrop</translation>
    </message>
    <message>
        <source>Elastic Core</source>
        <translation>Elastisk kärna</translation>
    </message>
    <message>
        <source>InElastic Core</source>
        <translation>Styv kärna</translation>
    </message>
    <message>
        <source>Trapezoidal profile</source>
        <translation>Trapetsprofil</translation>
    </message>
    <message>
        <source>Corrugated profile</source>
        <translation>Korrugerad profil</translation>
    </message>
</context>
<context>
    <name>OutdoorReport</name>
    <message>
        <source>Elements 6 to 8 carry area: the room sound level includes them.</source>
        <translation>Element 6 till 8 har en area: ljudnivån i rummet inkluderar dem.</translation>
    </message>
    <message>
        <source>Title :%1</source>
        <translation>Titel: %1</translation>
    </message>
    <message>
        <source>Comments :</source>
        <translation>Kommentarer:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Equation Constant</source>
        <translation>Ekvationens konstant</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
</context>
<context>
    <name>PdfNames</name>
    <message>
        <source>The PDF was not written: it has no name.</source>
        <translation>PDF-filen skrevs inte: den har inget namn.</translation>
    </message>
    <message>
        <source>The PDF was not written: %1 is a Sorvo project or calculation, which a report never replaces. Give the PDF a name ending in .pdf.</source>
        <translation>PDF-filen skrevs inte: %1 är ett Sorvo-projekt eller en Sorvo-beräkning, som en rapport aldrig ersätter. Ge PDF-filen ett namn som slutar på .pdf.</translation>
    </message>
    <message>
        <source>The PDF was not written: %1 is a folder.</source>
        <translation>PDF-filen skrevs inte: %1 är en mapp.</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source>The printer %1 cannot print.</source>
        <translation>Skrivaren %1 kan inte skriva ut.</translation>
    </message>
    <message>
        <source>The printer %1 did not finish the report.</source>
        <translation>Skrivaren %1 slutförde inte rapporten.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>PDF-filen %1 kan inte skrivas: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: the page could not be started.</source>
        <translation>PDF-filen %1 kan inte skrivas: sidan kunde inte påbörjas.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: the page could not be finished.</source>
        <translation>PDF-filen %1 kan inte skrivas: sidan kunde inte avslutas.</translation>
    </message>
    <message>
        <source>The PDF file %1 was not written: there is no report of this kind.</source>
        <translation>PDF-filen %1 skrevs inte: det finns ingen rapport av detta slag.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 finns redan. Vill du ersätta den?</translation>
    </message>
</context>
<context>
    <name>Sorvo</name>
    <message>
        <source>Sound Insulation Prediction</source>
        <comment>TxtSoundInsulationPrediction</comment>
        <translation>Beräkning av ljudisolering</translation>
    </message>
    <message>
        <source>Impact Sound Prediction</source>
        <comment>TxtImpactSoundPrediction</comment>
        <translation>Beräkning av stegljud</translation>
    </message>
    <message>
        <source>Rainfall Noise Prediction</source>
        <comment>TxtRainfallNoisePrediction</comment>
        <translation>Beräkning av regnljud</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>TxtArea</comment>
        <translation>Area</translation>
    </message>
    <message>
        <source>Please input element area</source>
        <comment>TxtPleaseInputElementArea</comment>
        <translation>Ange elementarea</translation>
    </message>
    <message>
        <source>Surface Mass </source>
        <comment>TxtSurfaceMass</comment>
        <translation>Ytvikt </translation>
    </message>
    <message>
        <source>Critical Freq </source>
        <comment>TxtCriticalFreq</comment>
        <translation>Koincidensfrekvens </translation>
    </message>
    <message>
        <source>Mass-air-mass </source>
        <comment>TxtMassAirMass</comment>
        <translation>Massa-luft-massa </translation>
    </message>
    <message>
        <source>Triple glazing has not been validated with glazing thickness &gt; 7.5 mm<byte value="xd"/>Treat answers with caution</source>
        <comment>TxtTripleGlazingNotValidated</comment>
        <translation>Treglas har inte validerats för glastjocklek &gt; 7.5 mm<byte value="xd"/>Tolka resultaten med försiktighet</translation>
    </message>
    <message>
        <source>Minimum air gap is 3mm</source>
        <comment>TxtMinimumAirGapIs3mm</comment>
        <translation>Minsta luftspalt är 3mm</translation>
    </message>
    <message>
        <source>PDF Save As</source>
        <comment>TxtPDFSaveAs</comment>
        <translation>Spara PDF som</translation>
    </message>
    <message>
        <source>Save As</source>
        <comment>TxtSaveAs</comment>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Input caption</source>
        <comment>TxtInputCaption</comment>
        <translation>Ange bildtext</translation>
    </message>
    <message>
        <source>caption for construction</source>
        <comment>TxtCaptionForConstruction</comment>
        <translation>bildtext för konstruktionen</translation>
    </message>
    <message>
        <source>Panel Size </source>
        <comment>TxtPanelSize</comment>
        <translation>Skivstorlek </translation>
    </message>
    <message>
        <source>Leak area  </source>
        <comment>TxtLeakArea</comment>
        <translation>Läckagearea  </translation>
    </message>
    <message>
        <source>Panel area  </source>
        <comment>TxtPanelArea</comment>
        <translation>Skivans area  </translation>
    </message>
    <message>
        <source>Flow Resistivity  </source>
        <comment>TxtFlowResistivity</comment>
        <translation>Strömningsresistivitet  </translation>
    </message>
    <message>
        <source>Leak depth must be greater than zero</source>
        <comment>TxtLeakDepthMustBeGreaterThanZero</comment>
        <translation>Läckagehåletsdjup måste vara större än noll</translation>
    </message>
    <message>
        <source>Timber Joists</source>
        <comment>TxtTimberJoists</comment>
        <translation>Träbjälkar</translation>
    </message>
    <message>
        <source>ZGirt Joists</source>
        <comment>TxtZGirtJoists</comment>
        <translation>Z-balkar</translation>
    </message>
    <message>
        <source>Custom Joists</source>
        <comment>TxtCustomJoists</comment>
        <translation>Anpassade bjälkar</translation>
    </message>
    <message>
        <source> must be greater than</source>
        <comment>TxtMustBeGreaterThan</comment>
        <translation> måste vara större än</translation>
    </message>
    <message>
        <source> must be greater than zero</source>
        <comment>TxtMustBeGreaterThanZero</comment>
        <translation> måste vara större än noll</translation>
    </message>
    <message>
        <source>Joist spacing</source>
        <comment>TxtJoistSpacing</comment>
        <translation>Bjälkavstånd</translation>
    </message>
    <message>
        <source>Absorption thickness</source>
        <comment>TxtAbsorptionThickness</comment>
        <translation>Absorbenttjocklek</translation>
    </message>
    <message>
        <source>With </source>
        <comment>TxtWith</comment>
        <translation>Med </translation>
    </message>
    <message>
        <source>Sorry, you can not have Elastic or Stiff core materials in this layer</source>
        <comment>TxtNoElasticOrStiffCoreInLayer</comment>
        <translation>Tyvärr kan material med elastisk eller styv kärna inte användas i detta skikt</translation>
    </message>
    <message>
        <source>The Composite TL Calculator is full.
All 14 rows contain data.</source>
        <comment>TxtCompositeTLCalculatorFull</comment>
        <translation>Kalkylatorn för sammansatt reduktionstal är full.
Alla 14 rader innehåller data.</translation>
    </message>
    <message>
        <source>Natural rain comprises a range of different drop sizes.

The area of Natural rainfall is equal to the area of the Roof.</source>
        <comment>TxtNaturalRainDropsNote</comment>
        <translation>Naturligt regn består av droppar av olika storlek.

Arean för naturligt regn är lika med takets area.</translation>
    </message>
    <message>
        <source>(Uncheck to hide message and change rain type)</source>
        <comment>TxtUncheckHideMessageChangeRainType</comment>
        <translation>(Avmarkera för att dölja meddelandet och byta regntyp)</translation>
    </message>
    <message>
        <source>Floor covers not yet validated <byte value="xd"/> for light weight floors</source>
        <comment>TxtFloorCoversNotValidatedLightweight</comment>
        <translation>Golvbeläggningar ännu inte validerade <byte value="xd"/> för lätta bjälklag</translation>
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
        <translation>Kina</translation>
    </message>
    <message>
        <source>France</source>
        <comment>TxtFrance</comment>
        <translation>Frankrike</translation>
    </message>
    <message>
        <source>Germany</source>
        <comment>TxtGermany</comment>
        <translation>Tyskland</translation>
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
        <translation>Nya Zeeland</translation>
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
        <translation>Sverige</translation>
    </message>
    <message>
        <source>U.K.</source>
        <comment>TxtUK</comment>
        <translation>Storbritannien</translation>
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
        <translation>Nederländerna</translation>
    </message>
    <message>
        <source>Korea</source>
        <comment>TxtKorea</comment>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>TxtCancel</comment>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Material Type</source>
        <comment>TxtMaterialType</comment>
        <translation>Materialtyp</translation>
    </message>
    <message>
        <source>Number of Linings</source>
        <comment>TxtNumberOfLinings</comment>
        <translation>Antal skivor</translation>
    </message>
    <message>
        <source>Sewell&apos;s correction enabled</source>
        <comment>TxtSewellsCorrectionEnabled</comment>
        <translation>Sewells korrektion aktiverad</translation>
    </message>
    <message>
        <source>Sewell&apos;s correction disabled</source>
        <comment>TxtSewellsCorrectionDisabled</comment>
        <translation>Sewells korrektion avaktiverad</translation>
    </message>
    <message>
        <source>Edge damping enabled</source>
        <comment>TxtEdgeDampingEnabled</comment>
        <translation>Kantdämpning aktiverad</translation>
    </message>
    <message>
        <source>Edge damping disabled</source>
        <comment>TxtEdgeDampingDisabled</comment>
        <translation>Kantdämpning avaktiverad</translation>
    </message>
    <message>
        <source>Joist width</source>
        <comment>TxtJoistWidth</comment>
        <translation>Bjälkbredd</translation>
    </message>
    <message>
        <source>Joist length</source>
        <comment>TxtJoistLength</comment>
        <translation>Bjälklängd</translation>
    </message>
    <message>
        <source>Joist deph is linked to air gap depth.  Joist depth will not be updated.</source>
        <comment>TxtJoistDepthLinkedToAirGap</comment>
        <translation>Bjälkhöjden är kopplad till luftspaltens djup.  Bjälkhöjden uppdateras inte.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>TxtCopy</comment>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>TxtOK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>TxtHide</comment>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>TxtShow</comment>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <comment>TxtTrapezoidal2</comment>
        <translation>Trapetsprofil</translation>
    </message>
    <message>
        <source>beam bending stiffness</source>
        <comment>TxtBeamBendingStiffness</comment>
        <translation>balkens böjstyvhet</translation>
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
        <translation>avancerad</translation>
    </message>
    <message>
        <source>Locked </source>
        <comment>TxtLocked</comment>
        <translation>Låst </translation>
    </message>
    <message>
        <source>Sorvo protected </source>
        <comment>TxtSorvoProtected</comment>
        <translation>Skyddad av Sorvo </translation>
    </message>
    <message>
        <source>Glazing</source>
        <comment>TxtGlazingPageCaption</comment>
        <translation>Glas</translation>
    </message>
    <message>
        <source>Porous Material</source>
        <comment>TxtPorousMaterialPageCaption</comment>
        <translation>Poröst material</translation>
    </message>
    <message>
        <source>SORVO Materials Editor</source>
        <comment>TxtSorvoMaterialsEditor</comment>
        <translation>SORVO materialredigerare</translation>
    </message>
    <message>
        <source>You have chosen to update the Materials files, do you wish to proceed?</source>
        <comment>TxtUpdateMaterialsFilesQuestion</comment>
        <translation>Du har valt att uppdatera materialfilerna, vill du fortsätta?</translation>
    </message>
    <message>
        <source>Cannot Delete Last Item</source>
        <comment>TxtCannotDeleteLastItem</comment>
        <translation>Det sista objektet kan inte tas bort</translation>
    </message>
    <message>
        <source>Warning: Number of items cannot exceed </source>
        <comment>TxtWarningNumberOfItemsCannotExceed</comment>
        <translation>Varning: antalet objekt får inte överstiga </translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <comment>TxtThereIsNoTextOnTheClipboard</comment>
        <translation>Det finns ingen text i Urklipp</translation>
    </message>
    <message>
        <source>Are you sure you want to restore Factory settings for the list:</source>
        <comment>TxtRestoreFactoryListQuestion</comment>
        <translation>Vill du verkligen återställa fabriksinställningarna för listan:</translation>
    </message>
    <message>
        <source>Are you sure you want to restore Factory settings on ALL files?</source>
        <comment>TxtRestoreAllFactoryFilesQuestion</comment>
        <translation>Vill du verkligen återställa fabriksinställningarna för ALLA filer?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>TxtWarning</comment>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Do you want to replace the </source>
        <comment>TxtDoYouWantToReplace</comment>
        <translation>Vill du ersätta </translation>
    </message>
    <message>
        <source>with the contents from:</source>
        <comment>TxtWithTheContentsFrom</comment>
        <translation>med innehållet från:</translation>
    </message>
    <message>
        <source> list</source>
        <comment>TxtList</comment>
        <translation> lista</translation>
    </message>
    <message>
        <source>User</source>
        <comment>TxtUser</comment>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Count</source>
        <comment>TxtCount</comment>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Adjust User List file locations</source>
        <comment>TxtAdjustUserListFileLocations</comment>
        <translation>Ändra platser för användarlistor</translation>
    </message>
    <message>
        <source>Expert Mode!</source>
        <comment>TxtExpertMode</comment>
        <translation>Expertläge!</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>TxtExport</comment>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Maximum number of items that can be imported:</source>
        <comment>TxtMaximumItemsToImport</comment>
        <translation>Högsta antal objekt som kan importeras:</translation>
    </message>
    <message>
        <source>Would you like to add the following items?</source>
        <comment>TxtAddFollowingItemsQuestion</comment>
        <translation>Vill du lägga till följande objekt?</translation>
    </message>
    <message>
        <source>Copy Side A parameters to Side B</source>
        <comment>TxtCopySideAParametersToSideB</comment>
        <translation>Kopiera parametrar från sida A till sida B</translation>
    </message>
    <message>
        <source>Copy Side B parameters to Side A</source>
        <comment>TxtCopySideBParametersToSideA</comment>
        <translation>Kopiera parametrar från sida B till sida A</translation>
    </message>
    <message>
        <source>item(s)</source>
        <comment>TxtItems</comment>
        <translation>objekt</translation>
    </message>
    <message>
        <source>Core type</source>
        <comment>TxtCoreType</comment>
        <translation>Kärntyp</translation>
    </message>
    <message>
        <source>Orthotropic Ratio</source>
        <comment>TxtOrthotropicRatio</comment>
        <translation>Ortotropiförhållande</translation>
    </message>
    <message>
        <source>Isotropic</source>
        <comment>TxtIsotropic</comment>
        <translation>Isotrop</translation>
    </message>
    <message>
        <source>Orthotropic</source>
        <comment>TxtOrthotropic</comment>
        <translation>Ortotrop</translation>
    </message>
    <message>
        <source>Elastic core</source>
        <comment>TxtElasticCore</comment>
        <translation>Elastisk kärna</translation>
    </message>
    <message>
        <source>Inelastic core</source>
        <comment>TxtInelasticCore</comment>
        <translation>Styv kärna</translation>
    </message>
    <message>
        <source>Corrugated</source>
        <comment>TxtCorrugated</comment>
        <translation>Korrugerad</translation>
    </message>
    <message>
        <source>Laminate</source>
        <comment>TxtLaminate</comment>
        <translation>Laminat</translation>
    </message>
    <message>
        <source>Composite TL</source>
        <comment>TxtCompositeTL</comment>
        <translation>Sammansatt reduktionstal</translation>
    </message>
    <message>
        <source>Exterior Sound Pressure Level</source>
        <comment>TxtExteriorSoundPressureLevel</comment>
        <translation>Ljudtrycksnivå utomhus</translation>
    </message>
    <message>
        <source>Sound Transmission Loss</source>
        <comment>TxtSoundTransmissionLoss</comment>
        <translation>Ljudreduktion</translation>
    </message>
    <message>
        <source>Reverberation Times (secs)</source>
        <comment>TxtReverberationTimesSecs</comment>
        <translation>Efterklangstider (s)</translation>
    </message>
    <message>
        <source>Calculation will be cleared if you change bandwidth. Are you sure</source>
        <comment>TxtChangeBandwidthClearsCalculation</comment>
        <translation>Beräkningen rensas om du byter bandbredd. Är du säker</translation>
    </message>
    <message>
        <source>Estimated Facade Shape Level Difference</source>
        <comment>TxtEstimatedFacadeShapeLevelDifference</comment>
        <translation>Uppskattad nivåskillnad för fasadform</translation>
    </message>
    <message>
        <source>Overall</source>
        <comment>TxtOverall</comment>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>(Uncheck to hide message and clear all data)</source>
        <comment>TxtUncheckHideMessageClearAllData</comment>
        <translation>(Avmarkera för att dölja meddelandet och rensa alla data)</translation>
    </message>
    <message>
        <source>Keep Data</source>
        <comment>TxtKeepData</comment>
        <translation>Behåll data</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <comment>TxtClearData</comment>
        <translation>Rensa data</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>TxtTotal</comment>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>The Element name maximum number of characters is 13</source>
        <comment>TxtElementNameTooLong</comment>
        <translation>Elementets namn får ha högst 13 tecken</translation>
    </message>
    <message>
        <source>Clear all data from the Composite TL Calculator?</source>
        <comment>TxtClearAllDataFromCompositeTLCalculator</comment>
        <translation>Rensa alla data i kalkylatorn för sammansatt reduktionstal?</translation>
    </message>
    <message>
        <source>Next time the Composite TL Calculator is opened,
a new calculation will be started</source>
        <comment>TxtCompositeTLNewCalculationNextTime</comment>
        <translation>Nästa gång kalkylatorn för sammansatt reduktionstal öppnas
påbörjas en ny beräkning</translation>
    </message>
    <message>
        <source>Roof</source>
        <comment>TxtRoof</comment>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Outdoor To Indoor Sound Transmission Calculation</source>
        <comment>TxtOutdoorToIndoorSoundTransmissionCalculation</comment>
        <translation>Beräkning av ljudöverföring utifrån och in</translation>
    </message>
    <message>
        <source>Composite Transmission Loss Calculation</source>
        <comment>TxtCompositeTransmissionLossCalculation</comment>
        <translation>Beräkning av sammansatt reduktionstal</translation>
    </message>
    <message>
        <source>Infill</source>
        <comment>TxtInfill</comment>
        <translation>Fyllning</translation>
    </message>
    <message>
        <source>Room volume</source>
        <comment>TxtRoomVolume</comment>
        <translation>Rumsvolym</translation>
    </message>
    <message>
        <source>Reveberation time</source>
        <comment>TxtReveberationTime</comment>
        <translation>Efterklangstid</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <comment>TxtTrapezoidal</comment>
        <translation>Trapetsprofil</translation>
    </message>
    <message>
        <source>Mass-air-mass resonant frequency</source>
        <comment>TxtMassAirMassResonantFrequency</comment>
        <translation>Resonansfrekvens massa-luft-massa</translation>
    </message>
    <message>
        <source>Panel 1</source>
        <comment>TxtPanel1</comment>
        <translation>Skiva 1</translation>
    </message>
    <message>
        <source>Inner layer</source>
        <comment>TxtInnerLayer</comment>
        <translation>Inre skikt</translation>
    </message>
    <message>
        <source>Outer layer</source>
        <comment>TxtOuterLayer</comment>
        <translation>Yttre skikt</translation>
    </message>
    <message>
        <source>Incident Angle °</source>
        <comment>TxtIncidentAngle</comment>
        <translation>Infallsvinkel °</translation>
    </message>
    <message>
        <source>First pane</source>
        <comment>TxtFirstPane</comment>
        <translation>Första rutan</translation>
    </message>
    <message>
        <source>Second pane</source>
        <comment>TxtSecondPane</comment>
        <translation>Andra rutan</translation>
    </message>
    <message>
        <source>Third pane</source>
        <comment>TxtThirdPane</comment>
        <translation>Tredje rutan</translation>
    </message>
    <message>
        <source>VRN Rain</source>
        <comment>TxtVRNRain</comment>
        <translation>VRN-regn</translation>
    </message>
    <message>
        <source>System description</source>
        <comment>TxtSystemDescription</comment>
        <translation>Systembeskrivning</translation>
    </message>
    <message>
        <source>Joists</source>
        <comment>TxtJoists</comment>
        <translation>Bjälkar</translation>
    </message>
    <message>
        <source>Z Girt</source>
        <comment>TxtZGirt</comment>
        <translation>Z-profil</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>TxtDimensions</comment>
        <translation>Mått</translation>
    </message>
    <message>
        <source>Absorptive facing </source>
        <comment>TxtAbsorptiveFacing</comment>
        <translation>Absorberande beklädnad </translation>
    </message>
    <message>
        <source>Frequency</source>
        <comment>TxtFrequency</comment>
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>Display</source>
        <comment>TxtDisplay</comment>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>TxtType</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Plateau Height</source>
        <comment>TxtPlateauHeight</comment>
        <translation>Platåhöjd</translation>
    </message>
    <message>
        <source>Underlay</source>
        <comment>TxtUnderlay</comment>
        <translation>Underlag</translation>
    </message>
    <message>
        <source>Reduction of Impact Sound</source>
        <comment>TxtReductionOfImpactSound</comment>
        <translation>Stegljudsreduktion</translation>
    </message>
    <message>
        <source>Rib width</source>
        <comment>TxtRibWidth</comment>
        <translation>Ribbredd</translation>
    </message>
    <message>
        <source>Rib valley</source>
        <comment>TxtRibValley</comment>
        <translation>Ribbdal</translation>
    </message>
    <message>
        <source>Rib height</source>
        <comment>TxtRibHeight</comment>
        <translation>Ribbhöjd</translation>
    </message>
    <message>
        <source>Rib period</source>
        <comment>TxtRibPeriod</comment>
        <translation>Ribbdelning</translation>
    </message>
    <message>
        <source>According to </source>
        <comment>TxtAccordingTo</comment>
        <translation>Enligt </translation>
    </message>
    <message>
        <source>Octave Band Centre Frequency (Hz)</source>
        <comment>TxtOctaveBandCentreFrequencyHz</comment>
        <translation>Oktavbandets mittfrekvens (Hz)</translation>
    </message>
    <message>
        <source>Equation</source>
        <comment>TxtEquation</comment>
        <translation>Ekvation</translation>
    </message>
    <message>
        <source>Constant</source>
        <comment>TxtConstant</comment>
        <translation>Konstant</translation>
    </message>
    <message>
        <source>Receiver</source>
        <comment>TxtReceiver</comment>
        <translation>Mottagare</translation>
    </message>
    <message>
        <source>Stud spacing</source>
        <comment>TxtStudSpacing</comment>
        <translation>Regelavstånd</translation>
    </message>
    <message>
        <source>Airgap</source>
        <comment>TxtAirgap</comment>
        <translation>Luftspalt</translation>
    </message>
    <message>
        <source>Joist depth</source>
        <comment>TxtJoistDepth</comment>
        <translation>Bjälkhöjd</translation>
    </message>
    <message>
        <source>Sound Power Level (Input dB)</source>
        <comment>TxtSoundPowerLevelInputDB</comment>
        <translation>Ljudeffektnivå (ingående dB)</translation>
    </message>
    <message>
        <source>Sound Power Level (Output dB)</source>
        <comment>TxtSoundPowerLevelOutputDB</comment>
        <translation>Ljudeffektnivå (utgående dB)</translation>
    </message>
    <message>
        <source>Sound Intensity Level (dB)</source>
        <comment>TxtSoundIntensityLevelDB</comment>
        <translation>Ljudintensitetsnivå (dB)</translation>
    </message>
    <message>
        <source>Sound Pressure Level (Lprev dB)</source>
        <comment>TxtSoundPressureLevelLprevDB</comment>
        <translation>Ljudtrycksnivå (Lprev dB)</translation>
    </message>
    <message>
        <source>Always show this message</source>
        <comment>TxtAlwaysShowThisMessage</comment>
        <translation>Visa alltid detta meddelande</translation>
    </message>
    <message>
        <source>of</source>
        <comment>TxtOf</comment>
        <translation>av</translation>
    </message>
    <message>
        <source>Panel 2</source>
        <comment>TxtPanel2</comment>
        <translation>Skiva 2</translation>
    </message>
    <message>
        <source>Panel 3</source>
        <comment>TxtPanel3</comment>
        <translation>Skiva 3</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <comment>TxtFrequencyHz</comment>
        <translation>frekvens (Hz)</translation>
    </message>
    <message>
        <source>Rainfall</source>
        <comment>TxtRainfall</comment>
        <translation>Regn</translation>
    </message>
    <message>
        <source>Drop diameter</source>
        <comment>TxtDropDiameter</comment>
        <translation>Droppdiameter</translation>
    </message>
    <message>
        <source>Rain Velocity</source>
        <comment>TxtRainVelocity</comment>
        <translation>Regnhastighet</translation>
    </message>
    <message>
        <source>Natural Rain</source>
        <comment>TxtNaturalRain</comment>
        <translation>Naturligt regn</translation>
    </message>
    <message>
        <source>Solid joist(timber or Twinaplate)</source>
        <comment>TxtSolidJoistTimberOrTwinaplate</comment>
        <translation>Massiv bjälke (trä eller Twinaplate)</translation>
    </message>
    <message>
        <source>Suspended light steel grid</source>
        <comment>TxtSuspendedLightSteelGrid</comment>
        <translation>Undertak med lätt stålprofil</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip</source>
        <comment>TxtRubberIsolationClip</comment>
        <translation>Ljudisolerande gummiclips</translation>
    </message>
    <message>
        <source>Separate joists</source>
        <comment>TxtSeparateJoists</comment>
        <translation>Separata bjälkar</translation>
    </message>
    <message>
        <source>Resilient clip or channel</source>
        <comment>TxtResilientClipOrChannel</comment>
        <translation>Fjädrande clips eller profil</translation>
    </message>
    <message>
        <source>All regions</source>
        <comment>TxtAllRegions</comment>
        <translation>Alla regioner</translation>
    </message>
    <message>
        <source>Thickness </source>
        <comment>TxtThickness</comment>
        <translation>Tjocklek </translation>
    </message>
    <message>
        <source>Floor Cover</source>
        <comment>TxtFloorCover</comment>
        <translation>Golvbeläggning</translation>
    </message>
    <message>
        <source>Density</source>
        <comment>TxtDensityText</comment>
        <translation>Densitet</translation>
    </message>
    <message>
        <source>Regions</source>
        <comment>TxtRegions</comment>
        <translation>Regioner</translation>
    </message>
    <message>
        <source>Laboratory rainfall (ISO 140-18)</source>
        <comment>TxtLaboratoryRainfallISO14018</comment>
        <translation>Laboratorieregn (ISO 140-18)</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>TxtArea2</comment>
        <translation>Area</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>TxtCustom</comment>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>Damping</source>
        <comment>TxtDamping</comment>
        <translation>Dämpning</translation>
    </message>
    <message>
        <source>Flat</source>
        <comment>TxtFlat</comment>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Corrugations</source>
        <comment>TxtCorrugations</comment>
        <translation>Korrugeringar</translation>
    </message>
    <message>
        <source>Cavity</source>
        <comment>TxtCavity</comment>
        <translation>Hålrum</translation>
    </message>
    <message>
        <source>Side A</source>
        <comment>TxtSideA</comment>
        <translation>Sida A</translation>
    </message>
    <message>
        <source>Core</source>
        <comment>TxtCore</comment>
        <translation>Kärna</translation>
    </message>
    <message>
        <source>Side B</source>
        <comment>TxtSideB</comment>
        <translation>Sida B</translation>
    </message>
    <message>
        <source>Youngs Modulus </source>
        <comment>TxtYoungsModulus</comment>
        <translation>Elasticitetsmodul </translation>
    </message>
    <message>
        <source>Materials</source>
        <comment>TxtMaterials</comment>
        <translation>Material</translation>
    </message>
    <message>
        <source>Colour</source>
        <comment>TxtColour</comment>
        <translation>Färg</translation>
    </message>
    <message>
        <source>User list</source>
        <comment>TxtUserList</comment>
        <translation>Användarlista</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>TxtProfile</comment>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Incident sound level (freefield)</source>
        <comment>TxtIncidentSoundLevelFreefield</comment>
        <translation>Infallande ljudnivå (frifält)</translation>
    </message>
    <message>
        <source>Overall dBA</source>
        <comment>TxtOverallDBA</comment>
        <translation>Totalt dBA</translation>
    </message>
    <message>
        <source>Facade Shape Level diff.</source>
        <comment>TxtFacadeShapeLevelDiff</comment>
        <translation>Fasadformens nivåskillnad</translation>
    </message>
    <message>
        <source>Element sound level contribution</source>
        <comment>TxtElementSoundLevelContribution</comment>
        <translation>Elementets bidrag till ljudnivån</translation>
    </message>
    <message>
        <source>Room sound level</source>
        <comment>TxtRoomSoundLevel</comment>
        <translation>Ljudnivå i rummet</translation>
    </message>
    <message>
        <source>Element</source>
        <comment>TxtElement</comment>
        <translation>Element</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>TxtHelp</comment>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>TxtClose</comment>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Calculate</source>
        <comment>TxtCalculate</comment>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>TxtSave</comment>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Insert</source>
        <comment>TxtInsert</comment>
        <translation>Infoga</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>TxtDelete</comment>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>TxtPaste</comment>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>TxtEdit</comment>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Composite TL Calculator</source>
        <comment>TxtCompositeTLCalculator</comment>
        <translation>Kalkylator för sammansatt reduktionstal</translation>
    </message>
    <message>
        <source>Material Properties</source>
        <comment>TxtMaterialProperties</comment>
        <translation>Materialegenskaper</translation>
    </message>
    <message>
        <source>Cavity Absorption</source>
        <comment>TxtCavityAbsorption</comment>
        <translation>Hålrumsabsorption</translation>
    </message>
    <message>
        <source>Joist properties</source>
        <comment>TxtJoistProperties</comment>
        <translation>Bjälkegenskaper</translation>
    </message>
    <message>
        <source>Link joist depth to airgap</source>
        <comment>TxtLinkJoistDepthToAirgap</comment>
        <translation>Koppla bjälkhöjd till luftspalt</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>TxtType2</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Automatic (Timber joists or ZGirt)</source>
        <comment>TxtAutomaticTimberJoistsOrZGirt</comment>
        <translation>Automatisk (träbjälkar eller Z-profil)</translation>
    </message>
    <message>
        <source>Calculators</source>
        <comment>TxtCalculators</comment>
        <translation>Kalkylatorer</translation>
    </message>
    <message>
        <source>File</source>
        <comment>TxtFile</comment>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>TxtTools</comment>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>TxtOpen</comment>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <comment>TxtSaveAndPDF</comment>
        <translation>Spara och PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>TxtPrint</comment>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Print preview</source>
        <comment>TxtPrintPreview</comment>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <comment>TxtPrintToPDF</comment>
        <translation>Skriv ut till PDF</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>TxtReset</comment>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Settings...</source>
        <comment>TxtSettings</comment>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>STC/Rw Toggle</source>
        <comment>TxtSTCRwToggle</comment>
        <translation>Växla STC/Rw</translation>
    </message>
    <message>
        <source>Help about Sorvo</source>
        <comment>TxtHelpAboutSorvo</comment>
        <translation>Hjälp om Sorvo</translation>
    </message>
    <message>
        <source>Copy selected row</source>
        <comment>TxtCopySelectedRow</comment>
        <translation>Kopiera markerad rad</translation>
    </message>
    <message>
        <source>Copy all</source>
        <comment>TxtCopyAll</comment>
        <translation>Kopiera allt</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <comment>TxtDeleteALine</comment>
        <translation>Ta bort en rad</translation>
    </message>
    <message>
        <source>Show/hide element plots</source>
        <comment>TxtShowHideElementPlots</comment>
        <translation>Visa/dölj elementkurvor</translation>
    </message>
    <message>
        <source>Return to Sorvo</source>
        <comment>TxtReturnToSorvo</comment>
        <translation>Tillbaka till Sorvo</translation>
    </message>
    <message>
        <source>Return to Sorvo, keep data</source>
        <comment>TxtReturnToSorvoKeepData</comment>
        <translation>Tillbaka till Sorvo, behåll data</translation>
    </message>
    <message>
        <source>Exit and clear data</source>
        <comment>TxtExitAndClearData</comment>
        <translation>Avsluta och rensa data</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>TxtExit</comment>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>TxtUndo</comment>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>TxtRedo</comment>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Change rain type</source>
        <comment>TxtChangeRainType</comment>
        <translation>Byt regntyp</translation>
    </message>
    <message>
        <source>files</source>
        <comment>TxtFiles</comment>
        <translation>filer</translation>
    </message>
    <message>
        <source>Adjust region settings</source>
        <comment>TxtAdjustRegionSettings</comment>
        <translation>Ändra regioninställningar</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>TxtName</comment>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Details</source>
        <comment>TxtDetails</comment>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Loss Factor</source>
        <comment>TxtLossFactor</comment>
        <translation>Förlustfaktor</translation>
    </message>
    <message>
        <source>Modulus</source>
        <comment>TxtModulus</comment>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>TxtChart</comment>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Table</source>
        <comment>TxtTable</comment>
        <translation>Tabell</translation>
    </message>
    <message>
        <source>Floor Cover Thickness</source>
        <comment>TxtFloorCoverThickness</comment>
        <translation>Golvbeläggningens tjocklek</translation>
    </message>
    <message>
        <source>Underlay Thickness</source>
        <comment>TxtUnderlayThickness</comment>
        <translation>Underlagets tjocklek</translation>
    </message>
    <message>
        <source>Base Floor Type</source>
        <comment>TxtBaseFloorType</comment>
        <translation>Typ av bjälklag</translation>
    </message>
    <message>
        <source>Heavy Weight</source>
        <comment>TxtHeavyWeight</comment>
        <translation>Tungt</translation>
    </message>
    <message>
        <source>Light Weight</source>
        <comment>TxtLightWeight</comment>
        <translation>Lätt</translation>
    </message>
    <message>
        <source>Move up</source>
        <comment>TxtMoveUp</comment>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move down</source>
        <comment>TxtMoveDown</comment>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>Toggle lock</source>
        <comment>TxtToggleLock</comment>
        <translation>Lås/lås upp</translation>
    </message>
    <message>
        <source>Restore: From back up file</source>
        <comment>TxtRestoreFromBackUpFile</comment>
        <translation>Återställ: från säkerhetskopia</translation>
    </message>
    <message>
        <source>Restore: Sorvo factory files</source>
        <comment>TxtRestoreSorvoFactoryFiles</comment>
        <translation>Återställ: Sorvos fabriksfiler</translation>
    </message>
    <message>
        <source>SORVO Materials file</source>
        <comment>TxtSorvoMaterialsFile</comment>
        <translation>SORVO materialfil</translation>
    </message>
    <message>
        <source>SORVO Profiles file</source>
        <comment>TxtSorvoProfilesFile</comment>
        <translation>SORVO profilfil</translation>
    </message>
    <message>
        <source>SORVO Glazing file</source>
        <comment>TxtSorvoGlazingFile</comment>
        <translation>SORVO glasfil</translation>
    </message>
    <message>
        <source>SORVO Floor Covers file</source>
        <comment>TxtSorvoFloorCoversFile</comment>
        <translation>SORVO golvbeläggningsfil</translation>
    </message>
    <message>
        <source>SORVO Absorption file</source>
        <comment>TxtSorvoAbsorptionFile</comment>
        <translation>SORVO absorbentfil</translation>
    </message>
    <message>
        <source>Restore All SORVO Factory files</source>
        <comment>TxtRestoreAllSorvoFactoryFiles</comment>
        <translation>Återställ alla SORVO fabriksfiler</translation>
    </message>
    <message>
        <source>Choose texture</source>
        <comment>TxtChooseTexture</comment>
        <translation>Välj textur</translation>
    </message>
    <message>
        <source>Region settings</source>
        <comment>TxtRegionSettings</comment>
        <translation>Regioninställningar</translation>
    </message>
    <message>
        <source>View all</source>
        <comment>TxtViewAll</comment>
        <translation>Visa alla</translation>
    </message>
    <message>
        <source>View by region</source>
        <comment>TxtViewByRegion</comment>
        <translation>Visa per region</translation>
    </message>
    <message>
        <source>Material region properties</source>
        <comment>TxtMaterialRegionProperties</comment>
        <translation>Materialets regionegenskaper</translation>
    </message>
    <message>
        <source>Select country by list</source>
        <comment>TxtSelectCountryByList</comment>
        <translation>Välj land i listan</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>TxtSelectAll</comment>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Show flanking limit</source>
        <comment>TxtShowFlankingLimit</comment>
        <translation>Visa flanktransmissionsgräns</translation>
    </message>
    <message>
        <source>Source Properties</source>
        <comment>TxtSourceProperties</comment>
        <translation>Källans egenskaper</translation>
    </message>
    <message>
        <source>Sound source</source>
        <comment>TxtSoundSource</comment>
        <translation>Ljudkälla</translation>
    </message>
    <message>
        <source>White noise</source>
        <comment>TxtWhiteNoise</comment>
        <translation>Vitt brus</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <comment>TxtPinkNoise</comment>
        <translation>Rosa brus</translation>
    </message>
    <message>
        <source>Speech</source>
        <comment>TxtSpeech</comment>
        <translation>Tal</translation>
    </message>
    <message>
        <source>Other wave file</source>
        <comment>TxtOtherWaveFile</comment>
        <translation>Annan wave-fil</translation>
    </message>
    <message>
        <source>Mic/Line in</source>
        <comment>TxtMicLineIn</comment>
        <translation>Mikrofon/Linjeingång</translation>
    </message>
    <message>
        <source>Tapping Machine</source>
        <comment>TxtTappingMachine</comment>
        <translation>Hammarapparat</translation>
    </message>
    <message>
        <source>Rain Noise</source>
        <comment>TxtRainNoise</comment>
        <translation>Regnljud</translation>
    </message>
    <message>
        <source>Receiver Properties</source>
        <comment>TxtReceiverProperties</comment>
        <translation>Mottagarens egenskaper</translation>
    </message>
    <message>
        <source>Output Gain (dB)</source>
        <comment>TxtOutputGainDB</comment>
        <translation>Utgångsförstärkning (dB)</translation>
    </message>
    <message>
        <source>Show User </source>
        <comment>TxtShowUser</comment>
        <translation>Visa användare </translation>
    </message>
    <message>
        <source>Show Sorvo </source>
        <comment>TxtShowSorvo</comment>
        <translation>Visa Sorvo </translation>
    </message>
    <message>
        <source>Materials List</source>
        <comment>TxtMaterialsList</comment>
        <translation>Materiallista</translation>
    </message>
    <message>
        <source>Profile List</source>
        <comment>TxtProfileList</comment>
        <translation>Profillista</translation>
    </message>
    <message>
        <source>Glazing List</source>
        <comment>TxtGlazingList</comment>
        <translation>Glaslista</translation>
    </message>
    <message>
        <source>Floor Cover List</source>
        <comment>TxtFloorCoverList</comment>
        <translation>Golvbeläggningslista</translation>
    </message>
    <message>
        <source>Absorption List</source>
        <comment>TxtAbsorptionList</comment>
        <translation>Absorbentlista</translation>
    </message>
    <message>
        <source>Move selected item up the list</source>
        <comment>TxtMoveSelectedItemUp</comment>
        <translation>Flytta markerat objekt uppåt i listan</translation>
    </message>
    <message>
        <source>Move selected item down the list</source>
        <comment>TxtMoveSelectedItemDown</comment>
        <translation>Flytta markerat objekt nedåt i listan</translation>
    </message>
    <message>
        <source>Un/Lock the selected item</source>
        <comment>TxtUnlockSelectedItem</comment>
        <translation>Lås/lås upp markerat objekt</translation>
    </message>
    <message>
        <source>Duplicate the selected item</source>
        <comment>TxtDuplicateSelectedItem</comment>
        <translation>Duplicera markerat objekt</translation>
    </message>
    <message>
        <source>Reduction Of Impact Sound</source>
        <comment>TxtReductionOfImpactSound2</comment>
        <translation>Stegljudsreduktion</translation>
    </message>
    <message>
        <source>Export selected item...</source>
        <comment>TxtExportSelectedItem</comment>
        <translation>Exportera markerat objekt...</translation>
    </message>
    <message>
        <source>Import item(s)...</source>
        <comment>TxtImportItems</comment>
        <translation>Importera objekt...</translation>
    </message>
    <message>
        <source>Poissons Ratio</source>
        <comment>TxtPoissonsRatio</comment>
        <translation>Poissons tal</translation>
    </message>
    <message>
        <source>Transmission Loss(dB)</source>
        <comment>TxtTransmissionLossDB, ASTM</comment>
        <translation>Ljudreduktion (dB)</translation>
    </message>
    <message>
        <source>Normalised Impact Sound Pressure level (dB)</source>
        <comment>TxtNormalisedImpactSoundPressureLevelDB, ASTM</comment>
        <translation>Normaliserad stegljudsnivå (dB)</translation>
    </message>
    <message>
        <source>Reference Curve</source>
        <comment>TxtReferenceCurve, ASTM</comment>
        <translation>Referenskurva</translation>
    </message>
    <message>
        <source>Sound Reduction Index(dB)</source>
        <comment>TxtTransmissionLossDB, ISO</comment>
        <translation>Reduktionstal (dB)</translation>
    </message>
    <message>
        <source>Normalised Impact Sound Pressure level (dB)</source>
        <comment>TxtNormalisedImpactSoundPressureLevelDB, ISO</comment>
        <translation>Normaliserad stegljudsnivå (dB)</translation>
    </message>
    <message>
        <source>Reference curve</source>
        <comment>TxtReferenceCurve, ISO</comment>
        <translation>Referenskurva</translation>
    </message>
    <message>
        <source>ZGirt Joist selected.  Joist width is now set to %1 %2</source>
        <comment>TxtZGirtJoistSelected</comment>
        <translation>Z-bjälke vald.  Bjälkbredden är nu %1 %2</translation>
    </message>
    <message>
        <source>Joist width must be greater than %1 %2and less than %3 %4</source>
        <comment>TxtJoistWidthMustBeGreaterThan</comment>
        <translation>Bjälkbredden måste vara större än %1 %2och mindre än %3 %4</translation>
    </message>
    <message>
        <source>Please note: %1 is less accurate for thick light weight floors.</source>
        <comment>TxtPleaseNoteLessAccurateForThickFloors</comment>
        <translation>Observera: %1 är mindre noggrann för tjocka lätta bjälklag.</translation>
    </message>
    <message>
        <source>Would you like to change to %1?</source>
        <comment>TxtChangeToLaboratoryRainQuestion</comment>
        <translation>Vill du byta till %1?</translation>
    </message>
    <message>
        <source>%1 comprises drops which are the same size.

The area of %1 is standardised to </source>
        <comment>TxtLaboratoryRainDropsNote</comment>
        <translation>%1 består av droppar av samma storlek.

Arean för %1 är standardiserad till </translation>
    </message>
    <message>
        <source>Would you like to change to %1?</source>
        <comment>TxtChangeToNaturalRainQuestion</comment>
        <translation>Vill du byta till %1?</translation>
    </message>
    <message>
        <source>Welcome to SORVO Version %1.%2
Please select your region(s):</source>
        <comment>TxtWelcomeSelectRegions</comment>
        <translation>Välkommen till SORVO version %1.%2
Välj din(a) region(er):</translation>
    </message>
    <message>
        <source>Copyright © 2024 Fernhold Vale Partners</source>
        <comment>CopyrightText</comment>
        <translation>Copyright © 2024 Fernhold Vale Partners, med ensamrätt</translation>
    </message>
    <message>
        <source>Margin of error is generally within </source>
        <comment>ErrorMarginAirborne</comment>
        <translation>Felmarginalen är normalt inom </translation>
    </message>
    <message>
        <source>Margin of error for %1 is generally within </source>
        <comment>ErrorMarginImpact</comment>
        <translation>Felmarginalen för %1 är oftast inom </translation>
    </message>
    <message>
        <source>Margin of error for %1 is generally within </source>
        <comment>ErrorMarginRain</comment>
        <translation>Felmarginalen för %1 är oftast inom </translation>
    </message>
    <message>
        <source>Job Name</source>
        <comment>JobNameLabel</comment>
        <translation>Uppdragsnamn</translation>
    </message>
    <message>
        <source>Job No.</source>
        <comment>JobNoLabel</comment>
        <translation>Uppdragsnr</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>DateLabel</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>FileNameLabel</comment>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Page No.</source>
        <comment>PageNoLabel</comment>
        <translation>Sidnr</translation>
    </message>
    <message>
        <source>Initials</source>
        <comment>InitialsLabel</comment>
        <translation>Initialer</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>NotesLabel</comment>
        <translation>Notering</translation>
    </message>
    <message>
        <source>Shear Freq. </source>
        <comment>Lbfs</comment>
        <translation>Skjuvfrekvens </translation>
    </message>
    <message>
        <source>Wave motion cavity 1 </source>
        <translation>Vågrörelse hålrum 1 </translation>
    </message>
    <message>
        <source>Wave motion cavity 2 </source>
        <translation>Vågrörelse hålrum 2 </translation>
    </message>
    <message>
        <source>Mass </source>
        <comment>status bar</comment>
        <translation>Massa </translation>
    </message>
    <message>
        <source>Comparison</source>
        <comment>chart series</comment>
        <translation>Jämförelse</translation>
    </message>
    <message>
        <source>reference</source>
        <comment>chart series</comment>
        <translation>referens</translation>
    </message>
    <message>
        <source>ref 2</source>
        <comment>chart series</comment>
        <translation>ref. 2</translation>
    </message>
    <message>
        <source>Comparison2</source>
        <comment>chart series</comment>
        <translation>Jämförelse2</translation>
    </message>
    <message>
        <source>Leak TL</source>
        <comment>chart series</comment>
        <translation>Läckagets ljudreduktion</translation>
    </message>
    <message>
        <source>Flanking Limit</source>
        <comment>chart series</comment>
        <translation>Flanktransmissionsgräns</translation>
    </message>
    <message>
        <source>freq</source>
        <comment>result table</comment>
        <translation>frekv.</translation>
    </message>
    <message>
        <source>Devs</source>
        <comment>result table</comment>
        <translation>Avvik.</translation>
    </message>
    <message>
        <source>Rext</source>
        <comment>result table</comment>
        <translation>Rext</translation>
    </message>
    <message>
        <source>Ref</source>
        <comment>result table</comment>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Ref2</source>
        <comment>result table</comment>
        <translation>Ref.2</translation>
    </message>
    <message>
        <source>The user list was left as it is; the lists loaded before stay in use. Open the materials editor to repair it.</source>
        <translation>Användarlistan lämnades som den är; de listor som lästes in tidigare används fortfarande. Öppna materialredigeraren för att reparera den.</translation>
    </message>
    <message>
        <source>The user list was left as it is and its entries are not offered. Open the materials editor to repair it.</source>
        <translation>Användarlistan lämnades som den är och dess poster erbjuds inte. Öppna materialredigeraren för att reparera den.</translation>
    </message>
    <message>
        <source>The settings cannot be saved: %1. What you change in them during this run (the units, the language, the recent files) is lost when Sorvo closes.</source>
        <translation>Inställningarna kan inte sparas: %1. Det du ändrar i dem under den här körningen (enheterna, språket, de senaste filerna) går förlorat när Sorvo stängs.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Sorvo cannot start: its settings cannot be read.

%1

Nothing was read from this file or written to it.</source>
        <translation>Sorvo kan inte starta: inställningarna kan inte läsas.

%1

Ingenting lästes från filen och ingenting skrevs till den.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Sorvo sound insulation prediction</source>
        <translation>Sorvo, beräkning av ljudisolering</translation>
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
        <translation>&amp;Hjälp</translation>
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
        <translation>Öppningens egenskaper</translation>
    </message>
    <message>
        <source>Aperture position in wall</source>
        <translation>Öppningens läge i väggen</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Kant</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Hörn</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>Mechel aperture properties</source>
        <translation>Öppningens egenskaper enligt Mechel</translation>
    </message>
    <message>
        <source>Set to Mechel calculation in Tools/Settings...</source>
        <translation>Välj Mechels beräkning under Verktyg/Inställningar...</translation>
    </message>
    <message>
        <source>Sealed</source>
        <translation>Tätad</translation>
    </message>
    <message>
        <source>Unsealed</source>
        <translation>Otätad</translation>
    </message>
    <message>
        <source>Mass side 1</source>
        <translation>Massa sida 1</translation>
    </message>
    <message>
        <source>Mass of sealant on side 1 of aperture</source>
        <translation>Tätningsmassans massa på öppningens sida 1</translation>
    </message>
    <message>
        <source>Mass side 2</source>
        <translation>Massa sida 2</translation>
    </message>
    <message>
        <source>Mass of sealant on side 2 of aperture</source>
        <translation>Tätningsmassans massa på öppningens sida 2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
</context>
<context>
    <name>TCompositeReport</name>
    <message>
        <source>Area</source>
        <comment>a short area heading, for a column too narrow for the word: at most 8 characters</comment>
        <translation>Area</translation>
    </message>
    <message>
        <source>Third Octave Band Centre Frequency (Hz)</source>
        <translation>Tersbandets mittfrekvens (Hz)</translation>
    </message>
    <message>
        <source>Composite TL per Frequency(Hz))</source>
        <translation>Sammansatt reduktionstal per frekvens (Hz)</translation>
    </message>
</context>
<context>
    <name>TCompositeReportCommands</name>
    <message>
        <source>Save and PDF</source>
        <translation>Spara och PDF</translation>
    </message>
    <message>
        <source>%1 already exists and is another calculation. Replace it?</source>
        <translation>%1 finns redan och är en annan beräkning. Ersätta den?</translation>
    </message>
</context>
<context>
    <name>TCompositeTLForm</name>
    <message>
        <source>Composite TL Calculator</source>
        <translation>Kalkylator för sammansatt reduktionstal</translation>
    </message>
    <message>
        <source>1/3 Octaves</source>
        <translation>Tersband</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Summor:</translation>
    </message>
    <message>
        <source>1/1 Octaves</source>
        <translation>Oktavband</translation>
    </message>
    <message>
        <source>Data can be entered manually in the 1/1 octaves, but this will disable the 1/3 Octaves table</source>
        <translation>Data kan matas in för hand i oktavbanden, men då stängs tabellen med tersband av</translation>
    </message>
    <message>
        <source>STC/Rw Toggle</source>
        <translation>Växla STC/Rw</translation>
    </message>
    <message>
        <source>Click to Show/hide element plots</source>
        <translation>Klicka för att visa/dölja elementkurvor</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Autoskala</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Skriv ut...</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Copy...</source>
        <translation>Kopiera...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <translation>Spara och PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Return to Sorvo</source>
        <translation>Tillbaka till Sorvo</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit and clear data</source>
        <translation>Avsluta och rensa data</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy selected row</source>
        <translation>Kopiera markerad rad</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopiera allt</translation>
    </message>
    <message>
        <source>Shift+Ctrl+C</source>
        <translation>Shift+Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <translation>Ta bort en rad</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Show/hide element plots</source>
        <translation>Visa/dölj elementkurvor</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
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
        <translation>Hjälp om Sorvo</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>Ta bort rad</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>STC/Rw</source>
        <translation>STC/Rw</translation>
    </message>
    <message>
        <source>Sound Reduction Index(dB)</source>
        <translation>Reduktionstal (dB)</translation>
    </message>
    <message>
        <source>Transmission Loss(dB)</source>
        <translation>Ljudreduktion (dB)</translation>
    </message>
    <message>
        <source>Only a transmission loss can be added to the Composite TL Calculator: floors and roofs are rated by a level.</source>
        <translation>Endast en ljudreduktion kan läggas till i kalkylatorn för sammansatt reduktionstal: bjälklag och tak värderas med en nivå.</translation>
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
        <translation>Tjocklek </translation>
    </message>
    <message>
        <source>Number of Linings</source>
        <translation>Antal skivor</translation>
    </message>
    <message>
        <source>Material Properties</source>
        <translation>Materialegenskaper</translation>
    </message>
    <message>
        <source>Panel Profile</source>
        <translation>Skivprofil</translation>
    </message>
    <message>
        <source>1&gt;2</source>
        <translation>1&gt;2</translation>
    </message>
    <message>
        <source>copy panel 1 parameters to panel 2</source>
        <translation>kopiera parametrar från skiva 1 till skiva 2</translation>
    </message>
    <message>
        <source>1&gt;3</source>
        <translation>1&gt;3</translation>
    </message>
    <message>
        <source>copy panel 1 parameters to panel 3</source>
        <translation>kopiera parametrar från skiva 1 till skiva 3</translation>
    </message>
    <message>
        <source>TL+</source>
        <translation>TL+</translation>
    </message>
    <message>
        <source>Add current TL to Composite TL Calculator</source>
        <translation>Lägg till aktuell ljudreduktion i kalkylatorn för sammansatt reduktionstal</translation>
    </message>
    <message>
        <source>Leak</source>
        <translation>Läckage</translation>
    </message>
    <message>
        <source>Set leakage properties</source>
        <translation>Ange läckagets egenskaper</translation>
    </message>
    <message>
        <source>Frame 1</source>
        <translation>Stomme 1</translation>
    </message>
    <message>
        <source>Frame type</source>
        <translation>Stomtyp</translation>
    </message>
    <message>
        <source>Timber stud</source>
        <translation>Träregel</translation>
    </message>
    <message>
        <source>Staggered stud</source>
        <translation>Förskjutna reglar</translation>
    </message>
    <message>
        <source>Timber stud + resil. rail/bar</source>
        <translation>Träregel + akustikprofil</translation>
    </message>
    <message>
        <source>Steel stud (0.55mm)</source>
        <translation>Stålregel (0.55mm)</translation>
    </message>
    <message>
        <source>Staggered Steel stud</source>
        <translation>Förskjutna stålreglar</translation>
    </message>
    <message>
        <source>Steel stud + resil. rail</source>
        <translation>Stålregel + akustikprofil</translation>
    </message>
    <message>
        <source>Point connections</source>
        <translation>Punktförbindelser</translation>
    </message>
    <message>
        <source>Double timber stud</source>
        <translation>Dubbla träreglar</translation>
    </message>
    <message>
        <source>Double steel stud</source>
        <translation>Dubbla stålreglar</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip timber stud</source>
        <translation>Träregel med ljudisolerande gummiclips</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip Steel stud</source>
        <translation>Stålregel med ljudisolerande gummiclips</translation>
    </message>
    <message>
        <source>Acoustic stud</source>
        <translation>Akustikregel</translation>
    </message>
    <message>
        <source>Z Girt</source>
        <translation>Z-profil</translation>
    </message>
    <message>
        <source>Butterfly Tie</source>
        <translation>Fjärilsband</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>CH Stud</source>
        <translation>CH-regel</translation>
    </message>
    <message>
        <source>Choose type of ceiling support</source>
        <translation>Välj typ av takupphängning</translation>
    </message>
    <message>
        <source>Cavity Parameters</source>
        <translation>Hålrumsparametrar</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistivitet</translation>
    </message>
    <message>
        <source>2&gt;1</source>
        <translation>2&gt;1</translation>
    </message>
    <message>
        <source>copy panel 2 parameters to panel 1</source>
        <translation>kopiera parametrar från skiva 2 till skiva 1</translation>
    </message>
    <message>
        <source>2&gt;3</source>
        <translation>2&gt;3</translation>
    </message>
    <message>
        <source>copy panel 2 parameters to panel 3</source>
        <translation>kopiera parametrar från skiva 2 till skiva 3</translation>
    </message>
    <message>
        <source>Frame 2</source>
        <translation>Stomme 2</translation>
    </message>
    <message>
        <source>3&gt;1</source>
        <translation>3&gt;1</translation>
    </message>
    <message>
        <source>copy panel 3 parameters to panel 1</source>
        <translation>kopiera parametrar från skiva 3 till skiva 1</translation>
    </message>
    <message>
        <source>3&gt;2</source>
        <translation>3&gt;2</translation>
    </message>
    <message>
        <source>copy panel 3 parameters to panel 2</source>
        <translation>kopiera parametrar från skiva 3 till skiva 2</translation>
    </message>
    <message>
        <source>Glazing</source>
        <translation>Glas</translation>
    </message>
    <message>
        <source>Inner pane</source>
        <translation>Inre ruta</translation>
    </message>
    <message>
        <source>Space between panes</source>
        <translation>Mellanrum mellan rutorna</translation>
    </message>
    <message>
        <source>Outer pane</source>
        <translation>Yttre ruta</translation>
    </message>
    <message>
        <source>Third pane</source>
        <translation>Tredje rutan</translation>
    </message>
    <message>
        <source>Porous Material</source>
        <translation>Poröst material</translation>
    </message>
    <message>
        <source>Porous Material properties</source>
        <translation>Det porösa materialets egenskaper</translation>
    </message>
    <message>
        <source>Porous material</source>
        <translation>Poröst material</translation>
    </message>
    <message>
        <source>Add to overall construction</source>
        <translation>Lägg till i hela konstruktionen</translation>
    </message>
    <message>
        <source>Edit properties</source>
        <translation>Redigera egenskaper</translation>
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
        <translation>Fernhold Vale Partners (Nya Zeeland)
PO Box 7013
Christchurch 8140
Nya Zeeland

support.nz@fernholdvale.example
www.fernholdvale.example</translation>
    </message>
    <message>
        <source>Fernhold Vale Partners
Acoustic software

support@fernholdvale.example
www.fernholdvale.example</source>
        <translation>Fernhold Vale Partners
Akustikprogramvara

support@fernholdvale.example
www.fernholdvale.example</translation>
    </message>
</context>
<context>
    <name>TEvaluationPage</name>
    <message>
        <source>Select evaluation type</source>
        <translation>Välj typ av värdering</translation>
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
        <translation>Frekvensområde för C-termer</translation>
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
        <translation>Frekvensområde för CI-termer</translation>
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
        <translation>Lätt</translation>
    </message>
    <message>
        <source>Continuous light weight floor (e.g 17mm plywood)</source>
        <translation>Genomgående lätt bjälklag (t.ex. 17mm plywood)</translation>
    </message>
    <message>
        <source>Continuous floor with topping (eg 38mm gypsum concrete)</source>
        <translation>Genomgående bjälklag med pågjutning (t.ex. 38mm gipsbetong)</translation>
    </message>
    <message>
        <source>Continuous floor with raft (eg 2x20mm particle bd on 25mm fibreglass)</source>
        <translation>Genomgående bjälklag med flytande golv (t.ex. 2x20mm spånskiva på 25mm glasull)</translation>
    </message>
    <message>
        <source>Continuous light weight walls (horizontal eg side walls)</source>
        <translation>Genomgående lätta väggar (horisontellt, t.ex. sidoväggar)</translation>
    </message>
    <message>
        <source>Continuous Lightweight walls (vertical)</source>
        <translation>Genomgående lätta väggar (vertikalt)</translation>
    </message>
    <message>
        <source>Masonry</source>
        <translation>Murverk</translation>
    </message>
    <message>
        <source>Rigid Cross junction 100mm concrete elements</source>
        <translation>Styv korsknutpunkt, betongelement 100mm</translation>
    </message>
    <message>
        <source>Rigid Cross junction 150mm concrete elements</source>
        <translation>Styv korsknutpunkt, betongelement 150mm</translation>
    </message>
    <message>
        <source>Rigid Cross junction 200mm concrete elements</source>
        <translation>Styv korsknutpunkt, betongelement 200mm</translation>
    </message>
    <message>
        <source>Rigid T junction 150mm concrete elements</source>
        <translation>Styv T-knutpunkt, betongelement 150mm</translation>
    </message>
    <message>
        <source>Wall junction with flexible interlayers 150mm concrete elements</source>
        <translation>Väggknutpunkt med elastiska mellanlägg, betongelement 150mm</translation>
    </message>
    <message>
        <source>Show picture...</source>
        <translation>Visa bild...</translation>
    </message>
</context>
<context>
    <name>TFmChangeRainType</name>
    <message>
        <source>Do not change</source>
        <translation>Ändra inte</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
</context>
<context>
    <name>TFmCompositeTLClose</name>
    <message>
        <source>Clear all data from the Composite TL Calculator?</source>
        <translation>Rensa alla data i kalkylatorn för sammansatt reduktionstal?</translation>
    </message>
    <message>
        <source>Next time the Composite TL Calculator is opened,
a new calculation will be started</source>
        <translation>Nästa gång kalkylatorn för sammansatt reduktionstal öppnas
påbörjas en ny beräkning</translation>
    </message>
    <message>
        <source>Always show this message</source>
        <translation>Visa alltid detta meddelande</translation>
    </message>
    <message>
        <source>(Uncheck to hide message and clear all data)</source>
        <translation>(Avmarkera för att dölja meddelandet och rensa alla data)</translation>
    </message>
    <message>
        <source>Keep Data</source>
        <translation>Behåll data</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Rensa data</translation>
    </message>
</context>
<context>
    <name>TFmFacadeFactors</name>
    <message>
        <source>Facade Shape Level Differences</source>
        <translation>Nivåskillnader för fasadform</translation>
    </message>
    <message>
        <source>Different Facade Shapes</source>
        <translation>Olika fasadformer</translation>
    </message>
    <message>
        <source>select closest approximation to facade cross section</source>
        <translation>välj den närmaste approximationen av fasadens tvärsnitt</translation>
    </message>
    <message>
        <source>Plane facade</source>
        <translation>Plan fasad</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Loftgång</translation>
    </message>
    <message>
        <source>Balcony</source>
        <translation>Balkong</translation>
    </message>
    <message>
        <source>Terrace</source>
        <translation>Terrass</translation>
    </message>
    <message>
        <source>Open fence</source>
        <translation>Öppet räcke</translation>
    </message>
    <message>
        <source>Line Of Sight</source>
        <translation>Siktlinje</translation>
    </message>
    <message>
        <source>select height of line of sight</source>
        <translation>välj siktlinjens höjd</translation>
    </message>
    <message>
        <source>&lt; 1.5m</source>
        <translation>&lt; 1.5m</translation>
    </message>
    <message>
        <source>1.5 to 2.5 m</source>
        <translation>1.5 till 2.5 m</translation>
    </message>
    <message>
        <source>&gt; 2.5m</source>
        <translation>&gt; 2.5m</translation>
    </message>
    <message>
        <source>Roof Absorption</source>
        <translation>Takabsorption</translation>
    </message>
    <message>
        <source>select absorption of under roof</source>
        <translation>välj absorptionen under taket</translation>
    </message>
    <message>
        <source>&lt; 0.3</source>
        <translation>&lt; 0.3</translation>
    </message>
    <message>
        <source>0.3 to 0.9</source>
        <translation>0.3 till 0.9</translation>
    </message>
    <message>
        <source>&gt; 0.9</source>
        <translation>&gt; 0.9</translation>
    </message>
    <message>
        <source>Illustration of Parameters</source>
        <translation>Illustration av parametrarna</translation>
    </message>
    <message>
        <source>height of
line of sight</source>
        <translation>siktlinjens
höjd</translation>
    </message>
    <message>
        <source>Estimated Facade Shape Level Difference (dB)</source>
        <translation>Uppskattad nivåskillnad för fasadform (dB)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TFmFlankingPicture</name>
    <message>
        <source>Flanking Construction</source>
        <translation>Flanktransmitterande konstruktion</translation>
    </message>
</context>
<context>
    <name>TFmIndoorOutDoorCalc</name>
    <message>
        <source>Outdoor to Indoor Sound Insulation Calculation</source>
        <translation>Beräkning av ljudisolering utifrån och in</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Calculation</source>
        <translation>Ny beräkning</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Print Calculation</source>
        <translation>Skriv ut beräkning</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Copy row to clip board</source>
        <translation>Kopiera rad till Urklipp</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Kopiera diagram</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard</source>
        <translation>Kopiera diagram till Urklipp</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beräkna</translation>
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
        <translation>Standardkällor</translation>
    </message>
    <message>
        <source>sound level without facade (free field level)</source>
        <translation>ljudnivå utan fasad (frifältsnivå)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Väg</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>eg Window</source>
        <translation>t.ex. fönster</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source> m2</source>
        <translation> m2</translation>
    </message>
    <message>
        <source>Get R</source>
        <translation>Hämta R</translation>
    </message>
    <message>
        <source>Get TL from Sorvo</source>
        <translation>Hämta ljudreduktion från Sorvo</translation>
    </message>
    <message>
        <source>Facade Shape</source>
        <translation>Fasadform</translation>
    </message>
    <message>
        <source>Calculate facade shape level difference</source>
        <translation>Beräkna nivåskillnad för fasadform</translation>
    </message>
    <message>
        <source>Receiving Room</source>
        <translation>Mottagarrum</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source> m3</source>
        <translation> m3</translation>
    </message>
    <message>
        <source>Typical RT</source>
        <translation>Typisk T</translation>
    </message>
    <message>
        <source>Typical reverberation times</source>
        <translation>Typiska efterklangstider</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; är inte ett giltigt flyttal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no finite value.</source>
        <translation>&apos;%1&apos; har inget ändligt värde.</translation>
    </message>
    <message>
        <source>The main window has no result to take.</source>
        <translation>Huvudfönstret har inget resultat att hämta.</translation>
    </message>
    <message>
        <source>The main result is the rain noise level of a roof, not a sound reduction index: only the result of a wall, ceiling, glazing or facing can be taken.</source>
        <translation>Huvudresultatet är ett taks regnljudnivå, inte ett reduktionstal: endast resultatet för en vägg, ett innertak, en glasning eller en beklädnad kan hämtas.</translation>
    </message>
    <message>
        <source>The main result is the impact sound level of a floor, not a sound reduction index: only the result of a wall, ceiling, glazing or facing can be taken.</source>
        <translation>Huvudresultatet är ett bjälklags stegljudsnivå, inte ett reduktionstal: endast resultatet för en vägg, ett innertak, en glasning eller en beklädnad kan hämtas.</translation>
    </message>
    <message>
        <source>Shielding (dB)</source>
        <translation>Skärmning (dB)</translation>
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
        <translation>Rumsvolymen måste vara större än 0.</translation>
    </message>
    <message>
        <source>The reverberation time at %1 Hz must be greater than 0.</source>
        <translation>Efterklangstiden vid %1 Hz måste vara större än 0.</translation>
    </message>
    <message>
        <source>The total area of the facade elements must be greater than 0.</source>
        <translation>Fasadelementens totala area måste vara större än 0.</translation>
    </message>
    <message>
        <source>At %1 Hz the elements&apos; areas weighted by their transmission add up to 0 or below (or beyond any number): check the areas and the sound reduction indices.</source>
        <translation>Vid %1 Hz blir elementens areor viktade med sin transmission 0 eller mindre (eller inget tal): kontrollera areorna och reduktionstalen.</translation>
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
        <translation>Ljudnivå (dB)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives more than one value.</source>
        <translation>&apos;%1&apos; ger mer än ett värde.</translation>
    </message>
    <message>
        <source>The incident sound level</source>
        <translation>Den infallande ljudnivån</translation>
    </message>
    <message>
        <source>The sound reduction index</source>
        <translation>Reduktionstalet</translation>
    </message>
    <message>
        <source>The shielding</source>
        <translation>Skärmningen</translation>
    </message>
    <message>
        <source>The facade shape level difference</source>
        <translation>Fasadformens nivåskillnad</translation>
    </message>
    <message>
        <source>The reverberation time</source>
        <translation>Efterklangstiden</translation>
    </message>
    <message>
        <source>%1 is outside %2 to %3.</source>
        <translation>%1 ligger utanför %2 till %3.</translation>
    </message>
    <message>
        <source>The room volume: %1</source>
        <translation>Rumsvolymen: %1</translation>
    </message>
    <message>
        <source>%1 at %2 Hz: %3</source>
        <translation>%1 vid %2 Hz: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is ambiguous: the decimal separator is &apos;%2&apos; and &apos;%3&apos; separates the arguments of a function.</source>
        <translation>&apos;%1&apos; är tvetydigt: decimaltecknet är &apos;%2&apos; och &apos;%3&apos; skiljer en funktions argument åt.</translation>
    </message>
    <message>
        <source>Element %1 at %2 Hz: %3 would be a negative sound transmission loss. The row takes the loss with a minus sign: %4 for a loss of %3 dB.</source>
        <translation>Element %1 vid %2 Hz: %3 vore en negativ ljudreduktion. Raden tar reduktionen med minustecken: %4 för en reduktion på %3 dB.</translation>
    </message>
    <message>
        <source>The main result is not taken: at %1 Hz its sound reduction index of %2 dB is outside %3 to %4 dB.</source>
        <translation>Huvudresultatet hämtas inte: vid %1 Hz ligger dess reduktionstal på %2 dB utanför %3 till %4 dB.</translation>
    </message>
    <message>
        <source>The area of element %1: %2</source>
        <translation>Arean för element %1: %2</translation>
    </message>
    <message>
        <source>%1: the outdoor-to-indoor file cannot keep %2. Its texts keep Western European letters only.</source>
        <translation>%1: utomhus-inomhus-filen kan inte spara %2. Dess texter rymmer bara västeuropeiska bokstäver.</translation>
    </message>
    <message>
        <source>The title</source>
        <translation>Titeln</translation>
    </message>
    <message>
        <source>The comment</source>
        <translation>Kommentaren</translation>
    </message>
    <message>
        <source>The description of element %1</source>
        <translation>Beskrivningen av element %1</translation>
    </message>
</context>
<context>
    <name>TFmLeakPicture</name>
    <message>
        <source>Picture of Leak</source>
        <translation>Bild av läckaget</translation>
    </message>
</context>
<context>
    <name>TFmRT</name>
    <message>
        <source>Reverberation Times</source>
        <translation>Efterklangstider</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>TFmSONexport</name>
    <message>
        <source>Export to SONarchitect</source>
        <translation>Exportera till SONarchitect</translation>
    </message>
    <message>
        <source>SONarchitect datasheet</source>
        <translation>SONarchitect datablad</translation>
    </message>
    <message>
        <source>Descriptor</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>SubType</source>
        <translation>Undertyp</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Mass [kg/m2]</source>
        <translation>Massa [kg/m2]</translation>
    </message>
    <message>
        <source>thickness [mm]</source>
        <translation>tjocklek [mm]</translation>
    </message>
    <message>
        <source>Light element</source>
        <translation>Lätt element</translation>
    </message>
    <message>
        <source>On elastic bands</source>
        <translation>På elastiska band</translation>
    </message>
    <message>
        <source>Double wall</source>
        <translation>Dubbelvägg</translation>
    </message>
    <message>
        <source>&amp;Export to file</source>
        <translation>&amp;Exportera till fil</translation>
    </message>
    <message>
        <source>Show XML</source>
        <translation>Visa XML</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Slab</source>
        <translation>Bjälklag</translation>
    </message>
    <message>
        <source>Roof</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Facade</source>
        <translation>Fasad</translation>
    </message>
    <message>
        <source>Floating Floor</source>
        <translation>Flytande golv</translation>
    </message>
    <message>
        <source>Suspended ceiling</source>
        <translation>Undertak</translation>
    </message>
    <message>
        <source>Wall lining</source>
        <translation>Väggbeklädnad</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Vägg</translation>
    </message>
    <message>
        <source>Mixed facade</source>
        <translation>Blandad fasad</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fönster</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Persienner</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Ventilation</translation>
    </message>
    <message>
        <source>Mix wall</source>
        <translation>Blandad vägg</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Dörr</translation>
    </message>
    <message>
        <source>Absorption</source>
        <translation>Absorption</translation>
    </message>
    <message>
        <source>Hollow Core</source>
        <translation>Håldäck</translation>
    </message>
    <message>
        <source>Monolithic</source>
        <translation>Monolitisk</translation>
    </message>
    <message>
        <source>Face laminated</source>
        <translation>Ytlaminerad</translation>
    </message>
    <message>
        <source>On gravel</source>
        <translation>På grus</translation>
    </message>
    <message>
        <source>Sandwich panel</source>
        <translation>Sandwichpanel</translation>
    </message>
    <message>
        <source>Fixed paving</source>
        <translation>Fast beläggning</translation>
    </message>
    <message>
        <source>Floating paving</source>
        <translation>Flytande beläggning</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Kakel</translation>
    </message>
    <message>
        <source>Face brick</source>
        <translation>Fasadtegel</translation>
    </message>
    <message>
        <source>Continuous covering</source>
        <translation>Heltäckande beläggning</translation>
    </message>
    <message>
        <source>Wood layer</source>
        <translation>Träskikt</translation>
    </message>
    <message>
        <source>With cavity</source>
        <translation>Med hålrum</translation>
    </message>
    <message>
        <source>Ceramic layer</source>
        <translation>Keramiskt skikt</translation>
    </message>
    <message>
        <source>Drywall</source>
        <translation>Gipsskiva</translation>
    </message>
    <message>
        <source>Single leaf</source>
        <translation>Enkelvägg</translation>
    </message>
    <message>
        <source>Sliding</source>
        <translation>Skjutbar</translation>
    </message>
    <message>
        <source>Without acoustic insulation</source>
        <translation>Utan ljudisolering</translation>
    </message>
    <message>
        <source>With acoustic insulation</source>
        <translation>Med ljudisolering</translation>
    </message>
    <message>
        <source>Non forced</source>
        <translation>Självdrag</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Utomhus</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Inomhus</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Golv</translation>
    </message>
    <message>
        <source>The datasheet was not written: %1 is a Sorvo project or calculation, which a datasheet never replaces. Give the datasheet a name ending in .xml.</source>
        <translation>Databladet skrevs inte: %1 är ett Sorvo-projekt eller en Sorvo-beräkning, som ett datablad aldrig ersätter. Ge databladet ett namn som slutar på .xml.</translation>
    </message>
</context>
<context>
    <name>TFmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbredd</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktav</translation>
    </message>
    <message>
        <source>1/3 octave</source>
        <translation>Tersband</translation>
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
        <translation>Standard</translation>
    </message>
    <message>
        <source>EN 12354/3 Airborne sound insulation against outdoor sound</source>
        <translation>EN 12354/3 Luftljudsisolering mot utomhusljud</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TFmSourceSpectrumcalculator</name>
    <message>
        <source>Source Spectrum Calculator</source>
        <translation>Kalkylator för källspektrum</translation>
    </message>
    <message>
        <source>Spectrum Calculator</source>
        <translation>Spektrumkalkylator</translation>
    </message>
    <message>
        <source>A Weighted Level</source>
        <translation>A-vägd nivå</translation>
    </message>
    <message>
        <source>Choose spectrum</source>
        <translation>Välj spektrum</translation>
    </message>
    <message>
        <source>Traffic (ISO 717)</source>
        <translation>Trafik (ISO 717)</translation>
    </message>
    <message>
        <source>Aircraft - jets</source>
        <translation>Flygplan - jet</translation>
    </message>
    <message>
        <source>Aircraft - turbo prop</source>
        <translation>Flygplan - turboprop</translation>
    </message>
    <message>
        <source>Normal Male Speech (ANSI S3.5)</source>
        <translation>Normalt manligt tal (ANSI S3.5)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Hamn</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Underhållning</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rött</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TFmreceiverProperties</name>
    <message>
        <source>Receiver Properties</source>
        <translation>Mottagarens egenskaper</translation>
    </message>
    <message>
        <source>Output Gain (dB)</source>
        <translation>Utgångsförstärkning (dB)</translation>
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
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Sound Insulation Prediction</source>
        <translation>Beräkning av ljudisolering</translation>
    </message>
    <message>
        <source>Double click to change colour</source>
        <translation>Dubbelklicka för att byta färg</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Calculators</source>
        <translation>Kalkylatorer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <translation>Spara och PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Skrivarinställningar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Copy spectrum to Clipboard</source>
        <translation>Kopiera spektrum till Urklipp</translation>
    </message>
    <message>
        <source>Copy octave spectrum to Clipboard</source>
        <translation>Kopiera oktavspektrum till Urklipp</translation>
    </message>
    <message>
        <source>Copy to Clipboard in Bastian format</source>
        <translation>Kopiera till Urklipp i Bastian-format</translation>
    </message>
    <message>
        <source>Copy graph to Clipboard</source>
        <translation>Kopiera diagram till Urklipp</translation>
    </message>
    <message>
        <source>Copy construction drawing</source>
        <translation>Kopiera konstruktionsritning</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Materials Editor...</source>
        <translation>Materialredigerare...</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Set Comparison</source>
        <translation>Ange jämförelse</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Set Comparison 2</source>
        <translation>Ange jämförelse 2</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Rensa jämförelse</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Copy 1-2</source>
        <translation>Kopiera 1-2</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Composite TL Calculator</source>
        <translation>Kalkylator för sammansatt reduktionstal</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Add to Composite TL Calculator</source>
        <translation>Lägg till i kalkylatorn för sammansatt reduktionstal</translation>
    </message>
    <message>
        <source>Outdoor to Indoor Calculator</source>
        <translation>Kalkylator utomhus-inomhus</translation>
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
        <translation>Om SORVO</translation>
    </message>
    <message>
        <source>Calculate (F9)</source>
        <translation>Beräkna (F9)</translation>
    </message>
    <message>
        <source>STC/Rw</source>
        <translation>STC/Rw</translation>
    </message>
    <message>
        <source>toggle STC/Rw</source>
        <translation>växla STC/Rw</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Jämförelse</translation>
    </message>
    <message>
        <source>Set comparison</source>
        <translation>Ange jämförelse</translation>
    </message>
    <message>
        <source>Comparison 2</source>
        <translation>Jämförelse 2</translation>
    </message>
    <message>
        <source>Set comparison 2</source>
        <translation>Ange jämförelse 2</translation>
    </message>
    <message>
        <source>Recall from file</source>
        <translation>Hämta från fil</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Spara till fil</translation>
    </message>
    <message>
        <source>Open old</source>
        <translation>Öppna gammal</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Skriv ut tabell</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Make pdf file</source>
        <translation>Skapa pdf-fil</translation>
    </message>
    <message>
        <source>copy to clipboard</source>
        <translation>kopiera till Urklipp</translation>
    </message>
    <message>
        <source>Copy graph</source>
        <translation>Kopiera diagram</translation>
    </message>
    <message>
        <source>copy graph to clipboard</source>
        <translation>kopiera diagram till Urklipp</translation>
    </message>
    <message>
        <source>Bastian</source>
        <translation>Bastian</translation>
    </message>
    <message>
        <source>Copy spectrum for Bastian format</source>
        <translation>Kopiera spektrum i Bastian-format</translation>
    </message>
    <message>
        <source>Copy drawing</source>
        <translation>Kopiera ritning</translation>
    </message>
    <message>
        <source>copy construction drawing</source>
        <translation>kopiera konstruktionsritning</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Paste into Table</source>
        <translation>Klistra in i tabell</translation>
    </message>
    <message>
        <source>Copy cells</source>
        <translation>Kopiera celler</translation>
    </message>
    <message>
        <source>Copy selected range from table</source>
        <translation>Kopiera markerat område i tabellen</translation>
    </message>
    <message>
        <source>Edit cell</source>
        <translation>Redigera cell</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Set partition and room properties</source>
        <translation>Ange egenskaper för byggnadsdel och rum</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Materials List Editor</source>
        <translation>Redigerare för materiallista</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Sammansatt</translation>
    </message>
    <message>
        <source>Outdoor-Indoor</source>
        <translation>Utomhus-inomhus</translation>
    </message>
    <message>
        <source>Outdoor to Indoor Transmission calculation</source>
        <translation>Beräkning av överföring utifrån och in</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>EXport data to SONarchitect</source>
        <translation>Exportera data till SONarchitect</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>The leak</source>
        <translation>Läckaget</translation>
    </message>
    <message>
        <source>There is no result to copy.</source>
        <translation>Det finns inget resultat att kopiera.</translation>
    </message>
    <message>
        <source>Material type =  </source>
        <translation>Materialtyp =  </translation>
    </message>
    <message>
        <source>The single panel</source>
        <translation>Den enkla skivan</translation>
    </message>
    <message>
        <source>The double wall</source>
        <translation>Dubbelväggen</translation>
    </message>
    <message>
        <source>The double ceiling</source>
        <translation>Dubbeltaket</translation>
    </message>
    <message>
        <source>The triple wall</source>
        <translation>Trippelväggen</translation>
    </message>
    <message>
        <source>The triple ceiling</source>
        <translation>Trippeltaket</translation>
    </message>
    <message>
        <source>The glazing</source>
        <translation>Glasningen</translation>
    </message>
    <message>
        <source>The facing</source>
        <translation>Beklädnaden</translation>
    </message>
    <message>
        <source>The impact level of the floor</source>
        <translation>Bjälklagets stegljudsnivå</translation>
    </message>
    <message>
        <source>The impact level of the double floor</source>
        <translation>Dubbelbjälklagets stegljudsnivå</translation>
    </message>
    <message>
        <source>The impact level of the triple floor</source>
        <translation>Trippelbjälklagets stegljudsnivå</translation>
    </message>
    <message>
        <source>The rain noise of the roof</source>
        <translation>Takets regnljud</translation>
    </message>
    <message>
        <source>The rain noise of the double roof</source>
        <translation>Dubbeltakets regnljud</translation>
    </message>
    <message>
        <source>The rain noise of the triple roof</source>
        <translation>Trippeltakets regnljud</translation>
    </message>
    <message>
        <source>%1: %2 is less than %3 times the thickness of its sheets, %4</source>
        <translation>%1: %2 är mindre än %3 gånger tjockleken på dess skivor, %4</translation>
    </message>
    <message>
        <source>%1: profile period</source>
        <translation>%1: profilens delning</translation>
    </message>
    <message>
        <source>Pane %1 (%2)</source>
        <translation>Glas %1 (%2)</translation>
    </message>
    <message>
        <source>Panel %1 (%2)</source>
        <translation>Skiva %1 (%2)</translation>
    </message>
    <message>
        <source>Minimum air gap is 3mm</source>
        <translation>Minsta luftspalt är 3mm</translation>
    </message>
    <message>
        <source>Triple glazing has not been validated with total width &gt; 150 mm</source>
        <translation>Treglas har inte validerats för total bredd &gt; 150 mm</translation>
    </message>
    <message>
        <source>Treat answers with caution</source>
        <translation>Tolka resultaten med försiktighet</translation>
    </message>
    <message>
        <source>Impact prediction not accurate for non-isotropic floors</source>
        <translation>Stegljudsberäkningen är inte noggrann för icke-isotropa bjälklag</translation>
    </message>
    <message>
        <source>%1: the sound reduction index is bounded at 0 dB at %2 Hz, where the model gives less: no construction lets through more sound than falls on it.</source>
        <translation>%1: reduktionstalet begränsas till 0 dB vid %2 Hz, där modellen ger mindre: ingen konstruktion släpper igenom mer ljud än det som faller in mot den.</translation>
    </message>
    <message>
        <source>Sorry triple constructions not working yet for rain noise</source>
        <translation>Tyvärr fungerar trippelkonstruktioner ännu inte för regnljud</translation>
    </message>
    <message>
        <source>Panel %1 has no sheets</source>
        <translation>Skiva %1 har inga skivor</translation>
    </message>
    <message>
        <source>The single-angle result</source>
        <translation>Resultatet för en infallsvinkel</translation>
    </message>
    <message>
        <source>     Wall     </source>
        <translation>     Vägg     </translation>
    </message>
    <message>
        <source>     Ceiling      </source>
        <translation>     Innertak      </translation>
    </message>
    <message>
        <source>     Floor     </source>
        <translation>     Golv     </translation>
    </message>
    <message>
        <source>     Roof     </source>
        <translation>     Tak     </translation>
    </message>
    <message>
        <source>     Glazing     </source>
        <translation>     Glas     </translation>
    </message>
    <message>
        <source>Timber stud</source>
        <translation>Träregel</translation>
    </message>
    <message>
        <source>Staggered stud</source>
        <translation>Förskjutna reglar</translation>
    </message>
    <message>
        <source>Timber stud + resil. rail/bar</source>
        <translation>Träregel + akustikprofil</translation>
    </message>
    <message>
        <source>Steel stud (0.55mm)</source>
        <translation>Stålregel (0.55mm)</translation>
    </message>
    <message>
        <source>Staggered Steel stud</source>
        <translation>Förskjutna stålreglar</translation>
    </message>
    <message>
        <source>Steel stud + resil. rail</source>
        <translation>Stålregel + akustikprofil</translation>
    </message>
    <message>
        <source>Point connections</source>
        <translation>Punktförbindelser</translation>
    </message>
    <message>
        <source>Double timber stud</source>
        <translation>Dubbla träreglar</translation>
    </message>
    <message>
        <source>Double steel stud</source>
        <translation>Dubbla stålreglar</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip timber stud</source>
        <translation>Träregel med ljudisolerande gummiclips</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip Steel stud</source>
        <translation>Stålregel med ljudisolerande gummiclips</translation>
    </message>
    <message>
        <source>Acoustic stud</source>
        <translation>Akustikregel</translation>
    </message>
    <message>
        <source>Z Girt</source>
        <translation>Z-profil</translation>
    </message>
    <message>
        <source>Butterfly Tie</source>
        <translation>Fjärilsband</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>CH Stud</source>
        <translation>CH-regel</translation>
    </message>
    <message>
        <source>Thickness of the outer layer</source>
        <translation>Det yttre skiktets tjocklek</translation>
    </message>
    <message>
        <source>Panel 1 page</source>
        <translation>sidan Skiva 1</translation>
    </message>
    <message>
        <source>Thickness of the inner layer</source>
        <translation>Det inre skiktets tjocklek</translation>
    </message>
    <message>
        <source>Panel 2 page</source>
        <translation>sidan Skiva 2</translation>
    </message>
    <message>
        <source>Panel 3 page</source>
        <translation>sidan Skiva 3</translation>
    </message>
    <message>
        <source>Thickness of the first pane</source>
        <translation>Första rutans tjocklek</translation>
    </message>
    <message>
        <source>Glazing page</source>
        <translation>sidan Glas</translation>
    </message>
    <message>
        <source>Thickness of the second pane</source>
        <translation>Andra rutans tjocklek</translation>
    </message>
    <message>
        <source>Thickness of the third pane</source>
        <translation>Tredje rutans tjocklek</translation>
    </message>
    <message>
        <source>Air gap</source>
        <translation>Luftspalt</translation>
    </message>
    <message>
        <source>first Frame page</source>
        <translation>sidan för första stommen</translation>
    </message>
    <message>
        <source>second Frame page</source>
        <translation>sidan för andra stommen</translation>
    </message>
    <message>
        <source>Gap between the first two panes</source>
        <translation>Mellanrum mellan de två första rutorna</translation>
    </message>
    <message>
        <source>Gap between the last two panes</source>
        <translation>Mellanrum mellan de två sista rutorna</translation>
    </message>
    <message>
        <source>Stud or joist spacing</source>
        <translation>Regel- eller bjälkavstånd</translation>
    </message>
    <message>
        <source>Stud spacing</source>
        <translation>Regelavstånd</translation>
    </message>
    <message>
        <source>Cavity flow resistance</source>
        <translation>Hålrummets strömningsmotstånd</translation>
    </message>
    <message>
        <source>Joist depth</source>
        <translation>Bjälkhöjd</translation>
    </message>
    <message>
        <source>Absorber thickness</source>
        <translation>Absorbentens tjocklek</translation>
    </message>
    <message>
        <source>Aperture radius</source>
        <translation>Öppningens radie</translation>
    </message>
    <message>
        <source>leak panel</source>
        <translation>läckagepanelen</translation>
    </message>
    <message>
        <source>Aperture depth</source>
        <translation>Öppningens djup</translation>
    </message>
    <message>
        <source>Slit depth</source>
        <translation>Springans djup</translation>
    </message>
    <message>
        <source>Slit height</source>
        <translation>Springans höjd</translation>
    </message>
    <message>
        <source>Slit length</source>
        <translation>Springans längd</translation>
    </message>
    <message>
        <source>Rainfall rate</source>
        <translation>Regnintensitet</translation>
    </message>
    <message>
        <source>rain panel</source>
        <translation>regnpanelen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>comparison 1</source>
        <translation>jämförelse 1</translation>
    </message>
    <message>
        <source>comparison 2</source>
        <translation>jämförelse 2</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3 to %4</source>
        <translation>%1: %2 ligger utanför %3 till %4</translation>
    </message>
    <message>
        <source>%1: %2 is not greater than %3</source>
        <translation>%1: %2 är inte större än %3</translation>
    </message>
    <message>
        <source>%1: %2 is less than the smallest %3</source>
        <translation>%1: %2 är mindre än det minsta tillåtna värdet %3</translation>
    </message>
    <message>
        <source>%1: %2 is more than the largest %3</source>
        <translation>%1: %2 är större än det största tillåtna värdet %3</translation>
    </message>
    <message>
        <source>%1: %2 is not greater than %3, the depth of %4</source>
        <translation>%1: %2 är inte större än %3, djupet för %4</translation>
    </message>
    <message>
        <source>%1. It has been set back to %2.</source>
        <translation>%1. Värdet har återställts till %2.</translation>
    </message>
    <message>
        <source>%1. It has been set to %2.</source>
        <translation>%1. Värdet har satts till %2.</translation>
    </message>
    <message>
        <source>%1: %2 with %3 %4 gives a wave speed of %5, outside %6 to %7</source>
        <translation>%1: %2 med %3 %4 ger en våghastighet på %5, utanför %6 till %7</translation>
    </message>
    <message>
        <source>No lining has a material: there is nothing to calculate.</source>
        <translation>Ingen beklädnad har något material: det finns inget att beräkna.</translation>
    </message>
    <message>
        <source>Layer %1 (%2)</source>
        <translation>Skikt %1 (%2)</translation>
    </message>
    <message>
        <source>Reference %1, %2 Hz</source>
        <translation>Referens %1, %2 Hz</translation>
    </message>
    <message>
        <source>%1. The band has been emptied.</source>
        <translation>%1. Bandet har tömts.</translation>
    </message>
    <message>
        <source>%1: %2 is less than its crown and valley widths together, %3</source>
        <translation>%1: %2 är mindre än krönbredden och dalbredden tillsammans, %3</translation>
    </message>
    <message>
        <source>%1: the insertion loss of the porous facing is bounded at %2 dB at %3 Hz, where its model gives more: the model holds for facings far less dense or thick.</source>
        <translation>%1: den porösa beklädnadens insättningsdämpning begränsas till %2 dB vid %3 Hz, där dess modell ger mer: modellen gäller för beklädnader som är långt mindre täta eller tjocka.</translation>
    </message>
    <message>
        <source>%1: the sound reduction index with the porous facing is bounded at %2 dB at %3 Hz, where the facing&apos;s model gives more: the model holds for facings far less dense or thick.</source>
        <translation>%1: reduktionstalet med den porösa beklädnaden begränsas till %2 dB vid %3 Hz, där beklädnadens modell ger mer: modellen gäller för beklädnader som är långt mindre täta eller tjocka.</translation>
    </message>
    <message>
        <source>%1: the sound reduction index is bounded at %2 dB at %3 Hz, where the model gives more: no sound reduction index above it is taken anywhere in the program.</source>
        <translation>%1: reduktionstalet begränsas till %2 dB vid %3 Hz, där modellen ger mer: inget högre reduktionstal tas emot någonstans i programmet.</translation>
    </message>
</context>
<context>
    <name>TFormAudioSource</name>
    <message>
        <source>Source Properties</source>
        <translation>Källans egenskaper</translation>
    </message>
    <message>
        <source>Sound source</source>
        <translation>Ljudkälla</translation>
    </message>
    <message>
        <source>White noise</source>
        <translation>Vitt brus</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <translation>Rosa brus</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Tal</translation>
    </message>
    <message>
        <source>Other wave file</source>
        <translation>Annan wave-fil</translation>
    </message>
    <message>
        <source>Mic/Line in</source>
        <translation>Mikrofon/Linjeingång</translation>
    </message>
    <message>
        <source>Tapping Machine</source>
        <translation>Hammarapparat</translation>
    </message>
    <message>
        <source>Rain Noise</source>
        <translation>Regnljud</translation>
    </message>
    <message>
        <source>Output gain</source>
        <translation>Utgångsförstärkning</translation>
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
        <translation>Upprampningstid</translation>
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
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>  Error opening file.</source>
        <translation>  Fel vid öppning av filen.</translation>
    </message>
</context>
<context>
    <name>TGeneralPage</name>
    <message>
        <source>Select language</source>
        <translation>Välj språk</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>Change background colour...</source>
        <translation>Byt bakgrundsfärg...</translation>
    </message>
    <message>
        <source>Custom Logo</source>
        <translation>Egen logotyp</translation>
    </message>
    <message>
        <source>Use Custom Logo</source>
        <translation>Använd egen logotyp</translation>
    </message>
    <message>
        <source> Prompts and messages</source>
        <translation> Frågor och meddelanden</translation>
    </message>
    <message>
        <source>Restore all prompts and help messages</source>
        <translation>Återställ alla frågor och hjälpmeddelanden</translation>
    </message>
    <message>
        <source>Restore all prompt messages and warning files.</source>
        <translation>Återställ alla frågor och varningar.</translation>
    </message>
</context>
<context>
    <name>THelp</name>
    <message>
        <source>it could not be copied to %1 (%2)</source>
        <translation>den kunde inte kopieras till %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>mappen %1 kunde inte skapas</translation>
    </message>
    <message>
        <source>The help file was not found:
%1

Sorvo goes on without its help.</source>
        <translation>Hjälpfilen hittades inte:
%1

Sorvo fortsätter utan sin hjälp.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be used: %2

Sorvo goes on without its help.</source>
        <translation>Hjälpfilen %1 kan inte användas: %2

Sorvo fortsätter utan sin hjälp.</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Sorvo Help</source>
        <translation>Sorvo hjälp</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Innehåll</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>&amp;Leta efter:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Sök</translation>
    </message>
    <message>
        <source>Preparing the search…</source>
        <translation>Sökningen förbereds…</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigering</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Bakåt</translation>
    </message>
    <message>
        <source>Back to the previous page</source>
        <translation>Tillbaka till föregående sida</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Framåt</translation>
    </message>
    <message>
        <source>Forward to the next page</source>
        <translation>Vidare till nästa sida</translation>
    </message>
    <message>
        <source>Con&amp;tents</source>
        <translation>Inne&amp;håll</translation>
    </message>
    <message>
        <source>The guide&apos;s contents page</source>
        <translation>Guidens innehållssida</translation>
    </message>
</context>
<context>
    <name>TLeaksPage</name>
    <message>
        <source>Select aperture calculation model</source>
        <translation>Välj beräkningsmodell för öppningar</translation>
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
        <translation>Välj beräkningsmodell för springor</translation>
    </message>
</context>
<context>
    <name>TListening</name>
    <message>
        <source>No sound output is available.</source>
        <translation>Ingen ljudutgång är tillgänglig.</translation>
    </message>
    <message>
        <source>The sound output cannot play 44100 Hz, 16 bits.</source>
        <translation>Ljudutgången kan inte spela 44100 Hz, 16 bitar.</translation>
    </message>
    <message>
        <source>The sound output could not be started.</source>
        <translation>Ljudutgången kunde inte startas.</translation>
    </message>
    <message>
        <source>No sound input is available.</source>
        <translation>Ingen ljudingång är tillgänglig.</translation>
    </message>
    <message>
        <source>The sound input cannot record 44100 Hz, 16 bits, mono.</source>
        <translation>Ljudingången kan inte spela in 44100 Hz, 16 bitar, mono.</translation>
    </message>
    <message>
        <source>The sound input could not be started.</source>
        <translation>Ljudingången kunde inte startas.</translation>
    </message>
    <message>
        <source> is </source>
        <translation> har </translation>
    </message>
    <message>
        <source> Hz and </source>
        <translation> Hz och </translation>
    </message>
    <message>
        <source> bits. Sample rate of at least 16000 Hz and 16, 24 or 32 bits is required for input files.</source>
        <translation> bitar. Indatafiler kräver en samplingsfrekvens på minst 16000 Hz och 16, 24 eller 32 bitar.</translation>
    </message>
    <message>
        <source>Unable to convert audio file.</source>
        <translation>Det går inte att konvertera ljudfilen.</translation>
    </message>
    <message>
        <source> is too short to play: at least 4096 samples per channel are needed.</source>
        <translation> är för kort för att spelas: minst 4096 sampel per kanal behövs.</translation>
    </message>
    <message>
        <source>Unable to open file.</source>
        <translation>Det går inte att öppna filen.</translation>
    </message>
    <message>
        <source>The sound file library %1 could not be loaded: %2</source>
        <translation>Ljudfilsbiblioteket %1 kunde inte läsas in: %2</translation>
    </message>
    <message>
        <source> is longer than 20 s: only its first 20 s are played.</source>
        <translation> är längre än 20 s: bara de första 20 s spelas.</translation>
    </message>
</context>
<context>
    <name>TListeningPage</name>
    <message>
        <source>Show Auralisation Buttons</source>
        <translation>Visa auraliseringsknappar</translation>
    </message>
</context>
<context>
    <name>TMainReportCommands</name>
    <message>
        <source>Save and PDF</source>
        <translation>Spara och PDF</translation>
    </message>
    <message>
        <source>%1 already exists and is another project. Replace it?</source>
        <translation>%1 finns redan och är ett annat projekt. Ersätta det?</translation>
    </message>
    <message>
        <source>There is no report of this construction: %1</source>
        <translation>Det finns ingen rapport för denna konstruktion: %1</translation>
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
        <translation>Inte en giltig Sorvo-listfil</translation>
    </message>
    <message>
        <source>Dilitational resonance %1 Hz</source>
        <translation>Dilatationsresonans %1 Hz</translation>
    </message>
    <message>
        <source>XML data (*.xml)</source>
        <translation>XML-data (*.xml)</translation>
    </message>
    <message>
        <source>warning number of materials can not exceed 1500</source>
        <translation>varning: antalet material får inte överstiga 1500</translation>
    </message>
    <message>
        <source>%1 could not be read when the editor was opened. Replace it with the list as edited?</source>
        <translation>%1 kunde inte läsas när redigeraren öppnades. Ersätta den med listan som den redigerats?</translation>
    </message>
    <message>
        <source>%1: the folder cannot be created</source>
        <translation>%1: mappen kan inte skapas</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Inte skriven: %1</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Skriven: %1</translation>
    </message>
    <message>
        <source>You have chosen to update the Materials files, do you wish to proceed?</source>
        <translation>Du har valt att uppdatera materialfilerna, vill du fortsätta?</translation>
    </message>
    <message>
        <source>The factory copy %1 was not found; the list is unchanged.</source>
        <translation>Fabrikskopian %1 hittades inte; listan är oförändrad.</translation>
    </message>
    <message>
        <source>These factory copies were not found; their lists are unchanged:
%1</source>
        <translation>Dessa fabrikskopior hittades inte; deras listor är oförändrade:
%1</translation>
    </message>
    <message>
        <source>%1 holds no entries to import.</source>
        <translation>%1 innehåller inga poster att importera.</translation>
    </message>
    <message>
        <source>The %1 lists take at most %2 entries: nothing was imported.</source>
        <translation>Listorna %1 rymmer högst %2 poster: inget importerades.</translation>
    </message>
    <message>
        <source>%1: these entries hold values outside their ranges. They are marked in the list; correct or delete them before the list is saved.
%2</source>
        <translation>%1: dessa poster innehåller värden utanför sina intervall. De är markerade i listan; rätta eller ta bort dem innan listan sparas.
%2</translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>Inget klistrades in.</translation>
    </message>
    <message>
        <source>%1 cannot be opened for repair. The file is left as it is; the list shown is written to it only if you agree to replace it.</source>
        <translation>%1 kan inte öppnas för reparation. Filen lämnas som den är; listan som visas skrivs till den endast om du godkänner att den ersätts.</translation>
    </message>
    <message>
        <source>Nothing was written: these entries hold values outside their ranges and would make their lists unreadable. Correct or delete the entries marked in the lists.
%1</source>
        <translation>Inget skrevs: dessa poster innehåller värden utanför sina intervall och skulle göra sina listor oläsbara. Rätta eller ta bort de poster som är markerade i listorna.
%1</translation>
    </message>
    <message>
        <source>The list was not written: %1 is a Sorvo project or calculation, which a list never replaces. Give the list a name ending in .xml.</source>
        <translation>Listan skrevs inte: %1 är ett Sorvo-projekt eller en Sorvo-beräkning, som en lista aldrig ersätter. Ge listan ett namn som slutar på .xml.</translation>
    </message>
</context>
<context>
    <name>TMaterialsPage</name>
    <message>
        <source>Open Materials Editor:</source>
        <translation>Öppna materialredigeraren:</translation>
    </message>
    <message>
        <source>Regions settings</source>
        <translation>Regioninställningar</translation>
    </message>
</context>
<context>
    <name>TProgressBarForm</name>
    <message>
        <source>Progressing...</source>
        <translation>Pågår...</translation>
    </message>
</context>
<context>
    <name>TPropertiesPage</name>
    <message>
        <source>Edge damping</source>
        <translation>Kantdämpning</translation>
    </message>
    <message>
        <source>Use Sewell&apos;s correction</source>
        <translation>Använd Sewells korrektion</translation>
    </message>
</context>
<context>
    <name>TReportSection</name>
    <message>
        <source>%1 leak</source>
        <comment>Aperture leak, Slit leak</comment>
        <translation>Läckage (%1)</translation>
    </message>
</context>
<context>
    <name>TResultsPanel</name>
    <message>
        <source>click to toggle STC/Rw</source>
        <translation>klicka för att växla STC/Rw</translation>
    </message>
    <message>
        <source>C adaption terms from ISO 717</source>
        <translation>Spektrumanpassningstermer C enligt ISO 717</translation>
    </message>
    <message>
        <source>freq range for adaption terms</source>
        <translation>frekvensområde för spektrumanpassningstermer</translation>
    </message>
    <message>
        <source>Normalised weighted level difference</source>
        <translation>Vägd standardiserad ljudnivåskillnad</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>left click to hear the source, right click for properties</source>
        <translation>vänsterklicka för att lyssna på källan, högerklicka för egenskaper</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Mottagare</translation>
    </message>
    <message>
        <source>left click to hear the receive room, right click for properties</source>
        <translation>vänsterklicka för att lyssna på mottagarrummet, högerklicka för egenskaper</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Click on point to show value</source>
        <translation>Klicka på en punkt för att visa värdet</translation>
    </message>
    <message>
        <source>autoscale</source>
        <translation>autoskala</translation>
    </message>
    <message>
        <source>Display ref spectrum</source>
        <translation>Visa referensspektrum</translation>
    </message>
    <message>
        <source>Display ref 2 spectrum</source>
        <translation>Visa referensspektrum 2</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabell</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Rubrik</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
</context>
<context>
    <name>TRoofPage</name>
    <message>
        <source>Output</source>
        <translation>Utdata</translation>
    </message>
    <message>
        <source>Sound Power</source>
        <translation>Ljudeffekt</translation>
    </message>
    <message>
        <source>Sound Intensity</source>
        <translation>Ljudintensitet</translation>
    </message>
    <message>
        <source>Sound Pressure (Lprev)</source>
        <translation>Ljudtryck (Lprev)</translation>
    </message>
    <message>
        <source>Select criteria</source>
        <translation>Välj kriterium</translation>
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
        <translation>Öppning</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Mått</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radie</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Djup</translation>
    </message>
    <message>
        <source>Set depth to current construction depth</source>
        <translation>Sätt djupet till aktuell konstruktionstjocklek</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Rita</translation>
    </message>
    <message>
        <source>Leak only</source>
        <translation>Endast läckage</translation>
    </message>
    <message>
        <source>Slit</source>
        <translation>Springa</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Show slit position in wall</source>
        <translation>Visa springans läge i väggen</translation>
    </message>
    <message>
        <source>Rainfall rate</source>
        <translation>Regnintensitet</translation>
    </message>
    <message>
        <source>Rainfall</source>
        <translation>Regn</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Måttligt</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>Kraftigt</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Häftigt</translation>
    </message>
    <message>
        <source>Cloudburst</source>
        <translation>Skyfall</translation>
    </message>
    <message>
        <source>Select floor covering from list</source>
        <translation>Välj golvbeläggning i listan</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Evaluation Standard</source>
        <translation>Värderingsstandard</translation>
    </message>
    <message>
        <source>click to toggle STC/Rw</source>
        <translation>klicka för att växla STC/Rw</translation>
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
        <translation>Beräkningsinställningar</translation>
    </message>
    <message>
        <source>Sound Field</source>
        <translation>Ljudfält</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Diffust</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Fritt</translation>
    </message>
    <message>
        <source>Empirical factors</source>
        <translation>Empiriska faktorer</translation>
    </message>
</context>
<context>
    <name>TSlitform</name>
    <message>
        <source>Slit properties</source>
        <translation>Springans egenskaper</translation>
    </message>
    <message>
        <source>Slit position in wall</source>
        <translation>Springans läge i väggen</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitten</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Kant</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>Mechel slit properties</source>
        <translation>Springans egenskaper enligt Mechel</translation>
    </message>
    <message>
        <source>Set to Mechel calculation in Tools/Settings...</source>
        <translation>Välj Mechels beräkning under Verktyg/Inställningar...</translation>
    </message>
    <message>
        <source>Sealed</source>
        <translation>Tätad</translation>
    </message>
    <message>
        <source>Unsealed</source>
        <translation>Otätad</translation>
    </message>
    <message>
        <source>Mass side 1</source>
        <translation>Massa sida 1</translation>
    </message>
    <message>
        <source>Mass of sealant on side 1 of slit</source>
        <translation>Tätningsmassans massa på springans sida 1</translation>
    </message>
    <message>
        <source>Mass side 2</source>
        <translation>Massa sida 2</translation>
    </message>
    <message>
        <source>Mass of sealant on side 2 of slit</source>
        <translation>Tätningsmassans massa på springans sida 2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
</context>
<context>
    <name>TSorvoSettings</name>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Beräkning</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Roof</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Leaks</source>
        <translation>Läckage</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Värdering</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Auralisation</source>
        <translation>Auralisering</translation>
    </message>
    <message>
        <source>Flanking</source>
        <translation>Flanktransmission</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
</context>
<context>
    <name>TUnitsPage</name>
    <message>
        <source>Select units</source>
        <translation>Välj enheter</translation>
    </message>
    <message>
        <source>Metric (mm kg)</source>
        <translation>Metriskt (mm kg)</translation>
    </message>
    <message>
        <source>English (inches pounds)</source>
        <translation>Engelska (tum pund)</translation>
    </message>
    <message>
        <source>Every window shows the new units as soon as you press OK or Apply; the construction does not change.</source>
        <translation>Alla fönster visar de nya enheterna så snart du trycker på OK eller Verkställ; konstruktionen ändras inte.</translation>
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
        <translation>Sorvo datafil för sammansatt reduktionstal</translation>
    </message>
    <message>
        <source>Sorvo Composite data file</source>
        <translation>Sorvo datafil för sammansatt reduktionstal</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Please input element area</source>
        <translation>Ange elementarea</translation>
    </message>
    <message>
        <source>The Element name maximum number of characters is 13</source>
        <translation>Elementets namn får ha högst 13 tecken</translation>
    </message>
    <message>
        <source>An area cannot be negative: &apos;%1&apos;</source>
        <translation>En area kan inte vara negativ: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; är inte ett giltigt flyttal</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Composite TL</source>
        <translation>Sammansatt reduktionstal</translation>
    </message>
    <message>
        <source>Sound Reduction Index(dB)</source>
        <translation>Reduktionstal (dB)</translation>
    </message>
    <message>
        <source>Transmission Loss(dB)</source>
        <translation>Ljudreduktion (dB)</translation>
    </message>
    <message>
        <source>The Composite TL Calculator is full.
All 14 rows contain data.</source>
        <translation>Kalkylatorn för sammansatt reduktionstal är full.
Alla 14 rader innehåller data.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>Return to Sorvo, keep data</source>
        <translation>Tillbaka till Sorvo, behåll data</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <translation>Ta bort en rad</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Show/hide element plots</source>
        <translation>Visa/dölj elementkurvor</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Skriv ut till PDF</translation>
    </message>
    <message>
        <source>STC/Rw Toggle</source>
        <translation>Växla STC/Rw</translation>
    </message>
    <message>
        <source>Click to </source>
        <translation>Klicka för att </translation>
    </message>
    <message>
        <source>C adaption terms from ISO 717-1</source>
        <translation>Spektrumanpassningstermer C enligt ISO 717-1</translation>
    </message>
    <message>
        <source>Frequency range for adaption terms</source>
        <translation>Frekvensområde för spektrumanpassningstermer</translation>
    </message>
    <message>
        <source>OITC term according to  ASTM E413-10</source>
        <translation>OITC-term enligt  ASTM E413-10</translation>
    </message>
    <message>
        <source>Composite TL Calculator</source>
        <translation>Kalkylator för sammansatt reduktionstal</translation>
    </message>
    <message>
        <source>File name: </source>
        <translation>Filnamn: </translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>Det finns ingen text i Urklipp</translation>
    </message>
    <message>
        <source>Element %1: the area &apos;%2&apos; is outside %3 to %4 %5.</source>
        <translation>Element %1: arean &apos;%2&apos; ligger utanför %3 till %4 %5.</translation>
    </message>
    <message>
        <source>Element %1 at %2 Hz: &apos;%3&apos; is outside %4 to %5 dB.</source>
        <translation>Element %1 vid %2 Hz: &apos;%3&apos; ligger utanför %4 till %5 dB.</translation>
    </message>
    <message>
        <source>The calculation was not saved: a value in the window is not accepted.</source>
        <translation>Beräkningen sparades inte: ett värde i fönstret godtas inte.</translation>
    </message>
    <message>
        <source>The result is not added: at %1 Hz its transmission loss of %2 dB is outside %3 to %4 dB.</source>
        <translation>Resultatet läggs inte till: vid %1 Hz ligger dess ljudreduktion på %2 dB utanför %3 till %4 dB.</translation>
    </message>
    <message>
        <source>Rows of the pasted text below the table&apos;s last row were not taken: %1. The totals are those of the rows taken.</source>
        <translation>Rader i den inklistrade texten under tabellens sista rad togs inte med: %1. Summorna gäller de rader som togs med.</translation>
    </message>
    <message>
        <source>The composite file cannot keep %1: element names keep Western European letters only.</source>
        <translation>Filen för sammansatt reduktionstal kan inte spara %1: elementnamn rymmer bara västeuropeiska bokstäver.</translation>
    </message>
    <message>
        <source>Element %1: the name &apos;%2&apos; is not taken. %3</source>
        <translation>Element %1: namnet &apos;%2&apos; tas inte med. %3</translation>
    </message>
    <message>
        <source>The names of these elements were not taken and keep what they held: %1. %2</source>
        <translation>Namnen på dessa element togs inte med och behåller sitt innehåll: %1. %2</translation>
    </message>
</context>
<context>
    <name>sorvo::TConstructionController</name>
    <message>
        <source>solid joists (or wood I beams)</source>
        <translation>massiva bjälkar (eller lättbalkar av trä)</translation>
    </message>
    <message>
        <source>resil. rail/bar</source>
        <translation>akustikprofil</translation>
    </message>
    <message>
        <source>     Wall     </source>
        <translation>     Vägg     </translation>
    </message>
    <message>
        <source>     Ceiling      </source>
        <translation>     Innertak      </translation>
    </message>
    <message>
        <source>     Floor     </source>
        <translation>     Golv     </translation>
    </message>
    <message>
        <source>     Roof     </source>
        <translation>     Tak     </translation>
    </message>
    <message>
        <source>     Glazing     </source>
        <translation>     Glas     </translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <source>double</source>
        <translation>dubbel</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>trippel</translation>
    </message>
</context>
<context>
    <name>sorvo::TCtlPDFDialog</name>
    <message>
        <source>CTL PDF dialogue</source>
        <translation>PDF-dialog för sammansatt reduktionstal</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Sorvo.pdf</source>
        <translation>Sorvo.pdf</translation>
    </message>
    <message>
        <source>Choose the PDF file</source>
        <translation>Välj PDF-fil</translation>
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
        <translation>Spara och PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>sorvo::TFMMaterialRegionsProperty</name>
    <message>
        <source>Material region properties</source>
        <translation>Materialets regionegenskaper</translation>
    </message>
    <message>
        <source>Select country by list</source>
        <translation>Välj land i listan</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>sorvo::TFMMaterialsUserLists</name>
    <message>
        <source>Adjust User List file locations...</source>
        <translation>Ändra platser för användarlistor...</translation>
    </message>
    <message>
        <source>Materials User list</source>
        <translation>Användarlista för material</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Profile User list</source>
        <translation>Användarlista för profiler</translation>
    </message>
    <message>
        <source>Glazing User list</source>
        <translation>Användarlista för glas</translation>
    </message>
    <message>
        <source>Floor Cover User list</source>
        <translation>Användarlista för golvbeläggningar</translation>
    </message>
    <message>
        <source>Porous Material User list</source>
        <translation>Användarlista för porösa material</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>XML data (*.xml)</source>
        <translation>XML-data (*.xml)</translation>
    </message>
    <message>
        <source>The list locations could not be stored in %1; they hold for this run only.</source>
        <translation>Listornas platser kunde inte sparas i %1; de gäller bara denna körning.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFMRegionSettings</name>
    <message>
        <source>Region settings</source>
        <translation>Regioninställningar</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Visa alla</translation>
    </message>
    <message>
        <source>View by region</source>
        <translation>Visa per region</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The region settings could not be stored in %1.</source>
        <translation>Regioninställningarna kunde inte sparas i %1.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFacingAbsorberForm</name>
    <message>
        <source>Density</source>
        <translation>Densitet</translation>
    </message>
    <message>
        <source>Flow resistivity</source>
        <translation>Strömningsresistivitet</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tjocklek</translation>
    </message>
</context>
<context>
    <name>sorvo::TFieldForm</name>
    <message>
        <source>%1 must be greater than 0</source>
        <translation>%1 måste vara större än 0</translation>
    </message>
</context>
<context>
    <name>sorvo::TFloorCoverTable</name>
    <message>
        <source>Floor Cover</source>
        <translation>Golvbeläggning</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>tjocklek</translation>
    </message>
    <message>
        <source>underlay</source>
        <translation>underlag</translation>
    </message>
    <message>
        <source>warning number of materials can not exceed 250</source>
        <translation>varning: antalet material får inte överstiga 250</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan inte skriva %1: %2</translation>
    </message>
    <message>
        <source>Row %1 (%2): %3. Nothing was saved.</source>
        <translation>Rad %1 (%2): %3. Inget sparades.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmAbsorberProperties</name>
    <message>
        <source>Absorber Properties</source>
        <translation>Absorbentens egenskaper</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>Välj färg</translation>
    </message>
    <message>
        <source>Flow Resistivity Estimator</source>
        <translation>Uppskattning av strömningsresistivitet</translation>
    </message>
    <message>
        <source>Fibre Type</source>
        <translation>Fibertyp</translation>
    </message>
    <message>
        <source>Fibreglass</source>
        <translation>Glasull</translation>
    </message>
    <message>
        <source>Mineral Wool</source>
        <translation>Mineralull</translation>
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
        <translation>Golvbeläggningar Δ Ln (ISO 140/8)</translation>
    </message>
    <message>
        <source>insert a blank line above</source>
        <translation>infoga en tom rad ovanför</translation>
    </message>
    <message>
        <source>delete this line</source>
        <translation>ta bort denna rad</translation>
    </message>
    <message>
        <source>paste values to selected row</source>
        <translation>klistra in värden i markerad rad</translation>
    </message>
    <message>
        <source>save edits </source>
        <translation>spara ändringar </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>close this form</source>
        <translation>stäng detta fönster</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>Det finns ingen text i Urklipp</translation>
    </message>
    <message>
        <source>flooring materials file saved</source>
        <translation>golvbeläggningsfilen sparad</translation>
    </message>
    <message>
        <source>data has changed, do you want to save</source>
        <translation>data har ändrats, vill du spara</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmIndoorOutDoorCalc</name>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Sorvo Outdoor to Indoor calculation (*.soz);;All files (*.*)</source>
        <translation>Sorvo beräkning utomhus-inomhus (*.soz);;Alla filer (*.*)</translation>
    </message>
    <message>
        <source>Outdoor to Indoor Calc</source>
        <translation>Beräkning utomhus-inomhus</translation>
    </message>
    <message>
        <source>Sorvo Outdoor to Indoor (*.soz)</source>
        <translation>Sorvo utomhus-inomhus (*.soz)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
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
        <translation>Ljudnivå (dB)</translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>Det finns ingen text i Urklipp</translation>
    </message>
    <message>
        <source>The calculation was not saved: a value in the window is not accepted.</source>
        <translation>Beräkningen sparades inte: ett värde i fönstret godtas inte.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmJoistDialog</name>
    <message>
        <source>Joist properties</source>
        <translation>Bjälkegenskaper</translation>
    </message>
    <message>
        <source>Change to default</source>
        <translation>Återgå till standard</translation>
    </message>
    <message>
        <source>The default joist type is timber.</source>
        <translation>Standardbjälktypen är trä.</translation>
    </message>
    <message>
        <source>Joist length equals Roof/floor length</source>
        <translation>Bjälklängden är lika med takets/bjälklagets längd</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmMaterial</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Stiffness</source>
        <translation>Styvhet</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertera</translation>
    </message>
    <message>
        <source>Work out the other stiffness entry</source>
        <translation>Beräkna det andra styvhetsvärdet</translation>
    </message>
    <message>
        <source>Orthotropic ratio (By/Bx)</source>
        <translation>Ortotropiförhållande (By/Bx)</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>Välj färg</translation>
    </message>
    <message>
        <source>Core Properties</source>
        <translation>Kärnans egenskaper</translation>
    </message>
    <message>
        <source>Steps of 0.38 mm</source>
        <translation>Steg om 0.38 mm</translation>
    </message>
    <message>
        <source>Core modulus (MPa)</source>
        <translation>Kärnans modul (MPa)</translation>
    </message>
    <message>
        <source>Core loss factor</source>
        <translation>Kärnans förlustfaktor</translation>
    </message>
    <message>
        <source>Plateau height (dB)  </source>
        <translation>Platåhöjd (dB)  </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Core thickness </source>
        <translation>Kärnans tjocklek </translation>
    </message>
    <message>
        <source>Core density</source>
        <translation>Kärnans densitet</translation>
    </message>
    <message>
        <source>Layer 1</source>
        <translation>Skikt 1</translation>
    </message>
    <message>
        <source>Layer 2</source>
        <translation>Skikt 2</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmMaterialsList</name>
    <message>
        <source>Materials Selection</source>
        <translation>Materialval</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmPanelDimensions</name>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Enter the test panel height and length</source>
        <translation>Ange provskivans höjd och längd</translation>
    </message>
    <message>
        <source>Partition properties</source>
        <translation>Byggnadsdelens egenskaper</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Set Sewells correction in Tools/Settings...</source>
        <translation>Ange Sewells korrektion under Verktyg/Inställningar...</translation>
    </message>
    <message>
        <source>Set edge damping in Tools/Settings...</source>
        <translation>Ange kantdämpning under Verktyg/Inställningar...</translation>
    </message>
    <message>
        <source>Room properties</source>
        <translation>Rummets egenskaper</translation>
    </message>
    <message>
        <source>Reverberation time</source>
        <translation>Efterklangstid</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Roof/floor properties</source>
        <translation>Takets/bjälklagets egenskaper</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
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
        <translation>Standardprofiler</translation>
    </message>
    <message>
        <source>Choose profile</source>
        <translation>Välj profil</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Delning</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Crown width</source>
        <translation>Krönbredd</translation>
    </message>
    <message>
        <source>Valley width</source>
        <translation>Dalbredd</translation>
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
        <translation>Använd Lam + Windle</translation>
    </message>
    <message>
        <source>Lc/Lw</source>
        <translation>Lc/Lw</translation>
    </message>
    <message>
        <source>ratio of crown to web dimensions</source>
        <translation>förhållande mellan krön och liv</translation>
    </message>
    <message>
        <source>Heckl</source>
        <translation>Heckl</translation>
    </message>
    <message>
        <source>Calculation model</source>
        <translation>Beräkningsmodell</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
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
        <translation>Efterklangstider

Om du inte känner till rummets efterklangstid
eller inte kan beräkna den kan du uppskatta
den med tabellen nedan. Tänk på att detta gör
uppskattningen av ljudnivån i rummet mindre
noggrann, eftersom värdena bara är riktvärden.
Mät eller beräkna om möjligt efterklangstiden

Rumstyp                        T (s)
Vardagsrum                      0.5
Sovrum                          0.3
Hotellrum                       0.4
Kontor (akustikplattor)         0.4
Kontor (hårt tak)               0.7
Föreläsningssal                 1.0
Kongresshall                    1.5</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmSONexport</name>
    <message>
        <source>XML File Save</source>
        <translation>Spara XML-fil</translation>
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
        <translation>&apos;%1&apos; är inte ett giltigt flyttal</translation>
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
        <translation>&amp;Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>sorvo::TForm4</name>
    <message>
        <source>Print Preview</source>
        <translation>Förhandsgranskning</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Decrease Zoom</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Increase Zoom</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>Zoomnivå</translation>
    </message>
    <message>
        <source>Close document</source>
        <translation>Stäng dokumentet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>sorvo::TFormAudioSource</name>
    <message>
        <source>Wave files (*.wav);;All files (*)</source>
        <translation>Wave-filer (*.wav);;Alla filer (*)</translation>
    </message>
</context>
<context>
    <name>sorvo::THelpWindow</name>
    <message>
        <source>Choose a Page</source>
        <translation>Välj en sida</translation>
    </message>
    <message>
        <source>Pages about &quot;%1&quot;:</source>
        <translation>Sidor om ”%1”:</translation>
    </message>
</context>
<context>
    <name>sorvo::TListeningController</name>
    <message>
        <source>left click to hear the source, right click for properties</source>
        <translation>vänsterklicka för att lyssna på källan, högerklicka för egenskaper</translation>
    </message>
    <message>
        <source>left click to hear the receive room, right click for properties</source>
        <translation>vänsterklicka för att lyssna på mottagarrummet, högerklicka för egenskaper</translation>
    </message>
    <message>
        <source>No audio output is available on this computer, so the sound cannot be played.</source>
        <translation>Ingen ljudutgång finns på den här datorn, så ljudet kan inte spelas upp.</translation>
    </message>
    <message>
        <source>The sound module %1 could not be loaded, so no sound can be played or recorded: %2</source>
        <translation>Ljudmodulen %1 kunde inte läsas in, så inget ljud kan spelas upp eller spelas in: %2</translation>
    </message>
    <message>
        <source>the file belongs to another build of the program.</source>
        <translation>filen hör till ett annat bygge av programmet.</translation>
    </message>
    <message>
        <source>No audio input is available on this computer, so the line input cannot be heard.</source>
        <translation>Ingen ljudingång finns på den här datorn, så linjeingången kan inte avlyssnas.</translation>
    </message>
</context>
<context>
    <name>sorvo::TMaterialForm</name>
    <message>
        <source>Density</source>
        <translation>Densitet</translation>
    </message>
    <message>
        <source>Young&apos;s modulus</source>
        <translation>Elasticitetsmodul</translation>
    </message>
    <message>
        <source>fc.m</source>
        <translation>fc.m</translation>
    </message>
    <message>
        <source>Skin thickness</source>
        <translation>Ytskiktets tjocklek</translation>
    </message>
    <message>
        <source>Core thickness can not be zero for ElasticCore materials</source>
        <translation>Kärnans tjocklek får inte vara noll för material med elastisk kärna</translation>
    </message>
    <message>
        <source>Core modulus</source>
        <translation>Kärnans modul</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Sida B</translation>
    </message>
    <message>
        <source>Loss factor</source>
        <translation>Förlustfaktor</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tjocklek</translation>
    </message>
    <message>
        <source>Orthotropic ratio</source>
        <translation>Ortotropiförhållande</translation>
    </message>
    <message>
        <source>Core thickness</source>
        <translation>Kärnans tjocklek</translation>
    </message>
    <message>
        <source>Core density</source>
        <translation>Kärnans densitet</translation>
    </message>
    <message>
        <source>Core loss factor</source>
        <translation>Kärnans förlustfaktor</translation>
    </message>
    <message>
        <source>Plateau height</source>
        <translation>Platåhöjd</translation>
    </message>
    <message>
        <source>These values do not go together: %1</source>
        <translation>Dessa värden passar inte ihop: %1</translation>
    </message>
    <message>
        <source>The profile&apos;s period</source>
        <translation>Profilens delning</translation>
    </message>
</context>
<context>
    <name>sorvo::TMaterialsEditorForm</name>
    <message>
        <source>SORVO Materials Editor</source>
        <translation>SORVO materialredigerare</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Infoga</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regioner</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Användarlista</translation>
    </message>
    <message>
        <source>Sorvo</source>
        <translation>Sorvo</translation>
    </message>
    <message>
        <source>Count: 0</source>
        <translation>Antal: 0</translation>
    </message>
    <message>
        <source>Move selected item up the list</source>
        <translation>Flytta markerat objekt uppåt i listan</translation>
    </message>
    <message>
        <source>Move selected item down the list</source>
        <translation>Flytta markerat objekt nedåt i listan</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicera</translation>
    </message>
    <message>
        <source>Duplicate the selected item</source>
        <translation>Duplicera markerat objekt</translation>
    </message>
    <message>
        <source>Un/Lock the selected item (Ctrl+L)</source>
        <translation>Lås/lås upp markerat objekt (Ctrl+L)</translation>
    </message>
    <message>
        <source>Expert Mode Security Settings:</source>
        <translation>Säkerhetsinställningar för expertläge:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Sida A</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densitet</translation>
    </message>
    <message>
        <source>Thickness </source>
        <translation>Tjocklek </translation>
    </message>
    <message>
        <source>Youngs Modulus </source>
        <translation>Elasticitetsmodul </translation>
    </message>
    <message>
        <source>fc.m</source>
        <translation>fc.m</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Dämpning</translation>
    </message>
    <message>
        <source>Orthotropic Ratio</source>
        <translation>Ortotropiförhållande</translation>
    </message>
    <message>
        <source>Poissons Ratio</source>
        <translation>Poissons tal</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Färg</translation>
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
        <translation>Visa avancerat...</translation>
    </message>
    <message>
        <source>A → B</source>
        <translation>A → B</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Kärna</translation>
    </message>
    <message>
        <source>Core type</source>
        <translation>Kärntyp</translation>
    </message>
    <message>
        <source>Modulus</source>
        <translation>Modul</translation>
    </message>
    <message>
        <source>Loss Factor</source>
        <translation>Förlustfaktor</translation>
    </message>
    <message>
        <source>Plateau Height</source>
        <translation>Platåhöjd</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Sida B</translation>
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
        <translation>Visa regioner...</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Corrugations</source>
        <translation>Korrugeringar</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>Trapetsprofil</translation>
    </message>
    <message>
        <source>Glazing</source>
        <translation>Glas</translation>
    </message>
    <message>
        <source>Floor Cover</source>
        <translation>Golvbeläggning</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Floor Cover Thickness</source>
        <translation>Golvbeläggningens tjocklek</translation>
    </message>
    <message>
        <source>Underlay Thickness</source>
        <translation>Underlagets tjocklek</translation>
    </message>
    <message>
        <source>Base Floor Type</source>
        <translation>Typ av bjälklag</translation>
    </message>
    <message>
        <source>Heavy Weight</source>
        <translation>Tungt</translation>
    </message>
    <message>
        <source>Light Weight</source>
        <translation>Lätt</translation>
    </message>
    <message>
        <source>Underlay</source>
        <translation>Underlag</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabell</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Edit cell</source>
        <translation>Redigera cell</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Copy selected range from table</source>
        <translation>Kopiera markerat område i tabellen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Paste into Table</source>
        <translation>Klistra in i tabell</translation>
    </message>
    <message>
        <source>Porous Material</source>
        <translation>Poröst material</translation>
    </message>
    <message>
        <source>Flow Resistivity  </source>
        <translation>Strömningsresistivitet  </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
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
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>Toggle lock</source>
        <translation>Lås/lås upp</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Adjust region settings</source>
        <translation>Ändra regioninställningar</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Import item(s)...</source>
        <translation>Importera objekt...</translation>
    </message>
    <message>
        <source>Export selected item...</source>
        <translation>Exportera markerat objekt...</translation>
    </message>
    <message>
        <source>Backup...</source>
        <translation>Säkerhetskopiera...</translation>
    </message>
    <message>
        <source>Restore: From back up file</source>
        <translation>Återställ: från säkerhetskopia</translation>
    </message>
    <message>
        <source>SORVO Materials file</source>
        <translation>SORVO materialfil</translation>
    </message>
    <message>
        <source>SORVO Profiles file</source>
        <translation>SORVO profilfil</translation>
    </message>
    <message>
        <source>SORVO Glazing file</source>
        <translation>SORVO glasfil</translation>
    </message>
    <message>
        <source>SORVO Floor Covers file</source>
        <translation>SORVO golvbeläggningsfil</translation>
    </message>
    <message>
        <source>SORVO Absorption file</source>
        <translation>SORVO absorbentfil</translation>
    </message>
    <message>
        <source>Restore All SORVO Factory files</source>
        <translation>Återställ alla SORVO fabriksfiler</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Verktyg</translation>
    </message>
    <message>
        <source>Restore: Sorvo factory files</source>
        <translation>Återställ: Sorvos fabriksfiler</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppen</translation>
    </message>
    <message>
        <source>User locked</source>
        <translation>Låst av användaren</translation>
    </message>
    <message>
        <source>Sorvo protected</source>
        <translation>Skyddad av Sorvo</translation>
    </message>
    <message>
        <source>&lt;&lt; Hide Regions</source>
        <translation>&lt;&lt; Dölj regioner</translation>
    </message>
    <message>
        <source>&lt;&lt; Hide advanced</source>
        <translation>&lt;&lt; Dölj avancerat</translation>
    </message>
</context>
<context>
    <name>sorvo::TOutdoorChart</name>
    <message>
        <source>Copy Graph to Clipboard</source>
        <translation>Kopiera diagram till Urklipp</translation>
    </message>
</context>
<context>
    <name>sorvo::TPDFDialog</name>
    <message>
        <source>PDF Dialog</source>
        <translation>PDF-dialog</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Sorvo.pdf</source>
        <translation>Sorvo.pdf</translation>
    </message>
    <message>
        <source>Choose the PDF file</source>
        <translation>Välj PDF-fil</translation>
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
        <translation>Spara och PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Acrobat file (*.pdf)</source>
        <translation>Acrobat-fil (*.pdf)</translation>
    </message>
</context>
<context>
    <name>sorvo::TPanelDimensionsForm</name>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Room volume</source>
        <translation>Rumsvolym</translation>
    </message>
    <message>
        <source>Reverberation time</source>
        <translation>Efterklangstid</translation>
    </message>
    <message>
        <source>Area should not be less than 1.2m2</source>
        <translation>Arean bör inte vara mindre än 1.2m2</translation>
    </message>
</context>
<context>
    <name>sorvo::TPartGridForm</name>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profilnamn</translation>
    </message>
    <message>
        <source>Rib Width </source>
        <translation>Ribbredd </translation>
    </message>
    <message>
        <source>Rib Period </source>
        <translation>Ribbdelning </translation>
    </message>
    <message>
        <source>Rib Valley </source>
        <translation>Ribbdal </translation>
    </message>
    <message>
        <source>Rib Height </source>
        <translation>Ribbhöjd </translation>
    </message>
    <message>
        <source>Skin thickness</source>
        <translation>Ytskiktets tjocklek</translation>
    </message>
    <message>
        <source>Core thickness can not be zero for ElasticCore materials</source>
        <translation>Kärnans tjocklek får inte vara noll för material med elastisk kärna</translation>
    </message>
</context>
<context>
    <name>sorvo::TProfileSketch</name>
    <message>
        <source>period</source>
        <translation>delning</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>krön</translation>
    </message>
    <message>
        <source>valley</source>
        <translation>dal</translation>
    </message>
</context>
<context>
    <name>sorvo::TProgramHelp</name>
    <message>
        <source>Sorvo Help</source>
        <translation>Sorvo hjälp</translation>
    </message>
    <message>
        <source>it is not a help collection</source>
        <translation>den är ingen hjälpsamling</translation>
    </message>
    <message>
        <source>it does not hold Sorvo&apos;s guide</source>
        <translation>den innehåller inte Sorvos guide</translation>
    </message>
    <message>
        <source>its contents page cannot be read</source>
        <translation>dess innehållssida kan inte läsas</translation>
    </message>
</context>
<context>
    <name>sorvo::TProjectController</name>
    <message>
        <source>Sorvo data files</source>
        <translation>Sorvo datafiler</translation>
    </message>
    <message>
        <source>Sound Insulation Prediction</source>
        <translation>Beräkning av ljudisolering</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Namnlös</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Spara ändringar i %1?</translation>
    </message>
    <message>
        <source>File name: </source>
        <translation>Filnamn: </translation>
    </message>
    <message>
        <source>The project was not saved: the construction does not calculate.</source>
        <translation>Projektet sparades inte: konstruktionen går inte att beräkna.</translation>
    </message>
    <message>
        <source>The project was not saved: %1 is a file of an older release, which Sorvo reads but never writes. Save the project as a Sorvo data file (.sxl).</source>
        <translation>Projektet sparades inte: %1 är en fil från en äldre version, som Sorvo läser men aldrig skriver. Spara projektet som en Sorvo datafil (.sxl).</translation>
    </message>
    <message>
        <source>The project was not saved: %1</source>
        <translation>Projektet sparades inte: %1</translation>
    </message>
</context>
<context>
    <name>sorvo::TResultsController</name>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>Det finns ingen text i Urklipp</translation>
    </message>
    <message>
        <source>The drawing is too large to copy.</source>
        <translation>Ritningen är för stor för att kopieras.</translation>
    </message>
</context>
<context>
    <name>sorvo::TRoofPage</name>
    <message>
        <source>Area of Laboratory rainfall (ISO 140-18)</source>
        <translation>Area för laboratorieregn (ISO 140-18)</translation>
    </message>
    <message>
        <source>Laboratory rainfall (ISO 140-18) Area</source>
        <translation>Laboratorieregnets area (ISO 140-18)</translation>
    </message>
    <message>
        <source>Roof Area</source>
        <translation>Takets area</translation>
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
        <translation>Välj textur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
</TS>
