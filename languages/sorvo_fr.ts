<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MaterialKind</name>
    <message>
        <source>Isotropic</source>
        <translation>Isotrope</translation>
    </message>
    <message>
        <source>Orthotropic</source>
        <translation>Orthotrope</translation>
    </message>
    <message>
        <source>Elastic Core</source>
        <translation>Âme élastique</translation>
    </message>
    <message>
        <source>InElastic Core</source>
        <translation>Âme rigide</translation>
    </message>
    <message>
        <source>Trapezoidal profile</source>
        <translation>Profil trapézoïdal</translation>
    </message>
    <message>
        <source>Corrugated profile</source>
        <translation>Profil ondulé</translation>
    </message>
</context>
<context>
    <name>OutdoorReport</name>
    <message>
        <source>Elements 6 to 8 carry area: the room sound level includes them.</source>
        <translation>Les éléments 6 à 8 ont une surface : le niveau sonore dans la pièce les inclut.</translation>
    </message>
    <message>
        <source>Title :%1</source>
        <translation>Titre : %1</translation>
    </message>
    <message>
        <source>Comments :</source>
        <translation>Commentaires :</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Equation Constant</source>
        <translation>Constante de l&apos;équation</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>PdfNames</name>
    <message>
        <source>The PDF was not written: it has no name.</source>
        <translation>Le PDF n&apos;a pas été écrit : il n&apos;a pas de nom.</translation>
    </message>
    <message>
        <source>The PDF was not written: %1 is a Sorvo project or calculation, which a report never replaces. Give the PDF a name ending in .pdf.</source>
        <translation>Le PDF n&apos;a pas été écrit : %1 est un projet ou un calcul Sorvo, qu&apos;un rapport ne remplace jamais. Donnez au PDF un nom se terminant par .pdf.</translation>
    </message>
    <message>
        <source>The PDF was not written: %1 is a folder.</source>
        <translation>Le PDF n&apos;a pas été écrit : %1 est un dossier.</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source>The printer %1 cannot print.</source>
        <translation>L&apos;imprimante %1 ne peut pas imprimer.</translation>
    </message>
    <message>
        <source>The printer %1 did not finish the report.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas terminé le rapport.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>Le fichier PDF %1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: the page could not be started.</source>
        <translation>Le fichier PDF %1 ne peut pas être écrit : la page n&apos;a pas pu être commencée.</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: the page could not be finished.</source>
        <translation>Le fichier PDF %1 ne peut pas être écrit : la page n&apos;a pas pu être terminée.</translation>
    </message>
    <message>
        <source>The PDF file %1 was not written: there is no report of this kind.</source>
        <translation>Le fichier PDF %1 n&apos;a pas été écrit : il n&apos;existe pas de rapport de ce type.</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
</context>
<context>
    <name>Sorvo</name>
    <message>
        <source>Sound Insulation Prediction</source>
        <comment>TxtSoundInsulationPrediction</comment>
        <translation>Prévision de l&apos;isolement acoustique</translation>
    </message>
    <message>
        <source>Impact Sound Prediction</source>
        <comment>TxtImpactSoundPrediction</comment>
        <translation>Prévision du bruit de choc</translation>
    </message>
    <message>
        <source>Rainfall Noise Prediction</source>
        <comment>TxtRainfallNoisePrediction</comment>
        <translation>Prévision du bruit de pluie</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>TxtArea</comment>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Please input element area</source>
        <comment>TxtPleaseInputElementArea</comment>
        <translation>Entrez la surface de l&apos;élément</translation>
    </message>
    <message>
        <source>Surface Mass </source>
        <comment>TxtSurfaceMass</comment>
        <translation>Masse surfacique </translation>
    </message>
    <message>
        <source>Critical Freq </source>
        <comment>TxtCriticalFreq</comment>
        <translation>Fréq. critique </translation>
    </message>
    <message>
        <source>Mass-air-mass </source>
        <comment>TxtMassAirMass</comment>
        <translation>Masse-air-masse </translation>
    </message>
    <message>
        <source>Triple glazing has not been validated with glazing thickness &gt; 7.5 mm<byte value="xd"/>Treat answers with caution</source>
        <comment>TxtTripleGlazingNotValidated</comment>
        <translation>Le triple vitrage n&apos;a pas été validé pour des verres d&apos;épaisseur &gt; 7.5 mm<byte value="xd"/>Interprétez les résultats avec prudence</translation>
    </message>
    <message>
        <source>Minimum air gap is 3mm</source>
        <comment>TxtMinimumAirGapIs3mm</comment>
        <translation>La lame d&apos;air minimale est de 3mm</translation>
    </message>
    <message>
        <source>PDF Save As</source>
        <comment>TxtPDFSaveAs</comment>
        <translation>Enregistrer le PDF sous</translation>
    </message>
    <message>
        <source>Save As</source>
        <comment>TxtSaveAs</comment>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Input caption</source>
        <comment>TxtInputCaption</comment>
        <translation>Saisir la légende</translation>
    </message>
    <message>
        <source>caption for construction</source>
        <comment>TxtCaptionForConstruction</comment>
        <translation>légende de la construction</translation>
    </message>
    <message>
        <source>Panel Size </source>
        <comment>TxtPanelSize</comment>
        <translation>Dimensions du panneau </translation>
    </message>
    <message>
        <source>Leak area  </source>
        <comment>TxtLeakArea</comment>
        <translation>Surface de fuite  </translation>
    </message>
    <message>
        <source>Panel area  </source>
        <comment>TxtPanelArea</comment>
        <translation>Surface du panneau  </translation>
    </message>
    <message>
        <source>Flow Resistivity  </source>
        <comment>TxtFlowResistivity</comment>
        <translation>Résistivité à l&apos;écoulement  </translation>
    </message>
    <message>
        <source>Leak depth must be greater than zero</source>
        <comment>TxtLeakDepthMustBeGreaterThanZero</comment>
        <translation>La profondeur de la fuite doit être &gt; 0</translation>
    </message>
    <message>
        <source>Timber Joists</source>
        <comment>TxtTimberJoists</comment>
        <translation>Solives bois</translation>
    </message>
    <message>
        <source>ZGirt Joists</source>
        <comment>TxtZGirtJoists</comment>
        <translation>Solives en Z</translation>
    </message>
    <message>
        <source>Custom Joists</source>
        <comment>TxtCustomJoists</comment>
        <translation>Solives personnalisées</translation>
    </message>
    <message>
        <source> must be greater than</source>
        <comment>TxtMustBeGreaterThan</comment>
        <translation> doit être supérieur à</translation>
    </message>
    <message>
        <source> must be greater than zero</source>
        <comment>TxtMustBeGreaterThanZero</comment>
        <translation> doit être supérieur à zéro</translation>
    </message>
    <message>
        <source>Joist spacing</source>
        <comment>TxtJoistSpacing</comment>
        <translation>Entraxe des solives</translation>
    </message>
    <message>
        <source>Absorption thickness</source>
        <comment>TxtAbsorptionThickness</comment>
        <translation>Épaisseur de l&apos;absorbant</translation>
    </message>
    <message>
        <source>With </source>
        <comment>TxtWith</comment>
        <translation>Avec </translation>
    </message>
    <message>
        <source>Sorry, you can not have Elastic or Stiff core materials in this layer</source>
        <comment>TxtNoElasticOrStiffCoreInLayer</comment>
        <translation>Désolé, les matériaux à âme élastique ou rigide ne sont pas possibles dans cette couche</translation>
    </message>
    <message>
        <source>The Composite TL Calculator is full.
All 14 rows contain data.</source>
        <comment>TxtCompositeTLCalculatorFull</comment>
        <translation>Le calculateur d&apos;affaiblissement composite est plein.
Les 14 lignes contiennent des données.</translation>
    </message>
    <message>
        <source>Natural rain comprises a range of different drop sizes.

The area of Natural rainfall is equal to the area of the Roof.</source>
        <comment>TxtNaturalRainDropsNote</comment>
        <translation>La pluie naturelle comporte des gouttes de tailles différentes.

La surface de pluie naturelle est égale à la surface de la toiture.</translation>
    </message>
    <message>
        <source>(Uncheck to hide message and change rain type)</source>
        <comment>TxtUncheckHideMessageChangeRainType</comment>
        <translation>(Décocher pour masquer ce message et changer le type de pluie)</translation>
    </message>
    <message>
        <source>Floor covers not yet validated <byte value="xd"/> for light weight floors</source>
        <comment>TxtFloorCoversNotValidatedLightweight</comment>
        <translation>Revêtements de sol pas encore validés <byte value="xd"/> pour les planchers légers</translation>
    </message>
    <message>
        <source>Australia</source>
        <comment>TxtAustralia</comment>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Chile</source>
        <comment>TxtChile</comment>
        <translation>Chili</translation>
    </message>
    <message>
        <source>China</source>
        <comment>TxtChina</comment>
        <translation>Chine</translation>
    </message>
    <message>
        <source>France</source>
        <comment>TxtFrance</comment>
        <translation>France</translation>
    </message>
    <message>
        <source>Germany</source>
        <comment>TxtGermany</comment>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <comment>TxtHongKong</comment>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>India</source>
        <comment>TxtIndia</comment>
        <translation>Inde</translation>
    </message>
    <message>
        <source>Italy</source>
        <comment>TxtItaly</comment>
        <translation>Italie</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <comment>TxtNewZealand</comment>
        <translation>Nouvelle-Zélande</translation>
    </message>
    <message>
        <source>Poland</source>
        <comment>TxtPoland</comment>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>Spain</source>
        <comment>TxtSpain</comment>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>Sweden</source>
        <comment>TxtSweden</comment>
        <translation>Suède</translation>
    </message>
    <message>
        <source>U.K.</source>
        <comment>TxtUK</comment>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>U.S.A</source>
        <comment>TxtUSA</comment>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>Belgium</source>
        <comment>TxtBelgium</comment>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>The Netherlands</source>
        <comment>TxtTheNetherlands</comment>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>Korea</source>
        <comment>TxtKorea</comment>
        <translation>Corée</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>TxtCancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Material Type</source>
        <comment>TxtMaterialType</comment>
        <translation>Type de matériau</translation>
    </message>
    <message>
        <source>Number of Linings</source>
        <comment>TxtNumberOfLinings</comment>
        <translation>Nombre de plaques</translation>
    </message>
    <message>
        <source>Sewell&apos;s correction enabled</source>
        <comment>TxtSewellsCorrectionEnabled</comment>
        <translation>Correction de Sewell activée</translation>
    </message>
    <message>
        <source>Sewell&apos;s correction disabled</source>
        <comment>TxtSewellsCorrectionDisabled</comment>
        <translation>Correction de Sewell désactivée</translation>
    </message>
    <message>
        <source>Edge damping enabled</source>
        <comment>TxtEdgeDampingEnabled</comment>
        <translation>Amortissement des bords activé</translation>
    </message>
    <message>
        <source>Edge damping disabled</source>
        <comment>TxtEdgeDampingDisabled</comment>
        <translation>Amortissement des bords désactivé</translation>
    </message>
    <message>
        <source>Joist width</source>
        <comment>TxtJoistWidth</comment>
        <translation>Largeur de solive</translation>
    </message>
    <message>
        <source>Joist length</source>
        <comment>TxtJoistLength</comment>
        <translation>Longueur de solive</translation>
    </message>
    <message>
        <source>Joist deph is linked to air gap depth.  Joist depth will not be updated.</source>
        <comment>TxtJoistDepthLinkedToAirGap</comment>
        <translation>La hauteur de solive est liée à l&apos;épaisseur de la lame d&apos;air.  La hauteur de solive ne sera pas mise à jour.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>TxtCopy</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>TxtOK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>TxtHide</comment>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>TxtShow</comment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <comment>TxtTrapezoidal2</comment>
        <translation>Trapézoïdal</translation>
    </message>
    <message>
        <source>beam bending stiffness</source>
        <comment>TxtBeamBendingStiffness</comment>
        <translation>rigidité en flexion de la poutre</translation>
    </message>
    <message>
        <source>Texture</source>
        <comment>TxtTexture</comment>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Sorvo</source>
        <comment>TxtSorvo</comment>
        <translation>Sorvo</translation>
    </message>
    <message>
        <source>advanced</source>
        <comment>TxtAdvanced</comment>
        <translation>avancé</translation>
    </message>
    <message>
        <source>Locked </source>
        <comment>TxtLocked</comment>
        <translation>Verrouillé </translation>
    </message>
    <message>
        <source>Sorvo protected </source>
        <comment>TxtSorvoProtected</comment>
        <translation>Protégé par Sorvo </translation>
    </message>
    <message>
        <source>Glazing</source>
        <comment>TxtGlazingPageCaption</comment>
        <translation>Vitrage</translation>
    </message>
    <message>
        <source>Porous Material</source>
        <comment>TxtPorousMaterialPageCaption</comment>
        <translation>Matériau poreux</translation>
    </message>
    <message>
        <source>SORVO Materials Editor</source>
        <comment>TxtSorvoMaterialsEditor</comment>
        <translation>Éditeur de matériaux SORVO</translation>
    </message>
    <message>
        <source>You have chosen to update the Materials files, do you wish to proceed?</source>
        <comment>TxtUpdateMaterialsFilesQuestion</comment>
        <translation>Vous avez choisi de mettre à jour les fichiers de matériaux, voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Cannot Delete Last Item</source>
        <comment>TxtCannotDeleteLastItem</comment>
        <translation>Impossible de supprimer le dernier élément</translation>
    </message>
    <message>
        <source>Warning: Number of items cannot exceed </source>
        <comment>TxtWarningNumberOfItemsCannotExceed</comment>
        <translation>Attention : le nombre d&apos;éléments ne peut pas dépasser </translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <comment>TxtThereIsNoTextOnTheClipboard</comment>
        <translation>Le presse-papiers ne contient pas de texte</translation>
    </message>
    <message>
        <source>Are you sure you want to restore Factory settings for the list:</source>
        <comment>TxtRestoreFactoryListQuestion</comment>
        <translation>Voulez-vous vraiment restaurer les paramètres d&apos;usine de la liste :</translation>
    </message>
    <message>
        <source>Are you sure you want to restore Factory settings on ALL files?</source>
        <comment>TxtRestoreAllFactoryFilesQuestion</comment>
        <translation>Voulez-vous vraiment restaurer les paramètres d&apos;usine de TOUS les fichiers ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>TxtWarning</comment>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Do you want to replace the </source>
        <comment>TxtDoYouWantToReplace</comment>
        <translation>Voulez-vous remplacer la </translation>
    </message>
    <message>
        <source>with the contents from:</source>
        <comment>TxtWithTheContentsFrom</comment>
        <translation>par le contenu de :</translation>
    </message>
    <message>
        <source> list</source>
        <comment>TxtList</comment>
        <translation> liste</translation>
    </message>
    <message>
        <source>User</source>
        <comment>TxtUser</comment>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Count</source>
        <comment>TxtCount</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Adjust User List file locations</source>
        <comment>TxtAdjustUserListFileLocations</comment>
        <translation>Modifier l&apos;emplacement des listes utilisateur</translation>
    </message>
    <message>
        <source>Expert Mode!</source>
        <comment>TxtExpertMode</comment>
        <translation>Mode expert !</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>TxtExport</comment>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Maximum number of items that can be imported:</source>
        <comment>TxtMaximumItemsToImport</comment>
        <translation>Nombre maximal d&apos;éléments pouvant être importés :</translation>
    </message>
    <message>
        <source>Would you like to add the following items?</source>
        <comment>TxtAddFollowingItemsQuestion</comment>
        <translation>Voulez-vous ajouter les éléments suivants ?</translation>
    </message>
    <message>
        <source>Copy Side A parameters to Side B</source>
        <comment>TxtCopySideAParametersToSideB</comment>
        <translation>Copier les paramètres de la face A vers la face B</translation>
    </message>
    <message>
        <source>Copy Side B parameters to Side A</source>
        <comment>TxtCopySideBParametersToSideA</comment>
        <translation>Copier les paramètres de la face B vers la face A</translation>
    </message>
    <message>
        <source>item(s)</source>
        <comment>TxtItems</comment>
        <translation>élément(s)</translation>
    </message>
    <message>
        <source>Core type</source>
        <comment>TxtCoreType</comment>
        <translation>Type d&apos;âme</translation>
    </message>
    <message>
        <source>Orthotropic Ratio</source>
        <comment>TxtOrthotropicRatio</comment>
        <translation>Rapport d&apos;orthotropie</translation>
    </message>
    <message>
        <source>Isotropic</source>
        <comment>TxtIsotropic</comment>
        <translation>Isotrope</translation>
    </message>
    <message>
        <source>Orthotropic</source>
        <comment>TxtOrthotropic</comment>
        <translation>Orthotrope</translation>
    </message>
    <message>
        <source>Elastic core</source>
        <comment>TxtElasticCore</comment>
        <translation>Âme élastique</translation>
    </message>
    <message>
        <source>Inelastic core</source>
        <comment>TxtInelasticCore</comment>
        <translation>Âme rigide</translation>
    </message>
    <message>
        <source>Corrugated</source>
        <comment>TxtCorrugated</comment>
        <translation>Ondulé</translation>
    </message>
    <message>
        <source>Laminate</source>
        <comment>TxtLaminate</comment>
        <translation>Feuilleté</translation>
    </message>
    <message>
        <source>Composite TL</source>
        <comment>TxtCompositeTL</comment>
        <translation>Affaiblissement composite</translation>
    </message>
    <message>
        <source>Exterior Sound Pressure Level</source>
        <comment>TxtExteriorSoundPressureLevel</comment>
        <translation>Niveau de pression acoustique extérieur</translation>
    </message>
    <message>
        <source>Sound Transmission Loss</source>
        <comment>TxtSoundTransmissionLoss</comment>
        <translation>Affaiblissement acoustique</translation>
    </message>
    <message>
        <source>Reverberation Times (secs)</source>
        <comment>TxtReverberationTimesSecs</comment>
        <translation>Temps de réverbération (s)</translation>
    </message>
    <message>
        <source>Calculation will be cleared if you change bandwidth. Are you sure</source>
        <comment>TxtChangeBandwidthClearsCalculation</comment>
        <translation>Le calcul sera effacé si vous changez de largeur de bande. Êtes-vous sûr</translation>
    </message>
    <message>
        <source>Estimated Facade Shape Level Difference</source>
        <comment>TxtEstimatedFacadeShapeLevelDifference</comment>
        <translation>Différence de niveau estimée due à la forme de la façade</translation>
    </message>
    <message>
        <source>Overall</source>
        <comment>TxtOverall</comment>
        <translation>Global</translation>
    </message>
    <message>
        <source>(Uncheck to hide message and clear all data)</source>
        <comment>TxtUncheckHideMessageClearAllData</comment>
        <translation>(Décocher pour masquer ce message et effacer toutes les données)</translation>
    </message>
    <message>
        <source>Keep Data</source>
        <comment>TxtKeepData</comment>
        <translation>Conserver les données</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <comment>TxtClearData</comment>
        <translation>Effacer les données</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>TxtTotal</comment>
        <translation>Total</translation>
    </message>
    <message>
        <source>The Element name maximum number of characters is 13</source>
        <comment>TxtElementNameTooLong</comment>
        <translation>Le nom de l&apos;élément ne peut pas dépasser 13 caractères</translation>
    </message>
    <message>
        <source>Clear all data from the Composite TL Calculator?</source>
        <comment>TxtClearAllDataFromCompositeTLCalculator</comment>
        <translation>Effacer toutes les données du calculateur d&apos;affaiblissement composite ?</translation>
    </message>
    <message>
        <source>Next time the Composite TL Calculator is opened,
