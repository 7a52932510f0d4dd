<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>MaterialKind</name>
    <message>
        <source>Isotropic</source>
        <translation>Izotropowy</translation>
    </message>
    <message>
        <source>Orthotropic</source>
        <translation>Ortotropowy</translation>
    </message>
    <message>
        <source>Elastic Core</source>
        <translation>Rdzeń sprężysty</translation>
    </message>
    <message>
        <source>InElastic Core</source>
        <translation>Rdzeń sztywny</translation>
    </message>
    <message>
        <source>Trapezoidal profile</source>
        <translation>Profil trapezowy</translation>
    </message>
    <message>
        <source>Corrugated profile</source>
        <translation>Profil falisty</translation>
    </message>
</context>
<context>
    <name>OutdoorReport</name>
    <message>
        <source>Elements 6 to 8 carry area: the room sound level includes them.</source>
        <translation>Elementy 6 do 8 mają powierzchnię: poziom dźwięku w pomieszczeniu je uwzględnia.</translation>
    </message>
    <message>
        <source>Title :%1</source>
        <translation>Tytuł: %1</translation>
    </message>
    <message>
        <source>Comments :</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Equation Constant</source>
        <translation>Stała równania</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>PdfNames</name>
    <message>
        <source>The PDF was not written: it has no name.</source>
        <translation>Plik PDF nie został zapisany: nie ma nazwy.</translation>
    </message>
    <message>
        <source>The PDF was not written: %1 is a Sorvo project or calculation, which a report never replaces. Give the PDF a name ending in .pdf.</source>
        <translation>Plik PDF nie został zapisany: %1 to projekt lub obliczenie programu Sorvo, którego raport nigdy nie zastępuje. Nadaj plikowi PDF nazwę zakończoną na .pdf.</translation>
    </message>
    <message>
        <source>The PDF was not written: %1 is a folder.</source>
        <translation>Plik PDF nie został zapisany: %1 to folder.</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source>The printer %1 cannot print.</source>
        <translation>Drukarka %1 nie może drukować.</translation>
    </message>
    <message>
        <source>The printer %1 did not finish the report.</source>
        <translation>Drukarka %1 nie ukończyła raportu.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>Nie można zapisać pliku PDF %1: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: the page could not be started.</source>
        <translation>Nie można zapisać pliku PDF %1: nie udało się rozpocząć strony.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: the page could not be finished.</source>
        <translation>Nie można zapisać pliku PDF %1: nie udało się zakończyć strony.</translation>
    </message>
    <message>
        <source>The PDF file %1 was not written: there is no report of this kind.</source>
        <translation>Plik PDF %1 nie został zapisany: brak raportu tego rodzaju.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 już istnieje. Zastąpić go?</translation>
    </message>
</context>
<context>
    <name>Sorvo</name>
    <message>
        <source>Sound Insulation Prediction</source>
        <comment>TxtSoundInsulationPrediction</comment>
        <translation>Prognoza izolacyjności akustycznej</translation>
    </message>
    <message>
        <source>Impact Sound Prediction</source>
        <comment>TxtImpactSoundPrediction</comment>
        <translation>Prognoza dźwięków uderzeniowych</translation>
    </message>
    <message>
        <source>Rainfall Noise Prediction</source>
        <comment>TxtRainfallNoisePrediction</comment>
        <translation>Prognoza hałasu deszczu</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>TxtArea</comment>
        <translation>Powierzchnia</translation>
    </message>
    <message>
        <source>Please input element area</source>
        <comment>TxtPleaseInputElementArea</comment>
        <translation>Wprowadź powierzchnię elementu</translation>
    </message>
    <message>
        <source>Surface Mass </source>
        <comment>TxtSurfaceMass</comment>
        <translation>Masa powierzchniowa </translation>
    </message>
    <message>
        <source>Critical Freq </source>
        <comment>TxtCriticalFreq</comment>
        <translation>Częstotliwość koincydencji </translation>
    </message>
    <message>
        <source>Mass-air-mass </source>
        <comment>TxtMassAirMass</comment>
        <translation>Masa-powietrze-masa </translation>
    </message>
    <message>
        <source>Triple glazing has not been validated with glazing thickness &gt; 7.5 mm<byte value="xd"/>Treat answers with caution</source>
        <comment>TxtTripleGlazingNotValidated</comment>
        <translation>Potrójne przeszklenie nie zostało zweryfikowane dla szyb o grubości &gt; 7.5 mm<byte value="xd"/>Wyniki należy traktować ostrożnie</translation>
    </message>
    <message>
        <source>Minimum air gap is 3mm</source>
        <comment>TxtMinimumAirGapIs3mm</comment>
        <translation>Minimalna szczelina powietrzna wynosi 3mm</translation>
    </message>
    <message>
        <source>PDF Save As</source>
        <comment>TxtPDFSaveAs</comment>
        <translation>Zapisz PDF jako</translation>
    </message>
    <message>
        <source>Save As</source>
        <comment>TxtSaveAs</comment>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Input caption</source>
        <comment>TxtInputCaption</comment>
        <translation>Wprowadź podpis</translation>
    </message>
    <message>
        <source>caption for construction</source>
        <comment>TxtCaptionForConstruction</comment>
        <translation>podpis konstrukcji</translation>
    </message>
    <message>
        <source>Panel Size </source>
        <comment>TxtPanelSize</comment>
        <translation>Wymiary przegrody </translation>
    </message>
    <message>
        <source>Leak area  </source>
        <comment>TxtLeakArea</comment>
        <translation>Powierzchnia nieszczelności  </translation>
    </message>
    <message>
        <source>Panel area  </source>
        <comment>TxtPanelArea</comment>
        <translation>Powierzchnia przegrody  </translation>
    </message>
    <message>
        <source>Flow Resistivity  </source>
        <comment>TxtFlowResistivity</comment>
        <translation>Opór przepływu powietrza  </translation>
    </message>
    <message>
        <source>Leak depth must be greater than zero</source>
        <comment>TxtLeakDepthMustBeGreaterThanZero</comment>
        <translation>Głębokość nieszczelności musi być większa od zera</translation>
    </message>
    <message>
        <source>Timber Joists</source>
        <comment>TxtTimberJoists</comment>
        <translation>Belki drewniane</translation>
    </message>
    <message>
        <source>ZGirt Joists</source>
        <comment>TxtZGirtJoists</comment>
        <translation>Belki Z</translation>
    </message>
    <message>
        <source>Custom Joists</source>
        <comment>TxtCustomJoists</comment>
        <translation>Belki użytkownika</translation>
    </message>
    <message>
        <source> must be greater than</source>
        <comment>TxtMustBeGreaterThan</comment>
        <translation> musi być większe niż</translation>
    </message>
    <message>
        <source> must be greater than zero</source>
        <comment>TxtMustBeGreaterThanZero</comment>
        <translation> musi być większe od zera</translation>
    </message>
    <message>
        <source>Joist spacing</source>
        <comment>TxtJoistSpacing</comment>
        <translation>Rozstaw belek</translation>
    </message>
    <message>
        <source>Absorption thickness</source>
        <comment>TxtAbsorptionThickness</comment>
        <translation>Grubość materiału pochłaniającego</translation>
    </message>
    <message>
        <source>With </source>
        <comment>TxtWith</comment>
        <translation>Z </translation>
    </message>
    <message>
        <source>Sorry, you can not have Elastic or Stiff core materials in this layer</source>
        <comment>TxtNoElasticOrStiffCoreInLayer</comment>
        <translation>Niestety, w tej warstwie nie można użyć materiałów z rdzeniem sprężystym lub sztywnym</translation>
    </message>
    <message>
        <source>The Composite TL Calculator is full.
All 14 rows contain data.</source>
        <comment>TxtCompositeTLCalculatorFull</comment>
        <translation>Kalkulator TL jest pełen.
Wszystkie 14 rzędów zawierają dane.</translation>
    </message>
    <message>
        <source>Natural rain comprises a range of different drop sizes.

The area of Natural rainfall is equal to the area of the Roof.</source>
        <comment>TxtNaturalRainDropsNote</comment>
        <translation>Naturalny deszcz składa się z kropli o różnych wielkościach.

Powierzchnia naturalnego deszczu jest równa powierzchni dachu.</translation>
    </message>
    <message>
        <source>(Uncheck to hide message and change rain type)</source>
        <comment>TxtUncheckHideMessageChangeRainType</comment>
        <translation>(Odznacz, aby ukryć komunikat i zmienić rodzaj deszczu)</translation>
    </message>
    <message>
        <source>Floor covers not yet validated <byte value="xd"/> for light weight floors</source>
        <comment>TxtFloorCoversNotValidatedLightweight</comment>
        <translation>Wykładziny podłogowe jeszcze niezweryfikowane <byte value="xd"/> dla lekkich stropów</translation>
    </message>
    <message>
        <source>Australia</source>
        <comment>TxtAustralia</comment>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Chile</source>
        <comment>TxtChile</comment>
        <translation>Chile</translation>
    </message>
    <message>
        <source>China</source>
        <comment>TxtChina</comment>
        <translation>Chiny</translation>
    </message>
    <message>
        <source>France</source>
        <comment>TxtFrance</comment>
        <translation>Francja</translation>
    </message>
    <message>
        <source>Germany</source>
        <comment>TxtGermany</comment>
        <translation>Niemcy</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <comment>TxtHongKong</comment>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>India</source>
        <comment>TxtIndia</comment>
        <translation>Indie</translation>
    </message>
    <message>
        <source>Italy</source>
        <comment>TxtItaly</comment>
        <translation>Włochy</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <comment>TxtNewZealand</comment>
        <translation>Nowa Zelandia</translation>
    </message>
    <message>
        <source>Poland</source>
        <comment>TxtPoland</comment>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Spain</source>
        <comment>TxtSpain</comment>
        <translation>Hiszpania</translation>
    </message>
    <message>
        <source>Sweden</source>
        <comment>TxtSweden</comment>
        <translation>Szwecja</translation>
    </message>
    <message>
        <source>U.K.</source>
        <comment>TxtUK</comment>
        <translation>Wielka Brytania</translation>
    </message>
    <message>
        <source>U.S.A</source>
        <comment>TxtUSA</comment>
        <translation>USA</translation>
    </message>
    <message>
        <source>Belgium</source>
        <comment>TxtBelgium</comment>
        <translation>Belgia</translation>
    </message>
    <message>
        <source>The Netherlands</source>
        <comment>TxtTheNetherlands</comment>
        <translation>Holandia</translation>
    </message>
    <message>
        <source>Korea</source>
        <comment>TxtKorea</comment>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>TxtCancel</comment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Material Type</source>
        <comment>TxtMaterialType</comment>
        <translation>Rodzaj materiału</translation>
    </message>
    <message>
        <source>Number of Linings</source>
        <comment>TxtNumberOfLinings</comment>
        <translation>Liczba warstw</translation>
    </message>
    <message>
        <source>Sewell&apos;s correction enabled</source>
        <comment>TxtSewellsCorrectionEnabled</comment>
        <translation>Korekta Sewella włączona</translation>
    </message>
    <message>
        <source>Sewell&apos;s correction disabled</source>
        <comment>TxtSewellsCorrectionDisabled</comment>
        <translation>Korekta Sewella wyłączona</translation>
    </message>
    <message>
        <source>Edge damping enabled</source>
        <comment>TxtEdgeDampingEnabled</comment>
        <translation>Tłumienie na krawędziach włączone</translation>
    </message>
    <message>
        <source>Edge damping disabled</source>
        <comment>TxtEdgeDampingDisabled</comment>
        <translation>Tłumienie na krawędziach wyłączone</translation>
    </message>
    <message>
        <source>Joist width</source>
        <comment>TxtJoistWidth</comment>
        <translation>Szerokość belki</translation>
    </message>
    <message>
        <source>Joist length</source>
        <comment>TxtJoistLength</comment>
        <translation>Długość belki</translation>
    </message>
    <message>
        <source>Joist deph is linked to air gap depth.  Joist depth will not be updated.</source>
        <comment>TxtJoistDepthLinkedToAirGap</comment>
        <translation>Wysokość belki jest powiązana z głębokością szczeliny powietrznej.  Wysokość belki nie zostanie zaktualizowana.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>TxtCopy</comment>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>TxtOK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>TxtHide</comment>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>TxtShow</comment>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <comment>TxtTrapezoidal2</comment>
        <translation>Trapezowy</translation>
    </message>
    <message>
        <source>beam bending stiffness</source>
        <comment>TxtBeamBendingStiffness</comment>
        <translation>sztywność belki na zginanie</translation>
    </message>
    <message>
        <source>Texture</source>
        <comment>TxtTexture</comment>
        <translation>Tekstura</translation>
    </message>
    <message>
        <source>Sorvo</source>
        <comment>TxtSorvo</comment>
        <translation>Sorvo</translation>
    </message>
    <message>
        <source>advanced</source>
        <comment>TxtAdvanced</comment>
        <translation>zaawansowane</translation>
    </message>
    <message>
        <source>Locked </source>
        <comment>TxtLocked</comment>
        <translation>Zablokowany </translation>
    </message>
    <message>
        <source>Sorvo protected </source>
        <comment>TxtSorvoProtected</comment>
        <translation>Chroniony przez Sorvo </translation>
    </message>
    <message>
        <source>Glazing</source>
        <comment>TxtGlazingPageCaption</comment>
        <translation>Przeszklenie</translation>
    </message>
    <message>
        <source>Porous Material</source>
        <comment>TxtPorousMaterialPageCaption</comment>
        <translation>Materiał porowaty</translation>
    </message>
    <message>
        <source>SORVO Materials Editor</source>
        <comment>TxtSorvoMaterialsEditor</comment>
        <translation>Edytor materiałów SORVO</translation>
    </message>
    <message>
        <source>You have chosen to update the Materials files, do you wish to proceed?</source>
        <comment>TxtUpdateMaterialsFilesQuestion</comment>
        <translation>Wybrano aktualizację plików materiałów. Czy kontynuować?</translation>
    </message>
    <message>
        <source>Cannot Delete Last Item</source>
        <comment>TxtCannotDeleteLastItem</comment>
        <translation>Nie można usunąć ostatniej pozycji</translation>
    </message>
    <message>
        <source>Warning: Number of items cannot exceed </source>
        <comment>TxtWarningNumberOfItemsCannotExceed</comment>
        <translation>Uwaga: liczba pozycji nie może przekroczyć </translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <comment>TxtThereIsNoTextOnTheClipboard</comment>
        <translation>W schowku nie ma tekstu</translation>
    </message>
    <message>
        <source>Are you sure you want to restore Factory settings for the list:</source>
        <comment>TxtRestoreFactoryListQuestion</comment>
        <translation>Czy na pewno przywrócić ustawienia fabryczne listy:</translation>
    </message>
    <message>
        <source>Are you sure you want to restore Factory settings on ALL files?</source>
        <comment>TxtRestoreAllFactoryFilesQuestion</comment>
        <translation>Czy na pewno przywrócić ustawienia fabryczne WSZYSTKICH plików?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>TxtWarning</comment>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Do you want to replace the </source>
        <comment>TxtDoYouWantToReplace</comment>
        <translation>Czy zastąpić </translation>
    </message>
    <message>
        <source>with the contents from:</source>
        <comment>TxtWithTheContentsFrom</comment>
        <translation>zawartością z:</translation>
    </message>
    <message>
        <source> list</source>
        <comment>TxtList</comment>
        <translation> lista</translation>
    </message>
    <message>
        <source>User</source>
        <comment>TxtUser</comment>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>Count</source>
        <comment>TxtCount</comment>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Adjust User List file locations</source>
        <comment>TxtAdjustUserListFileLocations</comment>
        <translation>Zmień lokalizację list użytkownika</translation>
    </message>
    <message>
        <source>Expert Mode!</source>
        <comment>TxtExpertMode</comment>
        <translation>Tryb eksperta!</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>TxtExport</comment>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Maximum number of items that can be imported:</source>
        <comment>TxtMaximumItemsToImport</comment>
        <translation>Maksymalna liczba pozycji do zaimportowania:</translation>
    </message>
    <message>
        <source>Would you like to add the following items?</source>
        <comment>TxtAddFollowingItemsQuestion</comment>
        <translation>Czy dodać następujące pozycje?</translation>
    </message>
    <message>
        <source>Copy Side A parameters to Side B</source>
        <comment>TxtCopySideAParametersToSideB</comment>
        <translation>Kopiuj parametry strony A do strony B</translation>
    </message>
    <message>
        <source>Copy Side B parameters to Side A</source>
        <comment>TxtCopySideBParametersToSideA</comment>
        <translation>Kopiuj parametry strony B do strony A</translation>
    </message>
    <message>
        <source>item(s)</source>
        <comment>TxtItems</comment>
        <translation>pozycja(-e)</translation>
    </message>
    <message>
        <source>Core type</source>
        <comment>TxtCoreType</comment>
        <translation>Rodzaj rdzenia</translation>
    </message>
    <message>
        <source>Orthotropic Ratio</source>
        <comment>TxtOrthotropicRatio</comment>
        <translation>Współczynnik ortotropii</translation>
    </message>
    <message>
        <source>Isotropic</source>
        <comment>TxtIsotropic</comment>
        <translation>Izotropowy</translation>
    </message>
    <message>
        <source>Orthotropic</source>
        <comment>TxtOrthotropic</comment>
        <translation>Ortotropowy</translation>
    </message>
    <message>
        <source>Elastic core</source>
        <comment>TxtElasticCore</comment>
        <translation>Rdzeń sprężysty</translation>
    </message>
    <message>
        <source>Inelastic core</source>
        <comment>TxtInelasticCore</comment>
        <translation>Rdzeń sztywny</translation>
    </message>
    <message>
        <source>Corrugated</source>
        <comment>TxtCorrugated</comment>
        <translation>Falisty</translation>
    </message>
    <message>
        <source>Laminate</source>
        <comment>TxtLaminate</comment>
        <translation>Laminat</translation>
    </message>
    <message>
        <source>Composite TL</source>
        <comment>TxtCompositeTL</comment>
        <translation>Izolacyjność wypadkowa</translation>
    </message>
    <message>
        <source>Exterior Sound Pressure Level</source>
        <comment>TxtExteriorSoundPressureLevel</comment>
        <translation>Poziom ciśnienia akustycznego na zewnątrz</translation>
    </message>
    <message>
        <source>Sound Transmission Loss</source>
        <comment>TxtSoundTransmissionLoss</comment>
        <translation>Izolacyjność akustyczna</translation>
    </message>
    <message>
        <source>Reverberation Times (secs)</source>
        <comment>TxtReverberationTimesSecs</comment>
        <translation>Czasy pogłosu (s)</translation>
    </message>
    <message>
        <source>Calculation will be cleared if you change bandwidth. Are you sure</source>
        <comment>TxtChangeBandwidthClearsCalculation</comment>
        <translation>Obliczenia zostaną usunięte po zmianie szerokości pasma. Czy na pewno</translation>
    </message>
    <message>
        <source>Estimated Facade Shape Level Difference</source>
        <comment>TxtEstimatedFacadeShapeLevelDifference</comment>
        <translation>Szacowana różnica poziomów zależna od kształtu fasady</translation>
    </message>
    <message>
        <source>Overall</source>
        <comment>TxtOverall</comment>
        <translation>Całkowity</translation>
    </message>
    <message>
        <source>(Uncheck to hide message and clear all data)</source>
        <comment>TxtUncheckHideMessageClearAllData</comment>
        <translation>(Odznacz, aby ukryć komunikat i usunąć wszystkie dane)</translation>
    </message>
    <message>
        <source>Keep Data</source>
        <comment>TxtKeepData</comment>
        <translation>Zachowaj dane</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <comment>TxtClearData</comment>
        <translation>Usuń dane</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>TxtTotal</comment>
        <translation>Razem</translation>
    </message>
    <message>
        <source>The Element name maximum number of characters is 13</source>
        <comment>TxtElementNameTooLong</comment>
        <translation>Nazwa elementu może mieć najwyżej 13 znaków</translation>
    </message>
    <message>
        <source>Clear all data from the Composite TL Calculator?</source>
        <comment>TxtClearAllDataFromCompositeTLCalculator</comment>
        <translation>Usunąć wszystkie dane z kalkulatora izolacyjności wypadkowej?</translation>
    </message>
    <message>
        <source>Next time the Composite TL Calculator is opened,
