<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MaterialKind</name>
    <message>
        <source>Isotropic</source>
        <translation>Isótropo</translation>
    </message>
    <message>
        <source>Orthotropic</source>
        <translation>Ortótropo</translation>
    </message>
    <message>
        <source>Elastic Core</source>
        <translation>Núcleo elástico</translation>
    </message>
    <message>
        <source>InElastic Core</source>
        <translation>Núcleo rígido</translation>
    </message>
    <message>
        <source>Trapezoidal profile</source>
        <translation>Perfil trapezoidal</translation>
    </message>
    <message>
        <source>Corrugated profile</source>
        <translation>Perfil ondulado</translation>
    </message>
</context>
<context>
    <name>OutdoorReport</name>
    <message>
        <source>Elements 6 to 8 carry area: the room sound level includes them.</source>
        <translation>Los elementos 6 a 8 tienen área: el nivel sonoro del recinto los incluye.</translation>
    </message>
    <message>
        <source>Title :%1</source>
        <translation>Título: %1</translation>
    </message>
    <message>
        <source>Comments :</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Equation Constant</source>
        <translation>Constante de la ecuación</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>PdfNames</name>
    <message>
        <source>The PDF was not written: it has no name.</source>
        <translation>No se ha escrito el PDF: no tiene nombre.</translation>
    </message>
    <message>
        <source>The PDF was not written: %1 is a Sorvo project or calculation, which a report never replaces. Give the PDF a name ending in .pdf.</source>
        <translation>No se ha escrito el PDF: %1 es un proyecto o un cálculo de Sorvo, que un informe nunca reemplaza. Dé al PDF un nombre que termine en .pdf.</translation>
    </message>
    <message>
        <source>The PDF was not written: %1 is a folder.</source>
        <translation>No se ha escrito el PDF: %1 es una carpeta.</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source>The printer %1 cannot print.</source>
        <translation>La impresora %1 no puede imprimir.</translation>
    </message>
    <message>
        <source>The printer %1 did not finish the report.</source>
        <translation>La impresora %1 no ha terminado el informe.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>No se puede escribir el fichero PDF %1: %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: the page could not be started.</source>
        <translation>No se puede escribir el fichero PDF %1: no se ha podido empezar la página.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: the page could not be finished.</source>
        <translation>No se puede escribir el fichero PDF %1: no se ha podido terminar la página.</translation>
    </message>
    <message>
        <source>The PDF file %1 was not written: there is no report of this kind.</source>
        <translation>El fichero PDF %1 no se ha escrito: no hay ningún informe de este tipo.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>Sorvo</name>
    <message>
        <source>Sound Insulation Prediction</source>
        <comment>TxtSoundInsulationPrediction</comment>
        <translation>Predicción del aislamiento acústico</translation>
    </message>
    <message>
        <source>Impact Sound Prediction</source>
        <comment>TxtImpactSoundPrediction</comment>
        <translation>Predicción del ruido de impacto</translation>
    </message>
    <message>
        <source>Rainfall Noise Prediction</source>
        <comment>TxtRainfallNoisePrediction</comment>
        <translation>Predicción del ruido de lluvia</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>TxtArea</comment>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Please input element area</source>
        <comment>TxtPleaseInputElementArea</comment>
        <translation>Por favor, introduzca area del elemento</translation>
    </message>
    <message>
        <source>Surface Mass </source>
        <comment>TxtSurfaceMass</comment>
        <translation>Masa superficial </translation>
    </message>
    <message>
        <source>Critical Freq </source>
        <comment>TxtCriticalFreq</comment>
        <translation>Frec. crítica </translation>
    </message>
    <message>
        <source>Mass-air-mass </source>
        <comment>TxtMassAirMass</comment>
        <translation>Masa-aire-masa </translation>
    </message>
    <message>
        <source>Triple glazing has not been validated with glazing thickness &gt; 7.5 mm<byte value="xd"/>Treat answers with caution</source>
        <comment>TxtTripleGlazingNotValidated</comment>
        <translation>El triple acristalamiento no ha sido validado con espesores de vidrio &gt; 7.5 mm<byte value="xd"/>Interprete los resultados con precaución</translation>
    </message>
    <message>
        <source>Minimum air gap is 3mm</source>
        <comment>TxtMinimumAirGapIs3mm</comment>
        <translation>La cámara de aire mínima es de 3mm</translation>
    </message>
    <message>
        <source>PDF Save As</source>
        <comment>TxtPDFSaveAs</comment>
        <translation>Guardar PDF como</translation>
    </message>
    <message>
        <source>Save As</source>
        <comment>TxtSaveAs</comment>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Input caption</source>
        <comment>TxtInputCaption</comment>
        <translation>Introducir leyenda</translation>
    </message>
    <message>
        <source>caption for construction</source>
        <comment>TxtCaptionForConstruction</comment>
        <translation>leyenda de la construcción</translation>
    </message>
    <message>
        <source>Panel Size </source>
        <comment>TxtPanelSize</comment>
        <translation>Tamaño del panel </translation>
    </message>
    <message>
        <source>Leak area  </source>
        <comment>TxtLeakArea</comment>
        <translation>Área de fuga  </translation>
    </message>
    <message>
        <source>Panel area  </source>
        <comment>TxtPanelArea</comment>
        <translation>Área del panel  </translation>
    </message>
    <message>
        <source>Flow Resistivity  </source>
        <comment>TxtFlowResistivity</comment>
        <translation>Resistividad al flujo  </translation>
    </message>
    <message>
        <source>Leak depth must be greater than zero</source>
        <comment>TxtLeakDepthMustBeGreaterThanZero</comment>
        <translation>La profundidad de la fuga debe ser mayor que cero</translation>
    </message>
    <message>
        <source>Timber Joists</source>
        <comment>TxtTimberJoists</comment>
        <translation>Viguetas de madera</translation>
    </message>
    <message>
        <source>ZGirt Joists</source>
        <comment>TxtZGirtJoists</comment>
        <translation>Viguetas en Z</translation>
    </message>
    <message>
        <source>Custom Joists</source>
        <comment>TxtCustomJoists</comment>
        <translation>Viguetas personalizadas</translation>
    </message>
    <message>
        <source> must be greater than</source>
        <comment>TxtMustBeGreaterThan</comment>
        <translation> debe ser mayor que</translation>
    </message>
    <message>
        <source> must be greater than zero</source>
        <comment>TxtMustBeGreaterThanZero</comment>
        <translation> debe ser mayor que cero</translation>
    </message>
    <message>
        <source>Joist spacing</source>
        <comment>TxtJoistSpacing</comment>
        <translation>Separación entre viguetas</translation>
    </message>
    <message>
        <source>Absorption thickness</source>
        <comment>TxtAbsorptionThickness</comment>
        <translation>Espesor del absorbente</translation>
    </message>
    <message>
        <source>With </source>
        <comment>TxtWith</comment>
        <translation>Con </translation>
    </message>
    <message>
        <source>Sorry, you can not have Elastic or Stiff core materials in this layer</source>
        <comment>TxtNoElasticOrStiffCoreInLayer</comment>
        <translation>Lo sentimos, no se pueden usar materiales con núcleo elástico o rígido en esta capa</translation>
    </message>
    <message>
        <source>The Composite TL Calculator is full.
All 14 rows contain data.</source>
        <comment>TxtCompositeTLCalculatorFull</comment>
        <translation>La calculadora de aislamiento compuesto está llena.
Las 14 filas contienen datos.</translation>
    </message>
    <message>
        <source>Natural rain comprises a range of different drop sizes.

The area of Natural rainfall is equal to the area of the Roof.</source>
        <comment>TxtNaturalRainDropsNote</comment>
        <translation>La lluvia natural contiene gotas de distintos tamaños.

El área de lluvia natural es igual al área de la cubierta.</translation>
    </message>
    <message>
        <source>(Uncheck to hide message and change rain type)</source>
        <comment>TxtUncheckHideMessageChangeRainType</comment>
        <translation>(Desmarque para ocultar el mensaje y cambiar el tipo de lluvia)</translation>
    </message>
    <message>
        <source>Floor covers not yet validated <byte value="xd"/> for light weight floors</source>
        <comment>TxtFloorCoversNotValidatedLightweight</comment>
        <translation>Revestimientos de suelo aún no validados <byte value="xd"/> para forjados ligeros</translation>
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
        <translation>China</translation>
    </message>
    <message>
        <source>France</source>
        <comment>TxtFrance</comment>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Germany</source>
        <comment>TxtGermany</comment>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <comment>TxtHongKong</comment>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>India</source>
        <comment>TxtIndia</comment>
        <translation>India</translation>
    </message>
    <message>
        <source>Italy</source>
        <comment>TxtItaly</comment>
        <translation>Italia</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <comment>TxtNewZealand</comment>
        <translation>Nueva Zelanda</translation>
    </message>
    <message>
        <source>Poland</source>
        <comment>TxtPoland</comment>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Spain</source>
        <comment>TxtSpain</comment>
        <translation>España</translation>
    </message>
    <message>
        <source>Sweden</source>
        <comment>TxtSweden</comment>
        <translation>Suecia</translation>
    </message>
    <message>
        <source>U.K.</source>
        <comment>TxtUK</comment>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>U.S.A</source>
        <comment>TxtUSA</comment>
        <translation>EE. UU.</translation>
    </message>
    <message>
        <source>Belgium</source>
        <comment>TxtBelgium</comment>
        <translation>Bélgica</translation>
    </message>
    <message>
        <source>The Netherlands</source>
        <comment>TxtTheNetherlands</comment>
        <translation>Países Bajos</translation>
    </message>
    <message>
        <source>Korea</source>
        <comment>TxtKorea</comment>
        <translation>Corea</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>TxtCancel</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Material Type</source>
        <comment>TxtMaterialType</comment>
        <translation>Tipo de material</translation>
    </message>
    <message>
        <source>Number of Linings</source>
        <comment>TxtNumberOfLinings</comment>
        <translation>Número de placas</translation>
    </message>
    <message>
        <source>Sewell&apos;s correction enabled</source>
        <comment>TxtSewellsCorrectionEnabled</comment>
        <translation>Corrección de Sewell activada</translation>
    </message>
    <message>
        <source>Sewell&apos;s correction disabled</source>
        <comment>TxtSewellsCorrectionDisabled</comment>
        <translation>Corrección de Sewell desactivada</translation>
    </message>
    <message>
        <source>Edge damping enabled</source>
        <comment>TxtEdgeDampingEnabled</comment>
        <translation>Amortiguamiento en los bordes activado</translation>
    </message>
    <message>
        <source>Edge damping disabled</source>
        <comment>TxtEdgeDampingDisabled</comment>
        <translation>Amortiguamiento en los bordes desactivado</translation>
    </message>
    <message>
        <source>Joist width</source>
        <comment>TxtJoistWidth</comment>
        <translation>Anchura de vigueta</translation>
    </message>
    <message>
        <source>Joist length</source>
        <comment>TxtJoistLength</comment>
        <translation>Longitud de vigueta</translation>
    </message>
    <message>
        <source>Joist deph is linked to air gap depth.  Joist depth will not be updated.</source>
        <comment>TxtJoistDepthLinkedToAirGap</comment>
        <translation>La altura de la vigueta está vinculada a la cámara de aire.  La altura de la vigueta no se actualizará.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>TxtCopy</comment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>TxtOK</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>TxtHide</comment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>TxtShow</comment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <comment>TxtTrapezoidal2</comment>
        <translation>Trapezoidal</translation>
    </message>
    <message>
        <source>beam bending stiffness</source>
        <comment>TxtBeamBendingStiffness</comment>
        <translation>rigidez a flexión de la viga</translation>
    </message>
    <message>
        <source>Texture</source>
        <comment>TxtTexture</comment>
        <translation>Textura</translation>
    </message>
    <message>
        <source>Sorvo</source>
        <comment>TxtSorvo</comment>
        <translation>Sorvo</translation>
    </message>
    <message>
        <source>advanced</source>
        <comment>TxtAdvanced</comment>
        <translation>avanzado</translation>
    </message>
    <message>
        <source>Locked </source>
        <comment>TxtLocked</comment>
        <translation>Bloqueado </translation>
    </message>
    <message>
        <source>Sorvo protected </source>
        <comment>TxtSorvoProtected</comment>
        <translation>Protegido por Sorvo </translation>
    </message>
    <message>
        <source>Glazing</source>
        <comment>TxtGlazingPageCaption</comment>
        <translation>Acristalamiento</translation>
    </message>
    <message>
        <source>Porous Material</source>
        <comment>TxtPorousMaterialPageCaption</comment>
        <translation>Material poroso</translation>
    </message>
    <message>
        <source>SORVO Materials Editor</source>
        <comment>TxtSorvoMaterialsEditor</comment>
        <translation>Editor de materiales SORVO</translation>
    </message>
    <message>
        <source>You have chosen to update the Materials files, do you wish to proceed?</source>
        <comment>TxtUpdateMaterialsFilesQuestion</comment>
        <translation>Ha elegido actualizar los ficheros de materiales, ¿desea continuar?</translation>
    </message>
    <message>
        <source>Cannot Delete Last Item</source>
        <comment>TxtCannotDeleteLastItem</comment>
        <translation>No se puede borrar el último elemento</translation>
    </message>
    <message>
        <source>Warning: Number of items cannot exceed </source>
        <comment>TxtWarningNumberOfItemsCannotExceed</comment>
        <translation>Aviso: el número de elementos no puede superar </translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <comment>TxtThereIsNoTextOnTheClipboard</comment>
        <translation>No hay texto en el portapapeles</translation>
    </message>
    <message>
        <source>Are you sure you want to restore Factory settings for the list:</source>
        <comment>TxtRestoreFactoryListQuestion</comment>
        <translation>¿Seguro que desea restaurar los valores de fábrica de la lista:</translation>
    </message>
    <message>
        <source>Are you sure you want to restore Factory settings on ALL files?</source>
        <comment>TxtRestoreAllFactoryFilesQuestion</comment>
        <translation>¿Seguro que desea restaurar los valores de fábrica de TODOS los ficheros?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>TxtWarning</comment>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Do you want to replace the </source>
        <comment>TxtDoYouWantToReplace</comment>
        <translation>¿Desea reemplazar la </translation>
    </message>
    <message>
        <source>with the contents from:</source>
        <comment>TxtWithTheContentsFrom</comment>
        <translation>por el contenido de:</translation>
    </message>
    <message>
        <source> list</source>
        <comment>TxtList</comment>
        <translation> lista</translation>
    </message>
    <message>
        <source>User</source>
        <comment>TxtUser</comment>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Count</source>
        <comment>TxtCount</comment>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Adjust User List file locations</source>
        <comment>TxtAdjustUserListFileLocations</comment>
        <translation>Ajustar la ubicación de las listas de usuario</translation>
    </message>
    <message>
        <source>Expert Mode!</source>
        <comment>TxtExpertMode</comment>
        <translation>¡Modo experto!</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>TxtExport</comment>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Maximum number of items that can be imported:</source>
        <comment>TxtMaximumItemsToImport</comment>
        <translation>Número máximo de elementos que se pueden importar:</translation>
    </message>
    <message>
        <source>Would you like to add the following items?</source>
        <comment>TxtAddFollowingItemsQuestion</comment>
        <translation>¿Desea añadir los siguientes elementos?</translation>
    </message>
    <message>
        <source>Copy Side A parameters to Side B</source>
        <comment>TxtCopySideAParametersToSideB</comment>
        <translation>Copiar los parámetros de la cara A a la cara B</translation>
    </message>
    <message>
        <source>Copy Side B parameters to Side A</source>
        <comment>TxtCopySideBParametersToSideA</comment>
        <translation>Copiar los parámetros de la cara B a la cara A</translation>
    </message>
    <message>
        <source>item(s)</source>
        <comment>TxtItems</comment>
        <translation>elemento(s)</translation>
    </message>
    <message>
        <source>Core type</source>
        <comment>TxtCoreType</comment>
        <translation>Tipo de núcleo</translation>
    </message>
    <message>
        <source>Orthotropic Ratio</source>
        <comment>TxtOrthotropicRatio</comment>
        <translation>Relación de ortotropía</translation>
    </message>
    <message>
        <source>Isotropic</source>
        <comment>TxtIsotropic</comment>
        <translation>Isótropo</translation>
    </message>
    <message>
        <source>Orthotropic</source>
        <comment>TxtOrthotropic</comment>
        <translation>Ortótropo</translation>
    </message>
    <message>
        <source>Elastic core</source>
        <comment>TxtElasticCore</comment>
        <translation>Núcleo elástico</translation>
    </message>
    <message>
        <source>Inelastic core</source>
        <comment>TxtInelasticCore</comment>
        <translation>Núcleo rígido</translation>
    </message>
    <message>
        <source>Corrugated</source>
        <comment>TxtCorrugated</comment>
        <translation>Ondulado</translation>
    </message>
    <message>
        <source>Laminate</source>
        <comment>TxtLaminate</comment>
        <translation>Laminado</translation>
    </message>
    <message>
        <source>Composite TL</source>
        <comment>TxtCompositeTL</comment>
        <translation>Aislamiento compuesto</translation>
    </message>
    <message>
        <source>Exterior Sound Pressure Level</source>
        <comment>TxtExteriorSoundPressureLevel</comment>
        <translation>Nivel de presión sonora exterior</translation>
    </message>
    <message>
        <source>Sound Transmission Loss</source>
        <comment>TxtSoundTransmissionLoss</comment>
        <translation>Aislamiento acústico</translation>
    </message>
    <message>
        <source>Reverberation Times (secs)</source>
        <comment>TxtReverberationTimesSecs</comment>
        <translation>Tiempos de reverberación (s)</translation>
    </message>
    <message>
        <source>Calculation will be cleared if you change bandwidth. Are you sure</source>
        <comment>TxtChangeBandwidthClearsCalculation</comment>
        <translation>Los calculos se perderán si se cambia el ancho de banda. ¿Está Vd seguro?</translation>
    </message>
    <message>
        <source>Estimated Facade Shape Level Difference</source>
        <comment>TxtEstimatedFacadeShapeLevelDifference</comment>
        <translation>Diferencia de nivel estimada por la forma de la fachada</translation>
    </message>
    <message>
        <source>Overall</source>
        <comment>TxtOverall</comment>
        <translation>Global</translation>
    </message>
    <message>
        <source>(Uncheck to hide message and clear all data)</source>
        <comment>TxtUncheckHideMessageClearAllData</comment>
        <translation>(Desmarque para ocultar el mensaje y borrar todos los datos)</translation>
    </message>
    <message>
        <source>Keep Data</source>
        <comment>TxtKeepData</comment>
        <translation>Conservar datos</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <comment>TxtClearData</comment>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>TxtTotal</comment>
        <translation>Total</translation>
    </message>
    <message>
        <source>The Element name maximum number of characters is 13</source>
        <comment>TxtElementNameTooLong</comment>
        <translation>El nombre del elemento tiene como máximo 13 caracteres</translation>
    </message>
    <message>
        <source>Clear all data from the Composite TL Calculator?</source>
        <comment>TxtClearAllDataFromCompositeTLCalculator</comment>
        <translation>¿Borrar todos los datos de la calculadora de aislamiento compuesto?</translation>
    </message>
    <message>
        <source>Next time the Composite TL Calculator is opened,