a new calculation will be started</source>
        <comment>TxtCompositeTLNewCalculationNextTime</comment>
        <translation>À la prochaine ouverture du calculateur d&apos;affaiblissement composite,
un nouveau calcul sera commencé</translation>
    </message>
    <message>
        <source>Roof</source>
        <comment>TxtRoof</comment>
        <translation>Toiture</translation>
    </message>
    <message>
        <source>Outdoor To Indoor Sound Transmission Calculation</source>
        <comment>TxtOutdoorToIndoorSoundTransmissionCalculation</comment>
        <translation>Calcul de la transmission du bruit de l&apos;extérieur vers l&apos;intérieur</translation>
    </message>
    <message>
        <source>Composite Transmission Loss Calculation</source>
        <comment>TxtCompositeTransmissionLossCalculation</comment>
        <translation>Calcul de l&apos;affaiblissement acoustique composite</translation>
    </message>
    <message>
        <source>Infill</source>
        <comment>TxtInfill</comment>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Room volume</source>
        <comment>TxtRoomVolume</comment>
        <translation>Volume de la pièce</translation>
    </message>
    <message>
        <source>Reveberation time</source>
        <comment>TxtReveberationTime</comment>
        <translation>Temps de réverbération</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <comment>TxtTrapezoidal</comment>
        <translation>Trapézoïdal</translation>
    </message>
    <message>
        <source>Mass-air-mass resonant frequency</source>
        <comment>TxtMassAirMassResonantFrequency</comment>
        <translation>Fréquence de résonance masse-air-masse</translation>
    </message>
    <message>
        <source>Panel 1</source>
        <comment>TxtPanel1</comment>
        <translation>Paroi 1</translation>
    </message>
    <message>
        <source>Inner layer</source>
        <comment>TxtInnerLayer</comment>
        <translation>Couche intérieure</translation>
    </message>
    <message>
        <source>Outer layer</source>
        <comment>TxtOuterLayer</comment>
        <translation>Couche extérieure</translation>
    </message>
    <message>
        <source>Incident Angle °</source>
        <comment>TxtIncidentAngle</comment>
        <translation>Angle d&apos;incidence °</translation>
    </message>
    <message>
        <source>First pane</source>
        <comment>TxtFirstPane</comment>
        <translation>Premier verre</translation>
    </message>
    <message>
        <source>Second pane</source>
        <comment>TxtSecondPane</comment>
        <translation>Deuxième verre</translation>
    </message>
    <message>
        <source>Third pane</source>
        <comment>TxtThirdPane</comment>
        <translation>Troisième verre</translation>
    </message>
    <message>
        <source>VRN Rain</source>
        <comment>TxtVRNRain</comment>
        <translation>Pluie VRN</translation>
    </message>
    <message>
        <source>System description</source>
        <comment>TxtSystemDescription</comment>
        <translation>Description du système</translation>
    </message>
    <message>
        <source>Joists</source>
        <comment>TxtJoists</comment>
        <translation>Solives</translation>
    </message>
    <message>
        <source>Z Girt</source>
        <comment>TxtZGirt</comment>
        <translation>Profilé en Z</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>TxtDimensions</comment>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Absorptive facing </source>
        <comment>TxtAbsorptiveFacing</comment>
        <translation>Parement absorbant </translation>
    </message>
    <message>
        <source>Frequency</source>
        <comment>TxtFrequency</comment>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Display</source>
        <comment>TxtDisplay</comment>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>TxtType</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Plateau Height</source>
        <comment>TxtPlateauHeight</comment>
        <translation>Hauteur du plateau</translation>
    </message>
    <message>
        <source>Underlay</source>
        <comment>TxtUnderlay</comment>
        <translation>Sous-couche</translation>
    </message>
    <message>
        <source>Reduction of Impact Sound</source>
        <comment>TxtReductionOfImpactSound</comment>
        <translation>Réduction du bruit de choc</translation>
    </message>
    <message>
        <source>Rib width</source>
        <comment>TxtRibWidth</comment>
        <translation>Largeur de nervure</translation>
    </message>
    <message>
        <source>Rib valley</source>
        <comment>TxtRibValley</comment>
        <translation>Creux de nervure</translation>
    </message>
    <message>
        <source>Rib height</source>
        <comment>TxtRibHeight</comment>
        <translation>Hauteur de nervure</translation>
    </message>
    <message>
        <source>Rib period</source>
        <comment>TxtRibPeriod</comment>
        <translation>Pas des nervures</translation>
    </message>
    <message>
        <source>According to </source>
        <comment>TxtAccordingTo</comment>
        <translation>Selon </translation>
    </message>
    <message>
        <source>Octave Band Centre Frequency (Hz)</source>
        <comment>TxtOctaveBandCentreFrequencyHz</comment>
        <translation>Fréquence centrale de la bande d&apos;octave (Hz)</translation>
    </message>
    <message>
        <source>Equation</source>
        <comment>TxtEquation</comment>
        <translation>Équation</translation>
    </message>
    <message>
        <source>Constant</source>
        <comment>TxtConstant</comment>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Receiver</source>
        <comment>TxtReceiver</comment>
        <translation>Récepteur</translation>
    </message>
    <message>
        <source>Stud spacing</source>
        <comment>TxtStudSpacing</comment>
        <translation>Entraxe des montants</translation>
    </message>
    <message>
        <source>Airgap</source>
        <comment>TxtAirgap</comment>
        <translation>Lame d&apos;air</translation>
    </message>
    <message>
        <source>Joist depth</source>
        <comment>TxtJoistDepth</comment>
        <translation>Hauteur de solive</translation>
    </message>
    <message>
        <source>Sound Power Level (Input dB)</source>
        <comment>TxtSoundPowerLevelInputDB</comment>
        <translation>Niveau de puissance acoustique (dB entrant)</translation>
    </message>
    <message>
        <source>Sound Power Level (Output dB)</source>
        <comment>TxtSoundPowerLevelOutputDB</comment>
        <translation>Niveau de puissance acoustique (dB sortant)</translation>
    </message>
    <message>
        <source>Sound Intensity Level (dB)</source>
        <comment>TxtSoundIntensityLevelDB</comment>
        <translation>Niveau d&apos;intensité acoustique (dB)</translation>
    </message>
    <message>
        <source>Sound Pressure Level (Lprev dB)</source>
        <comment>TxtSoundPressureLevelLprevDB</comment>
        <translation>Niveau de pression acoustique (Lprev dB)</translation>
    </message>
    <message>
        <source>Always show this message</source>
        <comment>TxtAlwaysShowThisMessage</comment>
        <translation>Toujours afficher ce message</translation>
    </message>
    <message>
        <source>of</source>
        <comment>TxtOf</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Panel 2</source>
        <comment>TxtPanel2</comment>
        <translation>Paroi 2</translation>
    </message>
    <message>
        <source>Panel 3</source>
        <comment>TxtPanel3</comment>
        <translation>Paroi 3</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <comment>TxtFrequencyHz</comment>
        <translation>fréquence (Hz)</translation>
    </message>
    <message>
        <source>Rainfall</source>
        <comment>TxtRainfall</comment>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Drop diameter</source>
        <comment>TxtDropDiameter</comment>
        <translation>Diamètre des gouttes</translation>
    </message>
    <message>
        <source>Rain Velocity</source>
        <comment>TxtRainVelocity</comment>
        <translation>Vitesse de la pluie</translation>
    </message>
    <message>
        <source>Natural Rain</source>
        <comment>TxtNaturalRain</comment>
        <translation>Pluie naturelle</translation>
    </message>
    <message>
        <source>Solid joist(timber or Twinaplate)</source>
        <comment>TxtSolidJoistTimberOrTwinaplate</comment>
        <translation>Solive pleine (bois ou Twinaplate)</translation>
    </message>
    <message>
        <source>Suspended light steel grid</source>
        <comment>TxtSuspendedLightSteelGrid</comment>
        <translation>Ossature métallique légère suspendue</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip</source>
        <comment>TxtRubberIsolationClip</comment>
        <translation>Suspente antivibratile en caoutchouc</translation>
    </message>
    <message>
        <source>Separate joists</source>
        <comment>TxtSeparateJoists</comment>
        <translation>Solives désolidarisées</translation>
    </message>
    <message>
        <source>Resilient clip or channel</source>
        <comment>TxtResilientClipOrChannel</comment>
        <translation>Clip ou profilé résilient</translation>
    </message>
    <message>
        <source>All regions</source>
        <comment>TxtAllRegions</comment>
        <translation>Toutes les régions</translation>
    </message>
    <message>
        <source>Thickness </source>
        <comment>TxtThickness</comment>
        <translation>Épaisseur </translation>
    </message>
    <message>
        <source>Floor Cover</source>
        <comment>TxtFloorCover</comment>
        <translation>Revêtement de sol</translation>
    </message>
    <message>
        <source>Density</source>
        <comment>TxtDensityText</comment>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Regions</source>
        <comment>TxtRegions</comment>
        <translation>Régions</translation>
    </message>
    <message>
        <source>Laboratory rainfall (ISO 140-18)</source>
        <comment>TxtLaboratoryRainfallISO14018</comment>
        <translation>Pluie de laboratoire (ISO 140-18)</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>TxtArea2</comment>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>TxtCustom</comment>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Damping</source>
        <comment>TxtDamping</comment>
        <translation>Amortissement</translation>
    </message>
    <message>
        <source>Flat</source>
        <comment>TxtFlat</comment>
        <translation>Plat</translation>
    </message>
    <message>
        <source>Corrugations</source>
        <comment>TxtCorrugations</comment>
        <translation>Ondulations</translation>
    </message>
    <message>
        <source>Cavity</source>
        <comment>TxtCavity</comment>
        <translation>Lame d&apos;air</translation>
    </message>
    <message>
        <source>Side A</source>
        <comment>TxtSideA</comment>
        <translation>Face A</translation>
    </message>
    <message>
        <source>Core</source>
        <comment>TxtCore</comment>
        <translation>Âme</translation>
    </message>
    <message>
        <source>Side B</source>
        <comment>TxtSideB</comment>
        <translation>Face B</translation>
    </message>
    <message>
        <source>Youngs Modulus </source>
        <comment>TxtYoungsModulus</comment>
        <translation>Module d&apos;Young </translation>
    </message>
    <message>
        <source>Materials</source>
        <comment>TxtMaterials</comment>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>Colour</source>
        <comment>TxtColour</comment>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>User list</source>
        <comment>TxtUserList</comment>
        <translation>Liste utilisateur</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>TxtProfile</comment>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Incident sound level (freefield)</source>
        <comment>TxtIncidentSoundLevelFreefield</comment>
        <translation>Niveau sonore incident (champ libre)</translation>
    </message>
    <message>
        <source>Overall dBA</source>
        <comment>TxtOverallDBA</comment>
        <translation>Global dBA</translation>
    </message>
    <message>
        <source>Facade Shape Level diff.</source>
        <comment>TxtFacadeShapeLevelDiff</comment>
        <translation>Diff. de niveau due à la forme de façade</translation>
    </message>
    <message>
        <source>Element sound level contribution</source>
        <comment>TxtElementSoundLevelContribution</comment>
        <translation>Contribution de l&apos;élément au niveau sonore</translation>
    </message>
    <message>
        <source>Room sound level</source>
        <comment>TxtRoomSoundLevel</comment>
        <translation>Niveau sonore dans la pièce</translation>
    </message>
    <message>
        <source>Element</source>
        <comment>TxtElement</comment>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>TxtHelp</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>TxtClose</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Calculate</source>
        <comment>TxtCalculate</comment>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>TxtSave</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Insert</source>
        <comment>TxtInsert</comment>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>TxtDelete</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>TxtPaste</comment>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>TxtEdit</comment>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Composite TL Calculator</source>
        <comment>TxtCompositeTLCalculator</comment>
        <translation>Calculateur d&apos;affaiblissement composite</translation>
    </message>
    <message>
        <source>Material Properties</source>
        <comment>TxtMaterialProperties</comment>
        <translation>Propriétés du matériau</translation>
    </message>
    <message>
        <source>Cavity Absorption</source>
        <comment>TxtCavityAbsorption</comment>
        <translation>Absorption de la lame d&apos;air</translation>
    </message>
    <message>
        <source>Joist properties</source>
        <comment>TxtJoistProperties</comment>
        <translation>Propriétés des solives</translation>
    </message>
    <message>
        <source>Link joist depth to airgap</source>
        <comment>TxtLinkJoistDepthToAirgap</comment>
        <translation>Lier la hauteur de solive à la lame d&apos;air</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>TxtType2</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Automatic (Timber joists or ZGirt)</source>
        <comment>TxtAutomaticTimberJoistsOrZGirt</comment>
        <translation>Automatique (solives bois ou en Z)</translation>
    </message>
    <message>
        <source>Calculators</source>
        <comment>TxtCalculators</comment>
        <translation>Calculateurs</translation>
    </message>
    <message>
        <source>File</source>
        <comment>TxtFile</comment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>TxtTools</comment>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>TxtOpen</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <comment>TxtSaveAndPDF</comment>
        <translation>Enregistrer et PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>TxtPrint</comment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print preview</source>
        <comment>TxtPrintPreview</comment>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <comment>TxtPrintToPDF</comment>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>TxtReset</comment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Settings...</source>
        <comment>TxtSettings</comment>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>STC/Rw Toggle</source>
        <comment>TxtSTCRwToggle</comment>
        <translation>Bascule STC/Rw</translation>
    </message>
    <message>
        <source>Help about Sorvo</source>
        <comment>TxtHelpAboutSorvo</comment>
        <translation>Aide sur Sorvo</translation>
    </message>
    <message>
        <source>Copy selected row</source>
        <comment>TxtCopySelectedRow</comment>
        <translation>Copier la ligne sélectionnée</translation>
    </message>
    <message>
        <source>Copy all</source>
        <comment>TxtCopyAll</comment>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <comment>TxtDeleteALine</comment>
        <translation>Supprimer une ligne</translation>
    </message>
    <message>
        <source>Show/hide element plots</source>
        <comment>TxtShowHideElementPlots</comment>
        <translation>Afficher/masquer les courbes des éléments</translation>
    </message>
    <message>
        <source>Return to Sorvo</source>
        <comment>TxtReturnToSorvo</comment>
        <translation>Retour à Sorvo</translation>
    </message>
    <message>
        <source>Return to Sorvo, keep data</source>
        <comment>TxtReturnToSorvoKeepData</comment>
        <translation>Retour à Sorvo, conserver les données</translation>
    </message>
    <message>
        <source>Exit and clear data</source>
        <comment>TxtExitAndClearData</comment>
        <translation>Quitter et effacer les données</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>TxtExit</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>TxtUndo</comment>
        <translation>Annuler la saisie</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>TxtRedo</comment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Change rain type</source>
        <comment>TxtChangeRainType</comment>
        <translation>Changer le type de pluie</translation>
    </message>
    <message>
        <source>files</source>
        <comment>TxtFiles</comment>
        <translation>fichiers</translation>
    </message>
    <message>
        <source>Adjust region settings</source>
        <comment>TxtAdjustRegionSettings</comment>
        <translation>Modifier les paramètres de région</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>TxtName</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Details</source>
        <comment>TxtDetails</comment>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Loss Factor</source>
        <comment>TxtLossFactor</comment>
        <translation>Facteur de pertes</translation>
    </message>
    <message>
        <source>Modulus</source>
        <comment>TxtModulus</comment>
        <translation>Module</translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>TxtChart</comment>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Table</source>
        <comment>TxtTable</comment>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Floor Cover Thickness</source>
        <comment>TxtFloorCoverThickness</comment>
        <translation>Épaisseur du revêtement de sol</translation>
    </message>
    <message>
        <source>Underlay Thickness</source>
        <comment>TxtUnderlayThickness</comment>
        <translation>Épaisseur de la sous-couche</translation>
    </message>
    <message>
        <source>Base Floor Type</source>
        <comment>TxtBaseFloorType</comment>
        <translation>Type de plancher support</translation>
    </message>
    <message>
        <source>Heavy Weight</source>
        <comment>TxtHeavyWeight</comment>
        <translation>Lourd</translation>
    </message>
    <message>
        <source>Light Weight</source>
        <comment>TxtLightWeight</comment>
        <translation>Léger</translation>
    </message>
    <message>
        <source>Move up</source>
        <comment>TxtMoveUp</comment>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <comment>TxtMoveDown</comment>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Toggle lock</source>
        <comment>TxtToggleLock</comment>
        <translation>Verrouiller/déverrouiller</translation>
    </message>
    <message>
        <source>Restore: From back up file</source>
        <comment>TxtRestoreFromBackUpFile</comment>
        <translation>Restaurer : depuis un fichier de sauvegarde</translation>
    </message>
    <message>
        <source>Restore: Sorvo factory files</source>
        <comment>TxtRestoreSorvoFactoryFiles</comment>
        <translation>Restaurer : fichiers d&apos;usine Sorvo</translation>
    </message>
    <message>
        <source>SORVO Materials file</source>
        <comment>TxtSorvoMaterialsFile</comment>
        <translation>Fichier des matériaux SORVO</translation>
    </message>
    <message>
        <source>SORVO Profiles file</source>
        <comment>TxtSorvoProfilesFile</comment>
        <translation>Fichier des profils SORVO</translation>
    </message>
    <message>
        <source>SORVO Glazing file</source>
        <comment>TxtSorvoGlazingFile</comment>
        <translation>Fichier des vitrages SORVO</translation>
    </message>
    <message>
        <source>SORVO Floor Covers file</source>
        <comment>TxtSorvoFloorCoversFile</comment>
        <translation>Fichier des revêtements de sol SORVO</translation>
    </message>
    <message>
        <source>SORVO Absorption file</source>
        <comment>TxtSorvoAbsorptionFile</comment>
        <translation>Fichier des absorbants SORVO</translation>
    </message>
    <message>
        <source>Restore All SORVO Factory files</source>
        <comment>TxtRestoreAllSorvoFactoryFiles</comment>
        <translation>Restaurer tous les fichiers d&apos;usine SORVO</translation>
    </message>
    <message>
        <source>Choose texture</source>
        <comment>TxtChooseTexture</comment>
        <translation>Choisir la texture</translation>
    </message>
    <message>
        <source>Region settings</source>
        <comment>TxtRegionSettings</comment>
        <translation>Paramètres de région</translation>
    </message>
    <message>
        <source>View all</source>
        <comment>TxtViewAll</comment>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>View by region</source>
        <comment>TxtViewByRegion</comment>
        <translation>Afficher par région</translation>
    </message>
    <message>
        <source>Material region properties</source>
        <comment>TxtMaterialRegionProperties</comment>
        <translation>Propriétés régionales du matériau</translation>
    </message>
    <message>
        <source>Select country by list</source>
        <comment>TxtSelectCountryByList</comment>
        <translation>Sélectionner les pays dans la liste</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>TxtSelectAll</comment>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Show flanking limit</source>
        <comment>TxtShowFlankingLimit</comment>
        <translation>Afficher la limite de transmission latérale</translation>
    </message>
    <message>
        <source>Source Properties</source>
        <comment>TxtSourceProperties</comment>
        <translation>Propriétés de la source</translation>
    </message>
    <message>
        <source>Sound source</source>
        <comment>TxtSoundSource</comment>
        <translation>Source sonore</translation>
    </message>
    <message>
        <source>White noise</source>
        <comment>TxtWhiteNoise</comment>
        <translation>Bruit blanc</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <comment>TxtPinkNoise</comment>
        <translation>Bruit rose</translation>
    </message>
    <message>
        <source>Speech</source>
        <comment>TxtSpeech</comment>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Other wave file</source>
        <comment>TxtOtherWaveFile</comment>
        <translation>Autre fichier wave</translation>
    </message>
    <message>
        <source>Mic/Line in</source>
        <comment>TxtMicLineIn</comment>
        <translation>Micro/Entrée ligne</translation>
    </message>
    <message>
        <source>Tapping Machine</source>
        <comment>TxtTappingMachine</comment>
        <translation>Machine à chocs</translation>
    </message>
    <message>
        <source>Rain Noise</source>
        <comment>TxtRainNoise</comment>
        <translation>Bruit de pluie</translation>
    </message>
    <message>
        <source>Receiver Properties</source>
        <comment>TxtReceiverProperties</comment>
        <translation>Propriétés du récepteur</translation>
    </message>
    <message>
        <source>Output Gain (dB)</source>
        <comment>TxtOutputGainDB</comment>
        <translation>Gain de sortie (dB)</translation>
    </message>
    <message>
        <source>Show User </source>
        <comment>TxtShowUser</comment>
        <translation>Afficher utilisateur </translation>
    </message>
    <message>
        <source>Show Sorvo </source>
        <comment>TxtShowSorvo</comment>
        <translation>Afficher Sorvo </translation>
    </message>
    <message>
        <source>Materials List</source>
        <comment>TxtMaterialsList</comment>
        <translation>Liste des matériaux</translation>
    </message>
    <message>
        <source>Profile List</source>
        <comment>TxtProfileList</comment>
        <translation>Liste des profils</translation>
    </message>
    <message>
        <source>Glazing List</source>
        <comment>TxtGlazingList</comment>
        <translation>Liste des vitrages</translation>
    </message>
    <message>
        <source>Floor Cover List</source>
        <comment>TxtFloorCoverList</comment>
        <translation>Liste des revêtements de sol</translation>
    </message>
    <message>
        <source>Absorption List</source>
        <comment>TxtAbsorptionList</comment>
        <translation>Liste des absorbants</translation>
    </message>
    <message>
        <source>Move selected item up the list</source>
        <comment>TxtMoveSelectedItemUp</comment>
        <translation>Monter l&apos;élément sélectionné dans la liste</translation>
    </message>
    <message>
        <source>Move selected item down the list</source>
        <comment>TxtMoveSelectedItemDown</comment>
        <translation>Descendre l&apos;élément sélectionné dans la liste</translation>
    </message>
    <message>
        <source>Un/Lock the selected item</source>
        <comment>TxtUnlockSelectedItem</comment>
        <translation>Verrouiller/déverrouiller l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Duplicate the selected item</source>
        <comment>TxtDuplicateSelectedItem</comment>
        <translation>Dupliquer l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Reduction Of Impact Sound</source>
        <comment>TxtReductionOfImpactSound2</comment>
        <translation>Réduction du bruit de choc</translation>
    </message>
    <message>
        <source>Export selected item...</source>
        <comment>TxtExportSelectedItem</comment>
        <translation>Exporter l&apos;élément sélectionné...</translation>
    </message>
    <message>
        <source>Import item(s)...</source>
        <comment>TxtImportItems</comment>
        <translation>Importer des éléments...</translation>
    </message>
    <message>
        <source>Poissons Ratio</source>
        <comment>TxtPoissonsRatio</comment>
        <translation>Coefficient de Poisson</translation>
    </message>
    <message>
        <source>Transmission Loss(dB)</source>
        <comment>TxtTransmissionLossDB, ASTM</comment>
        <translation>Affaiblissement acoustique (dB)</translation>
    </message>
    <message>
        <source>Normalised Impact Sound Pressure level (dB)</source>
        <comment>TxtNormalisedImpactSoundPressureLevelDB, ASTM</comment>
        <translation>Niveau de pression acoustique de choc normalisé (dB)</translation>
    </message>
    <message>
        <source>Reference Curve</source>
        <comment>TxtReferenceCurve, ASTM</comment>
        <translation>Courbe de référence</translation>
    </message>
    <message>
        <source>Sound Reduction Index(dB)</source>
        <comment>TxtTransmissionLossDB, ISO</comment>
        <translation>Indice d&apos;affaiblissement acoustique (dB)</translation>
    </message>
    <message>
        <source>Normalised Impact Sound Pressure level (dB)</source>
        <comment>TxtNormalisedImpactSoundPressureLevelDB, ISO</comment>
        <translation>Niveau de pression acoustique de choc normalisé (dB)</translation>
    </message>
    <message>
        <source>Reference curve</source>
        <comment>TxtReferenceCurve, ISO</comment>
        <translation>Courbe de référence</translation>
    </message>
    <message>
        <source>ZGirt Joist selected.  Joist width is now set to %1 %2</source>
        <comment>TxtZGirtJoistSelected</comment>
        <translation>Solive en Z sélectionnée.  La largeur de solive est maintenant de %1 %2</translation>
    </message>
    <message>
        <source>Joist width must be greater than %1 %2and less than %3 %4</source>
        <comment>TxtJoistWidthMustBeGreaterThan</comment>
        <translation>La largeur de solive doit être supérieure à %1 %2et inférieure à %3 %4</translation>
    </message>
    <message>
        <source>Please note: %1 is less accurate for thick light weight floors.</source>
        <comment>TxtPleaseNoteLessAccurateForThickFloors</comment>
        <translation>Remarque : %1 est généralement moins précis pour des sols de forte épaisseur est de faible masse.</translation>
    </message>
    <message>
        <source>Would you like to change to %1?</source>
        <comment>TxtChangeToLaboratoryRainQuestion</comment>
        <translation>Voulez-vous passer à %1 ?</translation>
    </message>
    <message>
        <source>%1 comprises drops which are the same size.