a new calculation will be started</source>
        <comment>TxtCompositeTLNewCalculationNextTime</comment>
        <translation>Przy następnym otwarciu kalkulatora izolacyjności wypadkowej
rozpocznie się nowe obliczenie</translation>
    </message>
    <message>
        <source>Roof</source>
        <comment>TxtRoof</comment>
        <translation>Dach</translation>
    </message>
    <message>
        <source>Outdoor To Indoor Sound Transmission Calculation</source>
        <comment>TxtOutdoorToIndoorSoundTransmissionCalculation</comment>
        <translation>Obliczenie przenoszenia dźwięku z zewnątrz do wewnątrz</translation>
    </message>
    <message>
        <source>Composite Transmission Loss Calculation</source>
        <comment>TxtCompositeTransmissionLossCalculation</comment>
        <translation>Obliczenie izolacyjności akustycznej wypadkowej</translation>
    </message>
    <message>
        <source>Infill</source>
        <comment>TxtInfill</comment>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>Room volume</source>
        <comment>TxtRoomVolume</comment>
        <translation>Kubatura pomieszczenia</translation>
    </message>
    <message>
        <source>Reveberation time</source>
        <comment>TxtReveberationTime</comment>
        <translation>Czas pogłosu</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <comment>TxtTrapezoidal</comment>
        <translation>Trapezowy</translation>
    </message>
    <message>
        <source>Mass-air-mass resonant frequency</source>
        <comment>TxtMassAirMassResonantFrequency</comment>
        <translation>Częstotliwość rezonansowa masa-powietrze-masa</translation>
    </message>
    <message>
        <source>Panel 1</source>
        <comment>TxtPanel1</comment>
        <translation>Przegroda 1</translation>
    </message>
    <message>
        <source>Inner layer</source>
        <comment>TxtInnerLayer</comment>
        <translation>Warstwa wewnętrzna</translation>
    </message>
    <message>
        <source>Outer layer</source>
        <comment>TxtOuterLayer</comment>
        <translation>Warstwa zewnętrzna</translation>
    </message>
    <message>
        <source>Incident Angle °</source>
        <comment>TxtIncidentAngle</comment>
        <translation>Kąt padania °</translation>
    </message>
    <message>
        <source>First pane</source>
        <comment>TxtFirstPane</comment>
        <translation>Pierwsza szyba</translation>
    </message>
    <message>
        <source>Second pane</source>
        <comment>TxtSecondPane</comment>
        <translation>Druga szyba</translation>
    </message>
    <message>
        <source>Third pane</source>
        <comment>TxtThirdPane</comment>
        <translation>Trzecia szyba</translation>
    </message>
    <message>
        <source>VRN Rain</source>
        <comment>TxtVRNRain</comment>
        <translation>Deszcz VRN</translation>
    </message>
    <message>
        <source>System description</source>
        <comment>TxtSystemDescription</comment>
        <translation>Opis systemu</translation>
    </message>
    <message>
        <source>Joists</source>
        <comment>TxtJoists</comment>
        <translation>Belki</translation>
    </message>
    <message>
        <source>Z Girt</source>
        <comment>TxtZGirt</comment>
        <translation>Profil Z</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>TxtDimensions</comment>
        <translation>Wymiary</translation>
    </message>
    <message>
        <source>Absorptive facing </source>
        <comment>TxtAbsorptiveFacing</comment>
        <translation>Okładzina pochłaniająca </translation>
    </message>
    <message>
        <source>Frequency</source>
        <comment>TxtFrequency</comment>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Display</source>
        <comment>TxtDisplay</comment>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>TxtType</comment>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Plateau Height</source>
        <comment>TxtPlateauHeight</comment>
        <translation>Wysokość plateau</translation>
    </message>
    <message>
        <source>Underlay</source>
        <comment>TxtUnderlay</comment>
        <translation>Podkład</translation>
    </message>
    <message>
        <source>Reduction of Impact Sound</source>
        <comment>TxtReductionOfImpactSound</comment>
        <translation>Redukcja dźwięków uderzeniowych</translation>
    </message>
    <message>
        <source>Rib width</source>
        <comment>TxtRibWidth</comment>
        <translation>Szerokość żebra</translation>
    </message>
    <message>
        <source>Rib valley</source>
        <comment>TxtRibValley</comment>
        <translation>Dolina żebra</translation>
    </message>
    <message>
        <source>Rib height</source>
        <comment>TxtRibHeight</comment>
        <translation>Wysokość żebra</translation>
    </message>
    <message>
        <source>Rib period</source>
        <comment>TxtRibPeriod</comment>
        <translation>Rozstaw żeber</translation>
    </message>
    <message>
        <source>According to </source>
        <comment>TxtAccordingTo</comment>
        <translation>Według </translation>
    </message>
    <message>
        <source>Octave Band Centre Frequency (Hz)</source>
        <comment>TxtOctaveBandCentreFrequencyHz</comment>
        <translation>Częstotliwość środkowa pasma oktawowego (Hz)</translation>
    </message>
    <message>
        <source>Equation</source>
        <comment>TxtEquation</comment>
        <translation>Równanie</translation>
    </message>
    <message>
        <source>Constant</source>
        <comment>TxtConstant</comment>
        <translation>Stała</translation>
    </message>
    <message>
        <source>Receiver</source>
        <comment>TxtReceiver</comment>
        <translation>Odbiornik</translation>
    </message>
    <message>
        <source>Stud spacing</source>
        <comment>TxtStudSpacing</comment>
        <translation>Rozstaw słupków</translation>
    </message>
    <message>
        <source>Airgap</source>
        <comment>TxtAirgap</comment>
        <translation>Pustka powietrzna</translation>
    </message>
    <message>
        <source>Joist depth</source>
        <comment>TxtJoistDepth</comment>
        <translation>Wysokość belki</translation>
    </message>
    <message>
        <source>Sound Power Level (Input dB)</source>
        <comment>TxtSoundPowerLevelInputDB</comment>
        <translation>Poziom mocy akustycznej (dB na wejściu)</translation>
    </message>
    <message>
        <source>Sound Power Level (Output dB)</source>
        <comment>TxtSoundPowerLevelOutputDB</comment>
        <translation>Poziom mocy akustycznej (dB na wyjściu)</translation>
    </message>
    <message>
        <source>Sound Intensity Level (dB)</source>
        <comment>TxtSoundIntensityLevelDB</comment>
        <translation>Poziom natężenia dźwięku (dB)</translation>
    </message>
    <message>
        <source>Sound Pressure Level (Lprev dB)</source>
        <comment>TxtSoundPressureLevelLprevDB</comment>
        <translation>Poziom ciśnienia akustycznego (Lprev dB)</translation>
    </message>
    <message>
        <source>Always show this message</source>
        <comment>TxtAlwaysShowThisMessage</comment>
        <translation>Zawsze pokazuj ten komunikat</translation>
    </message>
    <message>
        <source>of</source>
        <comment>TxtOf</comment>
        <translation>z</translation>
    </message>
    <message>
        <source>Panel 2</source>
        <comment>TxtPanel2</comment>
        <translation>Przegroda 2</translation>
    </message>
    <message>
        <source>Panel 3</source>
        <comment>TxtPanel3</comment>
        <translation>Przegroda 3</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <comment>TxtFrequencyHz</comment>
        <translation>częstotliwość (Hz)</translation>
    </message>
    <message>
        <source>Rainfall</source>
        <comment>TxtRainfall</comment>
        <translation>Deszcz</translation>
    </message>
    <message>
        <source>Drop diameter</source>
        <comment>TxtDropDiameter</comment>
        <translation>Średnica kropli</translation>
    </message>
    <message>
        <source>Rain Velocity</source>
        <comment>TxtRainVelocity</comment>
        <translation>Prędkość deszczu</translation>
    </message>
    <message>
        <source>Natural Rain</source>
        <comment>TxtNaturalRain</comment>
        <translation>Deszcz naturalny</translation>
    </message>
    <message>
        <source>Solid joist(timber or Twinaplate)</source>
        <comment>TxtSolidJoistTimberOrTwinaplate</comment>
        <translation>Belka pełna (drewno lub Twinaplate)</translation>
    </message>
    <message>
        <source>Suspended light steel grid</source>
        <comment>TxtSuspendedLightSteelGrid</comment>
        <translation>Podwieszony lekki ruszt stalowy</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip</source>
        <comment>TxtRubberIsolationClip</comment>
        <translation>Gumowy wieszak wibroizolacyjny</translation>
    </message>
    <message>
        <source>Separate joists</source>
        <comment>TxtSeparateJoists</comment>
        <translation>Belki niezależne</translation>
    </message>
    <message>
        <source>Resilient clip or channel</source>
        <comment>TxtResilientClipOrChannel</comment>
        <translation>Sprężysty wieszak lub profil</translation>
    </message>
    <message>
        <source>All regions</source>
        <comment>TxtAllRegions</comment>
        <translation>Wszystkie regiony</translation>
    </message>
    <message>
        <source>Thickness </source>
        <comment>TxtThickness</comment>
        <translation>Grubość </translation>
    </message>
    <message>
        <source>Floor Cover</source>
        <comment>TxtFloorCover</comment>
        <translation>Wykładzina podłogowa</translation>
    </message>
    <message>
        <source>Density</source>
        <comment>TxtDensityText</comment>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Regions</source>
        <comment>TxtRegions</comment>
        <translation>Regiony</translation>
    </message>
    <message>
        <source>Laboratory rainfall (ISO 140-18)</source>
        <comment>TxtLaboratoryRainfallISO14018</comment>
        <translation>Deszcz laboratoryjny (ISO 140-18)</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>TxtArea2</comment>
        <translation>Powierzchnia</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>TxtCustom</comment>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Damping</source>
        <comment>TxtDamping</comment>
        <translation>Tłumienie</translation>
    </message>
    <message>
        <source>Flat</source>
        <comment>TxtFlat</comment>
        <translation>Płaski</translation>
    </message>
    <message>
        <source>Corrugations</source>
        <comment>TxtCorrugations</comment>
        <translation>Fale</translation>
    </message>
    <message>
        <source>Cavity</source>
        <comment>TxtCavity</comment>
        <translation>Pustka</translation>
    </message>
    <message>
        <source>Side A</source>
        <comment>TxtSideA</comment>
        <translation>Strona A</translation>
    </message>
    <message>
        <source>Core</source>
        <comment>TxtCore</comment>
        <translation>Rdzeń</translation>
    </message>
    <message>
        <source>Side B</source>
        <comment>TxtSideB</comment>
        <translation>Strona B</translation>
    </message>
    <message>
        <source>Youngs Modulus </source>
        <comment>TxtYoungsModulus</comment>
        <translation>Moduł Younga </translation>
    </message>
    <message>
        <source>Materials</source>
        <comment>TxtMaterials</comment>
        <translation>Materiały</translation>
    </message>
    <message>
        <source>Colour</source>
        <comment>TxtColour</comment>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>User list</source>
        <comment>TxtUserList</comment>
        <translation>Lista użytkownika</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>TxtProfile</comment>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Incident sound level (freefield)</source>
        <comment>TxtIncidentSoundLevelFreefield</comment>
        <translation>Poziom dźwięku padającego (pole swobodne)</translation>
    </message>
    <message>
        <source>Overall dBA</source>
        <comment>TxtOverallDBA</comment>
        <translation>Całkowity dBA</translation>
    </message>
    <message>
        <source>Facade Shape Level diff.</source>
        <comment>TxtFacadeShapeLevelDiff</comment>
        <translation>Różnica poz. od kształtu fasady</translation>
    </message>
    <message>
        <source>Element sound level contribution</source>
        <comment>TxtElementSoundLevelContribution</comment>
        <translation>Udział elementu w poziomie dźwięku</translation>
    </message>
    <message>
        <source>Room sound level</source>
        <comment>TxtRoomSoundLevel</comment>
        <translation>Poziom dźwięku w pomieszczeniu</translation>
    </message>
    <message>
        <source>Element</source>
        <comment>TxtElement</comment>
        <translation>Element</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>TxtHelp</comment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>TxtClose</comment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Calculate</source>
        <comment>TxtCalculate</comment>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>TxtSave</comment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Insert</source>
        <comment>TxtInsert</comment>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>TxtDelete</comment>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>TxtPaste</comment>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>TxtEdit</comment>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Composite TL Calculator</source>
        <comment>TxtCompositeTLCalculator</comment>
        <translation>Kalkulator izolacyjności wypadkowej</translation>
    </message>
    <message>
        <source>Material Properties</source>
        <comment>TxtMaterialProperties</comment>
        <translation>Właściwości materiału</translation>
    </message>
    <message>
        <source>Cavity Absorption</source>
        <comment>TxtCavityAbsorption</comment>
        <translation>Wypełnienie pochłaniające pustki</translation>
    </message>
    <message>
        <source>Joist properties</source>
        <comment>TxtJoistProperties</comment>
        <translation>Właściwości belek</translation>
    </message>
    <message>
        <source>Link joist depth to airgap</source>
        <comment>TxtLinkJoistDepthToAirgap</comment>
        <translation>Powiąż wysokość belki ze szczeliną powietrzną</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>TxtType2</comment>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Automatic (Timber joists or ZGirt)</source>
        <comment>TxtAutomaticTimberJoistsOrZGirt</comment>
        <translation>Automatycznie (belki drewniane lub Z)</translation>
    </message>
    <message>
        <source>Calculators</source>
        <comment>TxtCalculators</comment>
        <translation>Kalkulatory</translation>
    </message>
    <message>
        <source>File</source>
        <comment>TxtFile</comment>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>TxtTools</comment>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>TxtOpen</comment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <comment>TxtSaveAndPDF</comment>
        <translation>Zapisz i PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>TxtPrint</comment>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print preview</source>
        <comment>TxtPrintPreview</comment>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <comment>TxtPrintToPDF</comment>
        <translation>Drukuj do PDF</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>TxtReset</comment>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Settings...</source>
        <comment>TxtSettings</comment>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>STC/Rw Toggle</source>
        <comment>TxtSTCRwToggle</comment>
        <translation>Przełącz STC/Rw</translation>
    </message>
    <message>
        <source>Help about Sorvo</source>
        <comment>TxtHelpAboutSorvo</comment>
        <translation>Pomoc dotycząca Sorvo</translation>
    </message>
    <message>
        <source>Copy selected row</source>
        <comment>TxtCopySelectedRow</comment>
        <translation>Kopiuj zaznaczony wiersz</translation>
    </message>
    <message>
        <source>Copy all</source>
        <comment>TxtCopyAll</comment>
        <translation>Kopiuj wszystko</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <comment>TxtDeleteALine</comment>
        <translation>Usuń wiersz</translation>
    </message>
    <message>
        <source>Show/hide element plots</source>
        <comment>TxtShowHideElementPlots</comment>
        <translation>Pokaż/ukryj wykresy elementów</translation>
    </message>
    <message>
        <source>Return to Sorvo</source>
        <comment>TxtReturnToSorvo</comment>
        <translation>Powrót do Sorvo</translation>
    </message>
    <message>
        <source>Return to Sorvo, keep data</source>
        <comment>TxtReturnToSorvoKeepData</comment>
        <translation>Powrót do Sorvo, zachowaj dane</translation>
    </message>
    <message>
        <source>Exit and clear data</source>
        <comment>TxtExitAndClearData</comment>
        <translation>Zakończ i usuń dane</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>TxtExit</comment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>TxtUndo</comment>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>TxtRedo</comment>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Change rain type</source>
        <comment>TxtChangeRainType</comment>
        <translation>Zmień rodzaj deszczu</translation>
    </message>
    <message>
        <source>files</source>
        <comment>TxtFiles</comment>
        <translation>pliki</translation>
    </message>
    <message>
        <source>Adjust region settings</source>
        <comment>TxtAdjustRegionSettings</comment>
        <translation>Zmień ustawienia regionów</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>TxtName</comment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Details</source>
        <comment>TxtDetails</comment>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Loss Factor</source>
        <comment>TxtLossFactor</comment>
        <translation>Współczynnik strat</translation>
    </message>
    <message>
        <source>Modulus</source>
        <comment>TxtModulus</comment>
        <translation>Moduł</translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>TxtChart</comment>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Table</source>
        <comment>TxtTable</comment>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Floor Cover Thickness</source>
        <comment>TxtFloorCoverThickness</comment>
        <translation>Grubość wykładziny</translation>
    </message>
    <message>
        <source>Underlay Thickness</source>
        <comment>TxtUnderlayThickness</comment>
        <translation>Grubość podkładu</translation>
    </message>
    <message>
        <source>Base Floor Type</source>
        <comment>TxtBaseFloorType</comment>
        <translation>Rodzaj stropu nośnego</translation>
    </message>
    <message>
        <source>Heavy Weight</source>
        <comment>TxtHeavyWeight</comment>
        <translation>Ciężki</translation>
    </message>
    <message>
        <source>Light Weight</source>
        <comment>TxtLightWeight</comment>
        <translation>Lekki</translation>
    </message>
    <message>
        <source>Move up</source>
        <comment>TxtMoveUp</comment>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <comment>TxtMoveDown</comment>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Toggle lock</source>
        <comment>TxtToggleLock</comment>
        <translation>Przełącz blokadę</translation>
    </message>
    <message>
        <source>Restore: From back up file</source>
        <comment>TxtRestoreFromBackUpFile</comment>
        <translation>Przywróć: z pliku kopii zapasowej</translation>
    </message>
    <message>
        <source>Restore: Sorvo factory files</source>
        <comment>TxtRestoreSorvoFactoryFiles</comment>
        <translation>Przywróć: pliki fabryczne Sorvo</translation>
    </message>
    <message>
        <source>SORVO Materials file</source>
        <comment>TxtSorvoMaterialsFile</comment>
        <translation>Plik materiałów SORVO</translation>
    </message>
    <message>
        <source>SORVO Profiles file</source>
        <comment>TxtSorvoProfilesFile</comment>
        <translation>Plik profili SORVO</translation>
    </message>
    <message>
        <source>SORVO Glazing file</source>
        <comment>TxtSorvoGlazingFile</comment>
        <translation>Plik przeszkleń SORVO</translation>
    </message>
    <message>
        <source>SORVO Floor Covers file</source>
        <comment>TxtSorvoFloorCoversFile</comment>
        <translation>Plik wykładzin SORVO</translation>
    </message>
    <message>
        <source>SORVO Absorption file</source>
        <comment>TxtSorvoAbsorptionFile</comment>
        <translation>Plik materiałów pochłaniających SORVO</translation>
    </message>
    <message>
        <source>Restore All SORVO Factory files</source>
        <comment>TxtRestoreAllSorvoFactoryFiles</comment>
        <translation>Przywróć wszystkie pliki fabryczne SORVO</translation>
    </message>
    <message>
        <source>Choose texture</source>
        <comment>TxtChooseTexture</comment>
        <translation>Wybierz teksturę</translation>
    </message>
    <message>
        <source>Region settings</source>
        <comment>TxtRegionSettings</comment>
        <translation>Ustawienia regionów</translation>
    </message>
    <message>
        <source>View all</source>
        <comment>TxtViewAll</comment>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>View by region</source>
        <comment>TxtViewByRegion</comment>
        <translation>Pokaż według regionu</translation>
    </message>
    <message>
        <source>Material region properties</source>
        <comment>TxtMaterialRegionProperties</comment>
        <translation>Właściwości regionalne materiału</translation>
    </message>
    <message>
        <source>Select country by list</source>
        <comment>TxtSelectCountryByList</comment>
        <translation>Wybierz kraj z listy</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>TxtSelectAll</comment>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Show flanking limit</source>
        <comment>TxtShowFlankingLimit</comment>
        <translation>Pokaż ograniczenie bocznego przenoszenia</translation>
    </message>
    <message>
        <source>Source Properties</source>
        <comment>TxtSourceProperties</comment>
        <translation>Właściwości źródła</translation>
    </message>
    <message>
        <source>Sound source</source>
        <comment>TxtSoundSource</comment>
        <translation>Źródło dźwięku</translation>
    </message>
    <message>
        <source>White noise</source>
        <comment>TxtWhiteNoise</comment>
        <translation>Szum biały</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <comment>TxtPinkNoise</comment>
        <translation>Szum różowy</translation>
    </message>
    <message>
        <source>Speech</source>
        <comment>TxtSpeech</comment>
        <translation>Mowa</translation>
    </message>
    <message>
        <source>Other wave file</source>
        <comment>TxtOtherWaveFile</comment>
        <translation>Inny plik wave</translation>
    </message>
    <message>
        <source>Mic/Line in</source>
        <comment>TxtMicLineIn</comment>
        <translation>Mikrofon/Wejście liniowe</translation>
    </message>
    <message>
        <source>Tapping Machine</source>
        <comment>TxtTappingMachine</comment>
        <translation>Stukacz</translation>
    </message>
    <message>
        <source>Rain Noise</source>
        <comment>TxtRainNoise</comment>
        <translation>Hałas deszczu</translation>
    </message>
    <message>
        <source>Receiver Properties</source>
        <comment>TxtReceiverProperties</comment>
        <translation>Właściwości odbiornika</translation>
    </message>
    <message>
        <source>Output Gain (dB)</source>
        <comment>TxtOutputGainDB</comment>
        <translation>Wzmocnienie wyjścia (dB)</translation>
    </message>
    <message>
        <source>Show User </source>
        <comment>TxtShowUser</comment>
        <translation>Pokaż użytkownika </translation>
    </message>
    <message>
        <source>Show Sorvo </source>
        <comment>TxtShowSorvo</comment>
        <translation>Pokaż Sorvo </translation>
    </message>
    <message>
        <source>Materials List</source>
        <comment>TxtMaterialsList</comment>
        <translation>Lista materiałów</translation>
    </message>
    <message>
        <source>Profile List</source>
        <comment>TxtProfileList</comment>
        <translation>Lista profili</translation>
    </message>
    <message>
        <source>Glazing List</source>
        <comment>TxtGlazingList</comment>
        <translation>Lista przeszkleń</translation>
    </message>
    <message>
        <source>Floor Cover List</source>
        <comment>TxtFloorCoverList</comment>
        <translation>Lista wykładzin</translation>
    </message>
    <message>
        <source>Absorption List</source>
        <comment>TxtAbsorptionList</comment>
        <translation>Lista materiałów pochłaniających</translation>
    </message>
    <message>
        <source>Move selected item up the list</source>
        <comment>TxtMoveSelectedItemUp</comment>
        <translation>Przesuń zaznaczoną pozycję w górę listy</translation>
    </message>
    <message>
        <source>Move selected item down the list</source>
        <comment>TxtMoveSelectedItemDown</comment>
        <translation>Przesuń zaznaczoną pozycję w dół listy</translation>
    </message>
    <message>
        <source>Un/Lock the selected item</source>
        <comment>TxtUnlockSelectedItem</comment>
        <translation>Zablokuj/odblokuj zaznaczoną pozycję</translation>
    </message>
    <message>
        <source>Duplicate the selected item</source>
        <comment>TxtDuplicateSelectedItem</comment>
        <translation>Powiel zaznaczoną pozycję</translation>
    </message>
    <message>
        <source>Reduction Of Impact Sound</source>
        <comment>TxtReductionOfImpactSound2</comment>
        <translation>Redukcja dźwięków uderzeniowych</translation>
    </message>
    <message>
        <source>Export selected item...</source>
        <comment>TxtExportSelectedItem</comment>
        <translation>Eksportuj zaznaczoną pozycję...</translation>
    </message>
    <message>
        <source>Import item(s)...</source>
        <comment>TxtImportItems</comment>
        <translation>Importuj pozycje...</translation>
    </message>
    <message>
        <source>Poissons Ratio</source>
        <comment>TxtPoissonsRatio</comment>
        <translation>Współczynnik Poissona</translation>
    </message>
    <message>
        <source>Transmission Loss(dB)</source>
        <comment>TxtTransmissionLossDB, ASTM</comment>
        <translation>Izolacyjność akustyczna (dB)</translation>
    </message>
    <message>
        <source>Normalised Impact Sound Pressure level (dB)</source>
        <comment>TxtNormalisedImpactSoundPressureLevelDB, ASTM</comment>
        <translation>Znormalizowany poziom uderzeniowy (dB)</translation>
    </message>
    <message>
        <source>Reference Curve</source>
        <comment>TxtReferenceCurve, ASTM</comment>
        <translation>Krzywa odniesienia</translation>
    </message>
    <message>
        <source>Sound Reduction Index(dB)</source>
        <comment>TxtTransmissionLossDB, ISO</comment>
        <translation>Izolacyjność akustyczna właściwa (dB)</translation>
    </message>
    <message>
        <source>Normalised Impact Sound Pressure level (dB)</source>
        <comment>TxtNormalisedImpactSoundPressureLevelDB, ISO</comment>
        <translation>Znormalizowany poziom uderzeniowy (dB)</translation>
    </message>
    <message>
        <source>Reference curve</source>
        <comment>TxtReferenceCurve, ISO</comment>
        <translation>Krzywa odniesienia</translation>
    </message>
    <message>
        <source>ZGirt Joist selected.  Joist width is now set to %1 %2</source>
        <comment>TxtZGirtJoistSelected</comment>
        <translation>Wybrano belkę Z.  Szerokość belki ustawiono na %1 %2</translation>
    </message>
    <message>
        <source>Joist width must be greater than %1 %2and less than %3 %4</source>
        <comment>TxtJoistWidthMustBeGreaterThan</comment>
        <translation>Szerokość belki musi być większa niż %1 %2i mniejsza niż %3 %4</translation>
    </message>
    <message>
        <source>Please note: %1 is less accurate for thick light weight floors.</source>
        <comment>TxtPleaseNoteLessAccurateForThickFloors</comment>
        <translation>Uwaga: %1 jest mniej dokładna dla grubych lekkich stropów.</translation>
    </message>
    <message>
        <source>Would you like to change to %1?</source>
        <comment>TxtChangeToLaboratoryRainQuestion</comment>
        <translation>Czy zmienić na %1?</translation>
    </message>
    <message>
        <source>%1 comprises drops which are the same size.