a new calculation will be started</source>
        <comment>TxtCompositeTLNewCalculationNextTime</comment>
        <translation>La próxima vez que se abra la calculadora de aislamiento compuesto,
se iniciará un cálculo nuevo</translation>
    </message>
    <message>
        <source>Roof</source>
        <comment>TxtRoof</comment>
        <translation>Cubierta</translation>
    </message>
    <message>
        <source>Outdoor To Indoor Sound Transmission Calculation</source>
        <comment>TxtOutdoorToIndoorSoundTransmissionCalculation</comment>
        <translation>Cálculo de la transmisión acústica del exterior al interior</translation>
    </message>
    <message>
        <source>Composite Transmission Loss Calculation</source>
        <comment>TxtCompositeTransmissionLossCalculation</comment>
        <translation>Cálculo del aislamiento acústico compuesto</translation>
    </message>
    <message>
        <source>Infill</source>
        <comment>TxtInfill</comment>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Room volume</source>
        <comment>TxtRoomVolume</comment>
        <translation>Volumen del recinto</translation>
    </message>
    <message>
        <source>Reveberation time</source>
        <comment>TxtReveberationTime</comment>
        <translation>Tiempo de reverberación</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <comment>TxtTrapezoidal</comment>
        <translation>Trapezoidal</translation>
    </message>
    <message>
        <source>Mass-air-mass resonant frequency</source>
        <comment>TxtMassAirMassResonantFrequency</comment>
        <translation>Frecuencia de resonancia masa-aire-masa</translation>
    </message>
    <message>
        <source>Panel 1</source>
        <comment>TxtPanel1</comment>
        <translation>Panel 1</translation>
    </message>
    <message>
        <source>Inner layer</source>
        <comment>TxtInnerLayer</comment>
        <translation>Capa interior</translation>
    </message>
    <message>
        <source>Outer layer</source>
        <comment>TxtOuterLayer</comment>
        <translation>Capa exterior</translation>
    </message>
    <message>
        <source>Incident Angle °</source>
        <comment>TxtIncidentAngle</comment>
        <translation>Ángulo de incidencia °</translation>
    </message>
    <message>
        <source>First pane</source>
        <comment>TxtFirstPane</comment>
        <translation>Primer vidrio</translation>
    </message>
    <message>
        <source>Second pane</source>
        <comment>TxtSecondPane</comment>
        <translation>Segundo vidrio</translation>
    </message>
    <message>
        <source>Third pane</source>
        <comment>TxtThirdPane</comment>
        <translation>Tercer vidrio</translation>
    </message>
    <message>
        <source>VRN Rain</source>
        <comment>TxtVRNRain</comment>
        <translation>Lluvia VRN</translation>
    </message>
    <message>
        <source>System description</source>
        <comment>TxtSystemDescription</comment>
        <translation>Descripción del sistema</translation>
    </message>
    <message>
        <source>Joists</source>
        <comment>TxtJoists</comment>
        <translation>Viguetas</translation>
    </message>
    <message>
        <source>Z Girt</source>
        <comment>TxtZGirt</comment>
        <translation>Perfil en Z</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>TxtDimensions</comment>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Absorptive facing </source>
        <comment>TxtAbsorptiveFacing</comment>
        <translation>Revestimiento absorbente </translation>
    </message>
    <message>
        <source>Frequency</source>
        <comment>TxtFrequency</comment>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Display</source>
        <comment>TxtDisplay</comment>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>TxtType</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Plateau Height</source>
        <comment>TxtPlateauHeight</comment>
        <translation>Altura de meseta</translation>
    </message>
    <message>
        <source>Underlay</source>
        <comment>TxtUnderlay</comment>
        <translation>Capa base</translation>
    </message>
    <message>
        <source>Reduction of Impact Sound</source>
        <comment>TxtReductionOfImpactSound</comment>
        <translation>Reducción del ruido de impacto</translation>
    </message>
    <message>
        <source>Rib width</source>
        <comment>TxtRibWidth</comment>
        <translation>Anchura de nervio</translation>
    </message>
    <message>
        <source>Rib valley</source>
        <comment>TxtRibValley</comment>
        <translation>Valle de nervio</translation>
    </message>
    <message>
        <source>Rib height</source>
        <comment>TxtRibHeight</comment>
        <translation>Altura de nervio</translation>
    </message>
    <message>
        <source>Rib period</source>
        <comment>TxtRibPeriod</comment>
        <translation>Paso de nervio</translation>
    </message>
    <message>
        <source>According to </source>
        <comment>TxtAccordingTo</comment>
        <translation>Según </translation>
    </message>
    <message>
        <source>Octave Band Centre Frequency (Hz)</source>
        <comment>TxtOctaveBandCentreFrequencyHz</comment>
        <translation>Frecuencia central de banda de octava (Hz)</translation>
    </message>
    <message>
        <source>Equation</source>
        <comment>TxtEquation</comment>
        <translation>Ecuación</translation>
    </message>
    <message>
        <source>Constant</source>
        <comment>TxtConstant</comment>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Receiver</source>
        <comment>TxtReceiver</comment>
        <translation>Receptor</translation>
    </message>
    <message>
        <source>Stud spacing</source>
        <comment>TxtStudSpacing</comment>
        <translation>Separación entre montantes</translation>
    </message>
    <message>
        <source>Airgap</source>
        <comment>TxtAirgap</comment>
        <translation>Cámara de aire</translation>
    </message>
    <message>
        <source>Joist depth</source>
        <comment>TxtJoistDepth</comment>
        <translation>Altura de vigueta</translation>
    </message>
    <message>
        <source>Sound Power Level (Input dB)</source>
        <comment>TxtSoundPowerLevelInputDB</comment>
        <translation>Nivel de potencia acústica (dB de entrada)</translation>
    </message>
    <message>
        <source>Sound Power Level (Output dB)</source>
        <comment>TxtSoundPowerLevelOutputDB</comment>
        <translation>Nivel de potencia acústica (dB de salida)</translation>
    </message>
    <message>
        <source>Sound Intensity Level (dB)</source>
        <comment>TxtSoundIntensityLevelDB</comment>
        <translation>Nivel de intensidad acústica (dB)</translation>
    </message>
    <message>
        <source>Sound Pressure Level (Lprev dB)</source>
        <comment>TxtSoundPressureLevelLprevDB</comment>
        <translation>Nivel de presión sonora (Lprev dB)</translation>
    </message>
    <message>
        <source>Always show this message</source>
        <comment>TxtAlwaysShowThisMessage</comment>
        <translation>Mostrar siempre este mensaje</translation>
    </message>
    <message>
        <source>of</source>
        <comment>TxtOf</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Panel 2</source>
        <comment>TxtPanel2</comment>
        <translation>Panel 2</translation>
    </message>
    <message>
        <source>Panel 3</source>
        <comment>TxtPanel3</comment>
        <translation>Panel 3</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <comment>TxtFrequencyHz</comment>
        <translation>frecuencia (Hz)</translation>
    </message>
    <message>
        <source>Rainfall</source>
        <comment>TxtRainfall</comment>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Drop diameter</source>
        <comment>TxtDropDiameter</comment>
        <translation>Diámetro de gota</translation>
    </message>
    <message>
        <source>Rain Velocity</source>
        <comment>TxtRainVelocity</comment>
        <translation>Velocidad de la lluvia</translation>
    </message>
    <message>
        <source>Natural Rain</source>
        <comment>TxtNaturalRain</comment>
        <translation>Lluvia natural</translation>
    </message>
    <message>
        <source>Solid joist(timber or Twinaplate)</source>
        <comment>TxtSolidJoistTimberOrTwinaplate</comment>
        <translation>Vigueta maciza (madera o Twinaplate)</translation>
    </message>
    <message>
        <source>Suspended light steel grid</source>
        <comment>TxtSuspendedLightSteelGrid</comment>
        <translation>Entramado ligero de acero suspendido</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip</source>
        <comment>TxtRubberIsolationClip</comment>
        <translation>Clip de aislamiento de caucho</translation>
    </message>
    <message>
        <source>Separate joists</source>
        <comment>TxtSeparateJoists</comment>
        <translation>Viguetas independientes</translation>
    </message>
    <message>
        <source>Resilient clip or channel</source>
        <comment>TxtResilientClipOrChannel</comment>
        <translation>Clip o canal elástico</translation>
    </message>
    <message>
        <source>All regions</source>
        <comment>TxtAllRegions</comment>
        <translation>Todas las regiones</translation>
    </message>
    <message>
        <source>Thickness </source>
        <comment>TxtThickness</comment>
        <translation>Espesor </translation>
    </message>
    <message>
        <source>Floor Cover</source>
        <comment>TxtFloorCover</comment>
        <translation>Revestimiento de suelo</translation>
    </message>
    <message>
        <source>Density</source>
        <comment>TxtDensityText</comment>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Regions</source>
        <comment>TxtRegions</comment>
        <translation>Regiones</translation>
    </message>
    <message>
        <source>Laboratory rainfall (ISO 140-18)</source>
        <comment>TxtLaboratoryRainfallISO14018</comment>
        <translation>Lluvia de laboratorio (ISO 140-18)</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>TxtArea2</comment>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>TxtCustom</comment>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Damping</source>
        <comment>TxtDamping</comment>
        <translation>Amortiguamiento</translation>
    </message>
    <message>
        <source>Flat</source>
        <comment>TxtFlat</comment>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Corrugations</source>
        <comment>TxtCorrugations</comment>
        <translation>Ondulaciones</translation>
    </message>
    <message>
        <source>Cavity</source>
        <comment>TxtCavity</comment>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Side A</source>
        <comment>TxtSideA</comment>
        <translation>Cara A</translation>
    </message>
    <message>
        <source>Core</source>
        <comment>TxtCore</comment>
        <translation>Núcleo</translation>
    </message>
    <message>
        <source>Side B</source>
        <comment>TxtSideB</comment>
        <translation>Cara B</translation>
    </message>
    <message>
        <source>Youngs Modulus </source>
        <comment>TxtYoungsModulus</comment>
        <translation>Módulo de Young </translation>
    </message>
    <message>
        <source>Materials</source>
        <comment>TxtMaterials</comment>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Colour</source>
        <comment>TxtColour</comment>
        <translation>Color</translation>
    </message>
    <message>
        <source>User list</source>
        <comment>TxtUserList</comment>
        <translation>Lista de usuario</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>TxtProfile</comment>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Incident sound level (freefield)</source>
        <comment>TxtIncidentSoundLevelFreefield</comment>
        <translation>Nivel sonoro incidente (campo libre)</translation>
    </message>
    <message>
        <source>Overall dBA</source>
        <comment>TxtOverallDBA</comment>
        <translation>Global dBA</translation>
    </message>
    <message>
        <source>Facade Shape Level diff.</source>
        <comment>TxtFacadeShapeLevelDiff</comment>
        <translation>Dif. de nivel por forma de fachada</translation>
    </message>
    <message>
        <source>Element sound level contribution</source>
        <comment>TxtElementSoundLevelContribution</comment>
        <translation>Contribución del elemento al nivel sonoro</translation>
    </message>
    <message>
        <source>Room sound level</source>
        <comment>TxtRoomSoundLevel</comment>
        <translation>Nivel sonoro en el recinto</translation>
    </message>
    <message>
        <source>Element</source>
        <comment>TxtElement</comment>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>TxtHelp</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>TxtClose</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Calculate</source>
        <comment>TxtCalculate</comment>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>TxtSave</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Insert</source>
        <comment>TxtInsert</comment>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>TxtDelete</comment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>TxtPaste</comment>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>TxtEdit</comment>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Composite TL Calculator</source>
        <comment>TxtCompositeTLCalculator</comment>
        <translation>Calculadora de aislamiento compuesto</translation>
    </message>
    <message>
        <source>Material Properties</source>
        <comment>TxtMaterialProperties</comment>
        <translation>Propiedades del material</translation>
    </message>
    <message>
        <source>Cavity Absorption</source>
        <comment>TxtCavityAbsorption</comment>
        <translation>Absorción de la cámara</translation>
    </message>
    <message>
        <source>Joist properties</source>
        <comment>TxtJoistProperties</comment>
        <translation>Propiedades de las viguetas</translation>
    </message>
    <message>
        <source>Link joist depth to airgap</source>
        <comment>TxtLinkJoistDepthToAirgap</comment>
        <translation>Vincular la altura de vigueta a la cámara de aire</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>TxtType2</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Automatic (Timber joists or ZGirt)</source>
        <comment>TxtAutomaticTimberJoistsOrZGirt</comment>
        <translation>Automático (viguetas de madera o en Z)</translation>
    </message>
    <message>
        <source>Calculators</source>
        <comment>TxtCalculators</comment>
        <translation>Calculadoras</translation>
    </message>
    <message>
        <source>File</source>
        <comment>TxtFile</comment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>TxtTools</comment>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>TxtOpen</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <comment>TxtSaveAndPDF</comment>
        <translation>Guardar y PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>TxtPrint</comment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print preview</source>
        <comment>TxtPrintPreview</comment>
        <translation>Vista preliminar</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <comment>TxtPrintToPDF</comment>
        <translation>Imprimir a PDF</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>TxtReset</comment>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Settings...</source>
        <comment>TxtSettings</comment>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>STC/Rw Toggle</source>
        <comment>TxtSTCRwToggle</comment>
        <translation>Cambiar STC/Rw</translation>
    </message>
    <message>
        <source>Help about Sorvo</source>
        <comment>TxtHelpAboutSorvo</comment>
        <translation>Ayuda sobre Sorvo</translation>
    </message>
    <message>
        <source>Copy selected row</source>
        <comment>TxtCopySelectedRow</comment>
        <translation>Copiar la fila seleccionada</translation>
    </message>
    <message>
        <source>Copy all</source>
        <comment>TxtCopyAll</comment>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <comment>TxtDeleteALine</comment>
        <translation>Borrar una fila</translation>
    </message>
    <message>
        <source>Show/hide element plots</source>
        <comment>TxtShowHideElementPlots</comment>
        <translation>Mostrar/ocultar curvas de elementos</translation>
    </message>
    <message>
        <source>Return to Sorvo</source>
        <comment>TxtReturnToSorvo</comment>
        <translation>Volver a Sorvo</translation>
    </message>
    <message>
        <source>Return to Sorvo, keep data</source>
        <comment>TxtReturnToSorvoKeepData</comment>
        <translation>Volver a Sorvo, conservar datos</translation>
    </message>
    <message>
        <source>Exit and clear data</source>
        <comment>TxtExitAndClearData</comment>
        <translation>Salir y borrar datos</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>TxtExit</comment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>TxtUndo</comment>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>TxtRedo</comment>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Change rain type</source>
        <comment>TxtChangeRainType</comment>
        <translation>Cambiar el tipo de lluvia</translation>
    </message>
    <message>
        <source>files</source>
        <comment>TxtFiles</comment>
        <translation>ficheros</translation>
    </message>
    <message>
        <source>Adjust region settings</source>
        <comment>TxtAdjustRegionSettings</comment>
        <translation>Ajustar la configuración de regiones</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>TxtName</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Details</source>
        <comment>TxtDetails</comment>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Loss Factor</source>
        <comment>TxtLossFactor</comment>
        <translation>Factor de pérdidas</translation>
    </message>
    <message>
        <source>Modulus</source>
        <comment>TxtModulus</comment>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>TxtChart</comment>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Table</source>
        <comment>TxtTable</comment>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Floor Cover Thickness</source>
        <comment>TxtFloorCoverThickness</comment>
        <translation>Espesor del revestimiento de suelo</translation>
    </message>
    <message>
        <source>Underlay Thickness</source>
        <comment>TxtUnderlayThickness</comment>
        <translation>Espesor de la capa base</translation>
    </message>
    <message>
        <source>Base Floor Type</source>
        <comment>TxtBaseFloorType</comment>
        <translation>Tipo de forjado base</translation>
    </message>
    <message>
        <source>Heavy Weight</source>
        <comment>TxtHeavyWeight</comment>
        <translation>Pesado</translation>
    </message>
    <message>
        <source>Light Weight</source>
        <comment>TxtLightWeight</comment>
        <translation>Ligero</translation>
    </message>
    <message>
        <source>Move up</source>
        <comment>TxtMoveUp</comment>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <comment>TxtMoveDown</comment>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Toggle lock</source>
        <comment>TxtToggleLock</comment>
        <translation>Bloquear/desbloquear</translation>
    </message>
    <message>
        <source>Restore: From back up file</source>
        <comment>TxtRestoreFromBackUpFile</comment>
        <translation>Restaurar: desde fichero de copia de seguridad</translation>
    </message>
    <message>
        <source>Restore: Sorvo factory files</source>
        <comment>TxtRestoreSorvoFactoryFiles</comment>
        <translation>Restaurar: ficheros de fábrica de Sorvo</translation>
    </message>
    <message>
        <source>SORVO Materials file</source>
        <comment>TxtSorvoMaterialsFile</comment>
        <translation>Fichero de materiales SORVO</translation>
    </message>
    <message>
        <source>SORVO Profiles file</source>
        <comment>TxtSorvoProfilesFile</comment>
        <translation>Fichero de perfiles SORVO</translation>
    </message>
    <message>
        <source>SORVO Glazing file</source>
        <comment>TxtSorvoGlazingFile</comment>
        <translation>Fichero de acristalamientos SORVO</translation>
    </message>
    <message>
        <source>SORVO Floor Covers file</source>
        <comment>TxtSorvoFloorCoversFile</comment>
        <translation>Fichero de revestimientos de suelo SORVO</translation>
    </message>
    <message>
        <source>SORVO Absorption file</source>
        <comment>TxtSorvoAbsorptionFile</comment>
        <translation>Fichero de absorbentes SORVO</translation>
    </message>
    <message>
        <source>Restore All SORVO Factory files</source>
        <comment>TxtRestoreAllSorvoFactoryFiles</comment>
        <translation>Restaurar todos los ficheros de fábrica de SORVO</translation>
    </message>
    <message>
        <source>Choose texture</source>
        <comment>TxtChooseTexture</comment>
        <translation>Elegir textura</translation>
    </message>
    <message>
        <source>Region settings</source>
        <comment>TxtRegionSettings</comment>
        <translation>Configuración de regiones</translation>
    </message>
    <message>
        <source>View all</source>
        <comment>TxtViewAll</comment>
        <translation>Ver todo</translation>
    </message>
    <message>
        <source>View by region</source>
        <comment>TxtViewByRegion</comment>
        <translation>Ver por región</translation>
    </message>
    <message>
        <source>Material region properties</source>
        <comment>TxtMaterialRegionProperties</comment>
        <translation>Propiedades regionales del material</translation>
    </message>
    <message>
        <source>Select country by list</source>
        <comment>TxtSelectCountryByList</comment>
        <translation>Seleccionar país en la lista</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>TxtSelectAll</comment>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Show flanking limit</source>
        <comment>TxtShowFlankingLimit</comment>
        <translation>Mostrar límite de transmisión por flancos</translation>
    </message>
    <message>
        <source>Source Properties</source>
        <comment>TxtSourceProperties</comment>
        <translation>Propiedades de la fuente</translation>
    </message>
    <message>
        <source>Sound source</source>
        <comment>TxtSoundSource</comment>
        <translation>Fuente sonora</translation>
    </message>
    <message>
        <source>White noise</source>
        <comment>TxtWhiteNoise</comment>
        <translation>Ruido blanco</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <comment>TxtPinkNoise</comment>
        <translation>Ruido rosa</translation>
    </message>
    <message>
        <source>Speech</source>
        <comment>TxtSpeech</comment>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Other wave file</source>
        <comment>TxtOtherWaveFile</comment>
        <translation>Otro fichero wave</translation>
    </message>
    <message>
        <source>Mic/Line in</source>
        <comment>TxtMicLineIn</comment>
        <translation>Micrófono/Entrada de línea</translation>
    </message>
    <message>
        <source>Tapping Machine</source>
        <comment>TxtTappingMachine</comment>
        <translation>Máquina de impactos</translation>
    </message>
    <message>
        <source>Rain Noise</source>
        <comment>TxtRainNoise</comment>
        <translation>Ruido de lluvia</translation>
    </message>
    <message>
        <source>Receiver Properties</source>
        <comment>TxtReceiverProperties</comment>
        <translation>Propiedades del receptor</translation>
    </message>
    <message>
        <source>Output Gain (dB)</source>
        <comment>TxtOutputGainDB</comment>
        <translation>Ganancia de salida (dB)</translation>
    </message>
    <message>
        <source>Show User </source>
        <comment>TxtShowUser</comment>
        <translation>Mostrar usuario </translation>
    </message>
    <message>
        <source>Show Sorvo </source>
        <comment>TxtShowSorvo</comment>
        <translation>Mostrar Sorvo </translation>
    </message>
    <message>
        <source>Materials List</source>
        <comment>TxtMaterialsList</comment>
        <translation>Lista de materiales</translation>
    </message>
    <message>
        <source>Profile List</source>
        <comment>TxtProfileList</comment>
        <translation>Lista de perfiles</translation>
    </message>
    <message>
        <source>Glazing List</source>
        <comment>TxtGlazingList</comment>
        <translation>Lista de acristalamientos</translation>
    </message>
    <message>
        <source>Floor Cover List</source>
        <comment>TxtFloorCoverList</comment>
        <translation>Lista de revestimientos de suelo</translation>
    </message>
    <message>
        <source>Absorption List</source>
        <comment>TxtAbsorptionList</comment>
        <translation>Lista de absorbentes</translation>
    </message>
    <message>
        <source>Move selected item up the list</source>
        <comment>TxtMoveSelectedItemUp</comment>
        <translation>Subir el elemento seleccionado en la lista</translation>
    </message>
    <message>
        <source>Move selected item down the list</source>
        <comment>TxtMoveSelectedItemDown</comment>
        <translation>Bajar el elemento seleccionado en la lista</translation>
    </message>
    <message>
        <source>Un/Lock the selected item</source>
        <comment>TxtUnlockSelectedItem</comment>
        <translation>Bloquear/desbloquear el elemento seleccionado</translation>
    </message>
    <message>
        <source>Duplicate the selected item</source>
        <comment>TxtDuplicateSelectedItem</comment>
        <translation>Duplicar el elemento seleccionado</translation>
    </message>
    <message>
        <source>Reduction Of Impact Sound</source>
        <comment>TxtReductionOfImpactSound2</comment>
        <translation>Reducción del ruido de impacto</translation>
    </message>
    <message>
        <source>Export selected item...</source>
        <comment>TxtExportSelectedItem</comment>
        <translation>Exportar el elemento seleccionado...</translation>
    </message>
    <message>
        <source>Import item(s)...</source>
        <comment>TxtImportItems</comment>
        <translation>Importar elemento(s)...</translation>
    </message>
    <message>
        <source>Poissons Ratio</source>
        <comment>TxtPoissonsRatio</comment>
        <translation>Coeficiente de Poisson</translation>
    </message>
    <message>
        <source>Transmission Loss(dB)</source>
        <comment>TxtTransmissionLossDB, ASTM</comment>
        <translation>Aislamiento acústico (dB)</translation>
    </message>
    <message>
        <source>Normalised Impact Sound Pressure level (dB)</source>
        <comment>TxtNormalisedImpactSoundPressureLevelDB, ASTM</comment>
        <translation>Nivel de presión acústica de impactos normalizado (dB)</translation>
    </message>
    <message>
        <source>Reference Curve</source>
        <comment>TxtReferenceCurve, ASTM</comment>
        <translation>Curva de referencia</translation>
    </message>
    <message>
        <source>Sound Reduction Index(dB)</source>
        <comment>TxtTransmissionLossDB, ISO</comment>
        <translation>Índice de reducción acústica (dB)</translation>
    </message>
    <message>
        <source>Normalised Impact Sound Pressure level (dB)</source>
        <comment>TxtNormalisedImpactSoundPressureLevelDB, ISO</comment>
        <translation>Nivel de presión acústica de impactos normalizado (dB)</translation>
    </message>
    <message>
        <source>Reference curve</source>
        <comment>TxtReferenceCurve, ISO</comment>
        <translation>Curva de referencia</translation>
    </message>
    <message>
        <source>ZGirt Joist selected.  Joist width is now set to %1 %2</source>
        <comment>TxtZGirtJoistSelected</comment>
        <translation>Vigueta en Z seleccionada.  La anchura de vigueta es ahora %1 %2</translation>
    </message>
    <message>
        <source>Joist width must be greater than %1 %2and less than %3 %4</source>
        <comment>TxtJoistWidthMustBeGreaterThan</comment>
        <translation>La anchura de vigueta debe ser mayor que %1 %2y menor que %3 %4</translation>
    </message>
    <message>
        <source>Please note: %1 is less accurate for thick light weight floors.</source>
        <comment>TxtPleaseNoteLessAccurateForThickFloors</comment>
        <translation>Nota: %1 es menos precisa para forjados ligeros de gran espesor.</translation>
    </message>
    <message>
        <source>Would you like to change to %1?</source>
        <comment>TxtChangeToLaboratoryRainQuestion</comment>
        <translation>¿Desea cambiar a %1?</translation>
    </message>
    <message>
        <source>%1 comprises drops which are the same size.