The area of %1 is standardised to </source>
        <comment>TxtLaboratoryRainDropsNote</comment>
        <translation>La %1 comporte des gouttes de même taille.

La surface de %1 est normalisée à </translation>
    </message>
    <message>
        <source>Would you like to change to %1?</source>
        <comment>TxtChangeToNaturalRainQuestion</comment>
        <translation>Voulez-vous passer à %1 ?</translation>
    </message>
    <message>
        <source>Welcome to SORVO Version %1.%2
Please select your region(s):</source>
        <comment>TxtWelcomeSelectRegions</comment>
        <translation>Bienvenue dans SORVO version %1.%2
Veuillez choisir votre ou vos régions :</translation>
    </message>
    <message>
        <source>Copyright © 2024 Fernhold Vale Partners</source>
        <comment>CopyrightText</comment>
        <translation>Copyright © 2024 Fernhold Vale Partners, tous droits réservés</translation>
    </message>
    <message>
        <source>Margin of error is generally within </source>
        <comment>ErrorMarginAirborne</comment>
        <translation>La marge d&apos;erreur est généralement de l&apos;ordre de</translation>
    </message>
    <message>
        <source>Margin of error for %1 is generally within </source>
        <comment>ErrorMarginImpact</comment>
        <translation>La marge d&apos;erreur pour %1 est généralement de l&apos;ordre de </translation>
    </message>
    <message>
        <source>Margin of error for %1 is generally within </source>
        <comment>ErrorMarginRain</comment>
        <translation>La marge d&apos;erreur pour %1 est généralement de l&apos;ordre de </translation>
    </message>
    <message>
        <source>Job Name</source>
        <comment>JobNameLabel</comment>
        <translation>Titre de l&apos;étude</translation>
    </message>
    <message>
        <source>Job No.</source>
        <comment>JobNoLabel</comment>
        <translation>N° de l&apos;étude</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>DateLabel</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>FileNameLabel</comment>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Page No.</source>
        <comment>PageNoLabel</comment>
        <translation>Page N°.</translation>
    </message>
    <message>
        <source>Initials</source>
        <comment>InitialsLabel</comment>
        <translation>Initiales</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>NotesLabel</comment>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Shear Freq. </source>
        <comment>Lbfs</comment>
        <translation>Fréq. de cisaillement </translation>
    </message>
    <message>
        <source>Wave motion cavity 1 </source>
        <translation>Mouvement ondulatoire lame d&apos;air 1 </translation>
    </message>
    <message>
        <source>Wave motion cavity 2 </source>
        <translation>Mouvement ondulatoire lame d&apos;air 2 </translation>
    </message>
    <message>
        <source>Mass </source>
        <comment>status bar</comment>
        <translation>Masse </translation>
    </message>
    <message>
        <source>Comparison</source>
        <comment>chart series</comment>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>reference</source>
        <comment>chart series</comment>
        <translation>référence</translation>
    </message>
    <message>
        <source>ref 2</source>
        <comment>chart series</comment>
        <translation>réf. 2</translation>
    </message>
    <message>
        <source>Comparison2</source>
        <comment>chart series</comment>
        <translation>Comparaison2</translation>
    </message>
    <message>
        <source>Leak TL</source>
        <comment>chart series</comment>
        <translation>Affaiblissement de la fuite</translation>
    </message>
    <message>
        <source>Flanking Limit</source>
        <comment>chart series</comment>
        <translation>Limite de transmission latérale</translation>
    </message>
    <message>
        <source>freq</source>
        <comment>result table</comment>
        <translation>fréq.</translation>
    </message>
    <message>
        <source>Devs</source>
        <comment>result table</comment>
        <translation>Écarts</translation>
    </message>
    <message>
        <source>Rext</source>
        <comment>result table</comment>
        <translation>Rext</translation>
    </message>
    <message>
        <source>Ref</source>
        <comment>result table</comment>
        <translation>Réf.</translation>
    </message>
    <message>
        <source>Ref2</source>
        <comment>result table</comment>
        <translation>Réf.2</translation>
    </message>
    <message>
        <source>The user list was left as it is; the lists loaded before stay in use. Open the materials editor to repair it.</source>
        <translation>La liste utilisateur a été laissée telle quelle ; les listes chargées auparavant restent en usage. Ouvrez l&apos;éditeur de matériaux pour la réparer.</translation>
    </message>
    <message>
        <source>The user list was left as it is and its entries are not offered. Open the materials editor to repair it.</source>
        <translation>La liste utilisateur a été laissée telle quelle et ses entrées ne sont pas proposées. Ouvrez l&apos;éditeur de matériaux pour la réparer.</translation>
    </message>
    <message>
        <source>The settings cannot be saved: %1. What you change in them during this run (the units, the language, the recent files) is lost when Sorvo closes.</source>
        <translation>Les paramètres ne peuvent pas être enregistrés : %1. Ce que vous y modifiez pendant cette session (les unités, la langue, les fichiers récents) est perdu à la fermeture de Sorvo.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Sorvo cannot start: its settings cannot be read.

%1

Nothing was read from this file or written to it.</source>
        <translation>Sorvo ne peut pas démarrer : ses paramètres ne peuvent pas être lus.

%1

Rien n&apos;a été lu dans ce fichier ni écrit dans celui-ci.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Sorvo sound insulation prediction</source>
        <translation>Sorvo, prévision de l&apos;isolement acoustique</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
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
        <translation>Propriétés de l&apos;ouverture</translation>
    </message>
    <message>
        <source>Aperture position in wall</source>
        <translation>Position de l&apos;ouverture dans la paroi</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Mechel aperture properties</source>
        <translation>Propriétés de l&apos;ouverture selon Mechel</translation>
    </message>
    <message>
        <source>Set to Mechel calculation in Tools/Settings...</source>
        <translation>Choisir le calcul de Mechel dans Outils/Paramètres...</translation>
    </message>
    <message>
        <source>Sealed</source>
        <translation>Étanche</translation>
    </message>
    <message>
        <source>Unsealed</source>
        <translation>Non étanche</translation>
    </message>
    <message>
        <source>Mass side 1</source>
        <translation>Masse côté 1</translation>
    </message>
    <message>
        <source>Mass of sealant on side 1 of aperture</source>
        <translation>Masse du mastic côté 1 de l&apos;ouverture</translation>
    </message>
    <message>
        <source>Mass side 2</source>
        <translation>Masse côté 2</translation>
    </message>
    <message>
        <source>Mass of sealant on side 2 of aperture</source>
        <translation>Masse du mastic côté 2 de l&apos;ouverture</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>TCompositeReport</name>
    <message>
        <source>Area</source>
        <comment>a short area heading, for a column too narrow for the word: at most 8 characters</comment>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Third Octave Band Centre Frequency (Hz)</source>
        <translation>Fréquence centrale de la bande de tiers d&apos;octave (Hz)</translation>
    </message>
    <message>
        <source>Composite TL per Frequency(Hz))</source>
        <translation>Affaiblissement composite par fréquence (Hz)</translation>
    </message>