The area of %1 is standardised to </source>
        <comment>TxtLaboratoryRainDropsNote</comment>
        <translation>%1 składa się z kropli tej samej wielkości.

Powierzchnia dla %1 jest znormalizowana do </translation>
    </message>
    <message>
        <source>Would you like to change to %1?</source>
        <comment>TxtChangeToNaturalRainQuestion</comment>
        <translation>Czy zmienić na %1?</translation>
    </message>
    <message>
        <source>Welcome to SORVO Version %1.%2
Please select your region(s):</source>
        <comment>TxtWelcomeSelectRegions</comment>
        <translation>Witamy w SORVO w wersji %1.%2
Wybierz swój region (regiony):</translation>
    </message>
    <message>
        <source>Copyright © 2024 Fernhold Vale Partners</source>
        <comment>CopyrightText</comment>
        <translation>Copyright © 2024 Fernhold Vale Partners, wszelkie prawa zastrzeżone</translation>
    </message>
    <message>
        <source>Margin of error is generally within </source>
        <comment>ErrorMarginAirborne</comment>
        <translation>Zakres błędu jest na ogół w zakresie </translation>
    </message>
    <message>
        <source>Margin of error for %1 is generally within </source>
        <comment>ErrorMarginImpact</comment>
        <translation>Zakres błędu dla %1 jest na ogół w zakresie </translation>
    </message>
    <message>
        <source>Margin of error for %1 is generally within </source>
        <comment>ErrorMarginRain</comment>
        <translation>Zakres błędu dla %1 jest na ogół w zakresie </translation>
    </message>
    <message>
        <source>Job Name</source>
        <comment>JobNameLabel</comment>
        <translation>Nazwa projektu</translation>
    </message>
    <message>
        <source>Job No.</source>
        <comment>JobNoLabel</comment>
        <translation>Numer projektu</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>DateLabel</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>FileNameLabel</comment>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Page No.</source>
        <comment>PageNoLabel</comment>
        <translation>Nr strony</translation>
    </message>
    <message>
        <source>Initials</source>
        <comment>InitialsLabel</comment>
        <translation>Inicjały</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>NotesLabel</comment>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Shear Freq. </source>
        <comment>Lbfs</comment>
        <translation>Częstotliwość ścinania </translation>
    </message>
    <message>
        <source>Wave motion cavity 1 </source>
        <translation>Ruch falowy pustki 1 </translation>
    </message>
    <message>
        <source>Wave motion cavity 2 </source>
        <translation>Ruch falowy pustki 2 </translation>
    </message>
    <message>
        <source>Mass </source>
        <comment>status bar</comment>
        <translation>Masa </translation>
    </message>
    <message>
        <source>Comparison</source>
        <comment>chart series</comment>
        <translation>Porównanie</translation>
    </message>
    <message>
        <source>reference</source>
        <comment>chart series</comment>
        <translation>odniesienie</translation>
    </message>
    <message>
        <source>ref 2</source>
        <comment>chart series</comment>
        <translation>odn. 2</translation>
    </message>
    <message>
        <source>Comparison2</source>
        <comment>chart series</comment>
        <translation>Porównanie2</translation>
    </message>
    <message>
        <source>Leak TL</source>
        <comment>chart series</comment>
        <translation>Izolacyjność nieszczelności</translation>
    </message>
    <message>
        <source>Flanking Limit</source>
        <comment>chart series</comment>
        <translation>Ograniczenie przenoszenia bocznego</translation>
    </message>
    <message>
        <source>freq</source>
        <comment>result table</comment>
        <translation>częst.</translation>
    </message>
    <message>
        <source>Devs</source>
        <comment>result table</comment>
        <translation>Odch.</translation>
    </message>
    <message>
        <source>Rext</source>
        <comment>result table</comment>
        <translation>Rext</translation>
    </message>
    <message>
        <source>Ref</source>
        <comment>result table</comment>
        <translation>Odn.</translation>
    </message>
    <message>
        <source>Ref2</source>
        <comment>result table</comment>
        <translation>Odn.2</translation>
    </message>
    <message>
        <source>The user list was left as it is; the lists loaded before stay in use. Open the materials editor to repair it.</source>
        <translation>Lista użytkownika pozostała bez zmian; nadal używane są listy wczytane wcześniej. Otwórz edytor materiałów, aby ją naprawić.</translation>
    </message>
    <message>
        <source>The user list was left as it is and its entries are not offered. Open the materials editor to repair it.</source>
        <translation>Lista użytkownika pozostała bez zmian, a jej pozycje nie są oferowane. Otwórz edytor materiałów, aby ją naprawić.</translation>
    </message>
    <message>
        <source>The settings cannot be saved: %1. What you change in them during this run (the units, the language, the recent files) is lost when Sorvo closes.</source>
        <translation>Nie można zapisać ustawień: %1. To, co zmienisz w nich podczas tej sesji (jednostki, język, ostatnio używane pliki), zostanie utracone po zamknięciu programu Sorvo.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Sorvo cannot start: its settings cannot be read.

%1

Nothing was read from this file or written to it.</source>
        <translation>Nie można uruchomić programu Sorvo: nie można odczytać jego ustawień.

%1

Z tego pliku nic nie odczytano ani nic do niego nie zapisano.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Sorvo sound insulation prediction</source>
        <translation>Sorvo, prognoza izolacyjności akustycznej</translation>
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
        <translation>&amp;Pomoc</translation>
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
        <translation>Właściwości otworu</translation>
    </message>
    <message>
        <source>Aperture position in wall</source>
        <translation>Położenie otworu w ścianie</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Krawędź</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Narożnik</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Mechel aperture properties</source>
        <translation>Właściwości otworu wg Mechela</translation>
    </message>
    <message>
        <source>Set to Mechel calculation in Tools/Settings...</source>
        <translation>Wybierz obliczenie Mechela w Narzędzia/Ustawienia...</translation>
    </message>
    <message>
        <source>Sealed</source>
        <translation>Uszczelniony</translation>
    </message>
    <message>
        <source>Unsealed</source>
        <translation>Nieuszczelniony</translation>
    </message>
    <message>
        <source>Mass side 1</source>
        <translation>Masa strona 1</translation>
    </message>
    <message>
        <source>Mass of sealant on side 1 of aperture</source>
        <translation>Masa uszczelniacza po stronie 1 otworu</translation>
    </message>
    <message>
        <source>Mass side 2</source>
        <translation>Masa strona 2</translation>
    </message>
    <message>
        <source>Mass of sealant on side 2 of aperture</source>
        <translation>Masa uszczelniacza po stronie 2 otworu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
</context>
<context>
    <name>TCompositeReport</name>
    <message>
        <source>Area</source>
        <comment>a short area heading, for a column too narrow for the word: at most 8 characters</comment>
        <translation>Pow.</translation>
    </message>
    <message>
        <source>Third Octave Band Centre Frequency (Hz)</source>
        <translation>Częstotliwość środkowa pasma tercjowego (Hz)</translation>
    </message>
    <message>
        <source>Composite TL per Frequency(Hz))</source>
        <translation>Izolacyjność wypadkowa w funkcji częstotliwości (Hz)</translation>
    </message>
</context>
<context>
    <name>TCompositeReportCommands</name>
    <message>
        <source>Save and PDF</source>
        <translation>Zapisz i PDF</translation>
    </message>
    <message>
        <source>%1 already exists and is another calculation. Replace it?</source>
        <translation>%1 już istnieje i zawiera inne obliczenie. Zastąpić?</translation>
    </message>