The area of %1 is standardised to </source>
        <comment>TxtLaboratoryRainDropsNote</comment>
        <translation>La %1 consta de gotas del mismo tamaño.

El área de %1 está normalizada a </translation>
    </message>
    <message>
        <source>Would you like to change to %1?</source>
        <comment>TxtChangeToNaturalRainQuestion</comment>
        <translation>¿Desea cambiar a %1?</translation>
    </message>
    <message>
        <source>Welcome to SORVO Version %1.%2
Please select your region(s):</source>
        <comment>TxtWelcomeSelectRegions</comment>
        <translation>Bienvenido a SORVO versión %1.%2
Seleccione su(s) región(es):</translation>
    </message>
    <message>
        <source>Copyright © 2024 Fernhold Vale Partners</source>
        <comment>CopyrightText</comment>
        <translation>Copyright © 2024 Fernhold Vale Partners, todos los derechos reservados</translation>
    </message>
    <message>
        <source>Margin of error is generally within </source>
        <comment>ErrorMarginAirborne</comment>
        <translation>El margen de error está generalmente entre </translation>
    </message>
    <message>
        <source>Margin of error for %1 is generally within </source>
        <comment>ErrorMarginImpact</comment>
        <translation>Margen de error de %1 está generalmente entre </translation>
    </message>
    <message>
        <source>Margin of error for %1 is generally within </source>
        <comment>ErrorMarginRain</comment>
        <translation>Margen de error de %1 está generalmente entre </translation>
    </message>
    <message>
        <source>Job Name</source>
        <comment>JobNameLabel</comment>
        <translation>Nombre del informe</translation>
    </message>
    <message>
        <source>Job No.</source>
        <comment>JobNoLabel</comment>
        <translation>Informe Nº</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>DateLabel</comment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>FileNameLabel</comment>
        <translation>Nombre del fichero</translation>
    </message>
    <message>
        <source>Page No.</source>
        <comment>PageNoLabel</comment>
        <translation>Página Nº</translation>
    </message>
    <message>
        <source>Initials</source>
        <comment>InitialsLabel</comment>
        <translation>Iniciales</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>NotesLabel</comment>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Shear Freq. </source>
        <comment>Lbfs</comment>
        <translation>Frec. de cortante </translation>
    </message>
    <message>
        <source>Wave motion cavity 1 </source>
        <translation>Movimiento ondulatorio cámara 1 </translation>
    </message>
    <message>
        <source>Wave motion cavity 2 </source>
        <translation>Movimiento ondulatorio cámara 2 </translation>
    </message>
    <message>
        <source>Mass </source>
        <comment>status bar</comment>
        <translation>Masa </translation>
    </message>
    <message>
        <source>Comparison</source>
        <comment>chart series</comment>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>reference</source>
        <comment>chart series</comment>
        <translation>referencia</translation>
    </message>
    <message>
        <source>ref 2</source>
        <comment>chart series</comment>
        <translation>ref. 2</translation>
    </message>
    <message>
        <source>Comparison2</source>
        <comment>chart series</comment>
        <translation>Comparación2</translation>
    </message>
    <message>
        <source>Leak TL</source>
        <comment>chart series</comment>
        <translation>Aislamiento de la fuga</translation>
    </message>
    <message>
        <source>Flanking Limit</source>
        <comment>chart series</comment>
        <translation>Límite por flancos</translation>
    </message>
    <message>
        <source>freq</source>
        <comment>result table</comment>
        <translation>frec.</translation>
    </message>
    <message>
        <source>Devs</source>
        <comment>result table</comment>
        <translation>Desv.</translation>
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
        <translation>La lista de usuario se ha dejado tal como está; las listas cargadas antes siguen en uso. Abra el editor de materiales para repararla.</translation>
    </message>
    <message>
        <source>The user list was left as it is and its entries are not offered. Open the materials editor to repair it.</source>
        <translation>La lista de usuario se ha dejado tal como está y sus entradas no se ofrecen. Abra el editor de materiales para repararla.</translation>
    </message>
    <message>
        <source>The settings cannot be saved: %1. What you change in them during this run (the units, the language, the recent files) is lost when Sorvo closes.</source>
        <translation>No se puede guardar la configuración: %1. Lo que cambie en ella durante esta sesión (las unidades, el idioma, los archivos recientes) se pierde al cerrar Sorvo.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Sorvo cannot start: its settings cannot be read.

%1

Nothing was read from this file or written to it.</source>
        <translation>Sorvo no puede iniciarse: no se pueden leer sus ajustes.

%1

No se ha leído nada de este archivo ni se ha escrito nada en él.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Sorvo sound insulation prediction</source>
        <translation>Sorvo, predicción del aislamiento acústico</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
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
        <translation>Propiedades de la abertura</translation>
    </message>
    <message>
        <source>Aperture position in wall</source>
        <translation>Posición de la abertura en el muro</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Esquina</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Mechel aperture properties</source>
        <translation>Propiedades de la abertura según Mechel</translation>
    </message>
    <message>
        <source>Set to Mechel calculation in Tools/Settings...</source>
        <translation>Seleccione el cálculo de Mechel en Herramientas/Configuración...</translation>
    </message>
    <message>
        <source>Sealed</source>
        <translation>Sellado</translation>
    </message>
    <message>
        <source>Unsealed</source>
        <translation>Sin sellar</translation>
    </message>
    <message>
        <source>Mass side 1</source>
        <translation>Masa cara 1</translation>
    </message>
    <message>
        <source>Mass of sealant on side 1 of aperture</source>
        <translation>Masa del sellante en la cara 1 de la abertura</translation>
    </message>
    <message>
        <source>Mass side 2</source>
        <translation>Masa cara 2</translation>
    </message>
    <message>
        <source>Mass of sealant on side 2 of aperture</source>
        <translation>Masa del sellante en la cara 2 de la abertura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>TCompositeReport</name>
    <message>
        <source>Area</source>
        <comment>a short area heading, for a column too narrow for the word: at most 8 characters</comment>
        <translation>Área</translation>
    </message>
    <message>
        <source>Third Octave Band Centre Frequency (Hz)</source>
        <translation>Frecuencia central de banda de tercio de octava (Hz)</translation>
    </message>
    <message>
        <source>Composite TL per Frequency(Hz))</source>
        <translation>Aislamiento compuesto por frecuencia (Hz)</translation>
    </message>