</context>
<context>
    <name>TCompositeReportCommands</name>
    <message>
        <source>Save and PDF</source>
        <translation>Enregistrer et PDF</translation>
    </message>
    <message>
        <source>%1 already exists and is another calculation. Replace it?</source>
        <translation>%1 existe déjà et contient un autre calcul. Le remplacer ?</translation>
    </message>
</context>
<context>
    <name>TCompositeTLForm</name>
    <message>
        <source>Composite TL Calculator</source>
        <translation>Calculateur d&apos;affaiblissement composite</translation>
    </message>
    <message>
        <source>1/3 Octaves</source>
        <translation>1/3 d&apos;octave</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Totaux :</translation>
    </message>
    <message>
        <source>1/1 Octaves</source>
        <translation>Octaves</translation>
    </message>
    <message>
        <source>Data can be entered manually in the 1/1 octaves, but this will disable the 1/3 Octaves table</source>
        <translation>Les données peuvent être saisies manuellement par octave, mais cela désactive le tableau en 1/3 d&apos;octave</translation>
    </message>
    <message>
        <source>STC/Rw Toggle</source>
        <translation>Bascule STC/Rw</translation>
    </message>
    <message>
        <source>Click to Show/hide element plots</source>
        <translation>Cliquer pour afficher/masquer les courbes des éléments</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Échelle automatique</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Copy...</source>
        <translation>Copier...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <translation>Enregistrer et PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Return to Sorvo</source>
        <translation>Retour à Sorvo</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit and clear data</source>
        <translation>Quitter et effacer les données</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler la saisie</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy selected row</source>
        <translation>Copier la ligne sélectionnée</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Shift+Ctrl+C</source>
        <translation>Shift+Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <translation>Supprimer une ligne</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Show/hide element plots</source>
        <translation>Afficher/masquer les courbes des éléments</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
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
        <translation>Aide sur Sorvo</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>STC/Rw</source>
        <translation>STC/Rw</translation>
    </message>
    <message>
        <source>Sound Reduction Index(dB)</source>
        <translation>Indice d&apos;affaiblissement acoustique (dB)</translation>
    </message>
    <message>
        <source>Transmission Loss(dB)</source>
        <translation>Affaiblissement acoustique (dB)</translation>
    </message>
    <message>
        <source>Only a transmission loss can be added to the Composite TL Calculator: floors and roofs are rated by a level.</source>
        <translation>Seul un affaiblissement acoustique peut être ajouté au calculateur d&apos;affaiblissement composite : les planchers et les toitures sont évalués par un niveau.</translation>
    </message>
</context>
<context>
    <name>TConstructionPages</name>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Thickness </source>
        <translation>Épaisseur </translation>
    </message>
    <message>
        <source>Number of Linings</source>
        <translation>Nombre de plaques</translation>
    </message>
    <message>
        <source>Material Properties</source>
        <translation>Propriétés du matériau</translation>
    </message>
    <message>
        <source>Panel Profile</source>
        <translation>Profil du panneau</translation>
    </message>
    <message>
        <source>1&gt;2</source>
        <translation>1&gt;2</translation>
    </message>
    <message>
        <source>copy panel 1 parameters to panel 2</source>
        <translation>copier les paramètres de la paroi 1 vers la paroi 2</translation>
    </message>
    <message>
        <source>1&gt;3</source>
        <translation>1&gt;3</translation>
    </message>
    <message>
        <source>copy panel 1 parameters to panel 3</source>
        <translation>copier les paramètres de la paroi 1 vers la paroi 3</translation>
    </message>
    <message>
        <source>TL+</source>
        <translation>TL+</translation>
    </message>
    <message>
        <source>Add current TL to Composite TL Calculator</source>
        <translation>Ajouter l&apos;affaiblissement actuel au calculateur d&apos;affaiblissement composite</translation>
    </message>
    <message>
        <source>Leak</source>
        <translation>Fuite</translation>
    </message>
    <message>
        <source>Set leakage properties</source>
        <translation>Définir les propriétés des fuites</translation>
    </message>
    <message>
        <source>Frame 1</source>
        <translation>Ossature 1</translation>
    </message>
    <message>
        <source>Frame type</source>
        <translation>Type d&apos;ossature</translation>
    </message>
    <message>
        <source>Timber stud</source>
        <translation>Montant bois</translation>
    </message>
    <message>
        <source>Staggered stud</source>
        <translation>Montants décalés</translation>
    </message>
    <message>
        <source>Timber stud + resil. rail/bar</source>
        <translation>Montant bois + rail résilient</translation>
    </message>
    <message>
        <source>Steel stud (0.55mm)</source>
        <translation>Montant acier (0.55mm)</translation>
    </message>
    <message>
        <source>Staggered Steel stud</source>
        <translation>Montants acier décalés</translation>
    </message>
    <message>
        <source>Steel stud + resil. rail</source>
        <translation>Montant acier + rail résilient</translation>
    </message>
    <message>
        <source>Point connections</source>
        <translation>Liaisons ponctuelles</translation>
    </message>
    <message>
        <source>Double timber stud</source>
        <translation>Double montant bois</translation>
    </message>
    <message>
        <source>Double steel stud</source>
        <translation>Double montant acier</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip timber stud</source>
        <translation>Montant bois avec suspente antivibratile en caoutchouc</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip Steel stud</source>
        <translation>Montant acier avec suspente antivibratile en caoutchouc</translation>
    </message>
    <message>
        <source>Acoustic stud</source>
        <translation>Montant acoustique</translation>
    </message>
    <message>
        <source>Z Girt</source>
        <translation>Profilé en Z</translation>
    </message>
    <message>
        <source>Butterfly Tie</source>
        <translation>Crochet papillon</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>CH Stud</source>
        <translation>Montant CH</translation>
    </message>
    <message>
        <source>Choose type of ceiling support</source>
        <translation>Choisir le type de support du plafond</translation>
    </message>
    <message>
        <source>Cavity Parameters</source>
        <translation>Paramètres de la lame d&apos;air</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Résistivité</translation>
    </message>
    <message>
        <source>2&gt;1</source>
        <translation>2&gt;1</translation>
    </message>
    <message>
        <source>copy panel 2 parameters to panel 1</source>
        <translation>copier les paramètres de la paroi 2 vers la paroi 1</translation>
    </message>
    <message>
        <source>2&gt;3</source>
        <translation>2&gt;3</translation>
    </message>
    <message>
        <source>copy panel 2 parameters to panel 3</source>
        <translation>copier les paramètres de la paroi 2 vers la paroi 3</translation>
    </message>
    <message>
        <source>Frame 2</source>
        <translation>Ossature 2</translation>
    </message>
    <message>
        <source>3&gt;1</source>
        <translation>3&gt;1</translation>
    </message>
    <message>
        <source>copy panel 3 parameters to panel 1</source>
        <translation>copier les paramètres de la paroi 3 vers la paroi 1</translation>
    </message>
    <message>
        <source>3&gt;2</source>
        <translation>3&gt;2</translation>
    </message>
    <message>
        <source>copy panel 3 parameters to panel 2</source>
        <translation>copier les paramètres de la paroi 3 vers la paroi 2</translation>
    </message>
    <message>
        <source>Glazing</source>
        <translation>Vitrage</translation>
    </message>
    <message>
        <source>Inner pane</source>
        <translation>Verre intérieur</translation>
    </message>
    <message>
        <source>Space between panes</source>
        <translation>Espace entre les verres</translation>
    </message>
    <message>
        <source>Outer pane</source>
        <translation>Verre extérieur</translation>
    </message>
    <message>
        <source>Third pane</source>
        <translation>Troisième verre</translation>
    </message>
    <message>
        <source>Porous Material</source>
        <translation>Matériau poreux</translation>
    </message>
    <message>
        <source>Porous Material properties</source>
        <translation>Propriétés du matériau poreux</translation>
    </message>
    <message>
        <source>Porous material</source>
        <translation>Matériau poreux</translation>
    </message>
    <message>
        <source>Add to overall construction</source>
        <translation>Ajouter à la construction globale</translation>
    </message>
    <message>
        <source>Edit properties</source>
        <translation>Modifier les propriétés</translation>
    </message>
</context>
<context>
    <name>TContact</name>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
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
        <translation>Fernhold Vale Partners (Nouvelle-Zélande)
PO Box 7013
Christchurch 8140
Nouvelle-Zélande

support.nz@fernholdvale.example
www.fernholdvale.example</translation>
    </message>
    <message>
        <source>Fernhold Vale Partners
Acoustic software

support@fernholdvale.example
www.fernholdvale.example</source>
        <translation>Fernhold Vale Partners
Logiciels d&apos;acoustique

support@fernholdvale.example
www.fernholdvale.example</translation>
    </message>
</context>
<context>
    <name>TEvaluationPage</name>
    <message>
        <source>Select evaluation type</source>
        <translation>Choisir le type d&apos;évaluation</translation>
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
        <translation>Plage de fréquences des termes C</translation>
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
        <translation>Plage de fréquences des termes CI</translation>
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
        <translation>Léger</translation>
    </message>
    <message>
        <source>Continuous light weight floor (e.g 17mm plywood)</source>
        <translation>Plancher léger continu (p. ex. contreplaqué 17mm)</translation>
    </message>
    <message>
        <source>Continuous floor with topping (eg 38mm gypsum concrete)</source>
        <translation>Plancher continu avec chape (p. ex. 38mm béton de gypse)</translation>
    </message>
    <message>
        <source>Continuous floor with raft (eg 2x20mm particle bd on 25mm fibreglass)</source>
        <translation>Plancher continu avec dalle flottante (p. ex. 2x20mm aggloméré sur 25mm laine de verre)</translation>
    </message>
    <message>
        <source>Continuous light weight walls (horizontal eg side walls)</source>
        <translation>Parois légères continues (horizontales, p. ex. murs latéraux)</translation>
    </message>
    <message>
        <source>Continuous Lightweight walls (vertical)</source>
        <translation>Parois légères continues (verticales)</translation>
    </message>
    <message>
        <source>Masonry</source>
        <translation>Maçonnerie</translation>
    </message>
    <message>
        <source>Rigid Cross junction 100mm concrete elements</source>
        <translation>Jonction rigide en croix, éléments béton 100mm</translation>
    </message>
    <message>
        <source>Rigid Cross junction 150mm concrete elements</source>
        <translation>Jonction rigide en croix, éléments béton 150mm</translation>
    </message>
    <message>
        <source>Rigid Cross junction 200mm concrete elements</source>
        <translation>Jonction rigide en croix, éléments béton 200mm</translation>
    </message>
    <message>
        <source>Rigid T junction 150mm concrete elements</source>
        <translation>Jonction rigide en T, éléments béton 150mm</translation>
    </message>
    <message>
        <source>Wall junction with flexible interlayers 150mm concrete elements</source>
        <translation>Jonction de paroi avec couches intermédiaires souples, éléments béton 150mm</translation>
    </message>
    <message>
        <source>Show picture...</source>
        <translation>Afficher l&apos;image...</translation>
    </message>
</context>
<context>
    <name>TFmChangeRainType</name>
    <message>
        <source>Do not change</source>
        <translation>Ne pas changer</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
</context>
<context>
    <name>TFmCompositeTLClose</name>
    <message>
        <source>Clear all data from the Composite TL Calculator?</source>
        <translation>Effacer toutes les données du calculateur d&apos;affaiblissement composite ?</translation>
    </message>
    <message>
        <source>Next time the Composite TL Calculator is opened,
a new calculation will be started</source>
        <translation>À la prochaine ouverture du calculateur d&apos;affaiblissement composite,
un nouveau calcul sera commencé</translation>
    </message>
    <message>
        <source>Always show this message</source>
        <translation>Toujours afficher ce message</translation>
    </message>
    <message>
        <source>(Uncheck to hide message and clear all data)</source>
        <translation>(Décocher pour masquer ce message et effacer toutes les données)</translation>
    </message>
    <message>
        <source>Keep Data</source>
        <translation>Conserver les données</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Effacer les données</translation>
    </message>
</context>
<context>
    <name>TFmFacadeFactors</name>
    <message>
        <source>Facade Shape Level Differences</source>
        <translation>Différences de niveau dues à la forme de la façade</translation>
    </message>
    <message>
        <source>Different Facade Shapes</source>
        <translation>Différentes formes de façade</translation>
    </message>
    <message>
        <source>select closest approximation to facade cross section</source>
        <translation>choisir l&apos;approximation la plus proche de la coupe de la façade</translation>
    </message>
    <message>
        <source>Plane facade</source>
        <translation>Façade plane</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Coursive</translation>
    </message>
    <message>
        <source>Balcony</source>
        <translation>Balcon</translation>
    </message>
    <message>
        <source>Terrace</source>
        <translation>Terrasse</translation>
    </message>
    <message>
        <source>Open fence</source>
        <translation>Garde-corps ajouré</translation>
    </message>
    <message>
        <source>Line Of Sight</source>
        <translation>Ligne de visée</translation>
    </message>
    <message>
        <source>select height of line of sight</source>
        <translation>choisir la hauteur de la ligne de visée</translation>
    </message>
    <message>
        <source>&lt; 1.5m</source>
        <translation>&lt; 1.5m</translation>
    </message>
    <message>
        <source>1.5 to 2.5 m</source>
        <translation>1.5 à 2.5 m</translation>
    </message>
    <message>
        <source>&gt; 2.5m</source>
        <translation>&gt; 2.5m</translation>
    </message>
    <message>
        <source>Roof Absorption</source>
        <translation>Absorption du plafond</translation>
    </message>
    <message>
        <source>select absorption of under roof</source>
        <translation>choisir l&apos;absorption de la sous-face</translation>
    </message>
    <message>
        <source>&lt; 0.3</source>
        <translation>&lt; 0.3</translation>
    </message>
    <message>
        <source>0.3 to 0.9</source>
        <translation>0.3 à 0.9</translation>
    </message>
    <message>
        <source>&gt; 0.9</source>
        <translation>&gt; 0.9</translation>
    </message>
    <message>
        <source>Illustration of Parameters</source>
        <translation>Illustration des paramètres</translation>
    </message>
    <message>
        <source>height of
line of sight</source>
        <translation>hauteur de la
ligne de visée</translation>
    </message>
    <message>
        <source>Estimated Facade Shape Level Difference (dB)</source>
        <translation>Différence de niveau estimée due à la forme de la façade (dB)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TFmFlankingPicture</name>
    <message>
        <source>Flanking Construction</source>
        <translation>Construction en transmission latérale</translation>
    </message>