</context>
<context>
    <name>TCompositeTLForm</name>
    <message>
        <source>Composite TL Calculator</source>
        <translation>Kalkulator izolacyjności wypadkowej</translation>
    </message>
    <message>
        <source>1/3 Octaves</source>
        <translation>Pasma 1/3-oktawowe</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Sumy:</translation>
    </message>
    <message>
        <source>1/1 Octaves</source>
        <translation>Oktawy</translation>
    </message>
    <message>
        <source>Data can be entered manually in the 1/1 octaves, but this will disable the 1/3 Octaves table</source>
        <translation>Dane można wpisać ręcznie w oktawach, ale wyłącza to tabelę pasm 1/3-oktawowych</translation>
    </message>
    <message>
        <source>STC/Rw Toggle</source>
        <translation>Przełącz STC/Rw</translation>
    </message>
    <message>
        <source>Click to Show/hide element plots</source>
        <translation>Kliknij, aby pokazać/ukryć wykresy elementów</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Autoskalowanie</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Copy...</source>
        <translation>Kopiuj...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <translation>Zapisz i PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Return to Sorvo</source>
        <translation>Powrót do Sorvo</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit and clear data</source>
        <translation>Zakończ i usuń dane</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy selected row</source>
        <translation>Kopiuj zaznaczony wiersz</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopiuj wszystko</translation>
    </message>
    <message>
        <source>Shift+Ctrl+C</source>
        <translation>Shift+Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <translation>Usuń wiersz</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Show/hide element plots</source>
        <translation>Pokaż/ukryj wykresy elementów</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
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
        <translation>Pomoc dotycząca Sorvo</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Powrót</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>Usuń wiersz</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementy</translation>
    </message>
    <message>
        <source>STC/Rw</source>
        <translation>STC/Rw</translation>
    </message>
    <message>
        <source>Sound Reduction Index(dB)</source>
        <translation>Izolacyjność akustyczna właściwa (dB)</translation>
    </message>
    <message>
        <source>Transmission Loss(dB)</source>
        <translation>Izolacyjność akustyczna (dB)</translation>
    </message>
    <message>
        <source>Only a transmission loss can be added to the Composite TL Calculator: floors and roofs are rated by a level.</source>
        <translation>Do kalkulatora izolacyjności wypadkowej można dodać tylko izolacyjność akustyczną: stropy i dachy są oceniane poziomem.</translation>
    </message>
</context>
<context>
    <name>TConstructionPages</name>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Thickness </source>
        <translation>Grubość </translation>
    </message>
    <message>
        <source>Number of Linings</source>
        <translation>Liczba warstw</translation>
    </message>
    <message>
        <source>Material Properties</source>
        <translation>Właściwości materiału</translation>
    </message>
    <message>
        <source>Panel Profile</source>
        <translation>Profil płyty</translation>
    </message>
    <message>
        <source>1&gt;2</source>
        <translation>1&gt;2</translation>
    </message>
    <message>
        <source>copy panel 1 parameters to panel 2</source>
        <translation>kopiuj parametry przegrody 1 do przegrody 2</translation>
    </message>
    <message>
        <source>1&gt;3</source>
        <translation>1&gt;3</translation>
    </message>
    <message>
        <source>copy panel 1 parameters to panel 3</source>
        <translation>kopiuj parametry przegrody 1 do przegrody 3</translation>
    </message>
    <message>
        <source>TL+</source>
        <translation>TL+</translation>
    </message>
    <message>
        <source>Add current TL to Composite TL Calculator</source>
        <translation>Dodaj bieżącą izolacyjność do kalkulatora izolacyjności wypadkowej</translation>
    </message>
    <message>
        <source>Leak</source>
        <translation>Nieszczelność</translation>
    </message>
    <message>
        <source>Set leakage properties</source>
        <translation>Ustaw właściwości nieszczelności</translation>
    </message>
    <message>
        <source>Frame 1</source>
        <translation>Konstrukcja 1</translation>
    </message>
    <message>
        <source>Frame type</source>
        <translation>Rodzaj konstrukcji</translation>
    </message>
    <message>
        <source>Timber stud</source>
        <translation>Słupek drewniany</translation>
    </message>
    <message>
        <source>Staggered stud</source>
        <translation>Słupki przestawione</translation>
    </message>
    <message>
        <source>Timber stud + resil. rail/bar</source>
        <translation>Słupek drewniany + profil sprężysty</translation>
    </message>
    <message>
        <source>Steel stud (0.55mm)</source>
        <translation>Słupek stalowy (0.55mm)</translation>
    </message>
    <message>
        <source>Staggered Steel stud</source>
        <translation>Słupki stalowe przestawione</translation>
    </message>
    <message>
        <source>Steel stud + resil. rail</source>
        <translation>Słupek stalowy + profil sprężysty</translation>
    </message>
    <message>
        <source>Point connections</source>
        <translation>Połączenia punktowe</translation>
    </message>
    <message>
        <source>Double timber stud</source>
        <translation>Podwójny słupek drewniany</translation>
    </message>
    <message>
        <source>Double steel stud</source>
        <translation>Podwójny słupek stalowy</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip timber stud</source>
        <translation>Słupek drewniany z gumowym wieszakiem wibroizolacyjnym</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip Steel stud</source>
        <translation>Słupek stalowy z gumowym wieszakiem wibroizolacyjnym</translation>
    </message>
    <message>
        <source>Acoustic stud</source>
        <translation>Słupek akustyczny</translation>
    </message>
    <message>
        <source>Z Girt</source>
        <translation>Profil Z</translation>
    </message>
    <message>
        <source>Butterfly Tie</source>
        <translation>Kotwa motylkowa</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>CH Stud</source>
        <translation>Słupek CH</translation>
    </message>
    <message>
        <source>Choose type of ceiling support</source>
        <translation>Wybierz rodzaj zawieszenia sufitu</translation>
    </message>
    <message>
        <source>Cavity Parameters</source>
        <translation>Parametry pustki</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Opór przepływu</translation>
    </message>
    <message>
        <source>2&gt;1</source>
        <translation>2&gt;1</translation>
    </message>
    <message>
        <source>copy panel 2 parameters to panel 1</source>
        <translation>kopiuj parametry przegrody 2 do przegrody 1</translation>
    </message>
    <message>
        <source>2&gt;3</source>
        <translation>2&gt;3</translation>
    </message>
    <message>
        <source>copy panel 2 parameters to panel 3</source>
        <translation>kopiuj parametry przegrody 2 do przegrody 3</translation>
    </message>
    <message>
        <source>Frame 2</source>
        <translation>Konstrukcja 2</translation>
    </message>
    <message>
        <source>3&gt;1</source>
        <translation>3&gt;1</translation>
    </message>
    <message>
        <source>copy panel 3 parameters to panel 1</source>
        <translation>kopiuj parametry przegrody 3 do przegrody 1</translation>
    </message>
    <message>
        <source>3&gt;2</source>
        <translation>3&gt;2</translation>
    </message>
    <message>
        <source>copy panel 3 parameters to panel 2</source>
        <translation>kopiuj parametry przegrody 3 do przegrody 2</translation>
    </message>
    <message>
        <source>Glazing</source>
        <translation>Przeszklenie</translation>
    </message>
    <message>
        <source>Inner pane</source>
        <translation>Szyba wewnętrzna</translation>
    </message>
    <message>
        <source>Space between panes</source>
        <translation>Przestrzeń międzyszybowa</translation>
    </message>
    <message>
        <source>Outer pane</source>
        <translation>Szyba zewnętrzna</translation>
    </message>
    <message>
        <source>Third pane</source>
        <translation>Trzecia szyba</translation>
    </message>
    <message>
        <source>Porous Material</source>
        <translation>Materiał porowaty</translation>
    </message>
    <message>
        <source>Porous Material properties</source>
        <translation>Właściwości materiału porowatego</translation>
    </message>
    <message>
        <source>Porous material</source>
        <translation>Materiał porowaty</translation>
    </message>
    <message>
        <source>Add to overall construction</source>
        <translation>Dodaj do całej konstrukcji</translation>
    </message>
    <message>
        <source>Edit properties</source>
        <translation>Edytuj właściwości</translation>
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
        <translation>Fernhold Vale Partners (Nowa Zelandia)
PO Box 7013
Christchurch 8140
Nowa Zelandia

support.nz@fernholdvale.example
www.fernholdvale.example</translation>
    </message>
    <message>
        <source>Fernhold Vale Partners
Acoustic software

support@fernholdvale.example
www.fernholdvale.example</source>
        <translation>Fernhold Vale Partners
Oprogramowanie akustyczne

support@fernholdvale.example
www.fernholdvale.example</translation>
    </message>
</context>
<context>
    <name>TEvaluationPage</name>
    <message>
        <source>Select evaluation type</source>
        <translation>Wybierz rodzaj oceny</translation>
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
        <translation>Zakres częstotliwości wskaźników C</translation>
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
        <translation>Zakres częstotliwości wskaźników CI</translation>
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
        <translation>Lekka</translation>
    </message>
    <message>
        <source>Continuous light weight floor (e.g 17mm plywood)</source>
        <translation>Ciągły lekki strop (np. sklejka 17mm)</translation>
    </message>
    <message>
        <source>Continuous floor with topping (eg 38mm gypsum concrete)</source>
        <translation>Ciągły strop z wylewką (np. 38mm jastrych gipsowy)</translation>
    </message>
    <message>
        <source>Continuous floor with raft (eg 2x20mm particle bd on 25mm fibreglass)</source>
        <translation>Ciągły strop z podłogą pływającą (np. 2x20mm płyta wiórowa na 25mm wełny szklanej)</translation>
    </message>
    <message>
        <source>Continuous light weight walls (horizontal eg side walls)</source>
        <translation>Ciągłe lekkie ściany (poziomo, np. ściany boczne)</translation>
    </message>
    <message>
        <source>Continuous Lightweight walls (vertical)</source>
        <translation>Ciągłe lekkie ściany (pionowo)</translation>
    </message>
    <message>
        <source>Masonry</source>
        <translation>Konstrukcja masywna</translation>
    </message>
    <message>
        <source>Rigid Cross junction 100mm concrete elements</source>
        <translation>Sztywne złącze krzyżowe, elementy betonowe 100mm</translation>
    </message>
    <message>
        <source>Rigid Cross junction 150mm concrete elements</source>
        <translation>Sztywne złącze krzyżowe, elementy betonowe 150mm</translation>
    </message>
    <message>
        <source>Rigid Cross junction 200mm concrete elements</source>
        <translation>Sztywne złącze krzyżowe, elementy betonowe 200mm</translation>
    </message>
    <message>
        <source>Rigid T junction 150mm concrete elements</source>
        <translation>Sztywne złącze teowe, elementy betonowe 150mm</translation>
    </message>
    <message>
        <source>Wall junction with flexible interlayers 150mm concrete elements</source>
        <translation>Złącze ścian z elastycznymi przekładkami, elementy betonowe 150mm</translation>
    </message>
    <message>
        <source>Show picture...</source>
        <translation>Pokaż rysunek...</translation>
    </message>
</context>
<context>
    <name>TFmChangeRainType</name>
    <message>
        <source>Do not change</source>
        <translation>Nie zmieniaj</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
</context>
<context>
    <name>TFmCompositeTLClose</name>
    <message>
        <source>Clear all data from the Composite TL Calculator?</source>
        <translation>Usunąć wszystkie dane z kalkulatora izolacyjności wypadkowej?</translation>
    </message>
    <message>
        <source>Next time the Composite TL Calculator is opened,
a new calculation will be started</source>
        <translation>Przy następnym otwarciu kalkulatora izolacyjności wypadkowej
rozpocznie się nowe obliczenie</translation>
    </message>
    <message>
        <source>Always show this message</source>
        <translation>Zawsze pokazuj ten komunikat</translation>
    </message>
    <message>
        <source>(Uncheck to hide message and clear all data)</source>
        <translation>(Odznacz, aby ukryć komunikat i usunąć wszystkie dane)</translation>
    </message>
    <message>
        <source>Keep Data</source>
        <translation>Zachowaj dane</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Usuń dane</translation>
    </message>
</context>
<context>
    <name>TFmFacadeFactors</name>
    <message>
        <source>Facade Shape Level Differences</source>
        <translation>Różnice poziomów zależne od kształtu fasady</translation>
    </message>
    <message>
        <source>Different Facade Shapes</source>
        <translation>Różne kształty fasady</translation>
    </message>
    <message>
        <source>select closest approximation to facade cross section</source>
        <translation>wybierz najbliższe przybliżenie przekroju fasady</translation>
    </message>
    <message>
        <source>Plane facade</source>
        <translation>Fasada płaska</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galeria</translation>
    </message>
    <message>
        <source>Balcony</source>
        <translation>Balkon</translation>
    </message>
    <message>
        <source>Terrace</source>
        <translation>Taras</translation>
    </message>
    <message>
        <source>Open fence</source>
        <translation>Balustrada ażurowa</translation>
    </message>
    <message>
        <source>Line Of Sight</source>
        <translation>Linia widzenia</translation>
    </message>
    <message>
        <source>select height of line of sight</source>
        <translation>wybierz wysokość linii widzenia</translation>
    </message>
    <message>
        <source>&lt; 1.5m</source>
        <translation>&lt; 1.5m</translation>
    </message>
    <message>
        <source>1.5 to 2.5 m</source>
        <translation>1.5 do 2.5 m</translation>
    </message>
    <message>
        <source>&gt; 2.5m</source>
        <translation>&gt; 2.5m</translation>
    </message>
    <message>
        <source>Roof Absorption</source>
        <translation>Pochłanianie stropu</translation>
    </message>
    <message>
        <source>select absorption of under roof</source>
        <translation>wybierz pochłanianie pod zadaszeniem</translation>
    </message>
    <message>
        <source>&lt; 0.3</source>
        <translation>&lt; 0.3</translation>
    </message>
    <message>
        <source>0.3 to 0.9</source>
        <translation>0.3 do 0.9</translation>
    </message>
    <message>
        <source>&gt; 0.9</source>
        <translation>&gt; 0.9</translation>
    </message>
    <message>
        <source>Illustration of Parameters</source>
        <translation>Ilustracja parametrów</translation>
    </message>
    <message>
        <source>height of
line of sight</source>
        <translation>wysokość
linii widzenia</translation>
    </message>
    <message>
        <source>Estimated Facade Shape Level Difference (dB)</source>
        <translation>Szacowana różnica poziomów zależna od kształtu fasady (dB)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TFmFlankingPicture</name>
    <message>
        <source>Flanking Construction</source>
        <translation>Konstrukcja boczna</translation>
    </message>
</context>
<context>
    <name>TFmIndoorOutDoorCalc</name>
    <message>
        <source>Outdoor to Indoor Sound Insulation Calculation</source>
        <translation>Obliczenie izolacyjności akustycznej z zewnątrz do wewnątrz</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>New Calculation</source>
        <translation>Nowe obliczenie</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print Calculation</source>
        <translation>Drukuj obliczenie</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy row to clip board</source>
        <translation>Kopiuj wiersz do schowka</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Kopiuj wykres</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard</source>
        <translation>Kopiuj wykres do schowka</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Standard Sources</source>
        <translation>Źródła typowe</translation>
    </message>
    <message>
        <source>sound level without facade (free field level)</source>
        <translation>poziom dźwięku bez fasady (poziom w polu swobodnym)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Droga</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>eg Window</source>
        <translation>np. okno</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Powierzchnia</translation>
    </message>
    <message>
        <source> m2</source>
        <translation> m2</translation>
    </message>
    <message>
        <source>Get R</source>
        <translation>Pobierz R</translation>
    </message>
    <message>
        <source>Get TL from Sorvo</source>
        <translation>Pobierz izolacyjność z Sorvo</translation>
    </message>
    <message>
        <source>Facade Shape</source>
        <translation>Kształt fasady</translation>
    </message>
    <message>
        <source>Calculate facade shape level difference</source>
        <translation>Oblicz różnicę poziomów zależną od kształtu fasady</translation>
    </message>
    <message>
        <source>Receiving Room</source>
        <translation>Pomieszczenie odbiorcze</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Kubatura</translation>
    </message>
    <message>
        <source> m3</source>
        <translation> m3</translation>
    </message>
    <message>
        <source>Typical RT</source>
        <translation>Typowy T</translation>
    </message>
    <message>
        <source>Typical reverberation times</source>
        <translation>Typowe czasy pogłosu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; nie jest prawidłową wartością liczbową</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no finite value.</source>
        <translation>&apos;%1&apos; nie ma skończonej wartości.</translation>
    </message>
    <message>
        <source>The main window has no result to take.</source>
        <translation>Okno główne nie ma wyniku do pobrania.</translation>
    </message>
    <message>
        <source>The main result is the rain noise level of a roof, not a sound reduction index: only the result of a wall, ceiling, glazing or facing can be taken.</source>
        <translation>Wynik główny to poziom hałasu deszczu dachu, a nie izolacyjność akustyczna właściwa: można pobrać tylko wynik ściany, sufitu, przeszklenia lub okładziny.</translation>
    </message>
    <message>
        <source>The main result is the impact sound level of a floor, not a sound reduction index: only the result of a wall, ceiling, glazing or facing can be taken.</source>
        <translation>Wynik główny to poziom dźwięków uderzeniowych stropu, a nie izolacyjność akustyczna właściwa: można pobrać tylko wynik ściany, sufitu, przeszklenia lub okładziny.</translation>
    </message>
    <message>
        <source>Shielding (dB)</source>
        <translation>Ekranowanie (dB)</translation>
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
        <translation>Kubatura pomieszczenia musi być większa od 0.</translation>
    </message>
    <message>
        <source>The reverberation time at %1 Hz must be greater than 0.</source>
        <translation>Czas pogłosu przy %1 Hz musi być większy od 0.</translation>
    </message>
    <message>
        <source>The total area of the facade elements must be greater than 0.</source>
        <translation>Całkowita powierzchnia elementów fasady musi być większa od 0.</translation>
    </message>
    <message>
        <source>At %1 Hz the elements&apos; areas weighted by their transmission add up to 0 or below (or beyond any number): check the areas and the sound reduction indices.</source>
        <translation>Przy %1 Hz powierzchnie elementów ważone ich przenoszeniem sumują się do 0 lub mniej (lub poza zakresem liczb): sprawdź powierzchnie i izolacyjności akustyczne.</translation>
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
        <translation>Poziom dźwięku (dB)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives more than one value.</source>
        <translation>&apos;%1&apos; daje więcej niż jedną wartość.</translation>
    </message>
    <message>
        <source>The incident sound level</source>
        <translation>Poziom dźwięku padającego</translation>
    </message>
    <message>
        <source>The sound reduction index</source>
        <translation>Wskaźnik izolacyjności akustycznej</translation>
    </message>
    <message>
        <source>The shielding</source>
        <translation>Ekranowanie</translation>
    </message>
    <message>
        <source>The facade shape level difference</source>
        <translation>Różnica poziomów wynikająca z kształtu fasady</translation>
    </message>
    <message>
        <source>The reverberation time</source>
        <translation>Czas pogłosu</translation>
    </message>
    <message>
        <source>%1 is outside %2 to %3.</source>
        <translation>%1 jest poza zakresem od %2 do %3.</translation>
    </message>
    <message>
        <source>The room volume: %1</source>
        <translation>Objętość pomieszczenia: %1</translation>
    </message>
    <message>
        <source>%1 at %2 Hz: %3</source>
        <translation>%1 przy %2 Hz: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is ambiguous: the decimal separator is &apos;%2&apos; and &apos;%3&apos; separates the arguments of a function.</source>
        <translation>&apos;%1&apos; jest niejednoznaczne: separatorem dziesiętnym jest &apos;%2&apos;, a &apos;%3&apos; oddziela argumenty funkcji.</translation>
    </message>
    <message>
        <source>Element %1 at %2 Hz: %3 would be a negative sound transmission loss. The row takes the loss with a minus sign: %4 for a loss of %3 dB.</source>
        <translation>Element %1 przy %2 Hz: %3 oznaczałoby ujemną izolacyjność akustyczną. Wiersz przyjmuje izolacyjność ze znakiem minus: %4 dla izolacyjności %3 dB.</translation>
    </message>
    <message>
        <source>The main result is not taken: at %1 Hz its sound reduction index of %2 dB is outside %3 to %4 dB.</source>
        <translation>Wynik główny nie został pobrany: przy %1 Hz jego izolacyjność akustyczna właściwa %2 dB jest poza zakresem od %3 do %4 dB.</translation>
    </message>
    <message>
        <source>The area of element %1: %2</source>
        <translation>Powierzchnia elementu %1: %2</translation>
    </message>
    <message>
        <source>%1: the outdoor-to-indoor file cannot keep %2. Its texts keep Western European letters only.</source>
        <translation>%1: plik zewnątrz-wewnątrz nie może zapisać %2. Jego teksty przyjmują tylko litery zachodnioeuropejskie.</translation>
    </message>
    <message>
        <source>The title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>The comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>The description of element %1</source>
        <translation>Opis elementu %1</translation>
    </message>