</context>
<context>
    <name>TCompositeReportCommands</name>
    <message>
        <source>Save and PDF</source>
        <translation>Guardar y PDF</translation>
    </message>
    <message>
        <source>%1 already exists and is another calculation. Replace it?</source>
        <translation>%1 ya existe y es otro cálculo. ¿Reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>TCompositeTLForm</name>
    <message>
        <source>Composite TL Calculator</source>
        <translation>Calculadora de aislamiento compuesto</translation>
    </message>
    <message>
        <source>1/3 Octaves</source>
        <translation>Tercios de octava</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Totales:</translation>
    </message>
    <message>
        <source>1/1 Octaves</source>
        <translation>Octavas</translation>
    </message>
    <message>
        <source>Data can be entered manually in the 1/1 octaves, but this will disable the 1/3 Octaves table</source>
        <translation>Se pueden introducir datos a mano en las octavas, pero entonces se desactiva la tabla de tercios de octava</translation>
    </message>
    <message>
        <source>STC/Rw Toggle</source>
        <translation>Cambiar STC/Rw</translation>
    </message>
    <message>
        <source>Click to Show/hide element plots</source>
        <translation>Pulse para mostrar/ocultar las curvas de los elementos</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Escala automática</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Copy...</source>
        <translation>Copiar...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <translation>Guardar y PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Vista preliminar</translation>
    </message>
    <message>
        <source>Return to Sorvo</source>
        <translation>Volver a Sorvo</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit and clear data</source>
        <translation>Salir y borrar datos</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy selected row</source>
        <translation>Copiar la fila seleccionada</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Shift+Ctrl+C</source>
        <translation>Shift+Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <translation>Borrar una fila</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Show/hide element plots</source>
        <translation>Mostrar/ocultar curvas de elementos</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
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
        <translation>Ayuda sobre Sorvo</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>Borrar fila</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>STC/Rw</source>
        <translation>STC/Rw</translation>
    </message>
    <message>
        <source>Sound Reduction Index(dB)</source>
        <translation>Índice de reducción acústica (dB)</translation>
    </message>
    <message>
        <source>Transmission Loss(dB)</source>
        <translation>Aislamiento acústico (dB)</translation>
    </message>
    <message>
        <source>Only a transmission loss can be added to the Composite TL Calculator: floors and roofs are rated by a level.</source>
        <translation>Solo se puede añadir un aislamiento acústico a la calculadora de aislamiento compuesto: los forjados y las cubiertas se evalúan por un nivel.</translation>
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
        <translation>Espesor </translation>
    </message>
    <message>
        <source>Number of Linings</source>
        <translation>Número de placas</translation>
    </message>
    <message>
        <source>Material Properties</source>
        <translation>Propiedades del material</translation>
    </message>
    <message>
        <source>Panel Profile</source>
        <translation>Perfil del panel</translation>
    </message>
    <message>
        <source>1&gt;2</source>
        <translation>1&gt;2</translation>
    </message>
    <message>
        <source>copy panel 1 parameters to panel 2</source>
        <translation>copiar los parámetros del panel 1 al panel 2</translation>
    </message>
    <message>
        <source>1&gt;3</source>
        <translation>1&gt;3</translation>
    </message>
    <message>
        <source>copy panel 1 parameters to panel 3</source>
        <translation>copiar los parámetros del panel 1 al panel 3</translation>
    </message>
    <message>
        <source>TL+</source>
        <translation>TL+</translation>
    </message>
    <message>
        <source>Add current TL to Composite TL Calculator</source>
        <translation>Añadir el aislamiento actual a la calculadora de aislamiento compuesto</translation>
    </message>
    <message>
        <source>Leak</source>
        <translation>Fuga</translation>
    </message>
    <message>
        <source>Set leakage properties</source>
        <translation>Definir las propiedades de las fugas</translation>
    </message>
    <message>
        <source>Frame 1</source>
        <translation>Estructura 1</translation>
    </message>
    <message>
        <source>Frame type</source>
        <translation>Tipo de estructura</translation>
    </message>
    <message>
        <source>Timber stud</source>
        <translation>Montante de madera</translation>
    </message>
    <message>
        <source>Staggered stud</source>
        <translation>Montantes alternados</translation>
    </message>
    <message>
        <source>Timber stud + resil. rail/bar</source>
        <translation>Montante de madera + perfil elástico</translation>
    </message>
    <message>
        <source>Steel stud (0.55mm)</source>
        <translation>Montante de acero (0.55mm)</translation>
    </message>
    <message>
        <source>Staggered Steel stud</source>
        <translation>Montantes de acero alternados</translation>
    </message>
    <message>
        <source>Steel stud + resil. rail</source>
        <translation>Montante de acero + perfil elástico</translation>
    </message>
    <message>
        <source>Point connections</source>
        <translation>Conexiones puntuales</translation>
    </message>
    <message>
        <source>Double timber stud</source>
        <translation>Doble montante de madera</translation>
    </message>
    <message>
        <source>Double steel stud</source>
        <translation>Doble montante de acero</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip timber stud</source>
        <translation>Montante de madera con clip de aislamiento de caucho</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip Steel stud</source>
        <translation>Montante de acero con clip de aislamiento de caucho</translation>
    </message>
    <message>
        <source>Acoustic stud</source>
        <translation>Montante acústico</translation>
    </message>
    <message>
        <source>Z Girt</source>
        <translation>Perfil en Z</translation>
    </message>
    <message>
        <source>Butterfly Tie</source>
        <translation>Llave de mariposa</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>CH Stud</source>
        <translation>Montante CH</translation>
    </message>
    <message>
        <source>Choose type of ceiling support</source>
        <translation>Elija el tipo de soporte del techo</translation>
    </message>
    <message>
        <source>Cavity Parameters</source>
        <translation>Parámetros de la cámara</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Resistividad</translation>
    </message>
    <message>
        <source>2&gt;1</source>
        <translation>2&gt;1</translation>
    </message>
    <message>
        <source>copy panel 2 parameters to panel 1</source>
        <translation>copiar los parámetros del panel 2 al panel 1</translation>
    </message>
    <message>
        <source>2&gt;3</source>
        <translation>2&gt;3</translation>
    </message>
    <message>
        <source>copy panel 2 parameters to panel 3</source>
        <translation>copiar los parámetros del panel 2 al panel 3</translation>
    </message>
    <message>
        <source>Frame 2</source>
        <translation>Estructura 2</translation>
    </message>
    <message>
        <source>3&gt;1</source>
        <translation>3&gt;1</translation>
    </message>
    <message>
        <source>copy panel 3 parameters to panel 1</source>
        <translation>copiar los parámetros del panel 3 al panel 1</translation>
    </message>
    <message>
        <source>3&gt;2</source>
        <translation>3&gt;2</translation>
    </message>
    <message>
        <source>copy panel 3 parameters to panel 2</source>
        <translation>copiar los parámetros del panel 3 al panel 2</translation>
    </message>
    <message>
        <source>Glazing</source>
        <translation>Acristalamiento</translation>
    </message>
    <message>
        <source>Inner pane</source>
        <translation>Vidrio interior</translation>
    </message>
    <message>
        <source>Space between panes</source>
        <translation>Espacio entre vidrios</translation>
    </message>
    <message>
        <source>Outer pane</source>
        <translation>Vidrio exterior</translation>
    </message>
    <message>
        <source>Third pane</source>
        <translation>Tercer vidrio</translation>
    </message>
    <message>
        <source>Porous Material</source>
        <translation>Material poroso</translation>
    </message>
    <message>
        <source>Porous Material properties</source>
        <translation>Propiedades del material poroso</translation>
    </message>
    <message>
        <source>Porous material</source>
        <translation>Material poroso</translation>
    </message>
    <message>
        <source>Add to overall construction</source>
        <translation>Añadir a la construcción global</translation>
    </message>
    <message>
        <source>Edit properties</source>
        <translation>Editar propiedades</translation>
    </message>
</context>
<context>
    <name>TContact</name>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Fernhold Vale Partners (New Zealand)
PO Box 7013
Christchurch 8140
New Zealand

support.nz@fernholdvale.example
www.fernholdvale.example</source>
        <translation>Fernhold Vale Partners (Nueva Zelanda)
PO Box 7013
Christchurch 8140
Nueva Zelanda

support.nz@fernholdvale.example
www.fernholdvale.example</translation>
    </message>
    <message>
        <source>Fernhold Vale Partners
Acoustic software

support@fernholdvale.example
www.fernholdvale.example</source>
        <translation>Fernhold Vale Partners
Software acústico

support@fernholdvale.example
www.fernholdvale.example</translation>
    </message>
</context>
<context>
    <name>TEvaluationPage</name>
    <message>
        <source>Select evaluation type</source>
        <translation>Seleccione el tipo de evaluación</translation>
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
        <translation>Rango de frecuencias de los términos C</translation>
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
        <translation>Rango de frecuencias de los términos CI</translation>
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
        <translation>Ligero</translation>
    </message>
    <message>
        <source>Continuous light weight floor (e.g 17mm plywood)</source>
        <translation>Forjado ligero continuo (p. ej. contrachapado de 17mm)</translation>
    </message>
    <message>
        <source>Continuous floor with topping (eg 38mm gypsum concrete)</source>
        <translation>Forjado continuo con capa de compresión (p. ej. 38mm de hormigón de yeso)</translation>
    </message>
    <message>
        <source>Continuous floor with raft (eg 2x20mm particle bd on 25mm fibreglass)</source>
        <translation>Forjado continuo con suelo flotante (p. ej. 2x20mm de aglomerado sobre 25mm de lana de vidrio)</translation>
    </message>
    <message>
        <source>Continuous light weight walls (horizontal eg side walls)</source>
        <translation>Tabiques ligeros continuos (horizontales, p. ej. muros laterales)</translation>
    </message>
    <message>
        <source>Continuous Lightweight walls (vertical)</source>
        <translation>Tabiques ligeros continuos (verticales)</translation>
    </message>
    <message>
        <source>Masonry</source>
        <translation>Obra de fábrica</translation>
    </message>
    <message>
        <source>Rigid Cross junction 100mm concrete elements</source>
        <translation>Unión rígida en cruz, elementos de hormigón de 100mm</translation>
    </message>
    <message>
        <source>Rigid Cross junction 150mm concrete elements</source>
        <translation>Unión rígida en cruz, elementos de hormigón de 150mm</translation>
    </message>
    <message>
        <source>Rigid Cross junction 200mm concrete elements</source>
        <translation>Unión rígida en cruz, elementos de hormigón de 200mm</translation>
    </message>
    <message>
        <source>Rigid T junction 150mm concrete elements</source>
        <translation>Unión rígida en T, elementos de hormigón de 150mm</translation>
    </message>
    <message>
        <source>Wall junction with flexible interlayers 150mm concrete elements</source>
        <translation>Unión de muro con capas intermedias flexibles, elementos de hormigón de 150mm</translation>
    </message>
    <message>
        <source>Show picture...</source>
        <translation>Mostrar imagen...</translation>
    </message>
</context>
<context>
    <name>TFmChangeRainType</name>
    <message>
        <source>Do not change</source>
        <translation>No cambiar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
</context>
<context>
    <name>TFmCompositeTLClose</name>
    <message>
        <source>Clear all data from the Composite TL Calculator?</source>
        <translation>¿Borrar todos los datos de la calculadora de aislamiento compuesto?</translation>
    </message>
    <message>
        <source>Next time the Composite TL Calculator is opened,
a new calculation will be started</source>
        <translation>La próxima vez que se abra la calculadora de aislamiento compuesto,
se iniciará un cálculo nuevo</translation>
    </message>
    <message>
        <source>Always show this message</source>
        <translation>Mostrar siempre este mensaje</translation>
    </message>
    <message>
        <source>(Uncheck to hide message and clear all data)</source>
        <translation>(Desmarque para ocultar el mensaje y borrar todos los datos)</translation>
    </message>
    <message>
        <source>Keep Data</source>
        <translation>Conservar datos</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Borrar datos</translation>
    </message>
</context>
<context>
    <name>TFmFacadeFactors</name>
    <message>
        <source>Facade Shape Level Differences</source>
        <translation>Diferencias de nivel por la forma de la fachada</translation>
    </message>
    <message>
        <source>Different Facade Shapes</source>
        <translation>Distintas formas de fachada</translation>
    </message>
    <message>
        <source>select closest approximation to facade cross section</source>
        <translation>elija la aproximación más cercana a la sección de la fachada</translation>
    </message>
    <message>
        <source>Plane facade</source>
        <translation>Fachada plana</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galería</translation>
    </message>
    <message>
        <source>Balcony</source>
        <translation>Balcón</translation>
    </message>
    <message>
        <source>Terrace</source>
        <translation>Terraza</translation>
    </message>
    <message>
        <source>Open fence</source>
        <translation>Barandilla abierta</translation>
    </message>
    <message>
        <source>Line Of Sight</source>
        <translation>Línea de visión</translation>
    </message>
    <message>
        <source>select height of line of sight</source>
        <translation>elija la altura de la línea de visión</translation>
    </message>
    <message>
        <source>&lt; 1.5m</source>
        <translation>&lt; 1.5m</translation>
    </message>
    <message>
        <source>1.5 to 2.5 m</source>
        <translation>1.5 a 2.5 m</translation>
    </message>
    <message>
        <source>&gt; 2.5m</source>
        <translation>&gt; 2.5m</translation>
    </message>
    <message>
        <source>Roof Absorption</source>
        <translation>Absorción del techo</translation>
    </message>
    <message>
        <source>select absorption of under roof</source>
        <translation>elija la absorción de la cara inferior del techo</translation>
    </message>
    <message>
        <source>&lt; 0.3</source>
        <translation>&lt; 0.3</translation>
    </message>
    <message>
        <source>0.3 to 0.9</source>
        <translation>0.3 a 0.9</translation>
    </message>
    <message>
        <source>&gt; 0.9</source>
        <translation>&gt; 0.9</translation>
    </message>
    <message>
        <source>Illustration of Parameters</source>
        <translation>Ilustración de los parámetros</translation>
    </message>
    <message>
        <source>height of
line of sight</source>
        <translation>altura de la
línea de visión</translation>
    </message>
    <message>
        <source>Estimated Facade Shape Level Difference (dB)</source>
        <translation>Diferencia de nivel estimada por la forma de la fachada (dB)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TFmFlankingPicture</name>
    <message>
        <source>Flanking Construction</source>
        <translation>Construcción de flancos</translation>
    </message>
</context>
<context>
    <name>TFmIndoorOutDoorCalc</name>
    <message>
        <source>Outdoor to Indoor Sound Insulation Calculation</source>
        <translation>Cálculo del aislamiento acústico del exterior al interior</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>New Calculation</source>
        <translation>Nuevo cálculo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir fichero</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>save File</source>
        <translation>Guardar fichero</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Calculation</source>
        <translation>Imprimir cálculo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Vista preliminar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy row to clip board</source>
        <translation>Copiar fila al portapapeles</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Copiar gráfico</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard</source>
        <translation>Copiar gráfico al portapapeles</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Standard Sources</source>
        <translation>Fuentes estándar</translation>
    </message>
    <message>
        <source>sound level without facade (free field level)</source>
        <translation>nivel sonoro sin fachada (nivel en campo libre)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Vía</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>eg Window</source>
        <translation>p. ej. ventana</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source> m2</source>
        <translation> m2</translation>
    </message>
    <message>
        <source>Get R</source>
        <translation>Obtener R</translation>
    </message>
    <message>
        <source>Get TL from Sorvo</source>
        <translation>Obtener el aislamiento de Sorvo</translation>
    </message>
    <message>
        <source>Facade Shape</source>
        <translation>Forma de fachada</translation>
    </message>
    <message>
        <source>Calculate facade shape level difference</source>
        <translation>Calcular la diferencia de nivel por la forma de la fachada</translation>
    </message>
    <message>
        <source>Receiving Room</source>
        <translation>Recinto receptor</translation>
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
        <translation>TR típico</translation>
    </message>
    <message>
        <source>Typical reverberation times</source>
        <translation>Tiempos de reverberación típicos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; no es un valor de coma flotante válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no finite value.</source>
        <translation>&apos;%1&apos; no tiene un valor finito.</translation>
    </message>
    <message>
        <source>The main window has no result to take.</source>
        <translation>La ventana principal no tiene ningún resultado que tomar.</translation>
    </message>
    <message>
        <source>The main result is the rain noise level of a roof, not a sound reduction index: only the result of a wall, ceiling, glazing or facing can be taken.</source>
        <translation>El resultado principal es el nivel de ruido de lluvia de una cubierta, no un índice de reducción acústica: solo se puede tomar el resultado de un muro, techo, acristalamiento o revestimiento.</translation>
    </message>
    <message>
        <source>The main result is the impact sound level of a floor, not a sound reduction index: only the result of a wall, ceiling, glazing or facing can be taken.</source>
        <translation>El resultado principal es el nivel de ruido de impacto de un forjado, no un índice de reducción acústica: solo se puede tomar el resultado de un muro, techo, acristalamiento o revestimiento.</translation>
    </message>
    <message>
        <source>Shielding (dB)</source>
        <translation>Apantallamiento (dB)</translation>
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
        <translation>El volumen del recinto debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The reverberation time at %1 Hz must be greater than 0.</source>
        <translation>El tiempo de reverberación a %1 Hz debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The total area of the facade elements must be greater than 0.</source>
        <translation>El área total de los elementos de fachada debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>At %1 Hz the elements&apos; areas weighted by their transmission add up to 0 or below (or beyond any number): check the areas and the sound reduction indices.</source>
        <translation>A %1 Hz, las áreas de los elementos ponderadas por su transmisión suman 0 o menos (o ningún número): compruebe las áreas y los índices de reducción acústica.</translation>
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
        <translation>Lp Elemento</translation>
    </message>
    <message>
        <source>Sound Level (dB)</source>
        <translation>Nivel sonoro (dB)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives more than one value.</source>
        <translation>&apos;%1&apos; da más de un valor.</translation>
    </message>
    <message>
        <source>The incident sound level</source>
        <translation>El nivel sonoro incidente</translation>
    </message>
    <message>
        <source>The sound reduction index</source>
        <translation>El índice de reducción sonora</translation>
    </message>
    <message>
        <source>The shielding</source>
        <translation>El apantallamiento</translation>
    </message>
    <message>
        <source>The facade shape level difference</source>
        <translation>La diferencia de nivel por la forma de la fachada</translation>
    </message>
    <message>
        <source>The reverberation time</source>
        <translation>El tiempo de reverberación</translation>
    </message>
    <message>
        <source>%1 is outside %2 to %3.</source>
        <translation>%1 está fuera del intervalo de %2 a %3.</translation>
    </message>
    <message>
        <source>The room volume: %1</source>
        <translation>El volumen de la sala: %1</translation>
    </message>
    <message>
        <source>%1 at %2 Hz: %3</source>
        <translation>%1 a %2 Hz: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is ambiguous: the decimal separator is &apos;%2&apos; and &apos;%3&apos; separates the arguments of a function.</source>
        <translation>&apos;%1&apos; es ambiguo: el separador decimal es &apos;%2&apos; y &apos;%3&apos; separa los argumentos de una función.</translation>
    </message>
    <message>
        <source>Element %1 at %2 Hz: %3 would be a negative sound transmission loss. The row takes the loss with a minus sign: %4 for a loss of %3 dB.</source>
        <translation>Elemento %1 a %2 Hz: %3 sería un aislamiento acústico negativo. La fila toma el aislamiento con signo menos: %4 para un aislamiento de %3 dB.</translation>
    </message>
    <message>
        <source>The main result is not taken: at %1 Hz its sound reduction index of %2 dB is outside %3 to %4 dB.</source>
        <translation>El resultado principal no se toma: a %1 Hz su índice de reducción acústica de %2 dB está fuera del intervalo de %3 a %4 dB.</translation>
    </message>
    <message>
        <source>The area of element %1: %2</source>
        <translation>El área del elemento %1: %2</translation>
    </message>
    <message>
        <source>%1: the outdoor-to-indoor file cannot keep %2. Its texts keep Western European letters only.</source>
        <translation>%1: el fichero exterior-interior no puede guardar %2. Sus textos solo admiten letras de Europa occidental.</translation>
    </message>
    <message>
        <source>The title</source>
        <translation>El título</translation>
    </message>
    <message>
        <source>The comment</source>
        <translation>El comentario</translation>
    </message>
    <message>
        <source>The description of element %1</source>
        <translation>La descripción del elemento %1</translation>
    </message>