</context>
<context>
    <name>TFmIndoorOutDoorCalc</name>
    <message>
        <source>Outdoor to Indoor Sound Insulation Calculation</source>
        <translation>Calcul de l&apos;isolement acoustique de l&apos;extérieur vers l&apos;intérieur</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New Calculation</source>
        <translation>Nouveau calcul</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Calculation</source>
        <translation>Imprimer le calcul</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy row to clip board</source>
        <translation>Copier la ligne dans le presse-papiers</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>Copier le graphique</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard</source>
        <translation>Copier le graphique dans le presse-papiers</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Standard Sources</source>
        <translation>Sources types</translation>
    </message>
    <message>
        <source>sound level without facade (free field level)</source>
        <translation>niveau sonore sans façade (niveau en champ libre)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>eg Window</source>
        <translation>p. ex. fenêtre</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source> m2</source>
        <translation> m2</translation>
    </message>
    <message>
        <source>Get R</source>
        <translation>Prendre R</translation>
    </message>
    <message>
        <source>Get TL from Sorvo</source>
        <translation>Prendre l&apos;affaiblissement de Sorvo</translation>
    </message>
    <message>
        <source>Facade Shape</source>
        <translation>Forme de façade</translation>
    </message>
    <message>
        <source>Calculate facade shape level difference</source>
        <translation>Calculer la différence de niveau due à la forme de la façade</translation>
    </message>
    <message>
        <source>Receiving Room</source>
        <translation>Local de réception</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source> m3</source>
        <translation> m3</translation>
    </message>
    <message>
        <source>Typical RT</source>
        <translation>TR type</translation>
    </message>
    <message>
        <source>Typical reverberation times</source>
        <translation>Temps de réverbération types</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; n&apos;est pas une valeur numérique valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no finite value.</source>
        <translation>&apos;%1&apos; n&apos;a pas de valeur finie.</translation>
    </message>
    <message>
        <source>The main window has no result to take.</source>
        <translation>La fenêtre principale n&apos;a pas de résultat à reprendre.</translation>
    </message>
    <message>
        <source>The main result is the rain noise level of a roof, not a sound reduction index: only the result of a wall, ceiling, glazing or facing can be taken.</source>
        <translation>Le résultat principal est le niveau de bruit de pluie d&apos;une toiture, pas un indice d&apos;affaiblissement acoustique : seul le résultat d&apos;une paroi, d&apos;un plafond, d&apos;un vitrage ou d&apos;un parement peut être repris.</translation>
    </message>
    <message>
        <source>The main result is the impact sound level of a floor, not a sound reduction index: only the result of a wall, ceiling, glazing or facing can be taken.</source>
        <translation>Le résultat principal est le niveau de bruit de choc d&apos;un plancher, pas un indice d&apos;affaiblissement acoustique : seul le résultat d&apos;une paroi, d&apos;un plafond, d&apos;un vitrage ou d&apos;un parement peut être repris.</translation>
    </message>
    <message>
        <source>Shielding (dB)</source>
        <translation>Écran (dB)</translation>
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
        <translation>Le volume de la pièce doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>The reverberation time at %1 Hz must be greater than 0.</source>
        <translation>Le temps de réverbération à %1 Hz doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>The total area of the facade elements must be greater than 0.</source>
        <translation>La surface totale des éléments de façade doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>At %1 Hz the elements&apos; areas weighted by their transmission add up to 0 or below (or beyond any number): check the areas and the sound reduction indices.</source>
        <translation>À %1 Hz, les surfaces des éléments pondérées par leur transmission donnent une somme nulle ou négative (ou hors de tout nombre) : vérifiez les surfaces et les indices d&apos;affaiblissement acoustique.</translation>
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
        <translation>Lp élément</translation>
    </message>
    <message>
        <source>Sound Level (dB)</source>
        <translation>Niveau sonore (dB)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives more than one value.</source>
        <translation>&apos;%1&apos; donne plus d&apos;une valeur.</translation>
    </message>
    <message>
        <source>The incident sound level</source>
        <translation>Le niveau sonore incident</translation>
    </message>
    <message>
        <source>The sound reduction index</source>
        <translation>L&apos;indice d&apos;affaiblissement acoustique</translation>
    </message>
    <message>
        <source>The shielding</source>
        <translation>L&apos;effet d&apos;écran</translation>
    </message>
    <message>
        <source>The facade shape level difference</source>
        <translation>La différence de niveau due à la forme de la façade</translation>
    </message>
    <message>
        <source>The reverberation time</source>
        <translation>Le temps de réverbération</translation>
    </message>
    <message>
        <source>%1 is outside %2 to %3.</source>
        <translation>%1 est en dehors de %2 à %3.</translation>
    </message>
    <message>
        <source>The room volume: %1</source>
        <translation>Le volume de la salle : %1</translation>
    </message>
    <message>
        <source>%1 at %2 Hz: %3</source>
        <translation>%1 à %2 Hz : %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is ambiguous: the decimal separator is &apos;%2&apos; and &apos;%3&apos; separates the arguments of a function.</source>
        <translation>&apos;%1&apos; est ambigu : le séparateur décimal est &apos;%2&apos; et &apos;%3&apos; sépare les arguments d&apos;une fonction.</translation>
    </message>
    <message>
        <source>Element %1 at %2 Hz: %3 would be a negative sound transmission loss. The row takes the loss with a minus sign: %4 for a loss of %3 dB.</source>
        <translation>Élément %1 à %2 Hz : %3 serait un affaiblissement acoustique négatif. La ligne prend l&apos;affaiblissement avec un signe moins : %4 pour un affaiblissement de %3 dB.</translation>
    </message>
    <message>
        <source>The main result is not taken: at %1 Hz its sound reduction index of %2 dB is outside %3 to %4 dB.</source>
        <translation>Le résultat principal n&apos;est pas repris : à %1 Hz, son indice d&apos;affaiblissement acoustique de %2 dB est en dehors de %3 à %4 dB.</translation>
    </message>
    <message>
        <source>The area of element %1: %2</source>
        <translation>La surface de l&apos;élément %1 : %2</translation>
    </message>
    <message>
        <source>%1: the outdoor-to-indoor file cannot keep %2. Its texts keep Western European letters only.</source>
        <translation>%1 : le fichier extérieur-intérieur ne peut pas enregistrer %2. Ses textes n&apos;admettent que les lettres d&apos;Europe occidentale.</translation>
    </message>
    <message>
        <source>The title</source>
        <translation>Le titre</translation>
    </message>
    <message>
        <source>The comment</source>
        <translation>Le commentaire</translation>
    </message>
    <message>
        <source>The description of element %1</source>
        <translation>La description de l&apos;élément %1</translation>
    </message>
</context>
<context>
    <name>TFmLeakPicture</name>
    <message>
        <source>Picture of Leak</source>
        <translation>Image de la fuite</translation>
    </message>
</context>
<context>
    <name>TFmRT</name>
    <message>
        <source>Reverberation Times</source>
        <translation>Temps de réverbération</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TFmSONexport</name>
    <message>
        <source>Export to SONarchitect</source>
        <translation>Exporter vers SONarchitect</translation>
    </message>
    <message>
        <source>SONarchitect datasheet</source>
        <translation>Fiche technique SONarchitect</translation>
    </message>
    <message>
        <source>Descriptor</source>
        <translation>Descripteur</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>SubType</source>
        <translation>Sous-type</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Mass [kg/m2]</source>
        <translation>Masse [kg/m2]</translation>
    </message>
    <message>
        <source>thickness [mm]</source>
        <translation>épaisseur [mm]</translation>
    </message>
    <message>
        <source>Light element</source>
        <translation>Élément léger</translation>
    </message>
    <message>
        <source>On elastic bands</source>
        <translation>Sur bandes élastiques</translation>
    </message>
    <message>
        <source>Double wall</source>
        <translation>Double paroi</translation>
    </message>
    <message>
        <source>&amp;Export to file</source>
        <translation>&amp;Exporter vers un fichier</translation>
    </message>
    <message>
        <source>Show XML</source>
        <translation>Afficher le XML</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Slab</source>
        <translation>Dalle</translation>
    </message>
    <message>
        <source>Roof</source>
        <translation>Toiture</translation>
    </message>
    <message>
        <source>Facade</source>
        <translation>Façade</translation>
    </message>
    <message>
        <source>Floating Floor</source>
        <translation>Plancher flottant</translation>
    </message>
    <message>
        <source>Suspended ceiling</source>
        <translation>Plafond suspendu</translation>
    </message>
    <message>
        <source>Wall lining</source>
        <translation>Doublage</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>Mixed facade</source>
        <translation>Façade mixte</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Stores</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Ventilation</translation>
    </message>
    <message>
        <source>Mix wall</source>
        <translation>Mur mixte</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>Absorption</source>
        <translation>Absorption</translation>
    </message>
    <message>
        <source>Hollow Core</source>
        <translation>Alvéolaire</translation>
    </message>
    <message>
        <source>Monolithic</source>
        <translation>Monolithique</translation>
    </message>
    <message>
        <source>Face laminated</source>
        <translation>Feuilleté en surface</translation>
    </message>
    <message>
        <source>On gravel</source>
        <translation>Sur gravier</translation>
    </message>
    <message>
        <source>Sandwich panel</source>
        <translation>Panneau sandwich</translation>
    </message>
    <message>
        <source>Fixed paving</source>
        <translation>Revêtement scellé</translation>
    </message>
    <message>
        <source>Floating paving</source>
        <translation>Revêtement flottant</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Carrelage</translation>
    </message>
    <message>
        <source>Face brick</source>
        <translation>Brique de parement</translation>
    </message>
    <message>
        <source>Continuous covering</source>
        <translation>Revêtement continu</translation>
    </message>
    <message>
        <source>Wood layer</source>
        <translation>Couche de bois</translation>
    </message>
    <message>
        <source>With cavity</source>
        <translation>Avec lame d&apos;air</translation>
    </message>
    <message>
        <source>Ceramic layer</source>
        <translation>Couche céramique</translation>
    </message>
    <message>
        <source>Drywall</source>
        <translation>Plaque de plâtre</translation>
    </message>
    <message>
        <source>Single leaf</source>
        <translation>Paroi simple</translation>
    </message>
    <message>
        <source>Sliding</source>
        <translation>Coulissant</translation>
    </message>
    <message>
        <source>Without acoustic insulation</source>
        <translation>Sans isolation acoustique</translation>
    </message>
    <message>
        <source>With acoustic insulation</source>
        <translation>Avec isolation acoustique</translation>
    </message>
    <message>
        <source>Non forced</source>
        <translation>Non forcée</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Plancher</translation>
    </message>
    <message>
        <source>The datasheet was not written: %1 is a Sorvo project or calculation, which a datasheet never replaces. Give the datasheet a name ending in .xml.</source>
        <translation>La fiche technique n&apos;a pas été écrite : %1 est un projet ou un calcul Sorvo, qu&apos;une fiche technique ne remplace jamais. Donnez à la fiche technique un nom se terminant par .xml.</translation>
    </message>
</context>
<context>
    <name>TFmSettings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Largeur de bande</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octave</translation>
    </message>
    <message>
        <source>1/3 octave</source>
        <translation>1/3 d&apos;octave</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Critère</translation>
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
        <translation>Norme</translation>
    </message>
    <message>
        <source>EN 12354/3 Airborne sound insulation against outdoor sound</source>
        <translation>EN 12354/3 Isolement aux bruits aériens contre les bruits extérieurs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TFmSourceSpectrumcalculator</name>
    <message>
        <source>Source Spectrum Calculator</source>
        <translation>Calculateur de spectre de source</translation>
    </message>
    <message>
        <source>Spectrum Calculator</source>
        <translation>Calculateur de spectre</translation>
    </message>
    <message>
        <source>A Weighted Level</source>
        <translation>Niveau pondéré A</translation>
    </message>
    <message>
        <source>Choose spectrum</source>
        <translation>Choisir le spectre</translation>
    </message>
    <message>
        <source>Traffic (ISO 717)</source>
        <translation>Trafic (ISO 717)</translation>
    </message>
    <message>
        <source>Aircraft - jets</source>
        <translation>Avions - réacteurs</translation>
    </message>
    <message>
        <source>Aircraft - turbo prop</source>
        <translation>Avions - turbopropulseurs</translation>
    </message>
    <message>
        <source>Normal Male Speech (ANSI S3.5)</source>
        <translation>Parole masculine normale (ANSI S3.5)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Divertissement</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TFmreceiverProperties</name>
    <message>
        <source>Receiver Properties</source>
        <translation>Propriétés du récepteur</translation>
    </message>
    <message>
        <source>Output Gain (dB)</source>
        <translation>Gain de sortie (dB)</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Sound Insulation Prediction</source>
        <translation>Prévision de l&apos;isolement acoustique</translation>
    </message>
    <message>
        <source>Double click to change colour</source>
        <translation>Double-cliquer pour changer la couleur</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Calculators</source>
        <translation>Calculateurs</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <translation>Enregistrer et PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Copy spectrum to Clipboard</source>
        <translation>Copier le spectre dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy octave spectrum to Clipboard</source>
        <translation>Copier le spectre en octaves dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy to Clipboard in Bastian format</source>
        <translation>Copier dans le presse-papiers au format Bastian</translation>
    </message>
    <message>
        <source>Copy graph to Clipboard</source>
        <translation>Copier le graphique dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy construction drawing</source>
        <translation>Copier le dessin de la construction</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Materials Editor...</source>
        <translation>Éditeur de matériaux...</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Set Comparison</source>
        <translation>Définir la comparaison</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Set Comparison 2</source>
        <translation>Définir la comparaison 2</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>Effacer la comparaison</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Copy 1-2</source>
        <translation>Copier 1-2</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Composite TL Calculator</source>
        <translation>Calculateur d&apos;affaiblissement composite</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Add to Composite TL Calculator</source>
        <translation>Ajouter au calculateur d&apos;affaiblissement composite</translation>
    </message>
    <message>
        <source>Outdoor to Indoor Calculator</source>
        <translation>Calculateur extérieur-intérieur</translation>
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
        <translation>À propos de SORVO</translation>
    </message>
    <message>
        <source>Calculate (F9)</source>
        <translation>Calculer (F9)</translation>
    </message>
    <message>
        <source>STC/Rw</source>
        <translation>STC/Rw</translation>
    </message>
    <message>
        <source>toggle STC/Rw</source>
        <translation>basculer STC/Rw</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>Set comparison</source>
        <translation>Définir la comparaison</translation>
    </message>
    <message>
        <source>Comparison 2</source>
        <translation>Comparaison 2</translation>
    </message>
    <message>
        <source>Set comparison 2</source>
        <translation>Définir la comparaison 2</translation>
    </message>
    <message>
        <source>Recall from file</source>
        <translation>Rappeler depuis un fichier</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Open old</source>
        <translation>Ouvrir ancien</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Imprimer le tableau</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Make pdf file</source>
        <translation>Créer un fichier pdf</translation>
    </message>
    <message>
        <source>copy to clipboard</source>
        <translation>copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy graph</source>
        <translation>Copier le graphique</translation>
    </message>
    <message>
        <source>copy graph to clipboard</source>
        <translation>copier le graphique dans le presse-papiers</translation>
    </message>
    <message>
        <source>Bastian</source>
        <translation>Bastian</translation>
    </message>
    <message>
        <source>Copy spectrum for Bastian format</source>
        <translation>Copier le spectre au format Bastian</translation>
    </message>
    <message>
        <source>Copy drawing</source>
        <translation>Copier le dessin</translation>
    </message>
    <message>
        <source>copy construction drawing</source>
        <translation>copier le dessin de la construction</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste into Table</source>
        <translation>Coller dans le tableau</translation>
    </message>
    <message>
        <source>Copy cells</source>
        <translation>Copier les cellules</translation>
    </message>
    <message>
        <source>Copy selected range from table</source>
        <translation>Copier la plage sélectionnée du tableau</translation>
    </message>
    <message>
        <source>Edit cell</source>
        <translation>Modifier la cellule</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Set partition and room properties</source>
        <translation>Définir les propriétés de la paroi et du local</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>Materials List Editor</source>
        <translation>Éditeur de la liste des matériaux</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Composite</translation>
    </message>
    <message>
        <source>Outdoor-Indoor</source>
        <translation>Extérieur-intérieur</translation>
    </message>
    <message>
        <source>Outdoor to Indoor Transmission calculation</source>
        <translation>Calcul de transmission de l&apos;extérieur vers l&apos;intérieur</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>EXport data to SONarchitect</source>
        <translation>Exporter les données vers SONarchitect</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>The leak</source>
        <translation>La fuite</translation>
    </message>
    <message>
        <source>There is no result to copy.</source>
        <translation>Il n&apos;y a aucun résultat à copier.</translation>
    </message>
    <message>
        <source>Material type =  </source>
        <translation>Type de matériau =  </translation>
    </message>
    <message>
        <source>The single panel</source>
        <translation>La paroi simple</translation>
    </message>
    <message>
        <source>The double wall</source>
        <translation>La paroi double</translation>
    </message>
    <message>
        <source>The double ceiling</source>
        <translation>Le plafond double</translation>
    </message>
    <message>
        <source>The triple wall</source>
        <translation>La paroi triple</translation>
    </message>
    <message>
        <source>The triple ceiling</source>
        <translation>Le plafond triple</translation>
    </message>
    <message>
        <source>The glazing</source>
        <translation>Le vitrage</translation>
    </message>
    <message>
        <source>The facing</source>
        <translation>Le parement</translation>
    </message>
    <message>
        <source>The impact level of the floor</source>
        <translation>Le niveau de bruit de choc du plancher</translation>
    </message>
    <message>
        <source>The impact level of the double floor</source>
        <translation>Le niveau de bruit de choc du plancher double</translation>
    </message>
    <message>
        <source>The impact level of the triple floor</source>
        <translation>Le niveau de bruit de choc du plancher triple</translation>
    </message>
    <message>
        <source>The rain noise of the roof</source>
        <translation>Le bruit de pluie de la toiture</translation>
    </message>
    <message>
        <source>The rain noise of the double roof</source>
        <translation>Le bruit de pluie de la toiture double</translation>
    </message>
    <message>
        <source>The rain noise of the triple roof</source>
        <translation>Le bruit de pluie de la toiture triple</translation>
    </message>
    <message>
        <source>%1: %2 is less than %3 times the thickness of its sheets, %4</source>
        <translation>%1 : %2 est inférieur à %3 fois l’épaisseur de ses tôles, %4</translation>
    </message>
    <message>
        <source>%1: profile period</source>
        <translation>%1 : pas du profil</translation>
    </message>
    <message>
        <source>Pane %1 (%2)</source>
        <translation>Vitrage %1 (%2)</translation>
    </message>
    <message>
        <source>Panel %1 (%2)</source>
        <translation>Paroi %1 (%2)</translation>
    </message>
    <message>
        <source>Minimum air gap is 3mm</source>
        <translation>La lame d&apos;air minimale est de 3mm</translation>
    </message>
    <message>
        <source>Triple glazing has not been validated with total width &gt; 150 mm</source>
        <translation>Le triple vitrage n&apos;a pas été validé pour une largeur totale &gt; 150 mm</translation>
    </message>
    <message>
        <source>Treat answers with caution</source>
        <translation>Interprétez les résultats avec prudence</translation>
    </message>
    <message>
        <source>Impact prediction not accurate for non-isotropic floors</source>
        <translation>La prévision du bruit de choc n&apos;est pas précise pour les planchers non isotropes</translation>
    </message>
    <message>
        <source>%1: the sound reduction index is bounded at 0 dB at %2 Hz, where the model gives less: no construction lets through more sound than falls on it.</source>
        <translation>%1 : l&apos;indice d&apos;affaiblissement acoustique est limité à 0 dB à %2 Hz, là où le modèle donne moins : aucune construction ne laisse passer plus de son qu&apos;elle n&apos;en reçoit.</translation>
    </message>
    <message>
        <source>Sorry triple constructions not working yet for rain noise</source>
        <translation>Désolé, les constructions triples ne fonctionnent pas encore pour le bruit de pluie</translation>
    </message>
    <message>
        <source>Panel %1 has no sheets</source>
        <translation>La paroi %1 n&apos;a pas de plaques</translation>
    </message>
    <message>
        <source>The single-angle result</source>
        <translation>Le résultat à angle unique</translation>
    </message>
    <message>
        <source>     Wall     </source>
        <translation>     Paroi     </translation>
    </message>
    <message>
        <source>     Ceiling      </source>
        <translation>     Plafond      </translation>
    </message>
    <message>
        <source>     Floor     </source>
        <translation>     Plancher     </translation>
    </message>
    <message>
        <source>     Roof     </source>
        <translation>     Toiture     </translation>
    </message>
    <message>
        <source>     Glazing     </source>
        <translation>     Vitrage     </translation>
    </message>
    <message>
        <source>Timber stud</source>
        <translation>Montant bois</translation>
    </message>
    <message>
        <source>Staggered stud</source>
        <translation>Montants décalés</translation>
    </message>
    <message>
        <source>Timber stud + resil. rail/bar</source>
        <translation>Montant bois + rail résilient</translation>
    </message>
    <message>
        <source>Steel stud (0.55mm)</source>
        <translation>Montant acier (0.55mm)</translation>
    </message>
    <message>
        <source>Staggered Steel stud</source>
        <translation>Montants acier décalés</translation>
    </message>
    <message>
        <source>Steel stud + resil. rail</source>
        <translation>Montant acier + rail résilient</translation>
    </message>
    <message>
        <source>Point connections</source>
        <translation>Liaisons ponctuelles</translation>
    </message>
    <message>
        <source>Double timber stud</source>
        <translation>Double montant bois</translation>
    </message>
    <message>
        <source>Double steel stud</source>
        <translation>Double montant acier</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip timber stud</source>
        <translation>Montant bois avec suspente antivibratile en caoutchouc</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip Steel stud</source>
        <translation>Montant acier avec suspente antivibratile en caoutchouc</translation>
    </message>
    <message>
        <source>Acoustic stud</source>
        <translation>Montant acoustique</translation>
    </message>
    <message>
        <source>Z Girt</source>
        <translation>Profilé en Z</translation>
    </message>
    <message>
        <source>Butterfly Tie</source>
        <translation>Crochet papillon</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>CH Stud</source>
        <translation>Montant CH</translation>
    </message>
    <message>
        <source>Thickness of the outer layer</source>
        <translation>Épaisseur de la couche extérieure</translation>
    </message>
    <message>
        <source>Panel 1 page</source>
        <translation>page Paroi 1</translation>
    </message>
    <message>
        <source>Thickness of the inner layer</source>
        <translation>Épaisseur de la couche intérieure</translation>
    </message>
    <message>
        <source>Panel 2 page</source>
        <translation>page Paroi 2</translation>
    </message>
    <message>
        <source>Panel 3 page</source>
        <translation>page Paroi 3</translation>
    </message>
    <message>
        <source>Thickness of the first pane</source>
        <translation>Épaisseur du premier verre</translation>
    </message>
    <message>
        <source>Glazing page</source>
        <translation>page Vitrage</translation>
    </message>
    <message>
        <source>Thickness of the second pane</source>
        <translation>Épaisseur du deuxième verre</translation>
    </message>
    <message>
        <source>Thickness of the third pane</source>
        <translation>Épaisseur du troisième verre</translation>
    </message>
    <message>
        <source>Air gap</source>
        <translation>Lame d&apos;air</translation>
    </message>
    <message>
        <source>first Frame page</source>
        <translation>page de la première ossature</translation>
    </message>
    <message>
        <source>second Frame page</source>
        <translation>page de la deuxième ossature</translation>
    </message>
    <message>
        <source>Gap between the first two panes</source>
        <translation>Espace entre les deux premiers verres</translation>
    </message>
    <message>
        <source>Gap between the last two panes</source>
        <translation>Espace entre les deux derniers verres</translation>
    </message>
    <message>
        <source>Stud or joist spacing</source>
        <translation>Entraxe des montants ou solives</translation>
    </message>
    <message>
        <source>Stud spacing</source>
        <translation>Entraxe des montants</translation>
    </message>
    <message>
        <source>Cavity flow resistance</source>
        <translation>Résistance à l&apos;écoulement de la lame d&apos;air</translation>
    </message>
    <message>
        <source>Joist depth</source>
        <translation>Hauteur de solive</translation>
    </message>
    <message>
        <source>Absorber thickness</source>
        <translation>Épaisseur de l&apos;absorbant</translation>
    </message>
    <message>
        <source>Aperture radius</source>
        <translation>Rayon de l&apos;ouverture</translation>
    </message>
    <message>
        <source>leak panel</source>
        <translation>panneau des fuites</translation>
    </message>
    <message>
        <source>Aperture depth</source>
        <translation>Profondeur de l&apos;ouverture</translation>
    </message>
    <message>
        <source>Slit depth</source>
        <translation>Profondeur de la fente</translation>
    </message>
    <message>
        <source>Slit height</source>
        <translation>Hauteur de la fente</translation>
    </message>
    <message>
        <source>Slit length</source>
        <translation>Longueur de la fente</translation>
    </message>
    <message>
        <source>Rainfall rate</source>
        <translation>Intensité de pluie</translation>
    </message>
    <message>
        <source>rain panel</source>
        <translation>panneau de pluie</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>comparison 1</source>
        <translation>comparaison 1</translation>
    </message>
    <message>
        <source>comparison 2</source>
        <translation>comparaison 2</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3 to %4</source>
        <translation>%1 : %2 est en dehors de %3 à %4</translation>
    </message>
    <message>
        <source>%1: %2 is not greater than %3</source>
        <translation>%1 : %2 n&apos;est pas supérieur à %3</translation>
    </message>
    <message>
        <source>%1: %2 is less than the smallest %3</source>
        <translation>%1 : %2 est inférieur au minimum de %3</translation>
    </message>
    <message>
        <source>%1: %2 is more than the largest %3</source>
        <translation>%1 : %2 est supérieur au maximum de %3</translation>
    </message>
    <message>
        <source>%1: %2 is not greater than %3, the depth of %4</source>
        <translation>%1 : %2 n&apos;est pas supérieur à %3, la profondeur de %4</translation>
    </message>
    <message>
        <source>%1. It has been set back to %2.</source>
        <translation>%1. La valeur a été remise à %2.</translation>
    </message>
    <message>
        <source>%1. It has been set to %2.</source>
        <translation>%1. La valeur a été fixée à %2.</translation>
    </message>
    <message>
        <source>%1: %2 with %3 %4 gives a wave speed of %5, outside %6 to %7</source>
        <translation>%1 : %2 avec %3 %4 donne une vitesse des ondes de %5, en dehors de %6 à %7</translation>
    </message>
    <message>
        <source>No lining has a material: there is nothing to calculate.</source>
        <translation>Aucun revêtement n&apos;a de matériau : il n&apos;y a rien à calculer.</translation>
    </message>
    <message>
        <source>Layer %1 (%2)</source>
        <translation>Couche %1 (%2)</translation>
    </message>
    <message>
        <source>Reference %1, %2 Hz</source>
        <translation>Référence %1, %2 Hz</translation>
    </message>
    <message>
        <source>%1. The band has been emptied.</source>
        <translation>%1. La bande a été vidée.</translation>
    </message>
    <message>
        <source>%1: %2 is less than its crown and valley widths together, %3</source>
        <translation>%1 : %2 est inférieur à la largeur de crête et à celle de creux réunies, %3</translation>
    </message>
    <message>
        <source>%1: the insertion loss of the porous facing is bounded at %2 dB at %3 Hz, where its model gives more: the model holds for facings far less dense or thick.</source>
        <translation>%1 : la perte par insertion du parement poreux est limitée à %2 dB à %3 Hz, là où son modèle donne plus : le modèle vaut pour des parements bien moins denses ou épais.</translation>
    </message>
    <message>
        <source>%1: the sound reduction index with the porous facing is bounded at %2 dB at %3 Hz, where the facing&apos;s model gives more: the model holds for facings far less dense or thick.</source>
        <translation>%1 : l&apos;indice d&apos;affaiblissement acoustique avec le parement poreux est limité à %2 dB à %3 Hz, là où le modèle du parement donne plus : le modèle vaut pour des parements bien moins denses ou épais.</translation>
    </message>
    <message>
        <source>%1: the sound reduction index is bounded at %2 dB at %3 Hz, where the model gives more: no sound reduction index above it is taken anywhere in the program.</source>
        <translation>%1 : l&apos;indice d&apos;affaiblissement acoustique est limité à %2 dB à %3 Hz, là où le modèle donne plus : aucune partie du programme n&apos;accepte un indice d&apos;affaiblissement acoustique supérieur.</translation>
    </message>