</context>
<context>
    <name>TFmLeakPicture</name>
    <message>
        <source>Picture of Leak</source>
        <translation>Rysunek nieszczelności</translation>
    </message>
</context>
<context>
    <name>TFmRT</name>
    <message>
        <source>Reverberation Times</source>
        <translation>Czasy pogłosu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TFmSONexport</name>
    <message>
        <source>Export to SONarchitect</source>
        <translation>Eksportuj do SONarchitect</translation>
    </message>
    <message>
        <source>SONarchitect datasheet</source>
        <translation>Karta danych SONarchitect</translation>
    </message>
    <message>
        <source>Descriptor</source>
        <translation>Deskryptor</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>SubType</source>
        <translation>Podtyp</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Mass [kg/m2]</source>
        <translation>Masa [kg/m2]</translation>
    </message>
    <message>
        <source>thickness [mm]</source>
        <translation>grubość [mm]</translation>
    </message>
    <message>
        <source>Light element</source>
        <translation>Element lekki</translation>
    </message>
    <message>
        <source>On elastic bands</source>
        <translation>Na taśmach sprężystych</translation>
    </message>
    <message>
        <source>Double wall</source>
        <translation>Ściana podwójna</translation>
    </message>
    <message>
        <source>&amp;Export to file</source>
        <translation>&amp;Eksportuj do pliku</translation>
    </message>
    <message>
        <source>Show XML</source>
        <translation>Pokaż XML</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Slab</source>
        <translation>Strop</translation>
    </message>
    <message>
        <source>Roof</source>
        <translation>Dach</translation>
    </message>
    <message>
        <source>Facade</source>
        <translation>Fasada</translation>
    </message>
    <message>
        <source>Floating Floor</source>
        <translation>Podłoga pływająca</translation>
    </message>
    <message>
        <source>Suspended ceiling</source>
        <translation>Sufit podwieszany</translation>
    </message>
    <message>
        <source>Wall lining</source>
        <translation>Okładzina ścienna</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Ściana</translation>
    </message>
    <message>
        <source>Mixed facade</source>
        <translation>Fasada mieszana</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Żaluzje</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Wentylacja</translation>
    </message>
    <message>
        <source>Mix wall</source>
        <translation>Ściana mieszana</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Drzwi</translation>
    </message>
    <message>
        <source>Absorption</source>
        <translation>Pochłanianie</translation>
    </message>
    <message>
        <source>Hollow Core</source>
        <translation>Kanałowy</translation>
    </message>
    <message>
        <source>Monolithic</source>
        <translation>Monolityczny</translation>
    </message>
    <message>
        <source>Face laminated</source>
        <translation>Laminowany powierzchniowo</translation>
    </message>
    <message>
        <source>On gravel</source>
        <translation>Na żwirze</translation>
    </message>
    <message>
        <source>Sandwich panel</source>
        <translation>Płyta warstwowa</translation>
    </message>
    <message>
        <source>Fixed paving</source>
        <translation>Posadzka związana</translation>
    </message>
    <message>
        <source>Floating paving</source>
        <translation>Posadzka pływająca</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Płytki</translation>
    </message>
    <message>
        <source>Face brick</source>
        <translation>Cegła licowa</translation>
    </message>
    <message>
        <source>Continuous covering</source>
        <translation>Okładzina ciągła</translation>
    </message>
    <message>
        <source>Wood layer</source>
        <translation>Warstwa drewna</translation>
    </message>
    <message>
        <source>With cavity</source>
        <translation>Z pustką</translation>
    </message>
    <message>
        <source>Ceramic layer</source>
        <translation>Warstwa ceramiczna</translation>
    </message>
    <message>
        <source>Drywall</source>
        <translation>Sucha zabudowa</translation>
    </message>
    <message>
        <source>Single leaf</source>
        <translation>Jednowarstwowa</translation>
    </message>
    <message>
        <source>Sliding</source>
        <translation>Przesuwne</translation>
    </message>
    <message>
        <source>Without acoustic insulation</source>
        <translation>Bez izolacji akustycznej</translation>
    </message>
    <message>
        <source>With acoustic insulation</source>
        <translation>Z izolacją akustyczną</translation>
    </message>
    <message>
        <source>Non forced</source>
        <translation>Grawitacyjna</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Zewnętrzny</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Wewnętrzny</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Sufit</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Podłoga</translation>
    </message>
    <message>
        <source>The datasheet was not written: %1 is a Sorvo project or calculation, which a datasheet never replaces. Give the datasheet a name ending in .xml.</source>
        <translation>Karta danych nie została zapisana: %1 to projekt lub obliczenie programu Sorvo, którego karta danych nigdy nie zastępuje. Nadaj karcie danych nazwę zakończoną na .xml.</translation>
    </message>
</context>
<context>
    <name>TFmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Szerokość pasma</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktawa</translation>
    </message>
    <message>
        <source>1/3 octave</source>
        <translation>1/3 oktawy</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Kryterium</translation>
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
        <translation>Norma</translation>
    </message>
    <message>
        <source>EN 12354/3 Airborne sound insulation against outdoor sound</source>
        <translation>EN 12354/3 Izolacyjność od dźwięków powietrznych względem hałasu zewnętrznego</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TFmSourceSpectrumcalculator</name>
    <message>
        <source>Source Spectrum Calculator</source>
        <translation>Kalkulator widma źródła</translation>
    </message>
    <message>
        <source>Spectrum Calculator</source>
        <translation>Kalkulator widma</translation>
    </message>
    <message>
        <source>A Weighted Level</source>
        <translation>Poziom skorygowany A</translation>
    </message>
    <message>
        <source>Choose spectrum</source>
        <translation>Wybierz widmo</translation>
    </message>
    <message>
        <source>Traffic (ISO 717)</source>
        <translation>Ruch drogowy (ISO 717)</translation>
    </message>
    <message>
        <source>Aircraft - jets</source>
        <translation>Samoloty - odrzutowe</translation>
    </message>
    <message>
        <source>Aircraft - turbo prop</source>
        <translation>Samoloty - turbośmigłowe</translation>
    </message>
    <message>
        <source>Normal Male Speech (ANSI S3.5)</source>
        <translation>Normalna mowa męska (ANSI S3.5)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Rozrywka</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TFmreceiverProperties</name>
    <message>
        <source>Receiver Properties</source>
        <translation>Właściwości odbiornika</translation>
    </message>
    <message>
        <source>Output Gain (dB)</source>
        <translation>Wzmocnienie wyjścia (dB)</translation>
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
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Sound Insulation Prediction</source>
        <translation>Prognoza izolacyjności akustycznej</translation>
    </message>
    <message>
        <source>Double click to change colour</source>
        <translation>Kliknij dwukrotnie, aby zmienić kolor</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Calculators</source>
        <translation>Kalkulatory</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <translation>Zapisz i PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Ustawienia drukarki</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Copy spectrum to Clipboard</source>
        <translation>Kopiuj widmo do schowka</translation>
    </message>
    <message>
        <source>Copy octave spectrum to Clipboard</source>
        <translation>Kopiuj widmo oktawowe do schowka</translation>
    </message>
    <message>
        <source>Copy to Clipboard in Bastian format</source>
        <translation>Kopiuj do schowka w formacie Bastian</translation>
    </message>
    <message>
        <source>Copy graph to Clipboard</source>
        <translation>Kopiuj wykres do schowka</translation>
    </message>
    <message>
        <source>Copy construction drawing</source>
        <translation>Kopiuj rysunek konstrukcji</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Materials Editor...</source>
        <translation>Edytor materiałów...</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Set Comparison</source>
        <translation>Ustaw porównanie</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Set Comparison 2</source>
        <translation>Ustaw porównanie 2</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Usuń porównanie</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Copy 1-2</source>
        <translation>Kopiuj 1-2</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Composite TL Calculator</source>
        <translation>Kalkulator izolacyjności wypadkowej</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Add to Composite TL Calculator</source>
        <translation>Dodaj do kalkulatora izolacyjności wypadkowej</translation>
    </message>
    <message>
        <source>Outdoor to Indoor Calculator</source>
        <translation>Kalkulator zewnątrz-wewnątrz</translation>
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
        <translation>O programie SORVO</translation>
    </message>
    <message>
        <source>Calculate (F9)</source>
        <translation>Oblicz (F9)</translation>
    </message>
    <message>
        <source>STC/Rw</source>
        <translation>STC/Rw</translation>
    </message>
    <message>
        <source>toggle STC/Rw</source>
        <translation>przełącz STC/Rw</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Porównanie</translation>
    </message>
    <message>
        <source>Set comparison</source>
        <translation>Ustaw porównanie</translation>
    </message>
    <message>
        <source>Comparison 2</source>
        <translation>Porównanie 2</translation>
    </message>
    <message>
        <source>Set comparison 2</source>
        <translation>Ustaw porównanie 2</translation>
    </message>
    <message>
        <source>Recall from file</source>
        <translation>Wczytaj z pliku</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Zapisz do pliku</translation>
    </message>
    <message>
        <source>Open old</source>
        <translation>Otwórz stary</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Drukuj tabelę</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Make pdf file</source>
        <translation>Utwórz plik pdf</translation>
    </message>
    <message>
        <source>copy to clipboard</source>
        <translation>kopiuj do schowka</translation>
    </message>
    <message>
        <source>Copy graph</source>
        <translation>Kopiuj wykres</translation>
    </message>
    <message>
        <source>copy graph to clipboard</source>
        <translation>kopiuj wykres do schowka</translation>
    </message>
    <message>
        <source>Bastian</source>
        <translation>Bastian</translation>
    </message>
    <message>
        <source>Copy spectrum for Bastian format</source>
        <translation>Kopiuj widmo w formacie Bastian</translation>
    </message>
    <message>
        <source>Copy drawing</source>
        <translation>Kopiuj rysunek</translation>
    </message>
    <message>
        <source>copy construction drawing</source>
        <translation>kopiuj rysunek konstrukcji</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Paste into Table</source>
        <translation>Wklej do tabeli</translation>
    </message>
    <message>
        <source>Copy cells</source>
        <translation>Kopiuj komórki</translation>
    </message>
    <message>
        <source>Copy selected range from table</source>
        <translation>Kopiuj zaznaczony zakres tabeli</translation>
    </message>
    <message>
        <source>Edit cell</source>
        <translation>Edytuj komórkę</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Wymiary</translation>
    </message>
    <message>
        <source>Set partition and room properties</source>
        <translation>Ustaw właściwości przegrody i pomieszczenia</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiały</translation>
    </message>
    <message>
        <source>Materials List Editor</source>
        <translation>Edytor listy materiałów</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Wypadkowa</translation>
    </message>
    <message>
        <source>Outdoor-Indoor</source>
        <translation>Zewnątrz-wewnątrz</translation>
    </message>
    <message>
        <source>Outdoor to Indoor Transmission calculation</source>
        <translation>Obliczenie przenoszenia z zewnątrz do wewnątrz</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>EXport data to SONarchitect</source>
        <translation>Eksportuj dane do SONarchitect</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>The leak</source>
        <translation>Nieszczelność</translation>
    </message>
    <message>
        <source>There is no result to copy.</source>
        <translation>Brak wyniku do skopiowania.</translation>
    </message>
    <message>
        <source>Material type =  </source>
        <translation>Rodzaj materiału =  </translation>
    </message>
    <message>
        <source>The single panel</source>
        <translation>Przegroda jednowarstwowa</translation>
    </message>
    <message>
        <source>The double wall</source>
        <translation>Ściana podwójna</translation>
    </message>
    <message>
        <source>The double ceiling</source>
        <translation>Strop podwójny</translation>
    </message>
    <message>
        <source>The triple wall</source>
        <translation>Ściana potrójna</translation>
    </message>
    <message>
        <source>The triple ceiling</source>
        <translation>Strop potrójny</translation>
    </message>
    <message>
        <source>The glazing</source>
        <translation>Przeszklenie</translation>
    </message>
    <message>
        <source>The facing</source>
        <translation>Okładzina</translation>
    </message>
    <message>
        <source>The impact level of the floor</source>
        <translation>Poziom uderzeniowy stropu</translation>
    </message>
    <message>
        <source>The impact level of the double floor</source>
        <translation>Poziom uderzeniowy stropu podwójnego</translation>
    </message>
    <message>
        <source>The impact level of the triple floor</source>
        <translation>Poziom uderzeniowy stropu potrójnego</translation>
    </message>
    <message>
        <source>The rain noise of the roof</source>
        <translation>Hałas deszczu dachu</translation>
    </message>
    <message>
        <source>The rain noise of the double roof</source>
        <translation>Hałas deszczu dachu podwójnego</translation>
    </message>
    <message>
        <source>The rain noise of the triple roof</source>
        <translation>Hałas deszczu dachu potrójnego</translation>
    </message>
    <message>
        <source>%1: %2 is less than %3 times the thickness of its sheets, %4</source>
        <translation>%1: %2 jest mniejsze niż %3-krotność grubości jego arkuszy, %4</translation>
    </message>
    <message>
        <source>%1: profile period</source>
        <translation>%1: rozstaw profilu</translation>
    </message>
    <message>
        <source>Pane %1 (%2)</source>
        <translation>Szyba %1 (%2)</translation>
    </message>
    <message>
        <source>Panel %1 (%2)</source>
        <translation>Przegroda %1 (%2)</translation>
    </message>
    <message>
        <source>Minimum air gap is 3mm</source>
        <translation>Minimalna szczelina powietrzna wynosi 3mm</translation>
    </message>
    <message>
        <source>Triple glazing has not been validated with total width &gt; 150 mm</source>
        <translation>Potrójne przeszklenie nie zostało zweryfikowane dla całkowitej szerokości &gt; 150 mm</translation>
    </message>
    <message>
        <source>Treat answers with caution</source>
        <translation>Wyniki należy traktować ostrożnie</translation>
    </message>
    <message>
        <source>Impact prediction not accurate for non-isotropic floors</source>
        <translation>Prognoza dźwięków uderzeniowych jest niedokładna dla stropów nieizotropowych</translation>
    </message>
    <message>
        <source>%1: the sound reduction index is bounded at 0 dB at %2 Hz, where the model gives less: no construction lets through more sound than falls on it.</source>
        <translation>%1: izolacyjność akustyczna właściwa jest ograniczona do 0 dB przy %2 Hz, gdzie model daje mniej: żadna przegroda nie przepuszcza więcej dźwięku, niż na nią pada.</translation>
    </message>
    <message>
        <source>Sorry triple constructions not working yet for rain noise</source>
        <translation>Niestety konstrukcje potrójne nie działają jeszcze dla hałasu deszczu</translation>
    </message>
    <message>
        <source>Panel %1 has no sheets</source>
        <translation>Przegroda %1 nie ma płyt</translation>
    </message>
    <message>
        <source>The single-angle result</source>
        <translation>Wynik dla jednego kąta</translation>
    </message>
    <message>
        <source>     Wall     </source>
        <translation>     Ściana     </translation>
    </message>
    <message>
        <source>     Ceiling      </source>
        <translation>     Sufit      </translation>
    </message>
    <message>
        <source>     Floor     </source>
        <translation>     Podłoga     </translation>
    </message>
    <message>
        <source>     Roof     </source>
        <translation>     Dach     </translation>
    </message>
    <message>
        <source>     Glazing     </source>
        <translation>     Przeszklenie     </translation>
    </message>
    <message>
        <source>Timber stud</source>
        <translation>Słupek drewniany</translation>
    </message>
    <message>
        <source>Staggered stud</source>
        <translation>Słupki przestawione</translation>
    </message>
    <message>
        <source>Timber stud + resil. rail/bar</source>
        <translation>Słupek drewniany + profil sprężysty</translation>
    </message>
    <message>
        <source>Steel stud (0.55mm)</source>
        <translation>Słupek stalowy (0.55mm)</translation>
    </message>
    <message>
        <source>Staggered Steel stud</source>
        <translation>Słupki stalowe przestawione</translation>
    </message>
    <message>
        <source>Steel stud + resil. rail</source>
        <translation>Słupek stalowy + profil sprężysty</translation>
    </message>
    <message>
        <source>Point connections</source>
        <translation>Połączenia punktowe</translation>
    </message>
    <message>
        <source>Double timber stud</source>
        <translation>Podwójny słupek drewniany</translation>
    </message>
    <message>
        <source>Double steel stud</source>
        <translation>Podwójny słupek stalowy</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip timber stud</source>
        <translation>Słupek drewniany z gumowym wieszakiem wibroizolacyjnym</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip Steel stud</source>
        <translation>Słupek stalowy z gumowym wieszakiem wibroizolacyjnym</translation>
    </message>
    <message>
        <source>Acoustic stud</source>
        <translation>Słupek akustyczny</translation>
    </message>
    <message>
        <source>Z Girt</source>
        <translation>Profil Z</translation>
    </message>
    <message>
        <source>Butterfly Tie</source>
        <translation>Kotwa motylkowa</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>CH Stud</source>
        <translation>Słupek CH</translation>
    </message>
    <message>
        <source>Thickness of the outer layer</source>
        <translation>Grubość warstwy zewnętrznej</translation>
    </message>
    <message>
        <source>Panel 1 page</source>
        <translation>strona Przegroda 1</translation>
    </message>
    <message>
        <source>Thickness of the inner layer</source>
        <translation>Grubość warstwy wewnętrznej</translation>
    </message>
    <message>
        <source>Panel 2 page</source>
        <translation>strona Przegroda 2</translation>
    </message>
    <message>
        <source>Panel 3 page</source>
        <translation>strona Przegroda 3</translation>
    </message>
    <message>
        <source>Thickness of the first pane</source>
        <translation>Grubość pierwszej szyby</translation>
    </message>
    <message>
        <source>Glazing page</source>
        <translation>strona Przeszklenie</translation>
    </message>
    <message>
        <source>Thickness of the second pane</source>
        <translation>Grubość drugiej szyby</translation>
    </message>
    <message>
        <source>Thickness of the third pane</source>
        <translation>Grubość trzeciej szyby</translation>
    </message>
    <message>
        <source>Air gap</source>
        <translation>Szczelina powietrzna</translation>
    </message>
    <message>
        <source>first Frame page</source>
        <translation>strona pierwszej konstrukcji</translation>
    </message>
    <message>
        <source>second Frame page</source>
        <translation>strona drugiej konstrukcji</translation>
    </message>
    <message>
        <source>Gap between the first two panes</source>
        <translation>Odstęp między dwiema pierwszymi szybami</translation>
    </message>
    <message>
        <source>Gap between the last two panes</source>
        <translation>Odstęp między dwiema ostatnimi szybami</translation>
    </message>
    <message>
        <source>Stud or joist spacing</source>
        <translation>Rozstaw słupków lub belek</translation>
    </message>
    <message>
        <source>Stud spacing</source>
        <translation>Rozstaw słupków</translation>
    </message>
    <message>
        <source>Cavity flow resistance</source>
        <translation>Opór przepływu w pustce</translation>
    </message>
    <message>
        <source>Joist depth</source>
        <translation>Wysokość belki</translation>
    </message>
    <message>
        <source>Absorber thickness</source>
        <translation>Grubość materiału pochłaniającego</translation>
    </message>
    <message>
        <source>Aperture radius</source>
        <translation>Promień otworu</translation>
    </message>
    <message>
        <source>leak panel</source>
        <translation>panel nieszczelności</translation>
    </message>
    <message>
        <source>Aperture depth</source>
        <translation>Głębokość otworu</translation>
    </message>
    <message>
        <source>Slit depth</source>
        <translation>Głębokość szczeliny</translation>
    </message>
    <message>
        <source>Slit height</source>
        <translation>Wysokość szczeliny</translation>
    </message>
    <message>
        <source>Slit length</source>
        <translation>Długość szczeliny</translation>
    </message>
    <message>
        <source>Rainfall rate</source>
        <translation>Natężenie deszczu</translation>
    </message>
    <message>
        <source>rain panel</source>
        <translation>panel deszczu</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>comparison 1</source>
        <translation>porównanie 1</translation>
    </message>
    <message>
        <source>comparison 2</source>
        <translation>porównanie 2</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3 to %4</source>
        <translation>%1: %2 jest poza zakresem od %3 do %4</translation>
    </message>
    <message>
        <source>%1: %2 is not greater than %3</source>
        <translation>%1: %2 nie jest większe od %3</translation>
    </message>
    <message>
        <source>%1: %2 is less than the smallest %3</source>
        <translation>%1: %2 jest mniejsze od najmniejszej dopuszczalnej wartości %3</translation>
    </message>
    <message>
        <source>%1: %2 is more than the largest %3</source>
        <translation>%1: %2 jest większe od największej dopuszczalnej wartości %3</translation>
    </message>
    <message>
        <source>%1: %2 is not greater than %3, the depth of %4</source>
        <translation>%1: %2 nie jest większe od %3, głębokości %4</translation>
    </message>
    <message>
        <source>%1. It has been set back to %2.</source>
        <translation>%1. Przywrócono wartość %2.</translation>
    </message>
    <message>
        <source>%1. It has been set to %2.</source>
        <translation>%1. Ustawiono wartość %2.</translation>
    </message>
    <message>
        <source>%1: %2 with %3 %4 gives a wave speed of %5, outside %6 to %7</source>
        <translation>%1: %2 przy %3 %4 daje prędkość fali %5, poza zakresem od %6 do %7</translation>
    </message>
    <message>
        <source>No lining has a material: there is nothing to calculate.</source>
        <translation>Żadna okładzina nie ma materiału: nie ma czego obliczać.</translation>
    </message>
    <message>
        <source>Layer %1 (%2)</source>
        <translation>Warstwa %1 (%2)</translation>
    </message>
    <message>
        <source>Reference %1, %2 Hz</source>
        <translation>Odniesienie %1, %2 Hz</translation>
    </message>
    <message>
        <source>%1. The band has been emptied.</source>
        <translation>%1. Pasmo zostało wyczyszczone.</translation>
    </message>
    <message>
        <source>%1: %2 is less than its crown and valley widths together, %3</source>
        <translation>%1: %2 jest mniejsze niż szerokość grzbietu i doliny razem, %3</translation>
    </message>
    <message>
        <source>%1: the insertion loss of the porous facing is bounded at %2 dB at %3 Hz, where its model gives more: the model holds for facings far less dense or thick.</source>
        <translation>%1: skuteczność wtrąceniowa porowatej okładziny jest ograniczona do %2 dB przy %3 Hz, gdzie jej model daje więcej: model obowiązuje dla okładzin znacznie mniej gęstych lub grubych.</translation>
    </message>
    <message>
        <source>%1: the sound reduction index with the porous facing is bounded at %2 dB at %3 Hz, where the facing&apos;s model gives more: the model holds for facings far less dense or thick.</source>
        <translation>%1: izolacyjność akustyczna właściwa z porowatą okładziną jest ograniczona do %2 dB przy %3 Hz, gdzie model okładziny daje więcej: model obowiązuje dla okładzin znacznie mniej gęstych lub grubych.</translation>
    </message>
    <message>
        <source>%1: the sound reduction index is bounded at %2 dB at %3 Hz, where the model gives more: no sound reduction index above it is taken anywhere in the program.</source>
        <translation>%1: izolacyjność akustyczna właściwa jest ograniczona do %2 dB przy %3 Hz, gdzie model daje więcej: program nigdzie nie przyjmuje wyższej izolacyjności akustycznej właściwej.</translation>
    </message>