</context>
<context>
    <name>TFmLeakPicture</name>
    <message>
        <source>Picture of Leak</source>
        <translation>Imagen de la fuga</translation>
    </message>
</context>
<context>
    <name>TFmRT</name>
    <message>
        <source>Reverberation Times</source>
        <translation>Tiempos de reverberación</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TFmSONexport</name>
    <message>
        <source>Export to SONarchitect</source>
        <translation>Exportar a SONarchitect</translation>
    </message>
    <message>
        <source>SONarchitect datasheet</source>
        <translation>Ficha técnica de SONarchitect</translation>
    </message>
    <message>
        <source>Descriptor</source>
        <translation>Descriptor</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>SubType</source>
        <translation>Subtipo</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Mass [kg/m2]</source>
        <translation>Masa [kg/m2]</translation>
    </message>
    <message>
        <source>thickness [mm]</source>
        <translation>espesor [mm]</translation>
    </message>
    <message>
        <source>Light element</source>
        <translation>Elemento ligero</translation>
    </message>
    <message>
        <source>On elastic bands</source>
        <translation>Sobre bandas elásticas</translation>
    </message>
    <message>
        <source>Double wall</source>
        <translation>Muro doble</translation>
    </message>
    <message>
        <source>&amp;Export to file</source>
        <translation>&amp;Exportar a fichero</translation>
    </message>
    <message>
        <source>Show XML</source>
        <translation>Mostrar XML</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Slab</source>
        <translation>Forjado</translation>
    </message>
    <message>
        <source>Roof</source>
        <translation>Cubierta</translation>
    </message>
    <message>
        <source>Facade</source>
        <translation>Fachada</translation>
    </message>
    <message>
        <source>Floating Floor</source>
        <translation>Suelo flotante</translation>
    </message>
    <message>
        <source>Suspended ceiling</source>
        <translation>Techo suspendido</translation>
    </message>
    <message>
        <source>Wall lining</source>
        <translation>Trasdosado</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>Mixed facade</source>
        <translation>Fachada mixta</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Persianas</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Ventilación</translation>
    </message>
    <message>
        <source>Mix wall</source>
        <translation>Muro mixto</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Puerta</translation>
    </message>
    <message>
        <source>Absorption</source>
        <translation>Absorción</translation>
    </message>
    <message>
        <source>Hollow Core</source>
        <translation>Alveolar</translation>
    </message>
    <message>
        <source>Monolithic</source>
        <translation>Monolítico</translation>
    </message>
    <message>
        <source>Face laminated</source>
        <translation>Laminado en superficie</translation>
    </message>
    <message>
        <source>On gravel</source>
        <translation>Sobre grava</translation>
    </message>
    <message>
        <source>Sandwich panel</source>
        <translation>Panel sándwich</translation>
    </message>
    <message>
        <source>Fixed paving</source>
        <translation>Pavimento fijo</translation>
    </message>
    <message>
        <source>Floating paving</source>
        <translation>Pavimento flotante</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Baldosas</translation>
    </message>
    <message>
        <source>Face brick</source>
        <translation>Ladrillo caravista</translation>
    </message>
    <message>
        <source>Continuous covering</source>
        <translation>Revestimiento continuo</translation>
    </message>
    <message>
        <source>Wood layer</source>
        <translation>Capa de madera</translation>
    </message>
    <message>
        <source>With cavity</source>
        <translation>Con cámara</translation>
    </message>
    <message>
        <source>Ceramic layer</source>
        <translation>Capa cerámica</translation>
    </message>
    <message>
        <source>Drywall</source>
        <translation>Placa de yeso laminado</translation>
    </message>
    <message>
        <source>Single leaf</source>
        <translation>Hoja simple</translation>
    </message>
    <message>
        <source>Sliding</source>
        <translation>Corredera</translation>
    </message>
    <message>
        <source>Without acoustic insulation</source>
        <translation>Sin aislamiento acústico</translation>
    </message>
    <message>
        <source>With acoustic insulation</source>
        <translation>Con aislamiento acústico</translation>
    </message>
    <message>
        <source>Non forced</source>
        <translation>No forzada</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Techo</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>The datasheet was not written: %1 is a Sorvo project or calculation, which a datasheet never replaces. Give the datasheet a name ending in .xml.</source>
        <translation>No se ha escrito la ficha técnica: %1 es un proyecto o un cálculo de Sorvo, que una ficha técnica nunca reemplaza. Dé a la ficha técnica un nombre que termine en .xml.</translation>
    </message>
</context>
<context>
    <name>TFmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octava</translation>
    </message>
    <message>
        <source>1/3 octave</source>
        <translation>1/3 de octava</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Criterio</translation>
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
        <translation>EN 12354/3 Aislamiento acústico a ruido aéreo contra ruido exterior</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TFmSourceSpectrumcalculator</name>
    <message>
        <source>Source Spectrum Calculator</source>
        <translation>Calculadora de espectro de la fuente</translation>
    </message>
    <message>
        <source>Spectrum Calculator</source>
        <translation>Calculadora de espectro</translation>
    </message>
    <message>
        <source>A Weighted Level</source>
        <translation>Nivel ponderado A</translation>
    </message>
    <message>
        <source>Choose spectrum</source>
        <translation>Elegir espectro</translation>
    </message>
    <message>
        <source>Traffic (ISO 717)</source>
        <translation>Tráfico (ISO 717)</translation>
    </message>
    <message>
        <source>Aircraft - jets</source>
        <translation>Aviones - reactores</translation>
    </message>
    <message>
        <source>Aircraft - turbo prop</source>
        <translation>Aviones - turbohélice</translation>
    </message>
    <message>
        <source>Normal Male Speech (ANSI S3.5)</source>
        <translation>Voz masculina normal (ANSI S3.5)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Ocio</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TFmreceiverProperties</name>
    <message>
        <source>Receiver Properties</source>
        <translation>Propiedades del receptor</translation>
    </message>
    <message>
        <source>Output Gain (dB)</source>
        <translation>Ganancia de salida (dB)</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Sound Insulation Prediction</source>
        <translation>Predicción del aislamiento acústico</translation>
    </message>
    <message>
        <source>Double click to change colour</source>
        <translation>Doble clic para cambiar el color</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Calculators</source>
        <translation>Calculadoras</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <translation>Guardar y PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Copy spectrum to Clipboard</source>
        <translation>Copiar espectro al portapapeles</translation>
    </message>
    <message>
        <source>Copy octave spectrum to Clipboard</source>
        <translation>Copiar espectro en octavas al portapapeles</translation>
    </message>
    <message>
        <source>Copy to Clipboard in Bastian format</source>
        <translation>Copiar al portapapeles en formato Bastian</translation>
    </message>
    <message>
        <source>Copy graph to Clipboard</source>
        <translation>Copiar gráfico al portapapeles</translation>
    </message>
    <message>
        <source>Copy construction drawing</source>
        <translation>Copiar dibujo de la construcción</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Materials Editor...</source>
        <translation>Editor de materiales...</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Set Comparison</source>
        <translation>Fijar comparación</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Set Comparison 2</source>
        <translation>Fijar comparación 2</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Borrar comparación</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Copy 1-2</source>
        <translation>Copiar 1-2</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Composite TL Calculator</source>
        <translation>Calculadora de aislamiento compuesto</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Add to Composite TL Calculator</source>
        <translation>Añadir a la calculadora de aislamiento compuesto</translation>
    </message>
    <message>
        <source>Outdoor to Indoor Calculator</source>
        <translation>Calculadora exterior-interior</translation>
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
        <translation>Acerca de SORVO</translation>
    </message>
    <message>
        <source>Calculate (F9)</source>
        <translation>Calcular (F9)</translation>
    </message>
    <message>
        <source>STC/Rw</source>
        <translation>STC/Rw</translation>
    </message>
    <message>
        <source>toggle STC/Rw</source>
        <translation>cambiar STC/Rw</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>Set comparison</source>
        <translation>Fijar comparación</translation>
    </message>
    <message>
        <source>Comparison 2</source>
        <translation>Comparación 2</translation>
    </message>
    <message>
        <source>Set comparison 2</source>
        <translation>Fijar comparación 2</translation>
    </message>
    <message>
        <source>Recall from file</source>
        <translation>Recuperar de fichero</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Guardar en fichero</translation>
    </message>
    <message>
        <source>Open old</source>
        <translation>Abrir antiguo</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Imprimir tabla</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Vista preliminar</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Make pdf file</source>
        <translation>Crear fichero pdf</translation>
    </message>
    <message>
        <source>copy to clipboard</source>
        <translation>copiar al portapapeles</translation>
    </message>
    <message>
        <source>Copy graph</source>
        <translation>Copiar gráfico</translation>
    </message>
    <message>
        <source>copy graph to clipboard</source>
        <translation>copiar gráfico al portapapeles</translation>
    </message>
    <message>
        <source>Bastian</source>
        <translation>Bastian</translation>
    </message>
    <message>
        <source>Copy spectrum for Bastian format</source>
        <translation>Copiar espectro en formato Bastian</translation>
    </message>
    <message>
        <source>Copy drawing</source>
        <translation>Copiar dibujo</translation>
    </message>
    <message>
        <source>copy construction drawing</source>
        <translation>copiar dibujo de la construcción</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste into Table</source>
        <translation>Pegar en la tabla</translation>
    </message>
    <message>
        <source>Copy cells</source>
        <translation>Copiar celdas</translation>
    </message>
    <message>
        <source>Copy selected range from table</source>
        <translation>Copiar el rango seleccionado de la tabla</translation>
    </message>
    <message>
        <source>Edit cell</source>
        <translation>Editar celda</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Set partition and room properties</source>
        <translation>Definir las propiedades del elemento y del recinto</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Materials List Editor</source>
        <translation>Editor de la lista de materiales</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Compuesto</translation>
    </message>
    <message>
        <source>Outdoor-Indoor</source>
        <translation>Exterior-interior</translation>
    </message>
    <message>
        <source>Outdoor to Indoor Transmission calculation</source>
        <translation>Cálculo de transmisión del exterior al interior</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>EXport data to SONarchitect</source>
        <translation>Exportar datos a SONarchitect</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The leak</source>
        <translation>La fuga</translation>
    </message>
    <message>
        <source>There is no result to copy.</source>
        <translation>No hay ningún resultado que copiar.</translation>
    </message>
    <message>
        <source>Material type =  </source>
        <translation>Tipo de material =  </translation>
    </message>
    <message>
        <source>The single panel</source>
        <translation>El panel simple</translation>
    </message>
    <message>
        <source>The double wall</source>
        <translation>El muro doble</translation>
    </message>
    <message>
        <source>The double ceiling</source>
        <translation>El techo doble</translation>
    </message>
    <message>
        <source>The triple wall</source>
        <translation>El muro triple</translation>
    </message>
    <message>
        <source>The triple ceiling</source>
        <translation>El techo triple</translation>
    </message>
    <message>
        <source>The glazing</source>
        <translation>El acristalamiento</translation>
    </message>
    <message>
        <source>The facing</source>
        <translation>El revestimiento</translation>
    </message>
    <message>
        <source>The impact level of the floor</source>
        <translation>El nivel de ruido de impacto del forjado</translation>
    </message>
    <message>
        <source>The impact level of the double floor</source>
        <translation>El nivel de ruido de impacto del forjado doble</translation>
    </message>
    <message>
        <source>The impact level of the triple floor</source>
        <translation>El nivel de ruido de impacto del forjado triple</translation>
    </message>
    <message>
        <source>The rain noise of the roof</source>
        <translation>El ruido de lluvia de la cubierta</translation>
    </message>
    <message>
        <source>The rain noise of the double roof</source>
        <translation>El ruido de lluvia de la cubierta doble</translation>
    </message>
    <message>
        <source>The rain noise of the triple roof</source>
        <translation>El ruido de lluvia de la cubierta triple</translation>
    </message>
    <message>
        <source>%1: %2 is less than %3 times the thickness of its sheets, %4</source>
        <translation>%1: %2 es menor que %3 veces el espesor de sus láminas, %4</translation>
    </message>
    <message>
        <source>%1: profile period</source>
        <translation>%1: paso del perfil</translation>
    </message>
    <message>
        <source>Pane %1 (%2)</source>
        <translation>Vidrio %1 (%2)</translation>
    </message>
    <message>
        <source>Panel %1 (%2)</source>
        <translation>Panel %1 (%2)</translation>
    </message>
    <message>
        <source>Minimum air gap is 3mm</source>
        <translation>La cámara de aire mínima es de 3mm</translation>
    </message>
    <message>
        <source>Triple glazing has not been validated with total width &gt; 150 mm</source>
        <translation>El triple acristalamiento no ha sido validado con un ancho total &gt; 150 mm</translation>
    </message>
    <message>
        <source>Treat answers with caution</source>
        <translation>Interprete los resultados con precaución</translation>
    </message>
    <message>
        <source>Impact prediction not accurate for non-isotropic floors</source>
        <translation>La predicción de impacto no es precisa para forjados no isótropos</translation>
    </message>
    <message>
        <source>%1: the sound reduction index is bounded at 0 dB at %2 Hz, where the model gives less: no construction lets through more sound than falls on it.</source>
        <translation>%1: el índice de reducción acústica se limita a 0 dB en %2 Hz, donde el modelo da menos: ninguna construcción deja pasar más sonido del que incide sobre ella.</translation>
    </message>
    <message>
        <source>Sorry triple constructions not working yet for rain noise</source>
        <translation>Lo sentimos, las construcciones triples aún no funcionan para el ruido de lluvia</translation>
    </message>
    <message>
        <source>Panel %1 has no sheets</source>
        <translation>El panel %1 no tiene placas</translation>
    </message>
    <message>
        <source>The single-angle result</source>
        <translation>El resultado de ángulo único</translation>
    </message>
    <message>
        <source>     Wall     </source>
        <translation>     Muro     </translation>
    </message>
    <message>
        <source>     Ceiling      </source>
        <translation>     Techo      </translation>
    </message>
    <message>
        <source>     Floor     </source>
        <translation>     Suelo     </translation>
    </message>
    <message>
        <source>     Roof     </source>
        <translation>     Cubierta     </translation>
    </message>
    <message>
        <source>     Glazing     </source>
        <translation>     Acristalamiento     </translation>
    </message>
    <message>
        <source>Timber stud</source>
        <translation>Montante de madera</translation>
    </message>
    <message>
        <source>Staggered stud</source>
        <translation>Montantes alternados</translation>
    </message>
    <message>
        <source>Timber stud + resil. rail/bar</source>
        <translation>Montante de madera + perfil elástico</translation>
    </message>
    <message>
        <source>Steel stud (0.55mm)</source>
        <translation>Montante de acero (0.55mm)</translation>
    </message>
    <message>
        <source>Staggered Steel stud</source>
        <translation>Montantes de acero alternados</translation>
    </message>
    <message>
        <source>Steel stud + resil. rail</source>
        <translation>Montante de acero + perfil elástico</translation>
    </message>
    <message>
        <source>Point connections</source>
        <translation>Conexiones puntuales</translation>
    </message>
    <message>
        <source>Double timber stud</source>
        <translation>Doble montante de madera</translation>
    </message>
    <message>
        <source>Double steel stud</source>
        <translation>Doble montante de acero</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip timber stud</source>
        <translation>Montante de madera con clip de aislamiento de caucho</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip Steel stud</source>
        <translation>Montante de acero con clip de aislamiento de caucho</translation>
    </message>
    <message>
        <source>Acoustic stud</source>
        <translation>Montante acústico</translation>
    </message>
    <message>
        <source>Z Girt</source>
        <translation>Perfil en Z</translation>
    </message>
    <message>
        <source>Butterfly Tie</source>
        <translation>Llave de mariposa</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>CH Stud</source>
        <translation>Montante CH</translation>
    </message>
    <message>
        <source>Thickness of the outer layer</source>
        <translation>Espesor de la capa exterior</translation>
    </message>
    <message>
        <source>Panel 1 page</source>
        <translation>página Panel 1</translation>
    </message>
    <message>
        <source>Thickness of the inner layer</source>
        <translation>Espesor de la capa interior</translation>
    </message>
    <message>
        <source>Panel 2 page</source>
        <translation>página Panel 2</translation>
    </message>
    <message>
        <source>Panel 3 page</source>
        <translation>página Panel 3</translation>
    </message>
    <message>
        <source>Thickness of the first pane</source>
        <translation>Espesor del primer vidrio</translation>
    </message>
    <message>
        <source>Glazing page</source>
        <translation>página Acristalamiento</translation>
    </message>
    <message>
        <source>Thickness of the second pane</source>
        <translation>Espesor del segundo vidrio</translation>
    </message>
    <message>
        <source>Thickness of the third pane</source>
        <translation>Espesor del tercer vidrio</translation>
    </message>
    <message>
        <source>Air gap</source>
        <translation>Cámara de aire</translation>
    </message>
    <message>
        <source>first Frame page</source>
        <translation>página de la primera estructura</translation>
    </message>
    <message>
        <source>second Frame page</source>
        <translation>página de la segunda estructura</translation>
    </message>
    <message>
        <source>Gap between the first two panes</source>
        <translation>Espacio entre los dos primeros vidrios</translation>
    </message>
    <message>
        <source>Gap between the last two panes</source>
        <translation>Espacio entre los dos últimos vidrios</translation>
    </message>
    <message>
        <source>Stud or joist spacing</source>
        <translation>Separación entre montantes o viguetas</translation>
    </message>
    <message>
        <source>Stud spacing</source>
        <translation>Separación entre montantes</translation>
    </message>
    <message>
        <source>Cavity flow resistance</source>
        <translation>Resistencia al flujo de la cámara</translation>
    </message>
    <message>
        <source>Joist depth</source>
        <translation>Altura de vigueta</translation>
    </message>
    <message>
        <source>Absorber thickness</source>
        <translation>Espesor del absorbente</translation>
    </message>
    <message>
        <source>Aperture radius</source>
        <translation>Radio de la abertura</translation>
    </message>
    <message>
        <source>leak panel</source>
        <translation>panel de fugas</translation>
    </message>
    <message>
        <source>Aperture depth</source>
        <translation>Profundidad de la abertura</translation>
    </message>
    <message>
        <source>Slit depth</source>
        <translation>Profundidad de la rendija</translation>
    </message>
    <message>
        <source>Slit height</source>
        <translation>Altura de la rendija</translation>
    </message>
    <message>
        <source>Slit length</source>
        <translation>Longitud de la rendija</translation>
    </message>
    <message>
        <source>Rainfall rate</source>
        <translation>Intensidad de lluvia</translation>
    </message>
    <message>
        <source>rain panel</source>
        <translation>panel de lluvia</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>comparison 1</source>
        <translation>comparación 1</translation>
    </message>
    <message>
        <source>comparison 2</source>
        <translation>comparación 2</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3 to %4</source>
        <translation>%1: %2 está fuera del intervalo de %3 a %4</translation>
    </message>
    <message>
        <source>%1: %2 is not greater than %3</source>
        <translation>%1: %2 no es mayor que %3</translation>
    </message>
    <message>
        <source>%1: %2 is less than the smallest %3</source>
        <translation>%1: %2 es menor que el mínimo de %3</translation>
    </message>
    <message>
        <source>%1: %2 is more than the largest %3</source>
        <translation>%1: %2 es mayor que el máximo de %3</translation>
    </message>
    <message>
        <source>%1: %2 is not greater than %3, the depth of %4</source>
        <translation>%1: %2 no es mayor que %3, la profundidad de %4</translation>
    </message>
    <message>
        <source>%1. It has been set back to %2.</source>
        <translation>%1. Se ha restablecido a %2.</translation>
    </message>
    <message>
        <source>%1. It has been set to %2.</source>
        <translation>%1. Se ha fijado en %2.</translation>
    </message>
    <message>
        <source>%1: %2 with %3 %4 gives a wave speed of %5, outside %6 to %7</source>
        <translation>%1: %2 con %3 %4 da una velocidad de onda de %5, fuera del intervalo de %6 a %7</translation>
    </message>
    <message>
        <source>No lining has a material: there is nothing to calculate.</source>
        <translation>Ningún revestimiento tiene material: no hay nada que calcular.</translation>
    </message>
    <message>
        <source>Layer %1 (%2)</source>
        <translation>Capa %1 (%2)</translation>
    </message>
    <message>
        <source>Reference %1, %2 Hz</source>
        <translation>Referencia %1, %2 Hz</translation>
    </message>
    <message>
        <source>%1. The band has been emptied.</source>
        <translation>%1. La banda se ha vaciado.</translation>
    </message>
    <message>
        <source>%1: %2 is less than its crown and valley widths together, %3</source>
        <translation>%1: %2 es menor que la anchura de cresta y la de valle juntas, %3</translation>
    </message>
    <message>
        <source>%1: the insertion loss of the porous facing is bounded at %2 dB at %3 Hz, where its model gives more: the model holds for facings far less dense or thick.</source>
        <translation>%1: la pérdida por inserción del revestimiento poroso se limita a %2 dB en %3 Hz, donde su modelo da más: el modelo vale para revestimientos mucho menos densos o gruesos.</translation>
    </message>
    <message>
        <source>%1: the sound reduction index with the porous facing is bounded at %2 dB at %3 Hz, where the facing&apos;s model gives more: the model holds for facings far less dense or thick.</source>
        <translation>%1: el índice de reducción acústica con el revestimiento poroso se limita a %2 dB en %3 Hz, donde el modelo del revestimiento da más: el modelo vale para revestimientos mucho menos densos o gruesos.</translation>
    </message>
    <message>
        <source>%1: the sound reduction index is bounded at %2 dB at %3 Hz, where the model gives more: no sound reduction index above it is taken anywhere in the program.</source>
        <translation>%1: el índice de reducción acústica se limita a %2 dB en %3 Hz, donde el modelo da más: ninguna parte del programa admite un índice de reducción acústica superior.</translation>
    </message>