</context>
<context>
    <name>TFormAudioSource</name>
    <message>
        <source>Source Properties</source>
        <translation>Propriétés de la source</translation>
    </message>
    <message>
        <source>Sound source</source>
        <translation>Source sonore</translation>
    </message>
    <message>
        <source>White noise</source>
        <translation>Bruit blanc</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <translation>Bruit rose</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Other wave file</source>
        <translation>Autre fichier wave</translation>
    </message>
    <message>
        <source>Mic/Line in</source>
        <translation>Micro/Entrée ligne</translation>
    </message>
    <message>
        <source>Tapping Machine</source>
        <translation>Machine à chocs</translation>
    </message>
    <message>
        <source>Rain Noise</source>
        <translation>Bruit de pluie</translation>
    </message>
    <message>
        <source>Output gain</source>
        <translation>Gain de sortie</translation>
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
        <translation>Temps de montée</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>  Error opening file.</source>
        <translation>  Erreur à l&apos;ouverture du fichier.</translation>
    </message>
</context>
<context>
    <name>TGeneralPage</name>
    <message>
        <source>Select language</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Change background colour...</source>
        <translation>Changer la couleur d&apos;arrière-plan...</translation>
    </message>
    <message>
        <source>Custom Logo</source>
        <translation>Logo personnalisé</translation>
    </message>
    <message>
        <source>Use Custom Logo</source>
        <translation>Utiliser un logo personnalisé</translation>
    </message>
    <message>
        <source> Prompts and messages</source>
        <translation> Invites et messages</translation>
    </message>
    <message>
        <source>Restore all prompts and help messages</source>
        <translation>Rétablir toutes les invites et tous les messages d&apos;aide</translation>
    </message>
    <message>
        <source>Restore all prompt messages and warning files.</source>
        <translation>Rétablir toutes les invites et les fichiers d&apos;avertissement.</translation>
    </message>
</context>
<context>
    <name>THelp</name>
    <message>
        <source>it could not be copied to %1 (%2)</source>
        <translation>il n&apos;a pas pu être copié vers %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>le dossier %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>The help file was not found:
%1

Sorvo goes on without its help.</source>
        <translation>Le fichier d&apos;aide est introuvable :
%1

Sorvo continue sans son aide.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be used: %2

Sorvo goes on without its help.</source>
        <translation>Le fichier d&apos;aide %1 est inutilisable : %2

Sorvo continue sans son aide.</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Sorvo Help</source>
        <translation>Aide de Sorvo</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>&amp;Chercher :</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>R&amp;echerche</translation>
    </message>
    <message>
        <source>Preparing the search…</source>
        <translation>Préparation de la recherche…</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Back to the previous page</source>
        <translation>Revenir à la page précédente</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Forward to the next page</source>
        <translation>Aller à la page suivante</translation>
    </message>
    <message>
        <source>Con&amp;tents</source>
        <translation>So&amp;mmaire</translation>
    </message>
    <message>
        <source>The guide&apos;s contents page</source>
        <translation>La page de sommaire du guide</translation>
    </message>
</context>
<context>
    <name>TLeaksPage</name>
    <message>
        <source>Select aperture calculation model</source>
        <translation>Choisir le modèle de calcul des ouvertures</translation>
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
        <translation>Choisir le modèle de calcul des fentes</translation>
    </message>
</context>
<context>
    <name>TListening</name>
    <message>
        <source>No sound output is available.</source>
        <translation>Aucune sortie audio n&apos;est disponible.</translation>
    </message>
    <message>
        <source>The sound output cannot play 44100 Hz, 16 bits.</source>
        <translation>La sortie audio ne peut pas lire 44100 Hz, 16 bits.</translation>
    </message>
    <message>
        <source>The sound output could not be started.</source>
        <translation>La sortie audio n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>No sound input is available.</source>
        <translation>Aucune entrée audio n&apos;est disponible.</translation>
    </message>
    <message>
        <source>The sound input cannot record 44100 Hz, 16 bits, mono.</source>
        <translation>L&apos;entrée audio ne peut pas enregistrer en 44100 Hz, 16 bits, mono.</translation>
    </message>
    <message>
        <source>The sound input could not be started.</source>
        <translation>L&apos;entrée audio n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source> is </source>
        <translation> est en </translation>
    </message>
    <message>
        <source> Hz and </source>
        <translation> Hz et </translation>
    </message>
    <message>
        <source> bits. Sample rate of at least 16000 Hz and 16, 24 or 32 bits is required for input files.</source>
        <translation> bits. Les fichiers d&apos;entrée doivent avoir une fréquence d&apos;échantillonnage d&apos;au moins 16000 Hz et 16, 24 ou 32 bits.</translation>
    </message>
    <message>
        <source>Unable to convert audio file.</source>
        <translation>Impossible de convertir le fichier audio.</translation>
    </message>
    <message>
        <source> is too short to play: at least 4096 samples per channel are needed.</source>
        <translation> est trop court pour être lu : il faut au moins 4096 échantillons par canal.</translation>
    </message>
    <message>
        <source>Unable to open file.</source>
        <translation>Impossible d&apos;ouvrir le fichier.</translation>
    </message>
    <message>
        <source>The sound file library %1 could not be loaded: %2</source>
        <translation>La bibliothèque de fichiers audio %1 n&apos;a pas pu être chargée : %2</translation>
    </message>
    <message>
        <source> is longer than 20 s: only its first 20 s are played.</source>
        <translation> dure plus de 20 s : seules ses 20 premières secondes sont lues.</translation>
    </message>
</context>
<context>
    <name>TListeningPage</name>
    <message>
        <source>Show Auralisation Buttons</source>
        <translation>Afficher les boutons d&apos;auralisation</translation>
    </message>
</context>
<context>
    <name>TMainReportCommands</name>
    <message>
        <source>Save and PDF</source>
        <translation>Enregistrer et PDF</translation>
    </message>
    <message>
        <source>%1 already exists and is another project. Replace it?</source>
        <translation>%1 existe déjà et contient un autre projet. Le remplacer ?</translation>
    </message>
    <message>
        <source>There is no report of this construction: %1</source>
        <translation>Il n&apos;y a pas de rapport pour cette construction : %1</translation>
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
        <translation>Ce n&apos;est pas un fichier de liste Sorvo valide</translation>
    </message>
    <message>
        <source>Dilitational resonance %1 Hz</source>
        <translation>Résonance de dilatation %1 Hz</translation>
    </message>
    <message>
        <source>XML data (*.xml)</source>
        <translation>Données XML (*.xml)</translation>
    </message>
    <message>
        <source>warning number of materials can not exceed 1500</source>
        <translation>attention : le nombre de matériaux ne peut pas dépasser 1500</translation>
    </message>
    <message>
        <source>%1 could not be read when the editor was opened. Replace it with the list as edited?</source>
        <translation>%1 n&apos;a pas pu être lu à l&apos;ouverture de l&apos;éditeur. Le remplacer par la liste modifiée ?</translation>
    </message>
    <message>
        <source>%1: the folder cannot be created</source>
        <translation>%1 : le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Non écrit : %1</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Écrit : %1</translation>
    </message>
    <message>
        <source>You have chosen to update the Materials files, do you wish to proceed?</source>
        <translation>Vous avez choisi de mettre à jour les fichiers de matériaux, voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>The factory copy %1 was not found; the list is unchanged.</source>
        <translation>La copie d&apos;usine %1 est introuvable ; la liste est inchangée.</translation>
    </message>
    <message>
        <source>These factory copies were not found; their lists are unchanged:
%1</source>
        <translation>Ces copies d&apos;usine sont introuvables ; leurs listes sont inchangées :
%1</translation>
    </message>
    <message>
        <source>%1 holds no entries to import.</source>
        <translation>%1 ne contient aucune entrée à importer.</translation>
    </message>
    <message>
        <source>The %1 lists take at most %2 entries: nothing was imported.</source>
        <translation>Les listes %1 contiennent au plus %2 entrées : rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>%1: these entries hold values outside their ranges. They are marked in the list; correct or delete them before the list is saved.
%2</source>
        <translation>%1 : ces entrées contiennent des valeurs hors de leurs plages. Elles sont marquées dans la liste ; corrigez-les ou supprimez-les avant d&apos;enregistrer la liste.
%2</translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>Rien n&apos;a été collé.</translation>
    </message>
    <message>
        <source>%1 cannot be opened for repair. The file is left as it is; the list shown is written to it only if you agree to replace it.</source>
        <translation>%1 ne peut pas être ouvert pour réparation. Le fichier est laissé tel quel ; la liste affichée n&apos;y est écrite que si vous acceptez de le remplacer.</translation>
    </message>
    <message>
        <source>Nothing was written: these entries hold values outside their ranges and would make their lists unreadable. Correct or delete the entries marked in the lists.