</context>
<context>
    <name>TFormAudioSource</name>
    <message>
        <source>Source Properties</source>
        <translation>Właściwości źródła</translation>
    </message>
    <message>
        <source>Sound source</source>
        <translation>Źródło dźwięku</translation>
    </message>
    <message>
        <source>White noise</source>
        <translation>Szum biały</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <translation>Szum różowy</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Mowa</translation>
    </message>
    <message>
        <source>Other wave file</source>
        <translation>Inny plik wave</translation>
    </message>
    <message>
        <source>Mic/Line in</source>
        <translation>Mikrofon/Wejście liniowe</translation>
    </message>
    <message>
        <source>Tapping Machine</source>
        <translation>Stukacz</translation>
    </message>
    <message>
        <source>Rain Noise</source>
        <translation>Hałas deszczu</translation>
    </message>
    <message>
        <source>Output gain</source>
        <translation>Wzmocnienie wyjścia</translation>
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
        <translation>Czas narastania</translation>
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
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>  Error opening file.</source>
        <translation>  Błąd podczas otwierania pliku.</translation>
    </message>
</context>
<context>
    <name>TGeneralPage</name>
    <message>
        <source>Select language</source>
        <translation>Wybierz język</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Change background colour...</source>
        <translation>Zmień kolor tła...</translation>
    </message>
    <message>
        <source>Custom Logo</source>
        <translation>Własne logo</translation>
    </message>
    <message>
        <source>Use Custom Logo</source>
        <translation>Użyj własnego logo</translation>
    </message>
    <message>
        <source> Prompts and messages</source>
        <translation> Monity i komunikaty</translation>
    </message>
    <message>
        <source>Restore all prompts and help messages</source>
        <translation>Przywróć wszystkie monity i komunikaty pomocy</translation>
    </message>
    <message>
        <source>Restore all prompt messages and warning files.</source>
        <translation>Przywróć wszystkie monity i ostrzeżenia.</translation>
    </message>
</context>
<context>
    <name>THelp</name>
    <message>
        <source>it could not be copied to %1 (%2)</source>
        <translation>nie udało się go skopiować do %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>nie udało się utworzyć folderu %1</translation>
    </message>
    <message>
        <source>The help file was not found:
%1

Sorvo goes on without its help.</source>
        <translation>Nie znaleziono pliku pomocy:
%1

Sorvo działa dalej bez pomocy.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be used: %2

Sorvo goes on without its help.</source>
        <translation>Nie można użyć pliku pomocy %1: %2

Sorvo działa dalej bez pomocy.</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Sorvo Help</source>
        <translation>Pomoc programu Sorvo</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indeks</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>&amp;Szukaj:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Szukaj</translation>
    </message>
    <message>
        <source>Preparing the search…</source>
        <translation>Przygotowywanie wyszukiwania…</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>Back to the previous page</source>
        <translation>Wróć do poprzedniej strony</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>Forward to the next page</source>
        <translation>Przejdź do następnej strony</translation>
    </message>
    <message>
        <source>Con&amp;tents</source>
        <translation>Spis &amp;treści</translation>
    </message>
    <message>
        <source>The guide&apos;s contents page</source>
        <translation>Strona ze spisem treści przewodnika</translation>
    </message>
</context>
<context>
    <name>TLeaksPage</name>
    <message>
        <source>Select aperture calculation model</source>
        <translation>Wybierz model obliczeń otworów</translation>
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
        <translation>Wybierz model obliczeń szczelin</translation>
    </message>
</context>
<context>
    <name>TListening</name>
    <message>
        <source>No sound output is available.</source>
        <translation>Brak dostępnego wyjścia dźwięku.</translation>
    </message>
    <message>
        <source>The sound output cannot play 44100 Hz, 16 bits.</source>
        <translation>Wyjście dźwięku nie może odtwarzać 44100 Hz, 16 bitów.</translation>
    </message>
    <message>
        <source>The sound output could not be started.</source>
        <translation>Nie można uruchomić wyjścia dźwięku.</translation>
    </message>
    <message>
        <source>No sound input is available.</source>
        <translation>Brak dostępnego wejścia dźwięku.</translation>
    </message>
    <message>
        <source>The sound input cannot record 44100 Hz, 16 bits, mono.</source>
        <translation>Wejście dźwięku nie może nagrywać 44100 Hz, 16 bitów, mono.</translation>
    </message>
    <message>
        <source>The sound input could not be started.</source>
        <translation>Nie można uruchomić wejścia dźwięku.</translation>
    </message>
    <message>
        <source> is </source>
        <translation> ma </translation>
    </message>
    <message>
        <source> Hz and </source>
        <translation> Hz i </translation>
    </message>
    <message>
        <source> bits. Sample rate of at least 16000 Hz and 16, 24 or 32 bits is required for input files.</source>
        <translation> bitów. Pliki wejściowe wymagają częstotliwości próbkowania co najmniej 16000 Hz oraz 16, 24 lub 32 bitów.</translation>
    </message>
    <message>
        <source>Unable to convert audio file.</source>
        <translation>Nie można przekonwertować pliku dźwiękowego.</translation>
    </message>
    <message>
        <source> is too short to play: at least 4096 samples per channel are needed.</source>
        <translation> jest za krótki do odtworzenia: potrzeba co najmniej 4096 próbek na kanał.</translation>
    </message>
    <message>
        <source>Unable to open file.</source>
        <translation>Nie można otworzyć pliku.</translation>
    </message>
    <message>
        <source>The sound file library %1 could not be loaded: %2</source>
        <translation>Nie można załadować biblioteki plików dźwiękowych %1: %2</translation>
    </message>
    <message>
        <source> is longer than 20 s: only its first 20 s are played.</source>
        <translation> trwa dłużej niż 20 s: odtwarzane są tylko pierwsze 20 s.</translation>
    </message>
</context>
<context>
    <name>TListeningPage</name>
    <message>
        <source>Show Auralisation Buttons</source>
        <translation>Pokaż przyciski auralizacji</translation>
    </message>
</context>
<context>
    <name>TMainReportCommands</name>
    <message>
        <source>Save and PDF</source>
        <translation>Zapisz i PDF</translation>
    </message>
    <message>
        <source>%1 already exists and is another project. Replace it?</source>
        <translation>%1 już istnieje i zawiera inny projekt. Zastąpić?</translation>
    </message>
    <message>
        <source>There is no report of this construction: %1</source>
        <translation>Brak raportu dla tej konstrukcji: %1</translation>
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
        <translation>To nie jest prawidłowy plik listy Sorvo</translation>
    </message>
    <message>
        <source>Dilitational resonance %1 Hz</source>
        <translation>Rezonans dylatacyjny %1 Hz</translation>
    </message>
    <message>
        <source>XML data (*.xml)</source>
        <translation>Dane XML (*.xml)</translation>
    </message>
    <message>
        <source>warning number of materials can not exceed 1500</source>
        <translation>ostrzeżenie: liczba materiałów nie może przekroczyć 1500</translation>
    </message>
    <message>
        <source>%1 could not be read when the editor was opened. Replace it with the list as edited?</source>
        <translation>Nie można było odczytać %1 przy otwieraniu edytora. Zastąpić go edytowaną listą?</translation>
    </message>
    <message>
        <source>%1: the folder cannot be created</source>
        <translation>%1: nie można utworzyć folderu</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Nie zapisano: %1</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Zapisano: %1</translation>
    </message>
    <message>
        <source>You have chosen to update the Materials files, do you wish to proceed?</source>
        <translation>Wybrano aktualizację plików materiałów. Czy kontynuować?</translation>
    </message>
    <message>
        <source>The factory copy %1 was not found; the list is unchanged.</source>
        <translation>Nie znaleziono kopii fabrycznej %1; lista pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>These factory copies were not found; their lists are unchanged:
%1</source>
        <translation>Nie znaleziono tych kopii fabrycznych; ich listy pozostają bez zmian:
%1</translation>
    </message>
    <message>
        <source>%1 holds no entries to import.</source>
        <translation>%1 nie zawiera pozycji do zaimportowania.</translation>
    </message>
    <message>
        <source>The %1 lists take at most %2 entries: nothing was imported.</source>
        <translation>Listy %1 mieszczą najwyżej %2 pozycji: nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>%1: these entries hold values outside their ranges. They are marked in the list; correct or delete them before the list is saved.
%2</source>
        <translation>%1: te pozycje zawierają wartości spoza swoich zakresów. Są zaznaczone na liście; popraw je lub usuń przed zapisaniem listy.
%2</translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>Nic nie zostało wklejone.</translation>
    </message>
    <message>
        <source>%1 cannot be opened for repair. The file is left as it is; the list shown is written to it only if you agree to replace it.</source>
        <translation>Nie można otworzyć %1 do naprawy. Plik pozostaje bez zmian; wyświetlana lista zostanie w nim zapisana tylko wtedy, gdy zgodzisz się go zastąpić.</translation>
    </message>
    <message>
        <source>Nothing was written: these entries hold values outside their ranges and would make their lists unreadable. Correct or delete the entries marked in the lists.
%1</source>
        <translation>Nic nie zostało zapisane: te pozycje zawierają wartości spoza swoich zakresów i uczyniłyby ich listy nieczytelnymi. Popraw lub usuń pozycje zaznaczone na listach.
%1</translation>
    </message>
    <message>
        <source>The list was not written: %1 is a Sorvo project or calculation, which a list never replaces. Give the list a name ending in .xml.</source>
        <translation>Lista nie została zapisana: %1 to projekt lub obliczenie programu Sorvo, którego lista nigdy nie zastępuje. Nadaj liście nazwę zakończoną na .xml.</translation>
    </message>