</context>
<context>
    <name>TFormAudioSource</name>
    <message>
        <source>Source Properties</source>
        <translation>Propiedades de la fuente</translation>
    </message>
    <message>
        <source>Sound source</source>
        <translation>Fuente sonora</translation>
    </message>
    <message>
        <source>White noise</source>
        <translation>Ruido blanco</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <translation>Ruido rosa</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Other wave file</source>
        <translation>Otro fichero wave</translation>
    </message>
    <message>
        <source>Mic/Line in</source>
        <translation>Micrófono/Entrada de línea</translation>
    </message>
    <message>
        <source>Tapping Machine</source>
        <translation>Máquina de impactos</translation>
    </message>
    <message>
        <source>Rain Noise</source>
        <translation>Ruido de lluvia</translation>
    </message>
    <message>
        <source>Output gain</source>
        <translation>Ganancia de salida</translation>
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
        <translation>Tiempo de subida</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>  Error opening file.</source>
        <translation>  Error al abrir el archivo.</translation>
    </message>
</context>
<context>
    <name>TGeneralPage</name>
    <message>
        <source>Select language</source>
        <translation>Seleccione el idioma</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Change background colour...</source>
        <translation>Cambiar el color de fondo...</translation>
    </message>
    <message>
        <source>Custom Logo</source>
        <translation>Logotipo personalizado</translation>
    </message>
    <message>
        <source>Use Custom Logo</source>
        <translation>Usar logotipo personalizado</translation>
    </message>
    <message>
        <source> Prompts and messages</source>
        <translation> Avisos y mensajes</translation>
    </message>
    <message>
        <source>Restore all prompts and help messages</source>
        <translation>Restaurar todos los avisos y mensajes de ayuda</translation>
    </message>
    <message>
        <source>Restore all prompt messages and warning files.</source>
        <translation>Restaurar todos los avisos y advertencias.</translation>
    </message>
</context>
<context>
    <name>THelp</name>
    <message>
        <source>it could not be copied to %1 (%2)</source>
        <translation>no se pudo copiar en %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>The help file was not found:
%1

Sorvo goes on without its help.</source>
        <translation>No se encontró el archivo de ayuda:
%1

Sorvo continúa sin su ayuda.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be used: %2

Sorvo goes on without its help.</source>
        <translation>El archivo de ayuda %1 no se puede usar: %2

Sorvo continúa sin su ayuda.</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Sorvo Help</source>
        <translation>Ayuda de Sorvo</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Índic&amp;e</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Bú&amp;squeda</translation>
    </message>
    <message>
        <source>Preparing the search…</source>
        <translation>Preparando la búsqueda…</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Back to the previous page</source>
        <translation>Volver a la página anterior</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Ade&amp;lante</translation>
    </message>
    <message>
        <source>Forward to the next page</source>
        <translation>Ir a la página siguiente</translation>
    </message>
    <message>
        <source>Con&amp;tents</source>
        <translation>Con&amp;tenido</translation>
    </message>
    <message>
        <source>The guide&apos;s contents page</source>
        <translation>La página de contenido de la guía</translation>
    </message>
</context>
<context>
    <name>TLeaksPage</name>
    <message>
        <source>Select aperture calculation model</source>
        <translation>Seleccione el modelo de cálculo de aberturas</translation>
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
        <translation>Seleccione el modelo de cálculo de rendijas</translation>
    </message>
</context>
<context>
    <name>TListening</name>
    <message>
        <source>No sound output is available.</source>
        <translation>No hay ninguna salida de sonido disponible.</translation>
    </message>
    <message>
        <source>The sound output cannot play 44100 Hz, 16 bits.</source>
        <translation>La salida de sonido no puede reproducir 44100 Hz, 16 bits.</translation>
    </message>
    <message>
        <source>The sound output could not be started.</source>
        <translation>No se pudo iniciar la salida de sonido.</translation>
    </message>
    <message>
        <source>No sound input is available.</source>
        <translation>No hay ninguna entrada de sonido disponible.</translation>
    </message>
    <message>
        <source>The sound input cannot record 44100 Hz, 16 bits, mono.</source>
        <translation>La entrada de sonido no puede grabar a 44100 Hz, 16 bits, mono.</translation>
    </message>
    <message>
        <source>The sound input could not be started.</source>
        <translation>No se pudo iniciar la entrada de sonido.</translation>
    </message>
    <message>
        <source> is </source>
        <translation> tiene </translation>
    </message>
    <message>
        <source> Hz and </source>
        <translation> Hz y </translation>
    </message>
    <message>
        <source> bits. Sample rate of at least 16000 Hz and 16, 24 or 32 bits is required for input files.</source>
        <translation> bits. Los archivos de entrada requieren una frecuencia de muestreo de al menos 16000 Hz y 16, 24 o 32 bits.</translation>
    </message>
    <message>
        <source>Unable to convert audio file.</source>
        <translation>No se puede convertir el archivo de audio.</translation>
    </message>
    <message>
        <source> is too short to play: at least 4096 samples per channel are needed.</source>
        <translation> es demasiado corto para reproducirse: se necesitan al menos 4096 muestras por canal.</translation>
    </message>
    <message>
        <source>Unable to open file.</source>
        <translation>No se puede abrir el archivo.</translation>
    </message>
    <message>
        <source>The sound file library %1 could not be loaded: %2</source>
        <translation>No se pudo cargar la biblioteca de archivos de audio %1: %2</translation>
    </message>
    <message>
        <source> is longer than 20 s: only its first 20 s are played.</source>
        <translation> dura más de 20 s: solo se reproducen sus primeros 20 s.</translation>
    </message>
</context>
<context>
    <name>TListeningPage</name>
    <message>
        <source>Show Auralisation Buttons</source>
        <translation>Mostrar los botones de auralización</translation>
    </message>
</context>
<context>
    <name>TMainReportCommands</name>
    <message>
        <source>Save and PDF</source>
        <translation>Guardar y PDF</translation>
    </message>
    <message>
        <source>%1 already exists and is another project. Replace it?</source>
        <translation>%1 ya existe y es otro proyecto. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>There is no report of this construction: %1</source>
        <translation>No hay informe de esta construcción: %1</translation>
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
        <translation>No es un archivo de lista de Sorvo válido</translation>
    </message>
    <message>
        <source>Dilitational resonance %1 Hz</source>
        <translation>Resonancia de dilatación %1 Hz</translation>
    </message>
    <message>
        <source>XML data (*.xml)</source>
        <translation>Datos XML (*.xml)</translation>
    </message>
    <message>
        <source>warning number of materials can not exceed 1500</source>
        <translation>advertencia: el número de materiales no puede superar 1500</translation>
    </message>
    <message>
        <source>%1 could not be read when the editor was opened. Replace it with the list as edited?</source>
        <translation>No se pudo leer %1 al abrir el editor. ¿Reemplazarlo por la lista editada?</translation>
    </message>
    <message>
        <source>%1: the folder cannot be created</source>
        <translation>%1: no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>No escrito: %1</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Escrito: %1</translation>
    </message>
    <message>
        <source>You have chosen to update the Materials files, do you wish to proceed?</source>
        <translation>Ha elegido actualizar los ficheros de materiales, ¿desea continuar?</translation>
    </message>
    <message>
        <source>The factory copy %1 was not found; the list is unchanged.</source>
        <translation>No se encontró la copia de fábrica %1; la lista no ha cambiado.</translation>
    </message>
    <message>
        <source>These factory copies were not found; their lists are unchanged:
%1</source>
        <translation>No se encontraron estas copias de fábrica; sus listas no han cambiado:
%1</translation>
    </message>
    <message>
        <source>%1 holds no entries to import.</source>
        <translation>%1 no contiene entradas para importar.</translation>
    </message>
    <message>
        <source>The %1 lists take at most %2 entries: nothing was imported.</source>
        <translation>Las listas %1 admiten como máximo %2 entradas: no se importó nada.</translation>
    </message>
    <message>
        <source>%1: these entries hold values outside their ranges. They are marked in the list; correct or delete them before the list is saved.
%2</source>
        <translation>%1: estas entradas contienen valores fuera de sus intervalos. Están marcadas en la lista; corríjalas o elimínelas antes de guardar la lista.
%2</translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>No se ha pegado nada.</translation>
    </message>
    <message>
        <source>%1 cannot be opened for repair. The file is left as it is; the list shown is written to it only if you agree to replace it.</source>
        <translation>%1 no se puede abrir para repararlo. El archivo se deja tal como está; la lista mostrada solo se escribe en él si acepta reemplazarlo.</translation>
    </message>
    <message>
        <source>Nothing was written: these entries hold values outside their ranges and would make their lists unreadable. Correct or delete the entries marked in the lists.
%1</source>
        <translation>No se ha escrito nada: estas entradas contienen valores fuera de sus intervalos y harían ilegibles sus listas. Corrija o elimine las entradas marcadas en las listas.
%1</translation>
    </message>
    <message>
        <source>The list was not written: %1 is a Sorvo project or calculation, which a list never replaces. Give the list a name ending in .xml.</source>
        <translation>No se ha escrito la lista: %1 es un proyecto o un cálculo de Sorvo, que una lista nunca reemplaza. Dé a la lista un nombre que termine en .xml.</translation>
    </message>
</context>
<context>
    <name>TMaterialsPage</name>
    <message>
        <source>Open Materials Editor:</source>
        <translation>Abrir el editor de materiales:</translation>
    </message>
    <message>
        <source>Regions settings</source>
        <translation>Configuración de regiones</translation>
    </message>
</context>
<context>
    <name>TProgressBarForm</name>
    <message>
        <source>Progressing...</source>
        <translation>En curso...</translation>
    </message>