%1</source>
        <translation>Rien n&apos;a été écrit : ces entrées contiennent des valeurs hors de leurs plages et rendraient leurs listes illisibles. Corrigez ou supprimez les entrées marquées dans les listes.
%1</translation>
    </message>
    <message>
        <source>The list was not written: %1 is a Sorvo project or calculation, which a list never replaces. Give the list a name ending in .xml.</source>
        <translation>La liste n&apos;a pas été écrite : %1 est un projet ou un calcul Sorvo, qu&apos;une liste ne remplace jamais. Donnez à la liste un nom se terminant par .xml.</translation>
    </message>
</context>
<context>
    <name>TMaterialsPage</name>
    <message>
        <source>Open Materials Editor:</source>
        <translation>Ouvrir l&apos;éditeur de matériaux :</translation>
    </message>
    <message>
        <source>Regions settings</source>
        <translation>Paramètres de région</translation>
    </message>
</context>
<context>
    <name>TProgressBarForm</name>
    <message>
        <source>Progressing...</source>
        <translation>En cours...</translation>
    </message>
</context>
<context>
    <name>TPropertiesPage</name>
    <message>
        <source>Edge damping</source>
        <translation>Amortissement des bords</translation>
    </message>
    <message>
        <source>Use Sewell&apos;s correction</source>
        <translation>Utiliser la correction de Sewell</translation>
    </message>
</context>
<context>
    <name>TReportSection</name>
    <message>
        <source>%1 leak</source>
        <comment>Aperture leak, Slit leak</comment>
        <translation>Fuite (%1)</translation>
    </message>
</context>
<context>
    <name>TResultsPanel</name>
    <message>
        <source>click to toggle STC/Rw</source>
        <translation>cliquer pour basculer STC/Rw</translation>
    </message>
    <message>
        <source>C adaption terms from ISO 717</source>
        <translation>Termes d&apos;adaptation C selon ISO 717</translation>
    </message>
    <message>
        <source>freq range for adaption terms</source>
        <translation>plage de fréquences des termes d&apos;adaptation</translation>
    </message>
    <message>
        <source>Normalised weighted level difference</source>
        <translation>Isolement acoustique standardisé pondéré</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>left click to hear the source, right click for properties</source>
        <translation>clic gauche pour écouter la source, clic droit pour les propriétés</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>Récepteur</translation>
    </message>
    <message>
        <source>left click to hear the receive room, right click for properties</source>
        <translation>clic gauche pour écouter le local de réception, clic droit pour les propriétés</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Click on point to show value</source>
        <translation>Cliquer sur un point pour afficher sa valeur</translation>
    </message>
    <message>
        <source>autoscale</source>
        <translation>échelle automatique</translation>
    </message>
    <message>
        <source>Display ref spectrum</source>
        <translation>Afficher le spectre de réf.</translation>
    </message>
    <message>
        <source>Display ref 2 spectrum</source>
        <translation>Afficher le spectre de réf. 2</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TRoofPage</name>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Sound Power</source>
        <translation>Puissance acoustique</translation>
    </message>
    <message>
        <source>Sound Intensity</source>
        <translation>Intensité acoustique</translation>
    </message>
    <message>
        <source>Sound Pressure (Lprev)</source>
        <translation>Pression acoustique (Lprev)</translation>
    </message>
    <message>
        <source>Select criteria</source>
        <translation>Choisir le critère</translation>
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
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Set depth to current construction depth</source>
        <translation>Prendre l&apos;épaisseur de la construction actuelle</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>Leak only</source>
        <translation>Fuite seule</translation>
    </message>
    <message>
        <source>Slit</source>
        <translation>Fente</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Show slit position in wall</source>
        <translation>Afficher la position de la fente dans la paroi</translation>
    </message>
    <message>
        <source>Rainfall rate</source>
        <translation>Intensité de pluie</translation>
    </message>
    <message>
        <source>Rainfall</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Modérée</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>Intense</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Cloudburst</source>
        <translation>Averse torrentielle</translation>
    </message>
    <message>
        <source>Select floor covering from list</source>
        <translation>Choisir le revêtement de sol dans la liste</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Evaluation Standard</source>
        <translation>Norme d&apos;évaluation</translation>
    </message>
    <message>
        <source>click to toggle STC/Rw</source>
        <translation>cliquer pour basculer STC/Rw</translation>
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
        <translation>Paramètres de calcul</translation>
    </message>
    <message>
        <source>Sound Field</source>
        <translation>Champ sonore</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Diffus</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Empirical factors</source>
        <translation>Facteurs empiriques</translation>
    </message>
</context>
<context>
    <name>TSlitform</name>
    <message>
        <source>Slit properties</source>
        <translation>Propriétés de la fente</translation>
    </message>
    <message>
        <source>Slit position in wall</source>
        <translation>Position de la fente dans la paroi</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Mechel slit properties</source>
        <translation>Propriétés de la fente selon Mechel</translation>
    </message>
    <message>
        <source>Set to Mechel calculation in Tools/Settings...</source>
        <translation>Choisir le calcul de Mechel dans Outils/Paramètres...</translation>
    </message>
    <message>
        <source>Sealed</source>
        <translation>Étanche</translation>
    </message>
    <message>
        <source>Unsealed</source>
        <translation>Non étanche</translation>
    </message>
    <message>
        <source>Mass side 1</source>
        <translation>Masse côté 1</translation>
    </message>
    <message>
        <source>Mass of sealant on side 1 of slit</source>
        <translation>Masse du mastic côté 1 de la fente</translation>
    </message>
    <message>
        <source>Mass side 2</source>
        <translation>Masse côté 2</translation>
    </message>
    <message>
        <source>Mass of sealant on side 2 of slit</source>
        <translation>Masse du mastic côté 2 de la fente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>TSorvoSettings</name>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Roof</source>
        <translation>Toiture</translation>
    </message>
    <message>
        <source>Leaks</source>
        <translation>Fuites</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Auralisation</source>
        <translation>Auralisation</translation>
    </message>
    <message>
        <source>Flanking</source>
        <translation>Transmission latérale</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>TUnitsPage</name>
    <message>
        <source>Select units</source>
        <translation>Choisir les unités</translation>
    </message>
    <message>
        <source>Metric (mm kg)</source>
        <translation>Métrique (mm kg)</translation>
    </message>
    <message>
        <source>English (inches pounds)</source>
        <translation>Anglo-saxon (pouces livres)</translation>
    </message>
    <message>
        <source>Every window shows the new units as soon as you press OK or Apply; the construction does not change.</source>
        <translation>Toutes les fenêtres affichent les nouvelles unités dès que vous cliquez sur OK ou Appliquer ; la construction ne change pas.</translation>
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
        <translation>Fichier de données composite Sorvo</translation>
    </message>
    <message>
        <source>Sorvo Composite data file</source>
        <translation>Fichier de données composite Sorvo</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Please input element area</source>
        <translation>Entrez la surface de l&apos;élément</translation>
    </message>
    <message>
        <source>The Element name maximum number of characters is 13</source>
        <translation>Le nom de l&apos;élément ne peut pas dépasser 13 caractères</translation>
    </message>
    <message>
        <source>An area cannot be negative: &apos;%1&apos;</source>
        <translation>Une surface ne peut pas être négative : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; n&apos;est pas une valeur numérique valide</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Composite TL</source>
        <translation>Affaiblissement composite</translation>
    </message>
    <message>
        <source>Sound Reduction Index(dB)</source>
        <translation>Indice d&apos;affaiblissement acoustique (dB)</translation>
    </message>
    <message>
        <source>Transmission Loss(dB)</source>
        <translation>Affaiblissement acoustique (dB)</translation>
    </message>
    <message>
        <source>The Composite TL Calculator is full.
All 14 rows contain data.</source>
        <translation>Le calculateur d&apos;affaiblissement composite est plein.
Les 14 lignes contiennent des données.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Return to Sorvo, keep data</source>
        <translation>Retour à Sorvo, conserver les données</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <translation>Supprimer une ligne</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Show/hide element plots</source>
        <translation>Afficher/masquer les courbes des éléments</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler la saisie</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>STC/Rw Toggle</source>
        <translation>Bascule STC/Rw</translation>
    </message>
    <message>
        <source>Click to </source>
        <translation>Cliquer pour </translation>
    </message>
    <message>
        <source>C adaption terms from ISO 717-1</source>
        <translation>Termes d&apos;adaptation C selon ISO 717-1</translation>
    </message>
    <message>
        <source>Frequency range for adaption terms</source>
        <translation>Plage de fréquences des termes d&apos;adaptation</translation>
    </message>
    <message>
        <source>OITC term according to  ASTM E413-10</source>
        <translation>Terme OITC selon  ASTM E413-10</translation>
    </message>
    <message>
        <source>Composite TL Calculator</source>
        <translation>Calculateur d&apos;affaiblissement composite</translation>
    </message>
    <message>
        <source>File name: </source>
        <translation>Nom de fichier : </translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>Le presse-papiers ne contient pas de texte</translation>
    </message>
    <message>
        <source>Element %1: the area &apos;%2&apos; is outside %3 to %4 %5.</source>
        <translation>Élément %1 : la surface &apos;%2&apos; est en dehors de %3 à %4 %5.</translation>
    </message>
    <message>
        <source>Element %1 at %2 Hz: &apos;%3&apos; is outside %4 to %5 dB.</source>
        <translation>Élément %1 à %2 Hz : &apos;%3&apos; est en dehors de %4 à %5 dB.</translation>
    </message>
    <message>
        <source>The calculation was not saved: a value in the window is not accepted.</source>
        <translation>Le calcul n&apos;a pas été enregistré : une valeur de la fenêtre n&apos;est pas acceptée.</translation>
    </message>
    <message>
        <source>The result is not added: at %1 Hz its transmission loss of %2 dB is outside %3 to %4 dB.</source>
        <translation>Le résultat n&apos;est pas ajouté : à %1 Hz, son affaiblissement acoustique de %2 dB est en dehors de %3 à %4 dB.</translation>
    </message>
    <message>
        <source>Rows of the pasted text below the table&apos;s last row were not taken: %1. The totals are those of the rows taken.</source>
        <translation>Lignes du texte collé au-delà de la dernière ligne du tableau non reprises : %1. Les totaux sont ceux des lignes reprises.</translation>
    </message>
    <message>
        <source>The composite file cannot keep %1: element names keep Western European letters only.</source>
        <translation>Le fichier composite ne peut pas enregistrer %1 : les noms d&apos;élément n&apos;admettent que les lettres d&apos;Europe occidentale.</translation>
    </message>
    <message>
        <source>Element %1: the name &apos;%2&apos; is not taken. %3</source>
        <translation>Élément %1 : le nom &apos;%2&apos; n&apos;est pas repris. %3</translation>
    </message>
    <message>
        <source>The names of these elements were not taken and keep what they held: %1. %2</source>
        <translation>Les noms de ces éléments n&apos;ont pas été repris et gardent leur contenu : %1. %2</translation>
    </message>
</context>
<context>
    <name>sorvo::TConstructionController</name>
    <message>
        <source>solid joists (or wood I beams)</source>
        <translation>solives pleines (ou poutres en I bois)</translation>
    </message>
    <message>
        <source>resil. rail/bar</source>
        <translation>rail/barre résilient</translation>
    </message>
    <message>
        <source>     Wall     </source>
        <translation>     Paroi     </translation>
    </message>
    <message>
        <source>     Ceiling      </source>
        <translation>     Plafond      </translation>
    </message>
    <message>
        <source>     Floor     </source>
        <translation>     Plancher     </translation>
    </message>
    <message>
        <source>     Roof     </source>
        <translation>     Toiture     </translation>
    </message>
    <message>
        <source>     Glazing     </source>
        <translation>     Vitrage     </translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>double</source>
        <translation>double</translation>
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
        <translation>Boîte de dialogue PDF du calculateur composite</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Sorvo.pdf</source>
        <translation>Sorvo.pdf</translation>
    </message>
    <message>
        <source>Choose the PDF file</source>
        <translation>Choisir le fichier PDF</translation>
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
        <translation>Enregistrer et PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>sorvo::TFMMaterialRegionsProperty</name>
    <message>
        <source>Material region properties</source>
        <translation>Propriétés régionales du matériau</translation>
    </message>
    <message>
        <source>Select country by list</source>
        <translation>Sélectionner les pays dans la liste</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>sorvo::TFMMaterialsUserLists</name>
    <message>
        <source>Adjust User List file locations...</source>
        <translation>Modifier l&apos;emplacement des listes utilisateur...</translation>
    </message>
    <message>
        <source>Materials User list</source>
        <translation>Liste utilisateur des matériaux</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Profile User list</source>
        <translation>Liste utilisateur des profils</translation>
    </message>
    <message>
        <source>Glazing User list</source>
        <translation>Liste utilisateur des vitrages</translation>
    </message>
    <message>
        <source>Floor Cover User list</source>
        <translation>Liste utilisateur des revêtements de sol</translation>
    </message>
    <message>
        <source>Porous Material User list</source>
        <translation>Liste utilisateur des matériaux poreux</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>XML data (*.xml)</source>
        <translation>Données XML (*.xml)</translation>
    </message>
    <message>
        <source>The list locations could not be stored in %1; they hold for this run only.</source>
        <translation>Les emplacements des listes n&apos;ont pas pu être enregistrés dans %1 ; ils ne valent que pour cette session.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFMRegionSettings</name>
    <message>
        <source>Region settings</source>
        <translation>Paramètres de région</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>View by region</source>
        <translation>Afficher par région</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The region settings could not be stored in %1.</source>
        <translation>Les paramètres de région n&apos;ont pas pu être enregistrés dans %1.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFacingAbsorberForm</name>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Flow resistivity</source>
        <translation>Résistivité à l&apos;écoulement</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
</context>
<context>
    <name>sorvo::TFieldForm</name>
    <message>
        <source>%1 must be greater than 0</source>
        <translation>%1 doit être supérieur à 0</translation>
    </message>
</context>
<context>
    <name>sorvo::TFloorCoverTable</name>
    <message>
        <source>Floor Cover</source>
        <translation>Revêtement de sol</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>épaisseur</translation>
    </message>
    <message>
        <source>underlay</source>
        <translation>sous-couche</translation>
    </message>
    <message>
        <source>warning number of materials can not exceed 250</source>
        <translation>attention : le nombre de matériaux ne peut pas dépasser 250</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Row %1 (%2): %3. Nothing was saved.</source>
        <translation>Ligne %1 (%2) : %3. Rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmAbsorberProperties</name>
    <message>
        <source>Absorber Properties</source>
        <translation>Propriétés de l&apos;absorbant</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>Flow Resistivity Estimator</source>
        <translation>Estimation de la résistivité à l&apos;écoulement</translation>
    </message>
    <message>
        <source>Fibre Type</source>
        <translation>Type de fibre</translation>
    </message>
    <message>
        <source>Fibreglass</source>
        <translation>Laine de verre</translation>
    </message>
    <message>
        <source>Mineral Wool</source>
        <translation>Laine minérale</translation>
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
        <translation>Revêtements de sol Δ Ln (ISO 140/8)</translation>
    </message>
    <message>
        <source>insert a blank line above</source>
        <translation>insérer une ligne vide au-dessus</translation>
    </message>
    <message>
        <source>delete this line</source>
        <translation>supprimer cette ligne</translation>
    </message>
    <message>
        <source>paste values to selected row</source>
        <translation>coller les valeurs dans la ligne sélectionnée</translation>
    </message>
    <message>
        <source>save edits </source>
        <translation>enregistrer les modifications </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>close this form</source>
        <translation>fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>Le presse-papiers ne contient pas de texte</translation>
    </message>
    <message>
        <source>flooring materials file saved</source>
        <translation>fichier des revêtements de sol enregistré</translation>
    </message>
    <message>
        <source>data has changed, do you want to save</source>
        <translation>les données ont changé, voulez-vous enregistrer</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmIndoorOutDoorCalc</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Sorvo Outdoor to Indoor calculation (*.soz);;All files (*.*)</source>
        <translation>Calcul extérieur-intérieur Sorvo (*.soz);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Outdoor to Indoor Calc</source>
        <translation>Calcul extérieur-intérieur</translation>
    </message>
    <message>
        <source>Sorvo Outdoor to Indoor (*.soz)</source>
        <translation>Extérieur-intérieur Sorvo (*.soz)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Element </source>
        <translation>Élément </translation>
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
        <translation>Lp élément</translation>
    </message>
    <message>
        <source>Sound Level (dB)</source>
        <translation>Niveau sonore (dB)</translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>Le presse-papiers ne contient pas de texte</translation>
    </message>
    <message>
        <source>The calculation was not saved: a value in the window is not accepted.</source>
        <translation>Le calcul n&apos;a pas été enregistré : une valeur de la fenêtre n&apos;est pas acceptée.</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmJoistDialog</name>
    <message>
        <source>Joist properties</source>
        <translation>Propriétés des solives</translation>
    </message>
    <message>
        <source>Change to default</source>
        <translation>Revenir au défaut</translation>
    </message>
    <message>
        <source>The default joist type is timber.</source>
        <translation>Le type de solive par défaut est le bois.</translation>
    </message>
    <message>
        <source>Joist length equals Roof/floor length</source>
        <translation>La longueur de solive est égale à la longueur de la toiture/du plancher</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmMaterial</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Stiffness</source>
        <translation>Rigidité</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Work out the other stiffness entry</source>
        <translation>Calculer l&apos;autre valeur de rigidité</translation>
    </message>
    <message>
        <source>Orthotropic ratio (By/Bx)</source>
        <translation>Rapport d&apos;orthotropie (By/Bx)</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>Core Properties</source>
        <translation>Propriétés de l&apos;âme</translation>
    </message>
    <message>
        <source>Steps of 0.38 mm</source>
        <translation>Pas de 0.38 mm</translation>
    </message>
    <message>
        <source>Core modulus (MPa)</source>
        <translation>Module de l&apos;âme (MPa)</translation>
    </message>
    <message>
        <source>Core loss factor</source>
        <translation>Facteur de pertes de l&apos;âme</translation>
    </message>
    <message>
        <source>Plateau height (dB)  </source>
        <translation>Hauteur du plateau (dB)  </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Core thickness </source>
        <translation>Épaisseur de l&apos;âme </translation>
    </message>
    <message>
        <source>Core density</source>
        <translation>Masse volumique de l&apos;âme</translation>
    </message>
    <message>
        <source>Layer 1</source>
        <translation>Couche 1</translation>
    </message>
    <message>
        <source>Layer 2</source>
        <translation>Couche 2</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmMaterialsList</name>
    <message>
        <source>Materials Selection</source>
        <translation>Sélection des matériaux</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmPanelDimensions</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Enter the test panel height and length</source>
        <translation>Saisir la hauteur et la longueur du panneau d&apos;essai</translation>
    </message>
    <message>
        <source>Partition properties</source>
        <translation>Propriétés de la paroi</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Set Sewells correction in Tools/Settings...</source>
        <translation>Définir la correction de Sewell dans Outils/Paramètres...</translation>
    </message>
    <message>
        <source>Set edge damping in Tools/Settings...</source>
        <translation>Définir l&apos;amortissement des bords dans Outils/Paramètres...</translation>
    </message>
    <message>
        <source>Room properties</source>
        <translation>Propriétés du local</translation>
    </message>
    <message>
        <source>Reverberation time</source>
        <translation>Temps de réverbération</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Roof/floor properties</source>
        <translation>Propriétés de la toiture/du plancher</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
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
        <translation>Profils standard</translation>
    </message>
    <message>
        <source>Choose profile</source>
        <translation>Choisir le profil</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Crown width</source>
        <translation>Largeur de crête</translation>
    </message>
    <message>
        <source>Valley width</source>
        <translation>Largeur de creux</translation>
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
        <translation>Utiliser Lam + Windle</translation>
    </message>
    <message>
        <source>Lc/Lw</source>
        <translation>Lc/Lw</translation>
    </message>
    <message>
        <source>ratio of crown to web dimensions</source>
        <translation>rapport des dimensions crête/âme</translation>
    </message>
    <message>
        <source>Heckl</source>
        <translation>Heckl</translation>
    </message>
    <message>
        <source>Calculation model</source>
        <translation>Modèle de calcul</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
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
        <translation>Temps de réverbération