</context>
<context>
    <name>TMaterialsPage</name>
    <message>
        <source>Open Materials Editor:</source>
        <translation>Otwórz edytor materiałów:</translation>
    </message>
    <message>
        <source>Regions settings</source>
        <translation>Ustawienia regionów</translation>
    </message>
</context>
<context>
    <name>TProgressBarForm</name>
    <message>
        <source>Progressing...</source>
        <translation>Trwa...</translation>
    </message>
</context>
<context>
    <name>TPropertiesPage</name>
    <message>
        <source>Edge damping</source>
        <translation>Tłumienie na krawędziach</translation>
    </message>
    <message>
        <source>Use Sewell&apos;s correction</source>
        <translation>Użyj korekty Sewella</translation>
    </message>
</context>
<context>
    <name>TReportSection</name>
    <message>
        <source>%1 leak</source>
        <comment>Aperture leak, Slit leak</comment>
        <translation>Nieszczelność (%1)</translation>
    </message>
</context>
<context>
    <name>TResultsPanel</name>
    <message>
        <source>click to toggle STC/Rw</source>
        <translation>kliknij, aby przełączyć STC/Rw</translation>
    </message>
    <message>
        <source>C adaption terms from ISO 717</source>
        <translation>Widmowe wskaźniki adaptacyjne C wg ISO 717</translation>
    </message>
    <message>
        <source>freq range for adaption terms</source>
        <translation>zakres częstotliwości wskaźników adaptacyjnych</translation>
    </message>
    <message>
        <source>Normalised weighted level difference</source>
        <translation>Ważona wzorcowa różnica poziomów</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>left click to hear the source, right click for properties</source>
        <translation>kliknij lewym, aby odsłuchać źródło, prawym, aby zobaczyć właściwości</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Odbiornik</translation>
    </message>
    <message>
        <source>left click to hear the receive room, right click for properties</source>
        <translation>kliknij lewym, aby odsłuchać pomieszczenie odbiorcze, prawym, aby zobaczyć właściwości</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Click on point to show value</source>
        <translation>Kliknij punkt, aby pokazać wartość</translation>
    </message>
    <message>
        <source>autoscale</source>
        <translation>autoskalowanie</translation>
    </message>
    <message>
        <source>Display ref spectrum</source>
        <translation>Pokaż widmo odniesienia</translation>
    </message>
    <message>
        <source>Display ref 2 spectrum</source>
        <translation>Pokaż widmo odniesienia 2</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Nagłówek</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>TRoofPage</name>
    <message>
        <source>Output</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Sound Power</source>
        <translation>Moc akustyczna</translation>
    </message>
    <message>
        <source>Sound Intensity</source>
        <translation>Natężenie dźwięku</translation>
    </message>
    <message>
        <source>Sound Pressure (Lprev)</source>
        <translation>Ciśnienie akustyczne (Lprev)</translation>
    </message>
    <message>
        <source>Select criteria</source>
        <translation>Wybierz kryterium</translation>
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
        <translation>Otwór</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Wymiary</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Promień</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Głębokość</translation>
    </message>
    <message>
        <source>Set depth to current construction depth</source>
        <translation>Ustaw głębokość równą grubości bieżącej konstrukcji</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Leak only</source>
        <translation>Tylko nieszczelność</translation>
    </message>
    <message>
        <source>Slit</source>
        <translation>Szczelina</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Show slit position in wall</source>
        <translation>Pokaż położenie szczeliny w ścianie</translation>
    </message>
    <message>
        <source>Rainfall rate</source>
        <translation>Natężenie deszczu</translation>
    </message>
    <message>
        <source>Rainfall</source>
        <translation>Deszcz</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Umiarkowany</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>Intensywny</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Ulewny</translation>
    </message>
    <message>
        <source>Cloudburst</source>
        <translation>Oberwanie chmury</translation>
    </message>
    <message>
        <source>Select floor covering from list</source>
        <translation>Wybierz wykładzinę z listy</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Evaluation Standard</source>
        <translation>Norma oceny</translation>
    </message>
    <message>
        <source>click to toggle STC/Rw</source>
        <translation>kliknij, aby przełączyć STC/Rw</translation>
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
        <translation>Ustawienia obliczeń</translation>
    </message>
    <message>
        <source>Sound Field</source>
        <translation>Pole akustyczne</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Rozproszone</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Swobodne</translation>
    </message>
    <message>
        <source>Empirical factors</source>
        <translation>Współczynniki empiryczne</translation>
    </message>
</context>
<context>
    <name>TSlitform</name>
    <message>
        <source>Slit properties</source>
        <translation>Właściwości szczeliny</translation>
    </message>
    <message>
        <source>Slit position in wall</source>
        <translation>Położenie szczeliny w ścianie</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Krawędź</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Mechel slit properties</source>
        <translation>Właściwości szczeliny wg Mechela</translation>
    </message>
    <message>
        <source>Set to Mechel calculation in Tools/Settings...</source>
        <translation>Wybierz obliczenie Mechela w Narzędzia/Ustawienia...</translation>
    </message>
    <message>
        <source>Sealed</source>
        <translation>Uszczelniony</translation>
    </message>
    <message>
        <source>Unsealed</source>
        <translation>Nieuszczelniony</translation>
    </message>
    <message>
        <source>Mass side 1</source>
        <translation>Masa strona 1</translation>
    </message>
    <message>
        <source>Mass of sealant on side 1 of slit</source>
        <translation>Masa uszczelniacza po stronie 1 szczeliny</translation>
    </message>
    <message>
        <source>Mass side 2</source>
        <translation>Masa strona 2</translation>
    </message>
    <message>
        <source>Mass of sealant on side 2 of slit</source>
        <translation>Masa uszczelniacza po stronie 2 szczeliny</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
</context>
<context>
    <name>TSorvoSettings</name>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Obliczenia</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Roof</source>
        <translation>Dach</translation>
    </message>
    <message>
        <source>Leaks</source>
        <translation>Nieszczelności</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Auralisation</source>
        <translation>Auralizacja</translation>
    </message>
    <message>
        <source>Flanking</source>
        <translation>Przenoszenie boczne</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>TUnitsPage</name>
    <message>
        <source>Select units</source>
        <translation>Wybierz jednostki</translation>
    </message>
    <message>
        <source>Metric (mm kg)</source>
        <translation>Metryczne (mm kg)</translation>
    </message>
    <message>
        <source>English (inches pounds)</source>
        <translation>Angielskie (cale funty)</translation>
    </message>
    <message>
        <source>Every window shows the new units as soon as you press OK or Apply; the construction does not change.</source>
        <translation>Wszystkie okna pokazują nowe jednostki, gdy tylko naciśniesz OK lub Zastosuj; konstrukcja się nie zmienia.</translation>
    </message>
</context>
<context>
    <name>sorvo::TAboutBox</name>
    <message>
        <source>Version </source>
        <translation>Wersja </translation>
    </message>
</context>
<context>
    <name>sorvo::TCompositeTLForm</name>
    <message>
        <source>Sorvo composite data file</source>
        <translation>Plik danych izolacyjności wypadkowej Sorvo</translation>
    </message>
    <message>
        <source>Sorvo Composite data file</source>
        <translation>Plik danych izolacyjności wypadkowej Sorvo</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Powierzchnia</translation>
    </message>
    <message>
        <source>Please input element area</source>
        <translation>Wprowadź powierzchnię elementu</translation>
    </message>
    <message>
        <source>The Element name maximum number of characters is 13</source>
        <translation>Nazwa elementu może mieć najwyżej 13 znaków</translation>
    </message>
    <message>
        <source>An area cannot be negative: &apos;%1&apos;</source>
        <translation>Powierzchnia nie może być ujemna: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; nie jest prawidłową wartością liczbową</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Composite TL</source>
        <translation>Izolacyjność wypadkowa</translation>
    </message>
    <message>
        <source>Sound Reduction Index(dB)</source>
        <translation>Izolacyjność akustyczna właściwa (dB)</translation>
    </message>
    <message>
        <source>Transmission Loss(dB)</source>
        <translation>Izolacyjność akustyczna (dB)</translation>
    </message>
    <message>
        <source>The Composite TL Calculator is full.
All 14 rows contain data.</source>
        <translation>Kalkulator TL jest pełen.
Wszystkie 14 rzędów zawierają dane.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Return to Sorvo, keep data</source>
        <translation>Powrót do Sorvo, zachowaj dane</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <translation>Usuń wiersz</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Show/hide element plots</source>
        <translation>Pokaż/ukryj wykresy elementów</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Drukuj do PDF</translation>
    </message>
    <message>
        <source>STC/Rw Toggle</source>
        <translation>Przełącz STC/Rw</translation>
    </message>
    <message>
        <source>Click to </source>
        <translation>Kliknij, aby </translation>
    </message>
    <message>
        <source>C adaption terms from ISO 717-1</source>
        <translation>Widmowe wskaźniki adaptacyjne C wg ISO 717-1</translation>
    </message>
    <message>
        <source>Frequency range for adaption terms</source>
        <translation>Zakres częstotliwości wskaźników adaptacyjnych</translation>
    </message>
    <message>
        <source>OITC term according to  ASTM E413-10</source>
        <translation>Wskaźnik OITC wg  ASTM E413-10</translation>
    </message>
    <message>
        <source>Composite TL Calculator</source>
        <translation>Kalkulator izolacyjności wypadkowej</translation>
    </message>
    <message>
        <source>File name: </source>
        <translation>Nazwa pliku: </translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>W schowku nie ma tekstu</translation>
    </message>
    <message>
        <source>Element %1: the area &apos;%2&apos; is outside %3 to %4 %5.</source>
        <translation>Element %1: powierzchnia &apos;%2&apos; jest poza zakresem od %3 do %4 %5.</translation>
    </message>
    <message>
        <source>Element %1 at %2 Hz: &apos;%3&apos; is outside %4 to %5 dB.</source>
        <translation>Element %1 przy %2 Hz: &apos;%3&apos; jest poza zakresem od %4 do %5 dB.</translation>
    </message>
    <message>
        <source>The calculation was not saved: a value in the window is not accepted.</source>
        <translation>Obliczenie nie zostało zapisane: wartość w oknie nie jest akceptowana.</translation>
    </message>
    <message>
        <source>The result is not added: at %1 Hz its transmission loss of %2 dB is outside %3 to %4 dB.</source>
        <translation>Wynik nie został dodany: przy %1 Hz jego izolacyjność akustyczna %2 dB jest poza zakresem od %3 do %4 dB.</translation>
    </message>
    <message>
        <source>Rows of the pasted text below the table&apos;s last row were not taken: %1. The totals are those of the rows taken.</source>
        <translation>Wiersze wklejonego tekstu poniżej ostatniego wiersza tabeli nie zostały pobrane: %1. Sumy dotyczą pobranych wierszy.</translation>
    </message>
    <message>
        <source>The composite file cannot keep %1: element names keep Western European letters only.</source>
        <translation>Plik izolacyjności wypadkowej nie może zapisać %1: nazwy elementów przyjmują tylko litery zachodnioeuropejskie.</translation>
    </message>
    <message>
        <source>Element %1: the name &apos;%2&apos; is not taken. %3</source>
        <translation>Element %1: nazwa &apos;%2&apos; nie została przyjęta. %3</translation>
    </message>
    <message>
        <source>The names of these elements were not taken and keep what they held: %1. %2</source>
        <translation>Nazwy tych elementów nie zostały przyjęte i zachowują poprzednią treść: %1. %2</translation>
    </message>
</context>
<context>
    <name>sorvo::TConstructionController</name>
    <message>
        <source>solid joists (or wood I beams)</source>
        <translation>belki pełne (lub drewniane dwuteowe)</translation>
    </message>
    <message>
        <source>resil. rail/bar</source>
        <translation>profil sprężysty</translation>
    </message>
    <message>
        <source>     Wall     </source>
        <translation>     Ściana     </translation>
    </message>
    <message>
        <source>     Ceiling      </source>
        <translation>     Sufit      </translation>
    </message>
    <message>
        <source>     Floor     </source>
        <translation>     Podłoga     </translation>
    </message>
    <message>
        <source>     Roof     </source>
        <translation>     Dach     </translation>
    </message>
    <message>
        <source>     Glazing     </source>
        <translation>     Przeszklenie     </translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Pojedyncze</translation>
    </message>
    <message>
        <source>double</source>
        <translation>podwójne</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>potrójne</translation>
    </message>
</context>
<context>
    <name>sorvo::TCtlPDFDialog</name>
    <message>
        <source>CTL PDF dialogue</source>
        <translation>Okno PDF kalkulatora izolacyjności wypadkowej</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Sorvo.pdf</source>
        <translation>Sorvo.pdf</translation>
    </message>
    <message>
        <source>Choose the PDF file</source>
        <translation>Wybierz plik PDF</translation>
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
        <translation>Zapisz i PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>sorvo::TFMMaterialRegionsProperty</name>
    <message>
        <source>Material region properties</source>
        <translation>Właściwości regionalne materiału</translation>
    </message>
    <message>
        <source>Select country by list</source>
        <translation>Wybierz kraj z listy</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>sorvo::TFMMaterialsUserLists</name>
    <message>
        <source>Adjust User List file locations...</source>
        <translation>Zmień lokalizację list użytkownika...</translation>
    </message>
    <message>
        <source>Materials User list</source>
        <translation>Lista użytkownika materiałów</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Profile User list</source>
        <translation>Lista użytkownika profili</translation>
    </message>
    <message>
        <source>Glazing User list</source>
        <translation>Lista użytkownika przeszkleń</translation>
    </message>
    <message>
        <source>Floor Cover User list</source>
        <translation>Lista użytkownika wykładzin</translation>
    </message>
    <message>
        <source>Porous Material User list</source>
        <translation>Lista użytkownika materiałów porowatych</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>XML data (*.xml)</source>
        <translation>Dane XML (*.xml)</translation>
    </message>
    <message>
        <source>The list locations could not be stored in %1; they hold for this run only.</source>
        <translation>Nie udało się zapisać lokalizacji list w %1; obowiązują tylko w tej sesji.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFMRegionSettings</name>
    <message>
        <source>Region settings</source>
        <translation>Ustawienia regionów</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>View by region</source>
        <translation>Pokaż według regionu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The region settings could not be stored in %1.</source>
        <translation>Nie udało się zapisać ustawień regionów w %1.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFacingAbsorberForm</name>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Flow resistivity</source>
        <translation>Opór przepływu powietrza</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
</context>
<context>
    <name>sorvo::TFieldForm</name>
    <message>
        <source>%1 must be greater than 0</source>
        <translation>%1 musi być większe od 0</translation>
    </message>
</context>
<context>
    <name>sorvo::TFloorCoverTable</name>
    <message>
        <source>Floor Cover</source>
        <translation>Wykładzina podłogowa</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>grubość</translation>
    </message>
    <message>
        <source>underlay</source>
        <translation>podkład</translation>
    </message>
    <message>
        <source>warning number of materials can not exceed 250</source>
        <translation>uwaga: liczba materiałów nie może przekroczyć 250</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Row %1 (%2): %3. Nothing was saved.</source>
        <translation>Wiersz %1 (%2): %3. Nic nie zostało zapisane.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmAbsorberProperties</name>
    <message>
        <source>Absorber Properties</source>
        <translation>Właściwości materiału pochłaniającego</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>Flow Resistivity Estimator</source>
        <translation>Szacowanie oporu przepływu</translation>
    </message>
    <message>
        <source>Fibre Type</source>
        <translation>Rodzaj włókna</translation>
    </message>
    <message>
        <source>Fibreglass</source>
        <translation>Wełna szklana</translation>
    </message>
    <message>
        <source>Mineral Wool</source>
        <translation>Wełna mineralna</translation>
    </message>
    <message>
        <source>Polyester</source>
        <translation>Poliester</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmFloorCover</name>
    <message>
        <source>Floor Coverings Δ Ln (ISO 140/8)</source>
        <translation>Wykładziny podłogowe Δ Ln (ISO 140/8)</translation>
    </message>
    <message>
        <source>insert a blank line above</source>
        <translation>wstaw pusty wiersz powyżej</translation>
    </message>
    <message>
        <source>delete this line</source>
        <translation>usuń ten wiersz</translation>
    </message>
    <message>
        <source>paste values to selected row</source>
        <translation>wklej wartości do zaznaczonego wiersza</translation>
    </message>
    <message>
        <source>save edits </source>
        <translation>zapisz zmiany </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>close this form</source>
        <translation>zamknij to okno</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>W schowku nie ma tekstu</translation>
    </message>
    <message>
        <source>flooring materials file saved</source>
        <translation>plik wykładzin zapisany</translation>
    </message>
    <message>
        <source>data has changed, do you want to save</source>
        <translation>dane zostały zmienione, czy zapisać</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmIndoorOutDoorCalc</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Sorvo Outdoor to Indoor calculation (*.soz);;All files (*.*)</source>
        <translation>Obliczenie Sorvo zewnątrz-wewnątrz (*.soz);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Outdoor to Indoor Calc</source>
        <translation>Obliczenie zewnątrz-wewnątrz</translation>
    </message>
    <message>
        <source>Sorvo Outdoor to Indoor (*.soz)</source>
        <translation>Sorvo zewnątrz-wewnątrz (*.soz)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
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
        <translation>Poziom dźwięku (dB)</translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>W schowku nie ma tekstu</translation>
    </message>
    <message>
        <source>The calculation was not saved: a value in the window is not accepted.</source>
        <translation>Obliczenie nie zostało zapisane: wartość w oknie nie jest akceptowana.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmJoistDialog</name>
    <message>
        <source>Joist properties</source>
        <translation>Właściwości belek</translation>
    </message>
    <message>
        <source>Change to default</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>The default joist type is timber.</source>
        <translation>Domyślny rodzaj belki to drewno.</translation>
    </message>
    <message>
        <source>Joist length equals Roof/floor length</source>
        <translation>Długość belki równa długości dachu/stropu</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmMaterial</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Stiffness</source>
        <translation>Sztywność</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Przelicz</translation>
    </message>
    <message>
        <source>Work out the other stiffness entry</source>
        <translation>Oblicz drugą wartość sztywności</translation>
    </message>
    <message>
        <source>Orthotropic ratio (By/Bx)</source>
        <translation>Współczynnik ortotropii (By/Bx)</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>Core Properties</source>
        <translation>Właściwości rdzenia</translation>
    </message>
    <message>
        <source>Steps of 0.38 mm</source>
        <translation>Kroki co 0.38 mm</translation>
    </message>
    <message>
        <source>Core modulus (MPa)</source>
        <translation>Moduł rdzenia (MPa)</translation>
    </message>
    <message>
        <source>Core loss factor</source>
        <translation>Współczynnik strat rdzenia</translation>
    </message>
    <message>
        <source>Plateau height (dB)  </source>
        <translation>Wysokość plateau (dB)  </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Core thickness </source>
        <translation>Grubość rdzenia </translation>
    </message>
    <message>
        <source>Core density</source>
        <translation>Gęstość rdzenia</translation>
    </message>
    <message>
        <source>Layer 1</source>
        <translation>Warstwa 1</translation>
    </message>
    <message>
        <source>Layer 2</source>
        <translation>Warstwa 2</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmMaterialsList</name>
    <message>
        <source>Materials Selection</source>
        <translation>Wybór materiałów</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmPanelDimensions</name>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Enter the test panel height and length</source>
        <translation>Wprowadź wysokość i długość próbki</translation>
    </message>
    <message>
        <source>Partition properties</source>
        <translation>Właściwości przegrody</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Set Sewells correction in Tools/Settings...</source>
        <translation>Ustaw korektę Sewella w Narzędzia/Ustawienia...</translation>
    </message>
    <message>
        <source>Set edge damping in Tools/Settings...</source>
        <translation>Ustaw tłumienie na krawędziach w Narzędzia/Ustawienia...</translation>
    </message>
    <message>
        <source>Room properties</source>
        <translation>Właściwości pomieszczenia</translation>
    </message>
    <message>
        <source>Reverberation time</source>
        <translation>Czas pogłosu</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Roof/floor properties</source>
        <translation>Właściwości dachu/stropu</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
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
        <translation>Profile standardowe</translation>
    </message>
    <message>
        <source>Choose profile</source>
        <translation>Wybierz profil</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Crown width</source>
        <translation>Szerokość grzbietu</translation>
    </message>
    <message>
        <source>Valley width</source>
        <translation>Szerokość doliny</translation>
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
        <translation>Użyj Lam + Windle</translation>
    </message>
    <message>
        <source>Lc/Lw</source>
        <translation>Lc/Lw</translation>
    </message>
    <message>
        <source>ratio of crown to web dimensions</source>
        <translation>stosunek wymiarów grzbietu do środnika</translation>
    </message>
    <message>
        <source>Heckl</source>
        <translation>Heckl</translation>
    </message>
    <message>
        <source>Calculation model</source>
        <translation>Model obliczeń</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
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
        <translation>Czasy pogłosu