</context>
<context>
    <name>TPropertiesPage</name>
    <message>
        <source>Edge damping</source>
        <translation>Amortiguamiento en los bordes</translation>
    </message>
    <message>
        <source>Use Sewell&apos;s correction</source>
        <translation>Usar la corrección de Sewell</translation>
    </message>
</context>
<context>
    <name>TReportSection</name>
    <message>
        <source>%1 leak</source>
        <comment>Aperture leak, Slit leak</comment>
        <translation>Fuga (%1)</translation>
    </message>
</context>
<context>
    <name>TResultsPanel</name>
    <message>
        <source>click to toggle STC/Rw</source>
        <translation>pulse para cambiar STC/Rw</translation>
    </message>
    <message>
        <source>C adaption terms from ISO 717</source>
        <translation>Términos de adaptación C según ISO 717</translation>
    </message>
    <message>
        <source>freq range for adaption terms</source>
        <translation>rango de frecuencias de los términos de adaptación</translation>
    </message>
    <message>
        <source>Normalised weighted level difference</source>
        <translation>Diferencia de niveles estandarizada ponderada</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>left click to hear the source, right click for properties</source>
        <translation>clic izquierdo para oír la fuente, clic derecho para las propiedades</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Receptor</translation>
    </message>
    <message>
        <source>left click to hear the receive room, right click for properties</source>
        <translation>clic izquierdo para oír el recinto receptor, clic derecho para las propiedades</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Click on point to show value</source>
        <translation>Pulse en un punto para ver su valor</translation>
    </message>
    <message>
        <source>autoscale</source>
        <translation>escala automática</translation>
    </message>
    <message>
        <source>Display ref spectrum</source>
        <translation>Mostrar espectro de ref.</translation>
    </message>
    <message>
        <source>Display ref 2 spectrum</source>
        <translation>Mostrar espectro de ref. 2</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TRoofPage</name>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Sound Power</source>
        <translation>Potencia acústica</translation>
    </message>
    <message>
        <source>Sound Intensity</source>
        <translation>Intensidad acústica</translation>
    </message>
    <message>
        <source>Sound Pressure (Lprev)</source>
        <translation>Presión sonora (Lprev)</translation>
    </message>
    <message>
        <source>Select criteria</source>
        <translation>Seleccione el criterio</translation>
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
        <translation>Abertura</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Set depth to current construction depth</source>
        <translation>Usar el espesor de la construcción actual</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Trazar</translation>
    </message>
    <message>
        <source>Leak only</source>
        <translation>Solo fuga</translation>
    </message>
    <message>
        <source>Slit</source>
        <translation>Rendija</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Show slit position in wall</source>
        <translation>Mostrar la posición de la rendija en el muro</translation>
    </message>
    <message>
        <source>Rainfall rate</source>
        <translation>Intensidad de lluvia</translation>
    </message>
    <message>
        <source>Rainfall</source>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderada</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>Intensa</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Cloudburst</source>
        <translation>Chaparrón</translation>
    </message>
    <message>
        <source>Select floor covering from list</source>
        <translation>Seleccione el revestimiento de suelo de la lista</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Evaluation Standard</source>
        <translation>Norma de evaluación</translation>
    </message>
    <message>
        <source>click to toggle STC/Rw</source>
        <translation>pulse para cambiar STC/Rw</translation>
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
        <translation>Parámetros de cálculo</translation>
    </message>
    <message>
        <source>Sound Field</source>
        <translation>Campo sonoro</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Difuso</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Empirical factors</source>
        <translation>Factores empíricos</translation>
    </message>
</context>
<context>
    <name>TSlitform</name>
    <message>
        <source>Slit properties</source>
        <translation>Propiedades de la rendija</translation>
    </message>
    <message>
        <source>Slit position in wall</source>
        <translation>Posición de la rendija en el muro</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Mechel slit properties</source>
        <translation>Propiedades de la rendija según Mechel</translation>
    </message>
    <message>
        <source>Set to Mechel calculation in Tools/Settings...</source>
        <translation>Seleccione el cálculo de Mechel en Herramientas/Configuración...</translation>
    </message>
    <message>
        <source>Sealed</source>
        <translation>Sellado</translation>
    </message>
    <message>
        <source>Unsealed</source>
        <translation>Sin sellar</translation>
    </message>
    <message>
        <source>Mass side 1</source>
        <translation>Masa cara 1</translation>
    </message>
    <message>
        <source>Mass of sealant on side 1 of slit</source>
        <translation>Masa del sellante en la cara 1 de la rendija</translation>
    </message>
    <message>
        <source>Mass side 2</source>
        <translation>Masa cara 2</translation>
    </message>
    <message>
        <source>Mass of sealant on side 2 of slit</source>
        <translation>Masa del sellante en la cara 2 de la rendija</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>TSorvoSettings</name>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Roof</source>
        <translation>Cubierta</translation>
    </message>
    <message>
        <source>Leaks</source>
        <translation>Fugas</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Evaluación</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Auralisation</source>
        <translation>Auralización</translation>
    </message>
    <message>
        <source>Flanking</source>
        <translation>Transmisión por flancos</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>TUnitsPage</name>
    <message>
        <source>Select units</source>
        <translation>Seleccione las unidades</translation>
    </message>
    <message>
        <source>Metric (mm kg)</source>
        <translation>Métrico (mm kg)</translation>
    </message>
    <message>
        <source>English (inches pounds)</source>
        <translation>Anglosajón (pulgadas libras)</translation>
    </message>
    <message>
        <source>Every window shows the new units as soon as you press OK or Apply; the construction does not change.</source>
        <translation>Todas las ventanas muestran las nuevas unidades en cuanto pulsa Aceptar o Aplicar; la construcción no cambia.</translation>
    </message>
</context>
<context>
    <name>sorvo::TAboutBox</name>
    <message>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
</context>
<context>
    <name>sorvo::TCompositeTLForm</name>
    <message>
        <source>Sorvo composite data file</source>
        <translation>Fichero de datos compuestos de Sorvo</translation>
    </message>
    <message>
        <source>Sorvo Composite data file</source>
        <translation>Fichero de datos compuestos de Sorvo</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Please input element area</source>
        <translation>Por favor, introduzca area del elemento</translation>
    </message>
    <message>
        <source>The Element name maximum number of characters is 13</source>
        <translation>El nombre del elemento tiene como máximo 13 caracteres</translation>
    </message>
    <message>
        <source>An area cannot be negative: &apos;%1&apos;</source>
        <translation>Un área no puede ser negativa: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; no es un valor de coma flotante válido</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Composite TL</source>
        <translation>Aislamiento compuesto</translation>
    </message>
    <message>
        <source>Sound Reduction Index(dB)</source>
        <translation>Índice de reducción acústica (dB)</translation>
    </message>
    <message>
        <source>Transmission Loss(dB)</source>
        <translation>Aislamiento acústico (dB)</translation>
    </message>
    <message>
        <source>The Composite TL Calculator is full.
All 14 rows contain data.</source>
        <translation>La calculadora de aislamiento compuesto está llena.
Las 14 filas contienen datos.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Return to Sorvo, keep data</source>
        <translation>Volver a Sorvo, conservar datos</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <translation>Borrar una fila</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Show/hide element plots</source>
        <translation>Mostrar/ocultar curvas de elementos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Vista preliminar</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir a PDF</translation>
    </message>
    <message>
        <source>STC/Rw Toggle</source>
        <translation>Cambiar STC/Rw</translation>
    </message>
    <message>
        <source>Click to </source>
        <translation>Pulse para </translation>
    </message>
    <message>
        <source>C adaption terms from ISO 717-1</source>
        <translation>Términos de adaptación C según ISO 717-1</translation>
    </message>
    <message>
        <source>Frequency range for adaption terms</source>
        <translation>Rango de frecuencias de los términos de adaptación</translation>
    </message>
    <message>
        <source>OITC term according to  ASTM E413-10</source>
        <translation>Término OITC según  ASTM E413-10</translation>
    </message>
    <message>
        <source>Composite TL Calculator</source>
        <translation>Calculadora de aislamiento compuesto</translation>
    </message>
    <message>
        <source>File name: </source>
        <translation>Nombre del fichero: </translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>No hay texto en el portapapeles</translation>
    </message>
    <message>
        <source>Element %1: the area &apos;%2&apos; is outside %3 to %4 %5.</source>
        <translation>Elemento %1: el área &apos;%2&apos; está fuera del intervalo de %3 a %4 %5.</translation>
    </message>
    <message>
        <source>Element %1 at %2 Hz: &apos;%3&apos; is outside %4 to %5 dB.</source>
        <translation>Elemento %1 a %2 Hz: &apos;%3&apos; está fuera del intervalo de %4 a %5 dB.</translation>
    </message>
    <message>
        <source>The calculation was not saved: a value in the window is not accepted.</source>
        <translation>El cálculo no se ha guardado: un valor de la ventana no es aceptado.</translation>
    </message>
    <message>
        <source>The result is not added: at %1 Hz its transmission loss of %2 dB is outside %3 to %4 dB.</source>
        <translation>El resultado no se añade: a %1 Hz su aislamiento acústico de %2 dB está fuera del intervalo de %3 a %4 dB.</translation>
    </message>
    <message>
        <source>Rows of the pasted text below the table&apos;s last row were not taken: %1. The totals are those of the rows taken.</source>
        <translation>No se han tomado las filas del texto pegado por debajo de la última fila de la tabla: %1. Los totales son los de las filas tomadas.</translation>
    </message>
    <message>
        <source>The composite file cannot keep %1: element names keep Western European letters only.</source>
        <translation>El fichero de datos compuestos no puede guardar %1: los nombres de elemento solo admiten letras de Europa occidental.</translation>
    </message>
    <message>
        <source>Element %1: the name &apos;%2&apos; is not taken. %3</source>
        <translation>Elemento %1: el nombre &apos;%2&apos; no se acepta. %3</translation>
    </message>
    <message>
        <source>The names of these elements were not taken and keep what they held: %1. %2</source>
        <translation>Los nombres de estos elementos no se han aceptado y conservan lo que tenían: %1. %2</translation>
    </message>
</context>
<context>
    <name>sorvo::TConstructionController</name>
    <message>
        <source>solid joists (or wood I beams)</source>
        <translation>viguetas macizas (o vigas I de madera)</translation>
    </message>
    <message>
        <source>resil. rail/bar</source>
        <translation>perfil elástico</translation>
    </message>
    <message>
        <source>     Wall     </source>
        <translation>     Muro     </translation>
    </message>
    <message>
        <source>     Ceiling      </source>
        <translation>     Techo      </translation>
    </message>
    <message>
        <source>     Floor     </source>
        <translation>     Suelo     </translation>
    </message>
    <message>
        <source>     Roof     </source>
        <translation>     Cubierta     </translation>
    </message>
    <message>
        <source>     Glazing     </source>
        <translation>     Acristalamiento     </translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>double</source>
        <translation>doble</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>triple</translation>
    </message>
</context>
<context>
    <name>sorvo::TCtlPDFDialog</name>
    <message>
        <source>CTL PDF dialogue</source>
        <translation>Diálogo PDF de la calculadora compuesta</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del fichero</translation>
    </message>
    <message>
        <source>Sorvo.pdf</source>
        <translation>Sorvo.pdf</translation>
    </message>
    <message>
        <source>Choose the PDF file</source>
        <translation>Elegir el fichero PDF</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <translation>Guardar y PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>sorvo::TFMMaterialRegionsProperty</name>
    <message>
        <source>Material region properties</source>
        <translation>Propiedades regionales del material</translation>
    </message>
    <message>
        <source>Select country by list</source>
        <translation>Seleccionar país en la lista</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>sorvo::TFMMaterialsUserLists</name>
    <message>
        <source>Adjust User List file locations...</source>
        <translation>Ajustar la ubicación de las listas de usuario...</translation>
    </message>
    <message>
        <source>Materials User list</source>
        <translation>Lista de usuario de materiales</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Profile User list</source>
        <translation>Lista de usuario de perfiles</translation>
    </message>
    <message>
        <source>Glazing User list</source>
        <translation>Lista de usuario de acristalamientos</translation>
    </message>
    <message>
        <source>Floor Cover User list</source>
        <translation>Lista de usuario de revestimientos de suelo</translation>
    </message>
    <message>
        <source>Porous Material User list</source>
        <translation>Lista de usuario de materiales porosos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>XML data (*.xml)</source>
        <translation>Datos XML (*.xml)</translation>
    </message>
    <message>
        <source>The list locations could not be stored in %1; they hold for this run only.</source>
        <translation>No se han podido guardar las ubicaciones de las listas en %1; solo valen para esta sesión.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFMRegionSettings</name>
    <message>
        <source>Region settings</source>
        <translation>Configuración de regiones</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Ver todo</translation>
    </message>
    <message>
        <source>View by region</source>
        <translation>Ver por región</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The region settings could not be stored in %1.</source>
        <translation>No se ha podido guardar la configuración de regiones en %1.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFacingAbsorberForm</name>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Flow resistivity</source>
        <translation>Resistividad al flujo</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espesor</translation>
    </message>
</context>
<context>
    <name>sorvo::TFieldForm</name>
    <message>
        <source>%1 must be greater than 0</source>
        <translation>%1 debe ser mayor que 0</translation>
    </message>
</context>
<context>
    <name>sorvo::TFloorCoverTable</name>
    <message>
        <source>Floor Cover</source>
        <translation>Revestimiento de suelo</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>espesor</translation>
    </message>
    <message>
        <source>underlay</source>
        <translation>capa base</translation>
    </message>
    <message>
        <source>warning number of materials can not exceed 250</source>
        <translation>aviso: el número de materiales no puede superar 250</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Row %1 (%2): %3. Nothing was saved.</source>
        <translation>Fila %1 (%2): %3. No se ha guardado nada.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmAbsorberProperties</name>
    <message>
        <source>Absorber Properties</source>
        <translation>Propiedades del absorbente</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Flow Resistivity Estimator</source>
        <translation>Estimación de la resistividad al flujo</translation>
    </message>
    <message>
        <source>Fibre Type</source>
        <translation>Tipo de fibra</translation>
    </message>
    <message>
        <source>Fibreglass</source>
        <translation>Lana de vidrio</translation>
    </message>
    <message>
        <source>Mineral Wool</source>
        <translation>Lana mineral</translation>
    </message>
    <message>
        <source>Polyester</source>
        <translation>Poliéster</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmFloorCover</name>
    <message>
        <source>Floor Coverings Δ Ln (ISO 140/8)</source>
        <translation>Revestimientos de suelo Δ Ln (ISO 140/8)</translation>
    </message>
    <message>
        <source>insert a blank line above</source>
        <translation>insertar una fila vacía encima</translation>
    </message>
    <message>
        <source>delete this line</source>
        <translation>borrar esta fila</translation>
    </message>
    <message>
        <source>paste values to selected row</source>
        <translation>pegar los valores en la fila seleccionada</translation>
    </message>
    <message>
        <source>save edits </source>
        <translation>guardar los cambios </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>close this form</source>
        <translation>cerrar esta ventana</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>No hay texto en el portapapeles</translation>
    </message>
    <message>
        <source>flooring materials file saved</source>
        <translation>fichero de revestimientos de suelo guardado</translation>
    </message>
    <message>
        <source>data has changed, do you want to save</source>
        <translation>los datos han cambiado, ¿desea guardar</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmIndoorOutDoorCalc</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Sorvo Outdoor to Indoor calculation (*.soz);;All files (*.*)</source>
        <translation>Cálculo exterior-interior de Sorvo (*.soz);;Todos los ficheros (*.*)</translation>
    </message>
    <message>
        <source>Outdoor to Indoor Calc</source>
        <translation>Cálculo exterior-interior</translation>
    </message>
    <message>
        <source>Sorvo Outdoor to Indoor (*.soz)</source>
        <translation>Exterior-interior de Sorvo (*.soz)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Element </source>
        <translation>Elemento </translation>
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
        <translation>Lp Elemento</translation>
    </message>
    <message>
        <source>Sound Level (dB)</source>
        <translation>Nivel sonoro (dB)</translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>No hay texto en el portapapeles</translation>
    </message>
    <message>
        <source>The calculation was not saved: a value in the window is not accepted.</source>
        <translation>El cálculo no se ha guardado: un valor de la ventana no es aceptado.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmJoistDialog</name>
    <message>
        <source>Joist properties</source>
        <translation>Propiedades de las viguetas</translation>
    </message>
    <message>
        <source>Change to default</source>
        <translation>Volver al predeterminado</translation>
    </message>
    <message>
        <source>The default joist type is timber.</source>
        <translation>El tipo de vigueta predeterminado es de madera.</translation>
    </message>
    <message>
        <source>Joist length equals Roof/floor length</source>
        <translation>La longitud de vigueta es igual a la longitud de la cubierta/forjado</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmMaterial</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Stiffness</source>
        <translation>Rigidez</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Work out the other stiffness entry</source>
        <translation>Calcular el otro valor de rigidez</translation>
    </message>
    <message>
        <source>Orthotropic ratio (By/Bx)</source>
        <translation>Relación de ortotropía (By/Bx)</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Core Properties</source>
        <translation>Propiedades del núcleo</translation>
    </message>
    <message>
        <source>Steps of 0.38 mm</source>
        <translation>Pasos de 0.38 mm</translation>
    </message>
    <message>
        <source>Core modulus (MPa)</source>
        <translation>Módulo del núcleo (MPa)</translation>
    </message>
    <message>
        <source>Core loss factor</source>
        <translation>Factor de pérdidas del núcleo</translation>
    </message>
    <message>
        <source>Plateau height (dB)  </source>
        <translation>Altura de meseta (dB)  </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Core thickness </source>
        <translation>Espesor del núcleo </translation>
    </message>
    <message>
        <source>Core density</source>
        <translation>Densidad del núcleo</translation>
    </message>
    <message>
        <source>Layer 1</source>
        <translation>Capa 1</translation>
    </message>
    <message>
        <source>Layer 2</source>
        <translation>Capa 2</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmMaterialsList</name>
    <message>
        <source>Materials Selection</source>
        <translation>Selección de materiales</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmPanelDimensions</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Enter the test panel height and length</source>
        <translation>Introduzca la altura y la longitud del panel de ensayo</translation>
    </message>
    <message>
        <source>Partition properties</source>
        <translation>Propiedades del elemento</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Set Sewells correction in Tools/Settings...</source>
        <translation>Fije la corrección de Sewell en Herramientas/Configuración...</translation>
    </message>
    <message>
        <source>Set edge damping in Tools/Settings...</source>
        <translation>Fije el amortiguamiento en los bordes en Herramientas/Configuración...</translation>
    </message>
    <message>
        <source>Room properties</source>
        <translation>Propiedades del recinto</translation>
    </message>
    <message>
        <source>Reverberation time</source>
        <translation>Tiempo de reverberación</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Roof/floor properties</source>
        <translation>Propiedades de la cubierta/forjado</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmProfile</name>
    <message>
        <source>Profile Form</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Standard Profiles</source>
        <translation>Perfiles estándar</translation>
    </message>
    <message>
        <source>Choose profile</source>
        <translation>Elegir perfil</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Crown width</source>
        <translation>Anchura de cresta</translation>
    </message>
    <message>
        <source>Valley width</source>
        <translation>Anchura de valle</translation>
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
        <translation>Usar Lam + Windle</translation>
    </message>
    <message>
        <source>Lc/Lw</source>
        <translation>Lc/Lw</translation>
    </message>
    <message>
        <source>ratio of crown to web dimensions</source>
        <translation>relación entre cresta y alma</translation>
    </message>
    <message>
        <source>Heckl</source>
        <translation>Heckl</translation>
    </message>
    <message>
        <source>Calculation model</source>
        <translation>Modelo de cálculo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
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
        <translation>Tiempos de reverberación