Si vous ne connaissez pas le temps de réverbération
du local et ne pouvez pas le calculer, vous
pouvez l&apos;estimer à partir du tableau ci-dessous.
Cela introduit bien sûr une imprécision dans
l&apos;estimation du niveau sonore du local, car
ces valeurs sont indicatives.
Si possible, mesurez ou calculez le TR

Type de local                  T (s)
Séjour                          0.5
Chambre                         0.3
Chambre d&apos;hôtel                 0.4
Bureau (dalles acoustiques)     0.4
Bureau (plafond dur)            0.7
Amphithéâtre                    1.0
Salle de congrès                1.5</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmSONexport</name>
    <message>
        <source>XML File Save</source>
        <translation>Enregistrement du fichier XML</translation>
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
        <translation>&apos;%1&apos; n&apos;est pas une valeur numérique valide</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmTextureProperty</name>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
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
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>sorvo::TForm4</name>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Decrease Zoom</source>
        <translation>Réduire le zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Increase Zoom</source>
        <translation>Augmenter le zoom</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>Niveau de zoom</translation>
    </message>
    <message>
        <source>Close document</source>
        <translation>Fermer le document</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>sorvo::TFormAudioSource</name>
    <message>
        <source>Wave files (*.wav);;All files (*)</source>
        <translation>Fichiers wave (*.wav);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>sorvo::THelpWindow</name>
    <message>
        <source>Choose a Page</source>
        <translation>Choisir une page</translation>
    </message>
    <message>
        <source>Pages about &quot;%1&quot;:</source>
        <translation>Pages sur « %1 » :</translation>
    </message>
</context>
<context>
    <name>sorvo::TListeningController</name>
    <message>
        <source>left click to hear the source, right click for properties</source>
        <translation>clic gauche pour écouter la source, clic droit pour les propriétés</translation>
    </message>
    <message>
        <source>left click to hear the receive room, right click for properties</source>
        <translation>clic gauche pour écouter le local de réception, clic droit pour les propriétés</translation>
    </message>
    <message>
        <source>No audio output is available on this computer, so the sound cannot be played.</source>
        <translation>Aucune sortie audio n&apos;est disponible sur cet ordinateur : le son ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The sound module %1 could not be loaded, so no sound can be played or recorded: %2</source>
        <translation>Le module audio %1 n&apos;a pas pu être chargé, donc aucun son ne peut être lu ni enregistré : %2</translation>
    </message>
    <message>
        <source>the file belongs to another build of the program.</source>
        <translation>le fichier provient d&apos;une autre compilation du programme.</translation>
    </message>
    <message>
        <source>No audio input is available on this computer, so the line input cannot be heard.</source>
        <translation>Aucune entrée audio n&apos;est disponible sur cet ordinateur : l&apos;entrée ligne ne peut pas être écoutée.</translation>
    </message>
</context>
<context>
    <name>sorvo::TMaterialForm</name>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Young&apos;s modulus</source>
        <translation>Module d&apos;Young</translation>
    </message>
    <message>
        <source>fc.m</source>
        <translation>fc.m</translation>
    </message>
    <message>
        <source>Skin thickness</source>
        <translation>Épaisseur de peau</translation>
    </message>
    <message>
        <source>Core thickness can not be zero for ElasticCore materials</source>
        <translation>L&apos;épaisseur de l&apos;âme ne peut pas être nulle pour les matériaux à âme élastique</translation>
    </message>
    <message>
        <source>Core modulus</source>
        <translation>Module de l&apos;âme</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Face B</translation>
    </message>
    <message>
        <source>Loss factor</source>
        <translation>Facteur de pertes</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Orthotropic ratio</source>
        <translation>Rapport d&apos;orthotropie</translation>
    </message>
    <message>
        <source>Core thickness</source>
        <translation>Épaisseur de l&apos;âme</translation>
    </message>
    <message>
        <source>Core density</source>
        <translation>Masse volumique de l&apos;âme</translation>
    </message>
    <message>
        <source>Core loss factor</source>
        <translation>Facteur de pertes de l&apos;âme</translation>
    </message>
    <message>
        <source>Plateau height</source>
        <translation>Hauteur du plateau</translation>
    </message>
    <message>
        <source>These values do not go together: %1</source>
        <translation>Ces valeurs ne vont pas ensemble : %1</translation>
    </message>
    <message>
        <source>The profile&apos;s period</source>
        <translation>Le pas du profil</translation>
    </message>
</context>
<context>
    <name>sorvo::TMaterialsEditorForm</name>
    <message>
        <source>SORVO Materials Editor</source>
        <translation>Éditeur de matériaux SORVO</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler la saisie</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Régions</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Liste utilisateur</translation>
    </message>
    <message>
        <source>Sorvo</source>
        <translation>Sorvo</translation>
    </message>
    <message>
        <source>Count: 0</source>
        <translation>Nombre : 0</translation>
    </message>
    <message>
        <source>Move selected item up the list</source>
        <translation>Monter l&apos;élément sélectionné dans la liste</translation>
    </message>
    <message>
        <source>Move selected item down the list</source>
        <translation>Descendre l&apos;élément sélectionné dans la liste</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Duplicate the selected item</source>
        <translation>Dupliquer l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Un/Lock the selected item (Ctrl+L)</source>
        <translation>Verrouiller/déverrouiller l&apos;élément sélectionné (Ctrl+L)</translation>
    </message>
    <message>
        <source>Expert Mode Security Settings:</source>
        <translation>Paramètres de sécurité du mode expert :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>Face A</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Thickness </source>
        <translation>Épaisseur </translation>
    </message>
    <message>
        <source>Youngs Modulus </source>
        <translation>Module d&apos;Young </translation>
    </message>
    <message>
        <source>fc.m</source>
        <translation>fc.m</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Amortissement</translation>
    </message>
    <message>
        <source>Orthotropic Ratio</source>
        <translation>Rapport d&apos;orthotropie</translation>
    </message>
    <message>
        <source>Poissons Ratio</source>
        <translation>Coefficient de Poisson</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>... </source>
        <translation>... </translation>
    </message>
    <message>
        <source>Texture...</source>
        <translation>Texture...</translation>
    </message>
    <message>
        <source>Show advanced...</source>
        <translation>Afficher les options avancées...</translation>
    </message>
    <message>
        <source>A → B</source>
        <translation>A → B</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>Âme</translation>
    </message>
    <message>
        <source>Core type</source>
        <translation>Type d&apos;âme</translation>
    </message>
    <message>
        <source>Modulus</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Loss Factor</source>
        <translation>Facteur de pertes</translation>
    </message>
    <message>
        <source>Plateau Height</source>
        <translation>Hauteur du plateau</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>Face B</translation>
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
        <translation>Afficher les régions...</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>Corrugations</source>
        <translation>Ondulations</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>Trapézoïdal</translation>
    </message>
    <message>
        <source>Glazing</source>
        <translation>Vitrage</translation>
    </message>
    <message>
        <source>Floor Cover</source>
        <translation>Revêtement de sol</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Floor Cover Thickness</source>
        <translation>Épaisseur du revêtement de sol</translation>
    </message>
    <message>
        <source>Underlay Thickness</source>
        <translation>Épaisseur de la sous-couche</translation>
    </message>
    <message>
        <source>Base Floor Type</source>
        <translation>Type de plancher support</translation>
    </message>
    <message>
        <source>Heavy Weight</source>
        <translation>Lourd</translation>
    </message>
    <message>
        <source>Light Weight</source>
        <translation>Léger</translation>
    </message>
    <message>
        <source>Underlay</source>
        <translation>Sous-couche</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Edit cell</source>
        <translation>Modifier la cellule</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy selected range from table</source>
        <translation>Copier la plage sélectionnée du tableau</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste into Table</source>
        <translation>Coller dans le tableau</translation>
    </message>
    <message>
        <source>Porous Material</source>
        <translation>Matériau poreux</translation>
    </message>
    <message>
        <source>Flow Resistivity  </source>
        <translation>Résistivité à l&apos;écoulement  </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Toggle lock</source>
        <translation>Verrouiller/déverrouiller</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Adjust region settings</source>
        <translation>Modifier les paramètres de région</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Import item(s)...</source>
        <translation>Importer des éléments...</translation>
    </message>
    <message>
        <source>Export selected item...</source>
        <translation>Exporter l&apos;élément sélectionné...</translation>
    </message>
    <message>
        <source>Backup...</source>
        <translation>Sauvegarde...</translation>
    </message>
    <message>
        <source>Restore: From back up file</source>
        <translation>Restaurer : depuis un fichier de sauvegarde</translation>
    </message>
    <message>
        <source>SORVO Materials file</source>
        <translation>Fichier des matériaux SORVO</translation>
    </message>
    <message>
        <source>SORVO Profiles file</source>
        <translation>Fichier des profils SORVO</translation>
    </message>
    <message>
        <source>SORVO Glazing file</source>
        <translation>Fichier des vitrages SORVO</translation>
    </message>
    <message>
        <source>SORVO Floor Covers file</source>
        <translation>Fichier des revêtements de sol SORVO</translation>
    </message>
    <message>
        <source>SORVO Absorption file</source>
        <translation>Fichier des absorbants SORVO</translation>
    </message>
    <message>
        <source>Restore All SORVO Factory files</source>
        <translation>Restaurer tous les fichiers d&apos;usine SORVO</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Restore: Sorvo factory files</source>
        <translation>Restaurer : fichiers d&apos;usine Sorvo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>User locked</source>
        <translation>Verrouillé par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Sorvo protected</source>
        <translation>Protégé par Sorvo</translation>
    </message>
    <message>
        <source>&lt;&lt; Hide Regions</source>
        <translation>&lt;&lt; Masquer les régions</translation>
    </message>
    <message>
        <source>&lt;&lt; Hide advanced</source>
        <translation>&lt;&lt; Masquer les options avancées</translation>
    </message>
</context>
<context>
    <name>sorvo::TOutdoorChart</name>
    <message>
        <source>Copy Graph to Clipboard</source>
        <translation>Copier le graphique dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>sorvo::TPDFDialog</name>
    <message>
        <source>PDF Dialog</source>
        <translation>Boîte de dialogue PDF</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Sorvo.pdf</source>
        <translation>Sorvo.pdf</translation>
    </message>
    <message>
        <source>Choose the PDF file</source>
        <translation>Choisir le fichier PDF</translation>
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
        <translation>Enregistrer et PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Acrobat file (*.pdf)</source>
        <translation>Fichier Acrobat (*.pdf)</translation>
    </message>
</context>
<context>
    <name>sorvo::TPanelDimensionsForm</name>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Room volume</source>
        <translation>Volume de la pièce</translation>
    </message>
    <message>
        <source>Reverberation time</source>
        <translation>Temps de réverbération</translation>
    </message>
    <message>
        <source>Area should not be less than 1.2m2</source>
        <translation>La surface ne doit pas être inférieure à 1.2m2</translation>
    </message>
</context>
<context>
    <name>sorvo::TPartGridForm</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Rib Width </source>
        <translation>Largeur de nervure </translation>
    </message>
    <message>
        <source>Rib Period </source>
        <translation>Pas des nervures </translation>
    </message>
    <message>
        <source>Rib Valley </source>
        <translation>Creux de nervure </translation>
    </message>
    <message>
        <source>Rib Height </source>
        <translation>Hauteur de nervure </translation>
    </message>
    <message>
        <source>Skin thickness</source>
        <translation>Épaisseur de peau</translation>
    </message>
    <message>
        <source>Core thickness can not be zero for ElasticCore materials</source>
        <translation>L&apos;épaisseur de l&apos;âme ne peut pas être nulle pour les matériaux à âme élastique</translation>
    </message>
</context>
<context>
    <name>sorvo::TProfileSketch</name>
    <message>
        <source>period</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>crête</translation>
    </message>
    <message>
        <source>valley</source>
        <translation>creux</translation>
    </message>
</context>
<context>
    <name>sorvo::TProgramHelp</name>
    <message>
        <source>Sorvo Help</source>
        <translation>Aide de Sorvo</translation>
    </message>
    <message>
        <source>it is not a help collection</source>
        <translation>ce n&apos;est pas une collection d&apos;aide</translation>
    </message>
    <message>
        <source>it does not hold Sorvo&apos;s guide</source>
        <translation>il ne contient pas le guide de Sorvo</translation>
    </message>
    <message>
        <source>its contents page cannot be read</source>
        <translation>sa page de sommaire est illisible</translation>
    </message>
</context>
<context>
    <name>sorvo::TProjectController</name>
    <message>
        <source>Sorvo data files</source>
        <translation>Fichiers de données Sorvo</translation>
    </message>
    <message>
        <source>Sound Insulation Prediction</source>
        <translation>Prévision de l&apos;isolement acoustique</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>File name: </source>
        <translation>Nom de fichier : </translation>
    </message>
    <message>
        <source>The project was not saved: the construction does not calculate.</source>
        <translation>Le projet n&apos;a pas été enregistré : la construction ne se calcule pas.</translation>
    </message>
    <message>
        <source>The project was not saved: %1 is a file of an older release, which Sorvo reads but never writes. Save the project as a Sorvo data file (.sxl).</source>
        <translation>Le projet n&apos;a pas été enregistré : %1 est un fichier d&apos;une version antérieure, que Sorvo lit mais n&apos;écrit jamais. Enregistrez le projet comme fichier de données Sorvo (.sxl).</translation>
    </message>
    <message>
        <source>The project was not saved: %1</source>
        <translation>Le projet n&apos;a pas été enregistré : %1</translation>
    </message>
</context>
<context>
    <name>sorvo::TResultsController</name>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>Le presse-papiers ne contient pas de texte</translation>
    </message>
    <message>
        <source>The drawing is too large to copy.</source>
        <translation>Le dessin est trop grand pour être copié.</translation>
    </message>
</context>
<context>
    <name>sorvo::TRoofPage</name>
    <message>
        <source>Area of Laboratory rainfall (ISO 140-18)</source>
        <translation>Surface de la pluie de laboratoire (ISO 140-18)</translation>
    </message>
    <message>
        <source>Laboratory rainfall (ISO 140-18) Area</source>
        <translation>Surface de pluie de laboratoire (ISO 140-18)</translation>
    </message>
    <message>
        <source>Roof Area</source>
        <translation>Surface de la toiture</translation>
    </message>
</context>
<context>
    <name>sorvo::TTextureForm</name>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Choose texture</source>
        <translation>Choisir la texture</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