Jeśli nie znasz czasu pogłosu pomieszczenia
lub nie możesz go obliczyć, możesz go oszacować
na podstawie poniższej tabeli. Wprowadza to
niedokładność do oszacowania poziomu dźwięku
w pomieszczeniu, bo wartości są tylko orientacyjne.
Jeśli to możliwe, zmierz lub oblicz czas pogłosu

Rodzaj pomieszczenia           T (s)
Pokój dzienny                   0.5
Sypialnia                       0.3
Pokój hotelowy                  0.4
Biuro (płyty akustyczne)        0.4
Biuro (twardy sufit)            0.7
Sala wykładowa                  1.0
Sala kongresowa                 1.5</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmSONexport</name>
    <message>
        <source>XML File Save</source>
        <translation>Zapis pliku XML</translation>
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
        <translation>&apos;%1&apos; nie jest prawidłową wartością liczbową</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmTextureProperty</name>
    <message>
        <source>Texture</source>
        <translation>Tekstura</translation>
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
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>sorvo::TForm4</name>
    <message>
        <source>Print Preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Decrease Zoom</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Increase Zoom</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>Poziom powiększenia</translation>
    </message>
    <message>
        <source>Close document</source>
        <translation>Zamknij dokument</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>sorvo::TFormAudioSource</name>
    <message>
        <source>Wave files (*.wav);;All files (*)</source>
        <translation>Pliki wave (*.wav);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>sorvo::THelpWindow</name>
    <message>
        <source>Choose a Page</source>
        <translation>Wybierz stronę</translation>
    </message>
    <message>
        <source>Pages about &quot;%1&quot;:</source>
        <translation>Strony o „%1”:</translation>
    </message>
</context>
<context>
    <name>sorvo::TListeningController</name>
    <message>
        <source>left click to hear the source, right click for properties</source>
        <translation>kliknij lewym, aby odsłuchać źródło, prawym, aby zobaczyć właściwości</translation>
    </message>
    <message>
        <source>left click to hear the receive room, right click for properties</source>
        <translation>kliknij lewym, aby odsłuchać pomieszczenie odbiorcze, prawym, aby zobaczyć właściwości</translation>
    </message>
    <message>
        <source>No audio output is available on this computer, so the sound cannot be played.</source>
        <translation>Na tym komputerze nie ma dostępnego wyjścia audio, więc dźwięku nie można odtworzyć.</translation>
    </message>
    <message>
        <source>The sound module %1 could not be loaded, so no sound can be played or recorded: %2</source>
        <translation>Nie można załadować modułu audio %1, więc nie można odtwarzać ani nagrywać dźwięku: %2</translation>
    </message>
    <message>
        <source>the file belongs to another build of the program.</source>
        <translation>plik pochodzi z innej kompilacji programu.</translation>
    </message>
    <message>
        <source>No audio input is available on this computer, so the line input cannot be heard.</source>
        <translation>Na tym komputerze nie ma dostępnego wejścia audio, więc nie można odsłuchać wejścia liniowego.</translation>
    </message>
</context>
<context>
    <name>sorvo::TMaterialForm</name>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Young&apos;s modulus</source>
        <translation>Moduł Younga</translation>
    </message>
    <message>
        <source>fc.m</source>
        <translation>fc.m</translation>
    </message>
    <message>
        <source>Skin thickness</source>
        <translation>Grubość okładziny</translation>
    </message>
    <message>
        <source>Core thickness can not be zero for ElasticCore materials</source>
        <translation>Grubość rdzenia nie może być zerowa dla materiałów z rdzeniem sprężystym</translation>
    </message>
    <message>
        <source>Core modulus</source>
        <translation>Moduł rdzenia</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Strona B</translation>
    </message>
    <message>
        <source>Loss factor</source>
        <translation>Współczynnik strat</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Orthotropic ratio</source>
        <translation>Współczynnik ortotropii</translation>
    </message>
    <message>
        <source>Core thickness</source>
        <translation>Grubość rdzenia</translation>
    </message>
    <message>
        <source>Core density</source>
        <translation>Gęstość rdzenia</translation>
    </message>
    <message>
        <source>Core loss factor</source>
        <translation>Współczynnik strat rdzenia</translation>
    </message>
    <message>
        <source>Plateau height</source>
        <translation>Wysokość plateau</translation>
    </message>
    <message>
        <source>These values do not go together: %1</source>
        <translation>Te wartości do siebie nie pasują: %1</translation>
    </message>
    <message>
        <source>The profile&apos;s period</source>
        <translation>Rozstaw profilu</translation>
    </message>
</context>
<context>
    <name>sorvo::TMaterialsEditorForm</name>
    <message>
        <source>SORVO Materials Editor</source>
        <translation>Edytor materiałów SORVO</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regiony</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiały</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Lista użytkownika</translation>
    </message>
    <message>
        <source>Sorvo</source>
        <translation>Sorvo</translation>
    </message>
    <message>
        <source>Count: 0</source>
        <translation>Liczba: 0</translation>
    </message>
    <message>
        <source>Move selected item up the list</source>
        <translation>Przesuń zaznaczoną pozycję w górę listy</translation>
    </message>
    <message>
        <source>Move selected item down the list</source>
        <translation>Przesuń zaznaczoną pozycję w dół listy</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Powiel</translation>
    </message>
    <message>
        <source>Duplicate the selected item</source>
        <translation>Powiel zaznaczoną pozycję</translation>
    </message>
    <message>
        <source>Un/Lock the selected item (Ctrl+L)</source>
        <translation>Zablokuj/odblokuj zaznaczoną pozycję (Ctrl+L)</translation>
    </message>
    <message>
        <source>Expert Mode Security Settings:</source>
        <translation>Ustawienia zabezpieczeń trybu eksperta:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Strona A</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Thickness </source>
        <translation>Grubość </translation>
    </message>
    <message>
        <source>Youngs Modulus </source>
        <translation>Moduł Younga </translation>
    </message>
    <message>
        <source>fc.m</source>
        <translation>fc.m</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Tłumienie</translation>
    </message>
    <message>
        <source>Orthotropic Ratio</source>
        <translation>Współczynnik ortotropii</translation>
    </message>
    <message>
        <source>Poissons Ratio</source>
        <translation>Współczynnik Poissona</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>... </source>
        <translation>... </translation>
    </message>
    <message>
        <source>Texture...</source>
        <translation>Tekstura...</translation>
    </message>
    <message>
        <source>Show advanced...</source>
        <translation>Pokaż zaawansowane...</translation>
    </message>
    <message>
        <source>A → B</source>
        <translation>A → B</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Rdzeń</translation>
    </message>
    <message>
        <source>Core type</source>
        <translation>Rodzaj rdzenia</translation>
    </message>
    <message>
        <source>Modulus</source>
        <translation>Moduł</translation>
    </message>
    <message>
        <source>Loss Factor</source>
        <translation>Współczynnik strat</translation>
    </message>
    <message>
        <source>Plateau Height</source>
        <translation>Wysokość plateau</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Strona B</translation>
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
        <translation>Pokaż regiony...</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Płaski</translation>
    </message>
    <message>
        <source>Corrugations</source>
        <translation>Fale</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>Trapezowy</translation>
    </message>
    <message>
        <source>Glazing</source>
        <translation>Przeszklenie</translation>
    </message>
    <message>
        <source>Floor Cover</source>
        <translation>Wykładzina podłogowa</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Floor Cover Thickness</source>
        <translation>Grubość wykładziny</translation>
    </message>
    <message>
        <source>Underlay Thickness</source>
        <translation>Grubość podkładu</translation>
    </message>
    <message>
        <source>Base Floor Type</source>
        <translation>Rodzaj stropu nośnego</translation>
    </message>
    <message>
        <source>Heavy Weight</source>
        <translation>Ciężki</translation>
    </message>
    <message>
        <source>Light Weight</source>
        <translation>Lekki</translation>
    </message>
    <message>
        <source>Underlay</source>
        <translation>Podkład</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Edit cell</source>
        <translation>Edytuj komórkę</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy selected range from table</source>
        <translation>Kopiuj zaznaczony zakres tabeli</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Paste into Table</source>
        <translation>Wklej do tabeli</translation>
    </message>
    <message>
        <source>Porous Material</source>
        <translation>Materiał porowaty</translation>
    </message>
    <message>
        <source>Flow Resistivity  </source>
        <translation>Opór przepływu powietrza  </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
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
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Toggle lock</source>
        <translation>Przełącz blokadę</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Adjust region settings</source>
        <translation>Zmień ustawienia regionów</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Import item(s)...</source>
        <translation>Importuj pozycje...</translation>
    </message>
    <message>
        <source>Export selected item...</source>
        <translation>Eksportuj zaznaczoną pozycję...</translation>
    </message>
    <message>
        <source>Backup...</source>
        <translation>Kopia zapasowa...</translation>
    </message>
    <message>
        <source>Restore: From back up file</source>
        <translation>Przywróć: z pliku kopii zapasowej</translation>
    </message>
    <message>
        <source>SORVO Materials file</source>
        <translation>Plik materiałów SORVO</translation>
    </message>
    <message>
        <source>SORVO Profiles file</source>
        <translation>Plik profili SORVO</translation>
    </message>
    <message>
        <source>SORVO Glazing file</source>
        <translation>Plik przeszkleń SORVO</translation>
    </message>
    <message>
        <source>SORVO Floor Covers file</source>
        <translation>Plik wykładzin SORVO</translation>
    </message>
    <message>
        <source>SORVO Absorption file</source>
        <translation>Plik materiałów pochłaniających SORVO</translation>
    </message>
    <message>
        <source>Restore All SORVO Factory files</source>
        <translation>Przywróć wszystkie pliki fabryczne SORVO</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>Restore: Sorvo factory files</source>
        <translation>Przywróć: pliki fabryczne Sorvo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwarte</translation>
    </message>
    <message>
        <source>User locked</source>
        <translation>Zablokowane przez użytkownika</translation>
    </message>
    <message>
        <source>Sorvo protected</source>
        <translation>Chronione przez Sorvo</translation>
    </message>
    <message>
        <source>&lt;&lt; Hide Regions</source>
        <translation>&lt;&lt; Ukryj regiony</translation>
    </message>
    <message>
        <source>&lt;&lt; Hide advanced</source>
        <translation>&lt;&lt; Ukryj zaawansowane</translation>
    </message>
</context>
<context>
    <name>sorvo::TOutdoorChart</name>
    <message>
        <source>Copy Graph to Clipboard</source>
        <translation>Kopiuj wykres do schowka</translation>
    </message>
</context>
<context>
    <name>sorvo::TPDFDialog</name>
    <message>
        <source>PDF Dialog</source>
        <translation>Okno PDF</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Sorvo.pdf</source>
        <translation>Sorvo.pdf</translation>
    </message>
    <message>
        <source>Choose the PDF file</source>
        <translation>Wybierz plik PDF</translation>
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
        <translation>Zapisz i PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Acrobat file (*.pdf)</source>
        <translation>Plik Acrobat (*.pdf)</translation>
    </message>
</context>
<context>
    <name>sorvo::TPanelDimensionsForm</name>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Room volume</source>
        <translation>Kubatura pomieszczenia</translation>
    </message>
    <message>
        <source>Reverberation time</source>
        <translation>Czas pogłosu</translation>
    </message>
    <message>
        <source>Area should not be less than 1.2m2</source>
        <translation>Powierzchnia nie powinna być mniejsza niż 1.2m2</translation>
    </message>
</context>
<context>
    <name>sorvo::TPartGridForm</name>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nazwa profilu</translation>
    </message>
    <message>
        <source>Rib Width </source>
        <translation>Szerokość żebra </translation>
    </message>
    <message>
        <source>Rib Period </source>
        <translation>Rozstaw żeber </translation>
    </message>
    <message>
        <source>Rib Valley </source>
        <translation>Dolina żebra </translation>
    </message>
    <message>
        <source>Rib Height </source>
        <translation>Wysokość żebra </translation>
    </message>
    <message>
        <source>Skin thickness</source>
        <translation>Grubość okładziny</translation>
    </message>
    <message>
        <source>Core thickness can not be zero for ElasticCore materials</source>
        <translation>Grubość rdzenia nie może być zerowa dla materiałów z rdzeniem sprężystym</translation>
    </message>
</context>
<context>
    <name>sorvo::TProfileSketch</name>
    <message>
        <source>period</source>
        <translation>okres</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>grzbiet</translation>
    </message>
    <message>
        <source>valley</source>
        <translation>dolina</translation>
    </message>
</context>
<context>
    <name>sorvo::TProgramHelp</name>
    <message>
        <source>Sorvo Help</source>
        <translation>Pomoc programu Sorvo</translation>
    </message>
    <message>
        <source>it is not a help collection</source>
        <translation>nie jest to zbiór pomocy</translation>
    </message>
    <message>
        <source>it does not hold Sorvo&apos;s guide</source>
        <translation>nie zawiera przewodnika programu Sorvo</translation>
    </message>
    <message>
        <source>its contents page cannot be read</source>
        <translation>nie można odczytać jej strony ze spisem treści</translation>
    </message>
</context>
<context>
    <name>sorvo::TProjectController</name>
    <message>
        <source>Sorvo data files</source>
        <translation>Pliki danych Sorvo</translation>
    </message>
    <message>
        <source>Sound Insulation Prediction</source>
        <translation>Prognoza izolacyjności akustycznej</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Zapisać zmiany w %1?</translation>
    </message>
    <message>
        <source>File name: </source>
        <translation>Nazwa pliku: </translation>
    </message>
    <message>
        <source>The project was not saved: the construction does not calculate.</source>
        <translation>Projekt nie został zapisany: nie można obliczyć konstrukcji.</translation>
    </message>
    <message>
        <source>The project was not saved: %1 is a file of an older release, which Sorvo reads but never writes. Save the project as a Sorvo data file (.sxl).</source>
        <translation>Projekt nie został zapisany: %1 jest plikiem starszej wersji, który Sorvo odczytuje, ale nigdy nie zapisuje. Zapisz projekt jako plik danych Sorvo (.sxl).</translation>
    </message>
    <message>
        <source>The project was not saved: %1</source>
        <translation>Projekt nie został zapisany: %1</translation>
    </message>
</context>
<context>
    <name>sorvo::TResultsController</name>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>W schowku nie ma tekstu</translation>
    </message>
    <message>
        <source>The drawing is too large to copy.</source>
        <translation>Rysunek jest zbyt duży, aby go skopiować.</translation>
    </message>
</context>
<context>
    <name>sorvo::TRoofPage</name>
    <message>
        <source>Area of Laboratory rainfall (ISO 140-18)</source>
        <translation>Powierzchnia deszczu laboratoryjnego (ISO 140-18)</translation>
    </message>
    <message>
        <source>Laboratory rainfall (ISO 140-18) Area</source>
        <translation>Powierzchnia wg deszczu laboratoryjnego (ISO 140-18)</translation>
    </message>
    <message>
        <source>Roof Area</source>
        <translation>Powierzchnia dachu</translation>
    </message>
</context>
<context>
    <name>sorvo::TTextureForm</name>
    <message>
        <source>Texture</source>
        <translation>Tekstura</translation>
    </message>
    <message>
        <source>Choose texture</source>
        <translation>Wybierz teksturę</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