Si no conoce el tiempo de reverberación del
recinto o no puede calcularlo, puede estimarlo
con la tabla siguiente. Tenga en cuenta que
esto introduce imprecisión en la estimación
del nivel sonoro del recinto, ya que estos
valores son solo orientativos. Si es posible,
mida o calcule el TR

Tipo de recinto                T (s)
Salón                           0.5
Dormitorio                      0.3
Habitación de hotel             0.4
Oficina (placas acústicas)      0.4
Oficina (techo duro)            0.7
Aula magna                      1.0
Sala de congresos               1.5</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmSONexport</name>
    <message>
        <source>XML File Save</source>
        <translation>Guardar fichero XML</translation>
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
        <translation>&apos;%1&apos; no es un valor de coma flotante válido</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmTextureProperty</name>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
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
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>sorvo::TForm4</name>
    <message>
        <source>Print Preview</source>
        <translation>Vista preliminar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Decrease Zoom</source>
        <translation>Reducir zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Increase Zoom</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>Nivel de zoom</translation>
    </message>
    <message>
        <source>Close document</source>
        <translation>Cerrar documento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>sorvo::TFormAudioSource</name>
    <message>
        <source>Wave files (*.wav);;All files (*)</source>
        <translation>Ficheros wave (*.wav);;Todos los ficheros (*)</translation>
    </message>
</context>
<context>
    <name>sorvo::THelpWindow</name>
    <message>
        <source>Choose a Page</source>
        <translation>Elegir una página</translation>
    </message>
    <message>
        <source>Pages about &quot;%1&quot;:</source>
        <translation>Páginas sobre «%1»:</translation>
    </message>
</context>
<context>
    <name>sorvo::TListeningController</name>
    <message>
        <source>left click to hear the source, right click for properties</source>
        <translation>clic izquierdo para oír la fuente, clic derecho para las propiedades</translation>
    </message>
    <message>
        <source>left click to hear the receive room, right click for properties</source>
        <translation>clic izquierdo para oír el recinto receptor, clic derecho para las propiedades</translation>
    </message>
    <message>
        <source>No audio output is available on this computer, so the sound cannot be played.</source>
        <translation>No hay ninguna salida de audio disponible en este equipo, por lo que el sonido no se puede reproducir.</translation>
    </message>
    <message>
        <source>The sound module %1 could not be loaded, so no sound can be played or recorded: %2</source>
        <translation>No se pudo cargar el módulo de audio %1, por lo que no se puede reproducir ni grabar ningún sonido: %2</translation>
    </message>
    <message>
        <source>the file belongs to another build of the program.</source>
        <translation>el archivo pertenece a otra compilación del programa.</translation>
    </message>
    <message>
        <source>No audio input is available on this computer, so the line input cannot be heard.</source>
        <translation>No hay ninguna entrada de audio disponible en este equipo, por lo que no se puede escuchar la entrada de línea.</translation>
    </message>
</context>
<context>
    <name>sorvo::TMaterialForm</name>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Young&apos;s modulus</source>
        <translation>Módulo de Young</translation>
    </message>
    <message>
        <source>fc.m</source>
        <translation>fc.m</translation>
    </message>
    <message>
        <source>Skin thickness</source>
        <translation>Espesor de la piel</translation>
    </message>
    <message>
        <source>Core thickness can not be zero for ElasticCore materials</source>
        <translation>El espesor del núcleo no puede ser cero en materiales de núcleo elástico</translation>
    </message>
    <message>
        <source>Core modulus</source>
        <translation>Módulo del núcleo</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Cara B</translation>
    </message>
    <message>
        <source>Loss factor</source>
        <translation>Factor de pérdidas</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>Orthotropic ratio</source>
        <translation>Relación de ortotropía</translation>
    </message>
    <message>
        <source>Core thickness</source>
        <translation>Espesor del núcleo</translation>
    </message>
    <message>
        <source>Core density</source>
        <translation>Densidad del núcleo</translation>
    </message>
    <message>
        <source>Core loss factor</source>
        <translation>Factor de pérdidas del núcleo</translation>
    </message>
    <message>
        <source>Plateau height</source>
        <translation>Altura de meseta</translation>
    </message>
    <message>
        <source>These values do not go together: %1</source>
        <translation>Estos valores no son compatibles: %1</translation>
    </message>
    <message>
        <source>The profile&apos;s period</source>
        <translation>El paso del perfil</translation>
    </message>
</context>
<context>
    <name>sorvo::TMaterialsEditorForm</name>
    <message>
        <source>SORVO Materials Editor</source>
        <translation>Editor de materiales SORVO</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regiones</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Lista de usuario</translation>
    </message>
    <message>
        <source>Sorvo</source>
        <translation>Sorvo</translation>
    </message>
    <message>
        <source>Count: 0</source>
        <translation>Cantidad: 0</translation>
    </message>
    <message>
        <source>Move selected item up the list</source>
        <translation>Subir el elemento seleccionado en la lista</translation>
    </message>
    <message>
        <source>Move selected item down the list</source>
        <translation>Bajar el elemento seleccionado en la lista</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Duplicate the selected item</source>
        <translation>Duplicar el elemento seleccionado</translation>
    </message>
    <message>
        <source>Un/Lock the selected item (Ctrl+L)</source>
        <translation>Bloquear/desbloquear el elemento seleccionado (Ctrl+L)</translation>
    </message>
    <message>
        <source>Expert Mode Security Settings:</source>
        <translation>Configuración de seguridad del modo experto:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Cara A</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Thickness </source>
        <translation>Espesor </translation>
    </message>
    <message>
        <source>Youngs Modulus </source>
        <translation>Módulo de Young </translation>
    </message>
    <message>
        <source>fc.m</source>
        <translation>fc.m</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Amortiguamiento</translation>
    </message>
    <message>
        <source>Orthotropic Ratio</source>
        <translation>Relación de ortotropía</translation>
    </message>
    <message>
        <source>Poissons Ratio</source>
        <translation>Coeficiente de Poisson</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>... </source>
        <translation>... </translation>
    </message>
    <message>
        <source>Texture...</source>
        <translation>Textura...</translation>
    </message>
    <message>
        <source>Show advanced...</source>
        <translation>Mostrar opciones avanzadas...</translation>
    </message>
    <message>
        <source>A → B</source>
        <translation>A → B</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Núcleo</translation>
    </message>
    <message>
        <source>Core type</source>
        <translation>Tipo de núcleo</translation>
    </message>
    <message>
        <source>Modulus</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Loss Factor</source>
        <translation>Factor de pérdidas</translation>
    </message>
    <message>
        <source>Plateau Height</source>
        <translation>Altura de meseta</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Cara B</translation>
    </message>
    <message>
        <source>B → A</source>
        <translation>B → A</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Show Regions...</source>
        <translation>Mostrar regiones...</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Corrugations</source>
        <translation>Ondulaciones</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>Trapezoidal</translation>
    </message>
    <message>
        <source>Glazing</source>
        <translation>Acristalamiento</translation>
    </message>
    <message>
        <source>Floor Cover</source>
        <translation>Revestimiento de suelo</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Floor Cover Thickness</source>
        <translation>Espesor del revestimiento de suelo</translation>
    </message>
    <message>
        <source>Underlay Thickness</source>
        <translation>Espesor de la capa base</translation>
    </message>
    <message>
        <source>Base Floor Type</source>
        <translation>Tipo de forjado base</translation>
    </message>
    <message>
        <source>Heavy Weight</source>
        <translation>Pesado</translation>
    </message>
    <message>
        <source>Light Weight</source>
        <translation>Ligero</translation>
    </message>
    <message>
        <source>Underlay</source>
        <translation>Capa base</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Edit cell</source>
        <translation>Editar celda</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy selected range from table</source>
        <translation>Copiar el rango seleccionado de la tabla</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste into Table</source>
        <translation>Pegar en la tabla</translation>
    </message>
    <message>
        <source>Porous Material</source>
        <translation>Material poroso</translation>
    </message>
    <message>
        <source>Flow Resistivity  </source>
        <translation>Resistividad al flujo  </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Vista preliminar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Toggle lock</source>
        <translation>Bloquear/desbloquear</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Adjust region settings</source>
        <translation>Ajustar la configuración de regiones</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Import item(s)...</source>
        <translation>Importar elemento(s)...</translation>
    </message>
    <message>
        <source>Export selected item...</source>
        <translation>Exportar el elemento seleccionado...</translation>
    </message>
    <message>
        <source>Backup...</source>
        <translation>Copia de seguridad...</translation>
    </message>
    <message>
        <source>Restore: From back up file</source>
        <translation>Restaurar: desde fichero de copia de seguridad</translation>
    </message>
    <message>
        <source>SORVO Materials file</source>
        <translation>Fichero de materiales SORVO</translation>
    </message>
    <message>
        <source>SORVO Profiles file</source>
        <translation>Fichero de perfiles SORVO</translation>
    </message>
    <message>
        <source>SORVO Glazing file</source>
        <translation>Fichero de acristalamientos SORVO</translation>
    </message>
    <message>
        <source>SORVO Floor Covers file</source>
        <translation>Fichero de revestimientos de suelo SORVO</translation>
    </message>
    <message>
        <source>SORVO Absorption file</source>
        <translation>Fichero de absorbentes SORVO</translation>
    </message>
    <message>
        <source>Restore All SORVO Factory files</source>
        <translation>Restaurar todos los ficheros de fábrica de SORVO</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Restore: Sorvo factory files</source>
        <translation>Restaurar: ficheros de fábrica de Sorvo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>User locked</source>
        <translation>Bloqueado por el usuario</translation>
    </message>
    <message>
        <source>Sorvo protected</source>
        <translation>Protegido por Sorvo</translation>
    </message>
    <message>
        <source>&lt;&lt; Hide Regions</source>
        <translation>&lt;&lt; Ocultar regiones</translation>
    </message>
    <message>
        <source>&lt;&lt; Hide advanced</source>
        <translation>&lt;&lt; Ocultar opciones avanzadas</translation>
    </message>
</context>
<context>
    <name>sorvo::TOutdoorChart</name>
    <message>
        <source>Copy Graph to Clipboard</source>
        <translation>Copiar gráfico al portapapeles</translation>
    </message>
</context>
<context>
    <name>sorvo::TPDFDialog</name>
    <message>
        <source>PDF Dialog</source>
        <translation>Diálogo PDF</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del fichero</translation>
    </message>
    <message>
        <source>Sorvo.pdf</source>
        <translation>Sorvo.pdf</translation>
    </message>
    <message>
        <source>Choose the PDF file</source>
        <translation>Elegir el fichero PDF</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <translation>Guardar y PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Acrobat file (*.pdf)</source>
        <translation>Fichero Acrobat (*.pdf)</translation>
    </message>
</context>
<context>
    <name>sorvo::TPanelDimensionsForm</name>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Room volume</source>
        <translation>Volumen del recinto</translation>
    </message>
    <message>
        <source>Reverberation time</source>
        <translation>Tiempo de reverberación</translation>
    </message>
    <message>
        <source>Area should not be less than 1.2m2</source>
        <translation>El área no debería ser menor que 1.2m2</translation>
    </message>
</context>
<context>
    <name>sorvo::TPartGridForm</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>Rib Width </source>
        <translation>Anchura de nervio </translation>
    </message>
    <message>
        <source>Rib Period </source>
        <translation>Paso de nervio </translation>
    </message>
    <message>
        <source>Rib Valley </source>
        <translation>Valle de nervio </translation>
    </message>
    <message>
        <source>Rib Height </source>
        <translation>Altura de nervio </translation>
    </message>
    <message>
        <source>Skin thickness</source>
        <translation>Espesor de la piel</translation>
    </message>
    <message>
        <source>Core thickness can not be zero for ElasticCore materials</source>
        <translation>El espesor del núcleo no puede ser cero en materiales de núcleo elástico</translation>
    </message>
</context>
<context>
    <name>sorvo::TProfileSketch</name>
    <message>
        <source>period</source>
        <translation>paso</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>cresta</translation>
    </message>
    <message>
        <source>valley</source>
        <translation>valle</translation>
    </message>
</context>
<context>
    <name>sorvo::TProgramHelp</name>
    <message>
        <source>Sorvo Help</source>
        <translation>Ayuda de Sorvo</translation>
    </message>
    <message>
        <source>it is not a help collection</source>
        <translation>no es una colección de ayuda</translation>
    </message>
    <message>
        <source>it does not hold Sorvo&apos;s guide</source>
        <translation>no contiene la guía de Sorvo</translation>
    </message>
    <message>
        <source>its contents page cannot be read</source>
        <translation>no se puede leer su página de contenido</translation>
    </message>
</context>
<context>
    <name>sorvo::TProjectController</name>
    <message>
        <source>Sorvo data files</source>
        <translation>Ficheros de datos de Sorvo</translation>
    </message>
    <message>
        <source>Sound Insulation Prediction</source>
        <translation>Predicción del aislamiento acústico</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios de %1?</translation>
    </message>
    <message>
        <source>File name: </source>
        <translation>Nombre del fichero: </translation>
    </message>
    <message>
        <source>The project was not saved: the construction does not calculate.</source>
        <translation>El proyecto no se ha guardado: la construcción no se puede calcular.</translation>
    </message>
    <message>
        <source>The project was not saved: %1 is a file of an older release, which Sorvo reads but never writes. Save the project as a Sorvo data file (.sxl).</source>
        <translation>El proyecto no se ha guardado: %1 es un fichero de una versión anterior, que Sorvo lee pero nunca escribe. Guarde el proyecto como fichero de datos de Sorvo (.sxl).</translation>
    </message>
    <message>
        <source>The project was not saved: %1</source>
        <translation>El proyecto no se ha guardado: %1</translation>
    </message>
</context>
<context>
    <name>sorvo::TResultsController</name>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>No hay texto en el portapapeles</translation>
    </message>
    <message>
        <source>The drawing is too large to copy.</source>
        <translation>El dibujo es demasiado grande para copiarlo.</translation>
    </message>
</context>
<context>
    <name>sorvo::TRoofPage</name>
    <message>
        <source>Area of Laboratory rainfall (ISO 140-18)</source>
        <translation>Superficie de la lluvia de laboratorio (ISO 140-18)</translation>
    </message>
    <message>
        <source>Laboratory rainfall (ISO 140-18) Area</source>
        <translation>Superficie de lluvia de laboratorio (ISO 140-18)</translation>
    </message>
    <message>
        <source>Roof Area</source>
        <translation>Superficie de la cubierta</translation>
    </message>
</context>
<context>
    <name>sorvo::TTextureForm</name>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
    <message>
        <source>Choose texture</source>
        <translation>Elegir textura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
