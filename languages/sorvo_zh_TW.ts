<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>MaterialKind</name>
    <message>
        <source>Isotropic</source>
        <translation>等向性</translation>
    </message>
    <message>
        <source>Orthotropic</source>
        <translation>正交異向性</translation>
    </message>
    <message>
        <source>Elastic Core</source>
        <translation>彈性芯材</translation>
    </message>
    <message>
        <source>InElastic Core</source>
        <translation>剛性芯材</translation>
    </message>
    <message>
        <source>Trapezoidal profile</source>
        <translation>梯形壓型板</translation>
    </message>
    <message>
        <source>Corrugated profile</source>
        <translation>波浪壓型板</translation>
    </message>
</context>
<context>
    <name>OutdoorReport</name>
    <message>
        <source>Elements 6 to 8 carry area: the room sound level includes them.</source>
        <translation>單元 6 至 8 具有面積：室內聲級已將其計入。</translation>
    </message>
    <message>
        <source>Title :%1</source>
        <translation>標題：%1</translation>
    </message>
    <message>
        <source>Comments :</source>
        <translation>備註：</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>聲源</translation>
    </message>
    <message>
        <source>Equation Constant</source>
        <translation>公式常數</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>PdfNames</name>
    <message>
        <source>The PDF was not written: it has no name.</source>
        <translation>未寫入 PDF：它沒有名稱。</translation>
    </message>
    <message>
        <source>The PDF was not written: %1 is a Sorvo project or calculation, which a report never replaces. Give the PDF a name ending in .pdf.</source>
        <translation>未寫入 PDF：%1 是 Sorvo 專案或計算檔，報告絕不會取代它。請為 PDF 取一個以 .pdf 結尾的名稱。</translation>
    </message>
    <message>
        <source>The PDF was not written: %1 is a folder.</source>
        <translation>未寫入 PDF：%1 是資料夾。</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source>The printer %1 cannot print.</source>
        <translation>印表機 %1 無法列印。</translation>
    </message>
    <message>
        <source>The printer %1 did not finish the report.</source>
        <translation>印表機 %1 未完成報告。</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: %2</source>
        <translation>無法寫入 PDF 檔案 %1：%2</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: the page could not be started.</source>
        <translation>無法寫入 PDF 檔案 %1：無法開始頁面。</translation>
    </message>
    <message>
        <source>The PDF file %1 cannot be written: the page could not be finished.</source>
        <translation>無法寫入 PDF 檔案 %1：無法完成頁面。</translation>
    </message>
    <message>
        <source>The PDF file %1 was not written: there is no report of this kind.</source>
        <translation>未寫入 PDF 檔案 %1：沒有此類報告。</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。要取代它嗎？</translation>
    </message>
</context>
<context>
    <name>Sorvo</name>
    <message>
        <source>Sound Insulation Prediction</source>
        <comment>TxtSoundInsulationPrediction</comment>
        <translation>隔音性能預測</translation>
    </message>
    <message>
        <source>Impact Sound Prediction</source>
        <comment>TxtImpactSoundPrediction</comment>
        <translation>衝擊音預測</translation>
    </message>
    <message>
        <source>Rainfall Noise Prediction</source>
        <comment>TxtRainfallNoisePrediction</comment>
        <translation>雨噪音預測</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>TxtArea</comment>
        <translation>面積</translation>
    </message>
    <message>
        <source>Please input element area</source>
        <comment>TxtPleaseInputElementArea</comment>
        <translation>請輸入單元面積</translation>
    </message>
    <message>
        <source>Surface Mass </source>
        <comment>TxtSurfaceMass</comment>
        <translation>面密度 </translation>
    </message>
    <message>
        <source>Critical Freq </source>
        <comment>TxtCriticalFreq</comment>
        <translation>臨界頻率 </translation>
    </message>
    <message>
        <source>Mass-air-mass </source>
        <comment>TxtMassAirMass</comment>
        <translation>質量-空氣-質量 </translation>
    </message>
    <message>
        <source>Triple glazing has not been validated with glazing thickness &gt; 7.5 mm<byte value="xd"/>Treat answers with caution</source>
        <comment>TxtTripleGlazingNotValidated</comment>
        <translation>三層玻璃在玻璃厚度 &gt; 7.5 mm 時尚未驗證<byte value="xd"/>請謹慎看待結果</translation>
    </message>
    <message>
        <source>Minimum air gap is 3mm</source>
        <comment>TxtMinimumAirGapIs3mm</comment>
        <translation>最小空氣層為 3mm</translation>
    </message>
    <message>
        <source>PDF Save As</source>
        <comment>TxtPDFSaveAs</comment>
        <translation>PDF 另存新檔</translation>
    </message>
    <message>
        <source>Save As</source>
        <comment>TxtSaveAs</comment>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Input caption</source>
        <comment>TxtInputCaption</comment>
        <translation>輸入標題</translation>
    </message>
    <message>
        <source>caption for construction</source>
        <comment>TxtCaptionForConstruction</comment>
        <translation>構造的標題</translation>
    </message>
    <message>
        <source>Panel Size </source>
        <comment>TxtPanelSize</comment>
        <translation>板材尺寸 </translation>
    </message>
    <message>
        <source>Leak area  </source>
        <comment>TxtLeakArea</comment>
        <translation>滲漏面積  </translation>
    </message>
    <message>
        <source>Panel area  </source>
        <comment>TxtPanelArea</comment>
        <translation>板材面積  </translation>
    </message>
    <message>
        <source>Flow Resistivity  </source>
        <comment>TxtFlowResistivity</comment>
        <translation>流阻率  </translation>
    </message>
    <message>
        <source>Leak depth must be greater than zero</source>
        <comment>TxtLeakDepthMustBeGreaterThanZero</comment>
        <translation>滲漏深度必須大於零</translation>
    </message>
    <message>
        <source>Timber Joists</source>
        <comment>TxtTimberJoists</comment>
        <translation>木擱柵</translation>
    </message>
    <message>
        <source>ZGirt Joists</source>
        <comment>TxtZGirtJoists</comment>
        <translation>Z 型鋼擱柵</translation>
    </message>
    <message>
        <source>Custom Joists</source>
        <comment>TxtCustomJoists</comment>
        <translation>自訂擱柵</translation>
    </message>
    <message>
        <source> must be greater than</source>
        <comment>TxtMustBeGreaterThan</comment>
        <translation> 必須大於</translation>
    </message>
    <message>
        <source> must be greater than zero</source>
        <comment>TxtMustBeGreaterThanZero</comment>
        <translation> 必須大於零</translation>
    </message>
    <message>
        <source>Joist spacing</source>
        <comment>TxtJoistSpacing</comment>
        <translation>擱柵間距</translation>
    </message>
    <message>
        <source>Absorption thickness</source>
        <comment>TxtAbsorptionThickness</comment>
        <translation>吸音材厚度</translation>
    </message>
    <message>
        <source>With </source>
        <comment>TxtWith</comment>
        <translation>使用 </translation>
    </message>
    <message>
        <source>Sorry, you can not have Elastic or Stiff core materials in this layer</source>
        <comment>TxtNoElasticOrStiffCoreInLayer</comment>
        <translation>抱歉，此層不可使用彈性或剛性芯材</translation>
    </message>
    <message>
        <source>The Composite TL Calculator is full.
All 14 rows contain data.</source>
        <comment>TxtCompositeTLCalculatorFull</comment>
        <translation>複合傳音損失計算器已滿。
全部 14 列皆有資料。</translation>
    </message>
    <message>
        <source>Natural rain comprises a range of different drop sizes.

The area of Natural rainfall is equal to the area of the Roof.</source>
        <comment>TxtNaturalRainDropsNote</comment>
        <translation>自然降雨包含各種不同大小的雨滴。

自然降雨的面積等於屋頂面積。</translation>
    </message>
    <message>
        <source>(Uncheck to hide message and change rain type)</source>
        <comment>TxtUncheckHideMessageChangeRainType</comment>
        <translation>(取消勾選以隱藏訊息並變更降雨類型)</translation>
    </message>
    <message>
        <source>Floor covers not yet validated <byte value="xd"/> for light weight floors</source>
        <comment>TxtFloorCoversNotValidatedLightweight</comment>
        <translation>地板面材尚未驗證 <byte value="xd"/> 適用於輕質樓板</translation>
    </message>
    <message>
        <source>Australia</source>
        <comment>TxtAustralia</comment>
        <translation>澳洲</translation>
    </message>
    <message>
        <source>Chile</source>
        <comment>TxtChile</comment>
        <translation>智利</translation>
    </message>
    <message>
        <source>China</source>
        <comment>TxtChina</comment>
        <translation>中國</translation>
    </message>
    <message>
        <source>France</source>
        <comment>TxtFrance</comment>
        <translation>法國</translation>
    </message>
    <message>
        <source>Germany</source>
        <comment>TxtGermany</comment>
        <translation>德國</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <comment>TxtHongKong</comment>
        <translation>香港</translation>
    </message>
    <message>
        <source>India</source>
        <comment>TxtIndia</comment>
        <translation>印度</translation>
    </message>
    <message>
        <source>Italy</source>
        <comment>TxtItaly</comment>
        <translation>義大利</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <comment>TxtNewZealand</comment>
        <translation>紐西蘭</translation>
    </message>
    <message>
        <source>Poland</source>
        <comment>TxtPoland</comment>
        <translation>波蘭</translation>
    </message>
    <message>
        <source>Spain</source>
        <comment>TxtSpain</comment>
        <translation>西班牙</translation>
    </message>
    <message>
        <source>Sweden</source>
        <comment>TxtSweden</comment>
        <translation>瑞典</translation>
    </message>
    <message>
        <source>U.K.</source>
        <comment>TxtUK</comment>
        <translation>英國</translation>
    </message>
    <message>
        <source>U.S.A</source>
        <comment>TxtUSA</comment>
        <translation>美國</translation>
    </message>
    <message>
        <source>Belgium</source>
        <comment>TxtBelgium</comment>
        <translation>比利時</translation>
    </message>
    <message>
        <source>The Netherlands</source>
        <comment>TxtTheNetherlands</comment>
        <translation>荷蘭</translation>
    </message>
    <message>
        <source>Korea</source>
        <comment>TxtKorea</comment>
        <translation>韓國</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>TxtCancel</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Material Type</source>
        <comment>TxtMaterialType</comment>
        <translation>材料類型</translation>
    </message>
    <message>
        <source>Number of Linings</source>
        <comment>TxtNumberOfLinings</comment>
        <translation>板材層數</translation>
    </message>
    <message>
        <source>Sewell&apos;s correction enabled</source>
        <comment>TxtSewellsCorrectionEnabled</comment>
        <translation>Sewell 修正已啟用</translation>
    </message>
    <message>
        <source>Sewell&apos;s correction disabled</source>
        <comment>TxtSewellsCorrectionDisabled</comment>
        <translation>Sewell 修正已停用</translation>
    </message>
    <message>
        <source>Edge damping enabled</source>
        <comment>TxtEdgeDampingEnabled</comment>
        <translation>邊緣阻尼已啟用</translation>
    </message>
    <message>
        <source>Edge damping disabled</source>
        <comment>TxtEdgeDampingDisabled</comment>
        <translation>邊緣阻尼已停用</translation>
    </message>
    <message>
        <source>Joist width</source>
        <comment>TxtJoistWidth</comment>
        <translation>擱柵寬度</translation>
    </message>
    <message>
        <source>Joist length</source>
        <comment>TxtJoistLength</comment>
        <translation>擱柵長度</translation>
    </message>
    <message>
        <source>Joist deph is linked to air gap depth.  Joist depth will not be updated.</source>
        <comment>TxtJoistDepthLinkedToAirGap</comment>
        <translation>擱柵深度已連結至空氣層深度。  擱柵深度將不會更新。</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>TxtCopy</comment>
        <translation>複製</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>TxtOK</comment>
        <translation>確定</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>TxtHide</comment>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>TxtShow</comment>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <comment>TxtTrapezoidal2</comment>
        <translation>梯形</translation>
    </message>
    <message>
        <source>beam bending stiffness</source>
        <comment>TxtBeamBendingStiffness</comment>
        <translation>樑的彎曲剛度</translation>
    </message>
    <message>
        <source>Texture</source>
        <comment>TxtTexture</comment>
        <translation>紋理</translation>
    </message>
    <message>
        <source>Sorvo</source>
        <comment>TxtSorvo</comment>
        <translation>Sorvo</translation>
    </message>
    <message>
        <source>advanced</source>
        <comment>TxtAdvanced</comment>
        <translation>進階</translation>
    </message>
    <message>
        <source>Locked </source>
        <comment>TxtLocked</comment>
        <translation>已鎖定 </translation>
    </message>
    <message>
        <source>Sorvo protected </source>
        <comment>TxtSorvoProtected</comment>
        <translation>Sorvo 保護 </translation>
    </message>
    <message>
        <source>Glazing</source>
        <comment>TxtGlazingPageCaption</comment>
        <translation>玻璃</translation>
    </message>
    <message>
        <source>Porous Material</source>
        <comment>TxtPorousMaterialPageCaption</comment>
        <translation>多孔材料</translation>
    </message>
    <message>
        <source>SORVO Materials Editor</source>
        <comment>TxtSorvoMaterialsEditor</comment>
        <translation>SORVO 材料編輯器</translation>
    </message>
    <message>
        <source>You have chosen to update the Materials files, do you wish to proceed?</source>
        <comment>TxtUpdateMaterialsFilesQuestion</comment>
        <translation>您已選擇更新材料檔案，是否繼續？</translation>
    </message>
    <message>
        <source>Cannot Delete Last Item</source>
        <comment>TxtCannotDeleteLastItem</comment>
        <translation>無法刪除最後一個項目</translation>
    </message>
    <message>
        <source>Warning: Number of items cannot exceed </source>
        <comment>TxtWarningNumberOfItemsCannotExceed</comment>
        <translation>警告：項目數量不可超過 </translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <comment>TxtThereIsNoTextOnTheClipboard</comment>
        <translation>剪貼簿中沒有文字</translation>
    </message>
    <message>
        <source>Are you sure you want to restore Factory settings for the list:</source>
        <comment>TxtRestoreFactoryListQuestion</comment>
        <translation>確定要還原此清單的原廠設定嗎：</translation>
    </message>
    <message>
        <source>Are you sure you want to restore Factory settings on ALL files?</source>
        <comment>TxtRestoreAllFactoryFilesQuestion</comment>
        <translation>確定要還原「所有」檔案的原廠設定嗎？</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>TxtWarning</comment>
        <translation>警告</translation>
    </message>
    <message>
        <source>Do you want to replace the </source>
        <comment>TxtDoYouWantToReplace</comment>
        <translation>是否要取代 </translation>
    </message>
    <message>
        <source>with the contents from:</source>
        <comment>TxtWithTheContentsFrom</comment>
        <translation>為下列內容：</translation>
    </message>
    <message>
        <source> list</source>
        <comment>TxtList</comment>
        <translation> 清單</translation>
    </message>
    <message>
        <source>User</source>
        <comment>TxtUser</comment>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Count</source>
        <comment>TxtCount</comment>
        <translation>數量</translation>
    </message>
    <message>
        <source>Adjust User List file locations</source>
        <comment>TxtAdjustUserListFileLocations</comment>
        <translation>調整使用者清單檔案位置</translation>
    </message>
    <message>
        <source>Expert Mode!</source>
        <comment>TxtExpertMode</comment>
        <translation>專家模式！</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>TxtExport</comment>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Maximum number of items that can be imported:</source>
        <comment>TxtMaximumItemsToImport</comment>
        <translation>可匯入的最大項目數：</translation>
    </message>
    <message>
        <source>Would you like to add the following items?</source>
        <comment>TxtAddFollowingItemsQuestion</comment>
        <translation>是否要新增下列項目？</translation>
    </message>
    <message>
        <source>Copy Side A parameters to Side B</source>
        <comment>TxtCopySideAParametersToSideB</comment>
        <translation>將 A 面參數複製到 B 面</translation>
    </message>
    <message>
        <source>Copy Side B parameters to Side A</source>
        <comment>TxtCopySideBParametersToSideA</comment>
        <translation>將 B 面參數複製到 A 面</translation>
    </message>
    <message>
        <source>item(s)</source>
        <comment>TxtItems</comment>
        <translation>個項目</translation>
    </message>
    <message>
        <source>Core type</source>
        <comment>TxtCoreType</comment>
        <translation>芯材類型</translation>
    </message>
    <message>
        <source>Orthotropic Ratio</source>
        <comment>TxtOrthotropicRatio</comment>
        <translation>正交異向比</translation>
    </message>
    <message>
        <source>Isotropic</source>
        <comment>TxtIsotropic</comment>
        <translation>等向性</translation>
    </message>
    <message>
        <source>Orthotropic</source>
        <comment>TxtOrthotropic</comment>
        <translation>正交異向性</translation>
    </message>
    <message>
        <source>Elastic core</source>
        <comment>TxtElasticCore</comment>
        <translation>彈性芯材</translation>
    </message>
    <message>
        <source>Inelastic core</source>
        <comment>TxtInelasticCore</comment>
        <translation>剛性芯材</translation>
    </message>
    <message>
        <source>Corrugated</source>
        <comment>TxtCorrugated</comment>
        <translation>波浪形</translation>
    </message>
    <message>
        <source>Laminate</source>
        <comment>TxtLaminate</comment>
        <translation>膠合</translation>
    </message>
    <message>
        <source>Composite TL</source>
        <comment>TxtCompositeTL</comment>
        <translation>複合傳音損失</translation>
    </message>
    <message>
        <source>Exterior Sound Pressure Level</source>
        <comment>TxtExteriorSoundPressureLevel</comment>
        <translation>室外聲壓級</translation>
    </message>
    <message>
        <source>Sound Transmission Loss</source>
        <comment>TxtSoundTransmissionLoss</comment>
        <translation>傳音損失</translation>
    </message>
    <message>
        <source>Reverberation Times (secs)</source>
        <comment>TxtReverberationTimesSecs</comment>
        <translation>殘響時間 (秒)</translation>
    </message>
    <message>
        <source>Calculation will be cleared if you change bandwidth. Are you sure</source>
        <comment>TxtChangeBandwidthClearsCalculation</comment>
        <translation>變更頻寬將清除計算結果。確定嗎</translation>
    </message>
    <message>
        <source>Estimated Facade Shape Level Difference</source>
        <comment>TxtEstimatedFacadeShapeLevelDifference</comment>
        <translation>估計立面形狀位準差</translation>
    </message>
    <message>
        <source>Overall</source>
        <comment>TxtOverall</comment>
        <translation>總值</translation>
    </message>
    <message>
        <source>(Uncheck to hide message and clear all data)</source>
        <comment>TxtUncheckHideMessageClearAllData</comment>
        <translation>(取消勾選以隱藏訊息並清除所有資料)</translation>
    </message>
    <message>
        <source>Keep Data</source>
        <comment>TxtKeepData</comment>
        <translation>保留資料</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <comment>TxtClearData</comment>
        <translation>清除資料</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>TxtTotal</comment>
        <translation>總計</translation>
    </message>
    <message>
        <source>The Element name maximum number of characters is 13</source>
        <comment>TxtElementNameTooLong</comment>
        <translation>單元名稱最多 13 個字元</translation>
    </message>
    <message>
        <source>Clear all data from the Composite TL Calculator?</source>
        <comment>TxtClearAllDataFromCompositeTLCalculator</comment>
        <translation>清除複合傳音損失計算器中的所有資料？</translation>
    </message>
    <message>
        <source>Next time the Composite TL Calculator is opened,
a new calculation will be started</source>
        <comment>TxtCompositeTLNewCalculationNextTime</comment>
        <translation>下次開啟複合傳音損失計算器時，
將開始新的計算</translation>
    </message>
    <message>
        <source>Roof</source>
        <comment>TxtRoof</comment>
        <translation>屋頂</translation>
    </message>
    <message>
        <source>Outdoor To Indoor Sound Transmission Calculation</source>
        <comment>TxtOutdoorToIndoorSoundTransmissionCalculation</comment>
        <translation>室外至室內傳音計算</translation>
    </message>
    <message>
        <source>Composite Transmission Loss Calculation</source>
        <comment>TxtCompositeTransmissionLossCalculation</comment>
        <translation>複合傳音損失計算</translation>
    </message>
    <message>
        <source>Infill</source>
        <comment>TxtInfill</comment>
        <translation>填充材</translation>
    </message>
    <message>
        <source>Room volume</source>
        <comment>TxtRoomVolume</comment>
        <translation>室內體積</translation>
    </message>
    <message>
        <source>Reveberation time</source>
        <comment>TxtReveberationTime</comment>
        <translation>殘響時間</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <comment>TxtTrapezoidal</comment>
        <translation>梯形</translation>
    </message>
    <message>
        <source>Mass-air-mass resonant frequency</source>
        <comment>TxtMassAirMassResonantFrequency</comment>
        <translation>質量-空氣-質量共振頻率</translation>
    </message>
    <message>
        <source>Panel 1</source>
        <comment>TxtPanel1</comment>
        <translation>板 1</translation>
    </message>
    <message>
        <source>Inner layer</source>
        <comment>TxtInnerLayer</comment>
        <translation>內層</translation>
    </message>
    <message>
        <source>Outer layer</source>
        <comment>TxtOuterLayer</comment>
        <translation>外層</translation>
    </message>
    <message>
        <source>Incident Angle °</source>
        <comment>TxtIncidentAngle</comment>
        <translation>入射角 °</translation>
    </message>
    <message>
        <source>First pane</source>
        <comment>TxtFirstPane</comment>
        <translation>第一片玻璃</translation>
    </message>
    <message>
        <source>Second pane</source>
        <comment>TxtSecondPane</comment>
        <translation>第二片玻璃</translation>
    </message>
    <message>
        <source>Third pane</source>
        <comment>TxtThirdPane</comment>
        <translation>第三片玻璃</translation>
    </message>
    <message>
        <source>VRN Rain</source>
        <comment>TxtVRNRain</comment>
        <translation>VRN 降雨</translation>
    </message>
    <message>
        <source>System description</source>
        <comment>TxtSystemDescription</comment>
        <translation>系統描述</translation>
    </message>
    <message>
        <source>Joists</source>
        <comment>TxtJoists</comment>
        <translation>擱柵</translation>
    </message>
    <message>
        <source>Z Girt</source>
        <comment>TxtZGirt</comment>
        <translation>Z 型鋼</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>TxtDimensions</comment>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Absorptive facing </source>
        <comment>TxtAbsorptiveFacing</comment>
        <translation>吸音面層 </translation>
    </message>
    <message>
        <source>Frequency</source>
        <comment>TxtFrequency</comment>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Display</source>
        <comment>TxtDisplay</comment>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>TxtType</comment>
        <translation>類型</translation>
    </message>
    <message>
        <source>Plateau Height</source>
        <comment>TxtPlateauHeight</comment>
        <translation>平台高度</translation>
    </message>
    <message>
        <source>Underlay</source>
        <comment>TxtUnderlay</comment>
        <translation>底墊</translation>
    </message>
    <message>
        <source>Reduction of Impact Sound</source>
        <comment>TxtReductionOfImpactSound</comment>
        <translation>衝擊音降低量</translation>
    </message>
    <message>
        <source>Rib width</source>
        <comment>TxtRibWidth</comment>
        <translation>肋寬</translation>
    </message>
    <message>
        <source>Rib valley</source>
        <comment>TxtRibValley</comment>
        <translation>肋谷</translation>
    </message>
    <message>
        <source>Rib height</source>
        <comment>TxtRibHeight</comment>
        <translation>肋高</translation>
    </message>
    <message>
        <source>Rib period</source>
        <comment>TxtRibPeriod</comment>
        <translation>肋距</translation>
    </message>
    <message>
        <source>According to </source>
        <comment>TxtAccordingTo</comment>
        <translation>依據 </translation>
    </message>
    <message>
        <source>Octave Band Centre Frequency (Hz)</source>
        <comment>TxtOctaveBandCentreFrequencyHz</comment>
        <translation>八音度頻帶中心頻率 (Hz)</translation>
    </message>
    <message>
        <source>Equation</source>
        <comment>TxtEquation</comment>
        <translation>方程式</translation>
    </message>
    <message>
        <source>Constant</source>
        <comment>TxtConstant</comment>
        <translation>常數</translation>
    </message>
    <message>
        <source>Receiver</source>
        <comment>TxtReceiver</comment>
        <translation>接收端</translation>
    </message>
    <message>
        <source>Stud spacing</source>
        <comment>TxtStudSpacing</comment>
        <translation>立柱間距</translation>
    </message>
    <message>
        <source>Airgap</source>
        <comment>TxtAirgap</comment>
        <translation>空氣層</translation>
    </message>
    <message>
        <source>Joist depth</source>
        <comment>TxtJoistDepth</comment>
        <translation>擱柵深度</translation>
    </message>
    <message>
        <source>Sound Power Level (Input dB)</source>
        <comment>TxtSoundPowerLevelInputDB</comment>
        <translation>聲功率級 (輸入 dB)</translation>
    </message>
    <message>
        <source>Sound Power Level (Output dB)</source>
        <comment>TxtSoundPowerLevelOutputDB</comment>
        <translation>聲功率級 (輸出 dB)</translation>
    </message>
    <message>
        <source>Sound Intensity Level (dB)</source>
        <comment>TxtSoundIntensityLevelDB</comment>
        <translation>聲強級 (dB)</translation>
    </message>
    <message>
        <source>Sound Pressure Level (Lprev dB)</source>
        <comment>TxtSoundPressureLevelLprevDB</comment>
        <translation>聲壓級 (Lprev dB)</translation>
    </message>
    <message>
        <source>Always show this message</source>
        <comment>TxtAlwaysShowThisMessage</comment>
        <translation>一律顯示此訊息</translation>
    </message>
    <message>
        <source>of</source>
        <comment>TxtOf</comment>
        <translation>/</translation>
    </message>
    <message>
        <source>Panel 2</source>
        <comment>TxtPanel2</comment>
        <translation>板 2</translation>
    </message>
    <message>
        <source>Panel 3</source>
        <comment>TxtPanel3</comment>
        <translation>板 3</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <comment>TxtFrequencyHz</comment>
        <translation>頻率 (Hz)</translation>
    </message>
    <message>
        <source>Rainfall</source>
        <comment>TxtRainfall</comment>
        <translation>降雨</translation>
    </message>
    <message>
        <source>Drop diameter</source>
        <comment>TxtDropDiameter</comment>
        <translation>雨滴直徑</translation>
    </message>
    <message>
        <source>Rain Velocity</source>
        <comment>TxtRainVelocity</comment>
        <translation>降雨速度</translation>
    </message>
    <message>
        <source>Natural Rain</source>
        <comment>TxtNaturalRain</comment>
        <translation>自然降雨</translation>
    </message>
    <message>
        <source>Solid joist(timber or Twinaplate)</source>
        <comment>TxtSolidJoistTimberOrTwinaplate</comment>
        <translation>實心擱柵 (木材或 Twinaplate)</translation>
    </message>
    <message>
        <source>Suspended light steel grid</source>
        <comment>TxtSuspendedLightSteelGrid</comment>
        <translation>懸吊式輕鋼架</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip</source>
        <comment>TxtRubberIsolationClip</comment>
        <translation>橡膠隔振吊夾</translation>
    </message>
    <message>
        <source>Separate joists</source>
        <comment>TxtSeparateJoists</comment>
        <translation>分離擱柵</translation>
    </message>
    <message>
        <source>Resilient clip or channel</source>
        <comment>TxtResilientClipOrChannel</comment>
        <translation>彈性夾或彈性槽鋼</translation>
    </message>
    <message>
        <source>All regions</source>
        <comment>TxtAllRegions</comment>
        <translation>所有地區</translation>
    </message>
    <message>
        <source>Thickness </source>
        <comment>TxtThickness</comment>
        <translation>厚度 </translation>
    </message>
    <message>
        <source>Floor Cover</source>
        <comment>TxtFloorCover</comment>
        <translation>地板面材</translation>
    </message>
    <message>
        <source>Density</source>
        <comment>TxtDensityText</comment>
        <translation>密度</translation>
    </message>
    <message>
        <source>Regions</source>
        <comment>TxtRegions</comment>
        <translation>地區</translation>
    </message>
    <message>
        <source>Laboratory rainfall (ISO 140-18)</source>
        <comment>TxtLaboratoryRainfallISO14018</comment>
        <translation>實驗室降雨 (ISO 140-18)</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>TxtArea2</comment>
        <translation>面積</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>TxtCustom</comment>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Damping</source>
        <comment>TxtDamping</comment>
        <translation>阻尼</translation>
    </message>
    <message>
        <source>Flat</source>
        <comment>TxtFlat</comment>
        <translation>平板</translation>
    </message>
    <message>
        <source>Corrugations</source>
        <comment>TxtCorrugations</comment>
        <translation>波紋</translation>
    </message>
    <message>
        <source>Cavity</source>
        <comment>TxtCavity</comment>
        <translation>空腔</translation>
    </message>
    <message>
        <source>Side A</source>
        <comment>TxtSideA</comment>
        <translation>A 面</translation>
    </message>
    <message>
        <source>Core</source>
        <comment>TxtCore</comment>
        <translation>芯材</translation>
    </message>
    <message>
        <source>Side B</source>
        <comment>TxtSideB</comment>
        <translation>B 面</translation>
    </message>
    <message>
        <source>Youngs Modulus </source>
        <comment>TxtYoungsModulus</comment>
        <translation>楊氏模數 </translation>
    </message>
    <message>
        <source>Materials</source>
        <comment>TxtMaterials</comment>
        <translation>材料</translation>
    </message>
    <message>
        <source>Colour</source>
        <comment>TxtColour</comment>
        <translation>顏色</translation>
    </message>
    <message>
        <source>User list</source>
        <comment>TxtUserList</comment>
        <translation>使用者清單</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>TxtProfile</comment>
        <translation>輪廓</translation>
    </message>
    <message>
        <source>Incident sound level (freefield)</source>
        <comment>TxtIncidentSoundLevelFreefield</comment>
        <translation>入射聲級 (自由音場)</translation>
    </message>
    <message>
        <source>Overall dBA</source>
        <comment>TxtOverallDBA</comment>
        <translation>總值 dBA</translation>
    </message>
    <message>
        <source>Facade Shape Level diff.</source>
        <comment>TxtFacadeShapeLevelDiff</comment>
        <translation>立面形狀位準差</translation>
    </message>
    <message>
        <source>Element sound level contribution</source>
        <comment>TxtElementSoundLevelContribution</comment>
        <translation>單元聲級貢獻量</translation>
    </message>
    <message>
        <source>Room sound level</source>
        <comment>TxtRoomSoundLevel</comment>
        <translation>室內聲級</translation>
    </message>
    <message>
        <source>Element</source>
        <comment>TxtElement</comment>
        <translation>單元</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>TxtHelp</comment>
        <translation>說明</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>TxtClose</comment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Calculate</source>
        <comment>TxtCalculate</comment>
        <translation>計算</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>TxtSave</comment>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Insert</source>
        <comment>TxtInsert</comment>
        <translation>插入</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>TxtDelete</comment>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>TxtPaste</comment>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>TxtEdit</comment>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Composite TL Calculator</source>
        <comment>TxtCompositeTLCalculator</comment>
        <translation>複合傳音損失計算器</translation>
    </message>
    <message>
        <source>Material Properties</source>
        <comment>TxtMaterialProperties</comment>
        <translation>材料性質</translation>
    </message>
    <message>
        <source>Cavity Absorption</source>
        <comment>TxtCavityAbsorption</comment>
        <translation>空腔吸音</translation>
    </message>
    <message>
        <source>Joist properties</source>
        <comment>TxtJoistProperties</comment>
        <translation>擱柵性質</translation>
    </message>
    <message>
        <source>Link joist depth to airgap</source>
        <comment>TxtLinkJoistDepthToAirgap</comment>
        <translation>將擱柵深度連結至空氣層</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>TxtType2</comment>
        <translation>類型</translation>
    </message>
    <message>
        <source>Automatic (Timber joists or ZGirt)</source>
        <comment>TxtAutomaticTimberJoistsOrZGirt</comment>
        <translation>自動 (木擱柵或 Z 型鋼)</translation>
    </message>
    <message>
        <source>Calculators</source>
        <comment>TxtCalculators</comment>
        <translation>計算器</translation>
    </message>
    <message>
        <source>File</source>
        <comment>TxtFile</comment>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>TxtTools</comment>
        <translation>工具</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>TxtOpen</comment>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <comment>TxtSaveAndPDF</comment>
        <translation>儲存並輸出 PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>TxtPrint</comment>
        <translation>列印</translation>
    </message>
    <message>
        <source>Print preview</source>
        <comment>TxtPrintPreview</comment>
        <translation>預覽列印</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <comment>TxtPrintToPDF</comment>
        <translation>列印為 PDF</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>TxtReset</comment>
        <translation>重設</translation>
    </message>
    <message>
        <source>Settings...</source>
        <comment>TxtSettings</comment>
        <translation>設定...</translation>
    </message>
    <message>
        <source>STC/Rw Toggle</source>
        <comment>TxtSTCRwToggle</comment>
        <translation>STC/Rw 切換</translation>
    </message>
    <message>
        <source>Help about Sorvo</source>
        <comment>TxtHelpAboutSorvo</comment>
        <translation>Sorvo 說明</translation>
    </message>
    <message>
        <source>Copy selected row</source>
        <comment>TxtCopySelectedRow</comment>
        <translation>複製選取的列</translation>
    </message>
    <message>
        <source>Copy all</source>
        <comment>TxtCopyAll</comment>
        <translation>全部複製</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <comment>TxtDeleteALine</comment>
        <translation>刪除一列</translation>
    </message>
    <message>
        <source>Show/hide element plots</source>
        <comment>TxtShowHideElementPlots</comment>
        <translation>顯示/隱藏單元曲線</translation>
    </message>
    <message>
        <source>Return to Sorvo</source>
        <comment>TxtReturnToSorvo</comment>
        <translation>返回 Sorvo</translation>
    </message>
    <message>
        <source>Return to Sorvo, keep data</source>
        <comment>TxtReturnToSorvoKeepData</comment>
        <translation>返回 Sorvo，保留資料</translation>
    </message>
    <message>
        <source>Exit and clear data</source>
        <comment>TxtExitAndClearData</comment>
        <translation>結束並清除資料</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>TxtExit</comment>
        <translation>結束</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>TxtUndo</comment>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>TxtRedo</comment>
        <translation>重做</translation>
    </message>
    <message>
        <source>Change rain type</source>
        <comment>TxtChangeRainType</comment>
        <translation>變更降雨類型</translation>
    </message>
    <message>
        <source>files</source>
        <comment>TxtFiles</comment>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Adjust region settings</source>
        <comment>TxtAdjustRegionSettings</comment>
        <translation>調整地區設定</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>TxtName</comment>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Details</source>
        <comment>TxtDetails</comment>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>Loss Factor</source>
        <comment>TxtLossFactor</comment>
        <translation>損失因子</translation>
    </message>
    <message>
        <source>Modulus</source>
        <comment>TxtModulus</comment>
        <translation>模數</translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>TxtChart</comment>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Table</source>
        <comment>TxtTable</comment>
        <translation>表格</translation>
    </message>
    <message>
        <source>Floor Cover Thickness</source>
        <comment>TxtFloorCoverThickness</comment>
        <translation>地板面材厚度</translation>
    </message>
    <message>
        <source>Underlay Thickness</source>
        <comment>TxtUnderlayThickness</comment>
        <translation>底墊厚度</translation>
    </message>
    <message>
        <source>Base Floor Type</source>
        <comment>TxtBaseFloorType</comment>
        <translation>基礎樓板類型</translation>
    </message>
    <message>
        <source>Heavy Weight</source>
        <comment>TxtHeavyWeight</comment>
        <translation>重質</translation>
    </message>
    <message>
        <source>Light Weight</source>
        <comment>TxtLightWeight</comment>
        <translation>輕質</translation>
    </message>
    <message>
        <source>Move up</source>
        <comment>TxtMoveUp</comment>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <comment>TxtMoveDown</comment>
        <translation>下移</translation>
    </message>
    <message>
        <source>Toggle lock</source>
        <comment>TxtToggleLock</comment>
        <translation>切換鎖定</translation>
    </message>
    <message>
        <source>Restore: From back up file</source>
        <comment>TxtRestoreFromBackUpFile</comment>
        <translation>還原：從備份檔案</translation>
    </message>
    <message>
        <source>Restore: Sorvo factory files</source>
        <comment>TxtRestoreSorvoFactoryFiles</comment>
        <translation>還原：Sorvo 原廠檔案</translation>
    </message>
    <message>
        <source>SORVO Materials file</source>
        <comment>TxtSorvoMaterialsFile</comment>
        <translation>SORVO 材料檔案</translation>
    </message>
    <message>
        <source>SORVO Profiles file</source>
        <comment>TxtSorvoProfilesFile</comment>
        <translation>SORVO 輪廓檔案</translation>
    </message>
    <message>
        <source>SORVO Glazing file</source>
        <comment>TxtSorvoGlazingFile</comment>
        <translation>SORVO 玻璃檔案</translation>
    </message>
    <message>
        <source>SORVO Floor Covers file</source>
        <comment>TxtSorvoFloorCoversFile</comment>
        <translation>SORVO 地板面材檔案</translation>
    </message>
    <message>
        <source>SORVO Absorption file</source>
        <comment>TxtSorvoAbsorptionFile</comment>
        <translation>SORVO 吸音材檔案</translation>
    </message>
    <message>
        <source>Restore All SORVO Factory files</source>
        <comment>TxtRestoreAllSorvoFactoryFiles</comment>
        <translation>還原所有 SORVO 原廠檔案</translation>
    </message>
    <message>
        <source>Choose texture</source>
        <comment>TxtChooseTexture</comment>
        <translation>選擇紋理</translation>
    </message>
    <message>
        <source>Region settings</source>
        <comment>TxtRegionSettings</comment>
        <translation>地區設定</translation>
    </message>
    <message>
        <source>View all</source>
        <comment>TxtViewAll</comment>
        <translation>全部檢視</translation>
    </message>
    <message>
        <source>View by region</source>
        <comment>TxtViewByRegion</comment>
        <translation>依地區檢視</translation>
    </message>
    <message>
        <source>Material region properties</source>
        <comment>TxtMaterialRegionProperties</comment>
        <translation>材料地區屬性</translation>
    </message>
    <message>
        <source>Select country by list</source>
        <comment>TxtSelectCountryByList</comment>
        <translation>從清單選擇國家</translation>
    </message>
    <message>
        <source>Select all</source>
        <comment>TxtSelectAll</comment>
        <translation>全選</translation>
    </message>
    <message>
        <source>Show flanking limit</source>
        <comment>TxtShowFlankingLimit</comment>
        <translation>顯示側向傳音限制</translation>
    </message>
    <message>
        <source>Source Properties</source>
        <comment>TxtSourceProperties</comment>
        <translation>音源性質</translation>
    </message>
    <message>
        <source>Sound source</source>
        <comment>TxtSoundSource</comment>
        <translation>音源</translation>
    </message>
    <message>
        <source>White noise</source>
        <comment>TxtWhiteNoise</comment>
        <translation>白噪音</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <comment>TxtPinkNoise</comment>
        <translation>粉紅噪音</translation>
    </message>
    <message>
        <source>Speech</source>
        <comment>TxtSpeech</comment>
        <translation>語音</translation>
    </message>
    <message>
        <source>Other wave file</source>
        <comment>TxtOtherWaveFile</comment>
        <translation>其他 wave 檔案</translation>
    </message>
    <message>
        <source>Mic/Line in</source>
        <comment>TxtMicLineIn</comment>
        <translation>麥克風/線路輸入</translation>
    </message>
    <message>
        <source>Tapping Machine</source>
        <comment>TxtTappingMachine</comment>
        <translation>衝擊源</translation>
    </message>
    <message>
        <source>Rain Noise</source>
        <comment>TxtRainNoise</comment>
        <translation>雨噪音</translation>
    </message>
    <message>
        <source>Receiver Properties</source>
        <comment>TxtReceiverProperties</comment>
        <translation>接收端性質</translation>
    </message>
    <message>
        <source>Output Gain (dB)</source>
        <comment>TxtOutputGainDB</comment>
        <translation>輸出增益 (dB)</translation>
    </message>
    <message>
        <source>Show User </source>
        <comment>TxtShowUser</comment>
        <translation>顯示使用者 </translation>
    </message>
    <message>
        <source>Show Sorvo </source>
        <comment>TxtShowSorvo</comment>
        <translation>顯示 Sorvo </translation>
    </message>
    <message>
        <source>Materials List</source>
        <comment>TxtMaterialsList</comment>
        <translation>材料清單</translation>
    </message>
    <message>
        <source>Profile List</source>
        <comment>TxtProfileList</comment>
        <translation>輪廓清單</translation>
    </message>
    <message>
        <source>Glazing List</source>
        <comment>TxtGlazingList</comment>
        <translation>玻璃清單</translation>
    </message>
    <message>
        <source>Floor Cover List</source>
        <comment>TxtFloorCoverList</comment>
        <translation>地板面材清單</translation>
    </message>
    <message>
        <source>Absorption List</source>
        <comment>TxtAbsorptionList</comment>
        <translation>吸音材清單</translation>
    </message>
    <message>
        <source>Move selected item up the list</source>
        <comment>TxtMoveSelectedItemUp</comment>
        <translation>將選取項目在清單中上移</translation>
    </message>
    <message>
        <source>Move selected item down the list</source>
        <comment>TxtMoveSelectedItemDown</comment>
        <translation>將選取項目在清單中下移</translation>
    </message>
    <message>
        <source>Un/Lock the selected item</source>
        <comment>TxtUnlockSelectedItem</comment>
        <translation>鎖定/解鎖選取項目</translation>
    </message>
    <message>
        <source>Duplicate the selected item</source>
        <comment>TxtDuplicateSelectedItem</comment>
        <translation>複製選取項目</translation>
    </message>
    <message>
        <source>Reduction Of Impact Sound</source>
        <comment>TxtReductionOfImpactSound2</comment>
        <translation>衝擊音降低量</translation>
    </message>
    <message>
        <source>Export selected item...</source>
        <comment>TxtExportSelectedItem</comment>
        <translation>匯出選取項目...</translation>
    </message>
    <message>
        <source>Import item(s)...</source>
        <comment>TxtImportItems</comment>
        <translation>匯入項目...</translation>
    </message>
    <message>
        <source>Poissons Ratio</source>
        <comment>TxtPoissonsRatio</comment>
        <translation>蒲松比</translation>
    </message>
    <message>
        <source>Transmission Loss(dB)</source>
        <comment>TxtTransmissionLossDB, ASTM</comment>
        <translation>傳音損失 (dB)</translation>
    </message>
    <message>
        <source>Normalised Impact Sound Pressure level (dB)</source>
        <comment>TxtNormalisedImpactSoundPressureLevelDB, ASTM</comment>
        <translation>正規化衝擊音壓級 (dB)</translation>
    </message>
    <message>
        <source>Reference Curve</source>
        <comment>TxtReferenceCurve, ASTM</comment>
        <translation>參考曲線</translation>
    </message>
    <message>
        <source>Sound Reduction Index(dB)</source>
        <comment>TxtTransmissionLossDB, ISO</comment>
        <translation>隔音量 (dB)</translation>
    </message>
    <message>
        <source>Normalised Impact Sound Pressure level (dB)</source>
        <comment>TxtNormalisedImpactSoundPressureLevelDB, ISO</comment>
        <translation>正規化衝擊音壓級 (dB)</translation>
    </message>
    <message>
        <source>Reference curve</source>
        <comment>TxtReferenceCurve, ISO</comment>
        <translation>參考曲線</translation>
    </message>
    <message>
        <source>ZGirt Joist selected.  Joist width is now set to %1 %2</source>
        <comment>TxtZGirtJoistSelected</comment>
        <translation>已選擇 Z 型鋼擱柵。  擱柵寬度現設為 %1 %2</translation>
    </message>
    <message>
        <source>Joist width must be greater than %1 %2and less than %3 %4</source>
        <comment>TxtJoistWidthMustBeGreaterThan</comment>
        <translation>擱柵寬度必須大於 %1 %2且小於 %3 %4</translation>
    </message>
    <message>
        <source>Please note: %1 is less accurate for thick light weight floors.</source>
        <comment>TxtPleaseNoteLessAccurateForThickFloors</comment>
        <translation>請注意:%1對於厚而輕的樓板的估算會比較不準確</translation>
    </message>
    <message>
        <source>Would you like to change to %1?</source>
        <comment>TxtChangeToLaboratoryRainQuestion</comment>
        <translation>是否要變更為%1？</translation>
    </message>
    <message>
        <source>%1 comprises drops which are the same size.

The area of %1 is standardised to </source>
        <comment>TxtLaboratoryRainDropsNote</comment>
        <translation>%1由大小相同的雨滴組成。

%1的面積標準化為 </translation>
    </message>
    <message>
        <source>Would you like to change to %1?</source>
        <comment>TxtChangeToNaturalRainQuestion</comment>
        <translation>是否要變更為%1？</translation>
    </message>
    <message>
        <source>Welcome to SORVO Version %1.%2
Please select your region(s):</source>
        <comment>TxtWelcomeSelectRegions</comment>
        <translation>歡迎使用 SORVO 版本 %1.%2
請選擇您的地區：</translation>
    </message>
    <message>
        <source>Copyright © 2024 Fernhold Vale Partners</source>
        <comment>CopyrightText</comment>
        <translation>Copyright © 2024 Fernhold Vale Partners，版權所有</translation>
    </message>
    <message>
        <source>Margin of error is generally within </source>
        <comment>ErrorMarginAirborne</comment>
        <translation>估算誤差約</translation>
    </message>
    <message>
        <source>Margin of error for %1 is generally within </source>
        <comment>ErrorMarginImpact</comment>
        <translation>估算誤差%1約</translation>
    </message>
    <message>
        <source>Margin of error for %1 is generally within </source>
        <comment>ErrorMarginRain</comment>
        <translation>估算誤差%1約</translation>
    </message>
    <message>
        <source>Job Name</source>
        <comment>JobNameLabel</comment>
        <translation>工作名稱</translation>
    </message>
    <message>
        <source>Job No.</source>
        <comment>JobNoLabel</comment>
        <translation>工作編號</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>DateLabel</comment>
        <translation>日期</translation>
    </message>
    <message>
        <source>File Name</source>
        <comment>FileNameLabel</comment>
        <translation>檔名</translation>
    </message>
    <message>
        <source>Page No.</source>
        <comment>PageNoLabel</comment>
        <translation>頁數</translation>
    </message>
    <message>
        <source>Initials</source>
        <comment>InitialsLabel</comment>
        <translation>首字</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>NotesLabel</comment>
        <translation>註譯</translation>
    </message>
    <message>
        <source>Shear Freq. </source>
        <comment>Lbfs</comment>
        <translation>剪切頻率 </translation>
    </message>
    <message>
        <source>Wave motion cavity 1 </source>
        <translation>空腔 1 波動 </translation>
    </message>
    <message>
        <source>Wave motion cavity 2 </source>
        <translation>空腔 2 波動 </translation>
    </message>
    <message>
        <source>Mass </source>
        <comment>status bar</comment>
        <translation>質量 </translation>
    </message>
    <message>
        <source>Comparison</source>
        <comment>chart series</comment>
        <translation>比較</translation>
    </message>
    <message>
        <source>reference</source>
        <comment>chart series</comment>
        <translation>參考</translation>
    </message>
    <message>
        <source>ref 2</source>
        <comment>chart series</comment>
        <translation>參考 2</translation>
    </message>
    <message>
        <source>Comparison2</source>
        <comment>chart series</comment>
        <translation>比較2</translation>
    </message>
    <message>
        <source>Leak TL</source>
        <comment>chart series</comment>
        <translation>滲漏傳音損失</translation>
    </message>
    <message>
        <source>Flanking Limit</source>
        <comment>chart series</comment>
        <translation>側向傳音限制</translation>
    </message>
    <message>
        <source>freq</source>
        <comment>result table</comment>
        <translation>頻率</translation>
    </message>
    <message>
        <source>Devs</source>
        <comment>result table</comment>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Rext</source>
        <comment>result table</comment>
        <translation>Rext</translation>
    </message>
    <message>
        <source>Ref</source>
        <comment>result table</comment>
        <translation>參考</translation>
    </message>
    <message>
        <source>Ref2</source>
        <comment>result table</comment>
        <translation>參考2</translation>
    </message>
    <message>
        <source>The user list was left as it is; the lists loaded before stay in use. Open the materials editor to repair it.</source>
        <translation>使用者清單保持原樣；仍使用先前載入的清單。請開啟材料編輯器加以修復。</translation>
    </message>
    <message>
        <source>The user list was left as it is and its entries are not offered. Open the materials editor to repair it.</source>
        <translation>使用者清單保持原樣，其項目不提供選用。請開啟材料編輯器加以修復。</translation>
    </message>
    <message>
        <source>The settings cannot be saved: %1. What you change in them during this run (the units, the language, the recent files) is lost when Sorvo closes.</source>
        <translation>無法儲存設定：%1。本次執行期間對設定所做的變更（單位、語言、最近使用的檔案）會在 Sorvo 關閉時遺失。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Sorvo cannot start: its settings cannot be read.

%1

Nothing was read from this file or written to it.</source>
        <translation>Sorvo 無法啟動：無法讀取其設定。

%1

未從此檔案讀取任何內容，也未寫入任何內容。</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Sorvo sound insulation prediction</source>
        <translation>Sorvo 隔音性能預測</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>聯絡方式</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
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
        <translation>開口性質</translation>
    </message>
    <message>
        <source>Aperture position in wall</source>
        <translation>開口在牆中的位置</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中間</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>邊緣</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>角落</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Mechel aperture properties</source>
        <translation>Mechel 開口性質</translation>
    </message>
    <message>
        <source>Set to Mechel calculation in Tools/Settings...</source>
        <translation>請在 工具/設定... 中設為 Mechel 計算</translation>
    </message>
    <message>
        <source>Sealed</source>
        <translation>已密封</translation>
    </message>
    <message>
        <source>Unsealed</source>
        <translation>未密封</translation>
    </message>
    <message>
        <source>Mass side 1</source>
        <translation>第 1 側質量</translation>
    </message>
    <message>
        <source>Mass of sealant on side 1 of aperture</source>
        <translation>開口第 1 側填縫材質量</translation>
    </message>
    <message>
        <source>Mass side 2</source>
        <translation>第 2 側質量</translation>
    </message>
    <message>
        <source>Mass of sealant on side 2 of aperture</source>
        <translation>開口第 2 側填縫材質量</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
</context>
<context>
    <name>TCompositeReport</name>
    <message>
        <source>Area</source>
        <comment>a short area heading, for a column too narrow for the word: at most 8 characters</comment>
        <translation>面積</translation>
    </message>
    <message>
        <source>Third Octave Band Centre Frequency (Hz)</source>
        <translation>1/3 八音度頻帶中心頻率 (Hz)</translation>
    </message>
    <message>
        <source>Composite TL per Frequency(Hz))</source>
        <translation>各頻率複合傳音損失 (Hz)</translation>
    </message>
</context>
<context>
    <name>TCompositeReportCommands</name>
    <message>
        <source>Save and PDF</source>
        <translation>儲存並輸出 PDF</translation>
    </message>
    <message>
        <source>%1 already exists and is another calculation. Replace it?</source>
        <translation>%1 已存在且為另一個計算。是否取代？</translation>
    </message>
</context>
<context>
    <name>TCompositeTLForm</name>
    <message>
        <source>Composite TL Calculator</source>
        <translation>複合傳音損失計算器</translation>
    </message>
    <message>
        <source>1/3 Octaves</source>
        <translation>1/3 八音度</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>總計：</translation>
    </message>
    <message>
        <source>1/1 Octaves</source>
        <translation>八音度</translation>
    </message>
    <message>
        <source>Data can be entered manually in the 1/1 octaves, but this will disable the 1/3 Octaves table</source>
        <translation>可在八音度中手動輸入資料，但這會停用 1/3 八音度表格</translation>
    </message>
    <message>
        <source>STC/Rw Toggle</source>
        <translation>STC/Rw 切換</translation>
    </message>
    <message>
        <source>Click to Show/hide element plots</source>
        <translation>按一下以顯示/隱藏單元曲線</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>自動縮放</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>列印...</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Copy...</source>
        <translation>複製...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <translation>儲存並輸出 PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>預覽列印</translation>
    </message>
    <message>
        <source>Return to Sorvo</source>
        <translation>返回 Sorvo</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit and clear data</source>
        <translation>結束並清除資料</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy selected row</source>
        <translation>複製選取的列</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>全部複製</translation>
    </message>
    <message>
        <source>Shift+Ctrl+C</source>
        <translation>Shift+Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <translation>刪除一列</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Show/hide element plots</source>
        <translation>顯示/隱藏單元曲線</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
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
        <translation>Sorvo 說明</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>刪除列</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>單元</translation>
    </message>
    <message>
        <source>STC/Rw</source>
        <translation>STC/Rw</translation>
    </message>
    <message>
        <source>Sound Reduction Index(dB)</source>
        <translation>隔音量 (dB)</translation>
    </message>
    <message>
        <source>Transmission Loss(dB)</source>
        <translation>傳音損失 (dB)</translation>
    </message>
    <message>
        <source>Only a transmission loss can be added to the Composite TL Calculator: floors and roofs are rated by a level.</source>
        <translation>只有傳音損失可以加入複合傳音損失計算器：樓板與屋頂是以位準評估。</translation>
    </message>
</context>
<context>
    <name>TConstructionPages</name>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Thickness </source>
        <translation>厚度 </translation>
    </message>
    <message>
        <source>Number of Linings</source>
        <translation>板材層數</translation>
    </message>
    <message>
        <source>Material Properties</source>
        <translation>材料性質</translation>
    </message>
    <message>
        <source>Panel Profile</source>
        <translation>板材輪廓</translation>
    </message>
    <message>
        <source>1&gt;2</source>
        <translation>1&gt;2</translation>
    </message>
    <message>
        <source>copy panel 1 parameters to panel 2</source>
        <translation>將板 1 參數複製到板 2</translation>
    </message>
    <message>
        <source>1&gt;3</source>
        <translation>1&gt;3</translation>
    </message>
    <message>
        <source>copy panel 1 parameters to panel 3</source>
        <translation>將板 1 參數複製到板 3</translation>
    </message>
    <message>
        <source>TL+</source>
        <translation>TL+</translation>
    </message>
    <message>
        <source>Add current TL to Composite TL Calculator</source>
        <translation>將目前的傳音損失加入複合傳音損失計算器</translation>
    </message>
    <message>
        <source>Leak</source>
        <translation>滲漏</translation>
    </message>
    <message>
        <source>Set leakage properties</source>
        <translation>設定滲漏性質</translation>
    </message>
    <message>
        <source>Frame 1</source>
        <translation>框架 1</translation>
    </message>
    <message>
        <source>Frame type</source>
        <translation>框架類型</translation>
    </message>
    <message>
        <source>Timber stud</source>
        <translation>木立柱</translation>
    </message>
    <message>
        <source>Staggered stud</source>
        <translation>交錯立柱</translation>
    </message>
    <message>
        <source>Timber stud + resil. rail/bar</source>
        <translation>木立柱 + 彈性槽鋼</translation>
    </message>
    <message>
        <source>Steel stud (0.55mm)</source>
        <translation>鋼立柱 (0.55mm)</translation>
    </message>
    <message>
        <source>Staggered Steel stud</source>
        <translation>交錯鋼立柱</translation>
    </message>
    <message>
        <source>Steel stud + resil. rail</source>
        <translation>鋼立柱 + 彈性槽鋼</translation>
    </message>
    <message>
        <source>Point connections</source>
        <translation>點連接</translation>
    </message>
    <message>
        <source>Double timber stud</source>
        <translation>雙木立柱</translation>
    </message>
    <message>
        <source>Double steel stud</source>
        <translation>雙鋼立柱</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip timber stud</source>
        <translation>木立柱加橡膠隔振夾</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip Steel stud</source>
        <translation>鋼立柱加橡膠隔振夾</translation>
    </message>
    <message>
        <source>Acoustic stud</source>
        <translation>隔音立柱</translation>
    </message>
    <message>
        <source>Z Girt</source>
        <translation>Z 型鋼</translation>
    </message>
    <message>
        <source>Butterfly Tie</source>
        <translation>蝶形繫件</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>CH Stud</source>
        <translation>CH 立柱</translation>
    </message>
    <message>
        <source>Choose type of ceiling support</source>
        <translation>選擇天花板支撐類型</translation>
    </message>
    <message>
        <source>Cavity Parameters</source>
        <translation>空腔參數</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>流阻</translation>
    </message>
    <message>
        <source>2&gt;1</source>
        <translation>2&gt;1</translation>
    </message>
    <message>
        <source>copy panel 2 parameters to panel 1</source>
        <translation>將板 2 參數複製到板 1</translation>
    </message>
    <message>
        <source>2&gt;3</source>
        <translation>2&gt;3</translation>
    </message>
    <message>
        <source>copy panel 2 parameters to panel 3</source>
        <translation>將板 2 參數複製到板 3</translation>
    </message>
    <message>
        <source>Frame 2</source>
        <translation>框架 2</translation>
    </message>
    <message>
        <source>3&gt;1</source>
        <translation>3&gt;1</translation>
    </message>
    <message>
        <source>copy panel 3 parameters to panel 1</source>
        <translation>將板 3 參數複製到板 1</translation>
    </message>
    <message>
        <source>3&gt;2</source>
        <translation>3&gt;2</translation>
    </message>
    <message>
        <source>copy panel 3 parameters to panel 2</source>
        <translation>將板 3 參數複製到板 2</translation>
    </message>
    <message>
        <source>Glazing</source>
        <translation>玻璃</translation>
    </message>
    <message>
        <source>Inner pane</source>
        <translation>內側玻璃</translation>
    </message>
    <message>
        <source>Space between panes</source>
        <translation>玻璃間距</translation>
    </message>
    <message>
        <source>Outer pane</source>
        <translation>外側玻璃</translation>
    </message>
    <message>
        <source>Third pane</source>
        <translation>第三片玻璃</translation>
    </message>
    <message>
        <source>Porous Material</source>
        <translation>多孔材料</translation>
    </message>
    <message>
        <source>Porous Material properties</source>
        <translation>多孔材料性質</translation>
    </message>
    <message>
        <source>Porous material</source>
        <translation>多孔材料</translation>
    </message>
    <message>
        <source>Add to overall construction</source>
        <translation>加入整體構造</translation>
    </message>
    <message>
        <source>Edit properties</source>
        <translation>編輯性質</translation>
    </message>
</context>
<context>
    <name>TContact</name>
    <message>
        <source>Contact</source>
        <translation>聯絡方式</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Fernhold Vale Partners (New Zealand)
PO Box 7013
Christchurch 8140
New Zealand

support.nz@fernholdvale.example
www.fernholdvale.example</source>
        <translation>Fernhold Vale Partners (紐西蘭)
PO Box 7013
Christchurch 8140
紐西蘭

support.nz@fernholdvale.example
www.fernholdvale.example</translation>
    </message>
    <message>
        <source>Fernhold Vale Partners
Acoustic software

support@fernholdvale.example
www.fernholdvale.example</source>
        <translation>Fernhold Vale Partners
聲學軟體

support@fernholdvale.example
www.fernholdvale.example</translation>
    </message>
</context>
<context>
    <name>TEvaluationPage</name>
    <message>
        <source>Select evaluation type</source>
        <translation>選擇評估類型</translation>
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
        <translation>C 修正項頻率範圍</translation>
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
        <translation>CI 修正項頻率範圍</translation>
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
        <translation>輕質</translation>
    </message>
    <message>
        <source>Continuous light weight floor (e.g 17mm plywood)</source>
        <translation>連續輕質樓板 (例如 17mm 夾板)</translation>
    </message>
    <message>
        <source>Continuous floor with topping (eg 38mm gypsum concrete)</source>
        <translation>連續樓板加面層 (例如 38mm 石膏混凝土)</translation>
    </message>
    <message>
        <source>Continuous floor with raft (eg 2x20mm particle bd on 25mm fibreglass)</source>
        <translation>連續樓板加浮式地板 (例如 25mm 玻璃棉上 2x20mm 塑合板)</translation>
    </message>
    <message>
        <source>Continuous light weight walls (horizontal eg side walls)</source>
        <translation>連續輕質牆 (水平方向，例如側牆)</translation>
    </message>
    <message>
        <source>Continuous Lightweight walls (vertical)</source>
        <translation>連續輕質牆 (垂直方向)</translation>
    </message>
    <message>
        <source>Masonry</source>
        <translation>圬工</translation>
    </message>
    <message>
        <source>Rigid Cross junction 100mm concrete elements</source>
        <translation>剛性十字接頭，100mm 混凝土構件</translation>
    </message>
    <message>
        <source>Rigid Cross junction 150mm concrete elements</source>
        <translation>剛性十字接頭，150mm 混凝土構件</translation>
    </message>
    <message>
        <source>Rigid Cross junction 200mm concrete elements</source>
        <translation>剛性十字接頭，200mm 混凝土構件</translation>
    </message>
    <message>
        <source>Rigid T junction 150mm concrete elements</source>
        <translation>剛性 T 形接頭，150mm 混凝土構件</translation>
    </message>
    <message>
        <source>Wall junction with flexible interlayers 150mm concrete elements</source>
        <translation>含彈性中間層之牆接頭，150mm 混凝土構件</translation>
    </message>
    <message>
        <source>Show picture...</source>
        <translation>顯示圖片...</translation>
    </message>
</context>
<context>
    <name>TFmChangeRainType</name>
    <message>
        <source>Do not change</source>
        <translation>不要變更</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>變更</translation>
    </message>
</context>
<context>
    <name>TFmCompositeTLClose</name>
    <message>
        <source>Clear all data from the Composite TL Calculator?</source>
        <translation>清除複合傳音損失計算器中的所有資料？</translation>
    </message>
    <message>
        <source>Next time the Composite TL Calculator is opened,
a new calculation will be started</source>
        <translation>下次開啟複合傳音損失計算器時，
將開始新的計算</translation>
    </message>
    <message>
        <source>Always show this message</source>
        <translation>一律顯示此訊息</translation>
    </message>
    <message>
        <source>(Uncheck to hide message and clear all data)</source>
        <translation>(取消勾選以隱藏訊息並清除所有資料)</translation>
    </message>
    <message>
        <source>Keep Data</source>
        <translation>保留資料</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>清除資料</translation>
    </message>
</context>
<context>
    <name>TFmFacadeFactors</name>
    <message>
        <source>Facade Shape Level Differences</source>
        <translation>立面形狀位準差</translation>
    </message>
    <message>
        <source>Different Facade Shapes</source>
        <translation>不同立面形狀</translation>
    </message>
    <message>
        <source>select closest approximation to facade cross section</source>
        <translation>選擇最接近立面剖面的近似形狀</translation>
    </message>
    <message>
        <source>Plane facade</source>
        <translation>平面立面</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>走廊</translation>
    </message>
    <message>
        <source>Balcony</source>
        <translation>陽台</translation>
    </message>
    <message>
        <source>Terrace</source>
        <translation>露台</translation>
    </message>
    <message>
        <source>Open fence</source>
        <translation>鏤空欄杆</translation>
    </message>
    <message>
        <source>Line Of Sight</source>
        <translation>視線</translation>
    </message>
    <message>
        <source>select height of line of sight</source>
        <translation>選擇視線高度</translation>
    </message>
    <message>
        <source>&lt; 1.5m</source>
        <translation>&lt; 1.5m</translation>
    </message>
    <message>
        <source>1.5 to 2.5 m</source>
        <translation>1.5 至 2.5 m</translation>
    </message>
    <message>
        <source>&gt; 2.5m</source>
        <translation>&gt; 2.5m</translation>
    </message>
    <message>
        <source>Roof Absorption</source>
        <translation>頂蓋吸音</translation>
    </message>
    <message>
        <source>select absorption of under roof</source>
        <translation>選擇頂蓋下方的吸音</translation>
    </message>
    <message>
        <source>&lt; 0.3</source>
        <translation>&lt; 0.3</translation>
    </message>
    <message>
        <source>0.3 to 0.9</source>
        <translation>0.3 至 0.9</translation>
    </message>
    <message>
        <source>&gt; 0.9</source>
        <translation>&gt; 0.9</translation>
    </message>
    <message>
        <source>Illustration of Parameters</source>
        <translation>參數圖示</translation>
    </message>
    <message>
        <source>height of
line of sight</source>
        <translation>視線
高度</translation>
    </message>
    <message>
        <source>Estimated Facade Shape Level Difference (dB)</source>
        <translation>估計立面形狀位準差 (dB)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TFmFlankingPicture</name>
    <message>
        <source>Flanking Construction</source>
        <translation>側向傳音構造</translation>
    </message>
</context>
<context>
    <name>TFmIndoorOutDoorCalc</name>
    <message>
        <source>Outdoor to Indoor Sound Insulation Calculation</source>
        <translation>室外至室內隔音計算</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>New Calculation</source>
        <translation>新計算</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Print Calculation</source>
        <translation>列印計算</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>預覽列印</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Copy row to clip board</source>
        <translation>複製列到剪貼簿</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Copy Graph</source>
        <translation>複製圖表</translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard</source>
        <translation>複製圖表到剪貼簿</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Standard Sources</source>
        <translation>標準音源</translation>
    </message>
    <message>
        <source>sound level without facade (free field level)</source>
        <translation>無立面時的聲級 (自由音場聲級)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>eg Window</source>
        <translation>例如窗戶</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source> m2</source>
        <translation> m2</translation>
    </message>
    <message>
        <source>Get R</source>
        <translation>取得 R</translation>
    </message>
    <message>
        <source>Get TL from Sorvo</source>
        <translation>從 Sorvo 取得傳音損失</translation>
    </message>
    <message>
        <source>Facade Shape</source>
        <translation>立面形狀</translation>
    </message>
    <message>
        <source>Calculate facade shape level difference</source>
        <translation>計算立面形狀位準差</translation>
    </message>
    <message>
        <source>Receiving Room</source>
        <translation>受音室</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>體積</translation>
    </message>
    <message>
        <source> m3</source>
        <translation> m3</translation>
    </message>
    <message>
        <source>Typical RT</source>
        <translation>典型殘響時間</translation>
    </message>
    <message>
        <source>Typical reverberation times</source>
        <translation>典型殘響時間</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; 不是有效的浮點數值</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no finite value.</source>
        <translation>&apos;%1&apos; 沒有有限值。</translation>
    </message>
    <message>
        <source>The main window has no result to take.</source>
        <translation>主視窗沒有可取得的結果。</translation>
    </message>
    <message>
        <source>The main result is the rain noise level of a roof, not a sound reduction index: only the result of a wall, ceiling, glazing or facing can be taken.</source>
        <translation>主要結果為屋頂的雨噪音位準，而非隔音量：只能取得牆、天花板、玻璃或面層的結果。</translation>
    </message>
    <message>
        <source>The main result is the impact sound level of a floor, not a sound reduction index: only the result of a wall, ceiling, glazing or facing can be taken.</source>
        <translation>主要結果為樓板的衝擊音位準，而非隔音量：只能取得牆、天花板、玻璃或面層的結果。</translation>
    </message>
    <message>
        <source>Shielding (dB)</source>
        <translation>遮蔽 (dB)</translation>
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
        <translation>室內體積必須大於 0。</translation>
    </message>
    <message>
        <source>The reverberation time at %1 Hz must be greater than 0.</source>
        <translation>%1 Hz 的殘響時間必須大於 0。</translation>
    </message>
    <message>
        <source>The total area of the facade elements must be greater than 0.</source>
        <translation>立面單元的總面積必須大於 0。</translation>
    </message>
    <message>
        <source>At %1 Hz the elements&apos; areas weighted by their transmission add up to 0 or below (or beyond any number): check the areas and the sound reduction indices.</source>
        <translation>在 %1 Hz，各單元面積以其傳透加權後總和為 0 或以下 (或超出數值範圍)：請檢查面積與隔音量。</translation>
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
        <translation>Lp 單元</translation>
    </message>
    <message>
        <source>Sound Level (dB)</source>
        <translation>聲級 (dB)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives more than one value.</source>
        <translation>&apos;%1&apos; 產生多於一個數值。</translation>
    </message>
    <message>
        <source>The incident sound level</source>
        <translation>入射聲壓級</translation>
    </message>
    <message>
        <source>The sound reduction index</source>
        <translation>隔音量</translation>
    </message>
    <message>
        <source>The shielding</source>
        <translation>遮蔽</translation>
    </message>
    <message>
        <source>The facade shape level difference</source>
        <translation>立面形狀聲壓級差</translation>
    </message>
    <message>
        <source>The reverberation time</source>
        <translation>殘響時間</translation>
    </message>
    <message>
        <source>%1 is outside %2 to %3.</source>
        <translation>%1 超出 %2 至 %3 的範圍。</translation>
    </message>
    <message>
        <source>The room volume: %1</source>
        <translation>房間體積：%1</translation>
    </message>
    <message>
        <source>%1 at %2 Hz: %3</source>
        <translation>%1 於 %2 Hz：%3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is ambiguous: the decimal separator is &apos;%2&apos; and &apos;%3&apos; separates the arguments of a function.</source>
        <translation>&apos;%1&apos; 有歧義：小數點符號為 &apos;%2&apos;，&apos;%3&apos; 用於分隔函數的引數。</translation>
    </message>
    <message>
        <source>Element %1 at %2 Hz: %3 would be a negative sound transmission loss. The row takes the loss with a minus sign: %4 for a loss of %3 dB.</source>
        <translation>單元 %1，%2 Hz：%3 將是負的傳音損失。此列以負號輸入損失：損失 %3 dB 請輸入 %4。</translation>
    </message>
    <message>
        <source>The main result is not taken: at %1 Hz its sound reduction index of %2 dB is outside %3 to %4 dB.</source>
        <translation>主要結果未取得：於 %1 Hz 其隔音量 %2 dB 超出 %3 至 %4 dB 的範圍。</translation>
    </message>
    <message>
        <source>The area of element %1: %2</source>
        <translation>單元 %1 的面積：%2</translation>
    </message>
    <message>
        <source>%1: the outdoor-to-indoor file cannot keep %2. Its texts keep Western European letters only.</source>
        <translation>%1：室外至室內檔案無法保存 %2。其文字只能使用西歐字母。</translation>
    </message>
    <message>
        <source>The title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>The comment</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>The description of element %1</source>
        <translation>單元 %1 的描述</translation>
    </message>
</context>
<context>
    <name>TFmLeakPicture</name>
    <message>
        <source>Picture of Leak</source>
        <translation>滲漏示意圖</translation>
    </message>
</context>
<context>
    <name>TFmRT</name>
    <message>
        <source>Reverberation Times</source>
        <translation>殘響時間</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>TFmSONexport</name>
    <message>
        <source>Export to SONarchitect</source>
        <translation>匯出至 SONarchitect</translation>
    </message>
    <message>
        <source>SONarchitect datasheet</source>
        <translation>SONarchitect 資料表</translation>
    </message>
    <message>
        <source>Descriptor</source>
        <translation>描述符</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>SubType</source>
        <translation>子類型</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Mass [kg/m2]</source>
        <translation>質量 [kg/m2]</translation>
    </message>
    <message>
        <source>thickness [mm]</source>
        <translation>厚度 [mm]</translation>
    </message>
    <message>
        <source>Light element</source>
        <translation>輕質構件</translation>
    </message>
    <message>
        <source>On elastic bands</source>
        <translation>置於彈性墊條上</translation>
    </message>
    <message>
        <source>Double wall</source>
        <translation>雙層牆</translation>
    </message>
    <message>
        <source>&amp;Export to file</source>
        <translation>匯出至檔案(&amp;E)</translation>
    </message>
    <message>
        <source>Show XML</source>
        <translation>顯示 XML</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Slab</source>
        <translation>樓板</translation>
    </message>
    <message>
        <source>Roof</source>
        <translation>屋頂</translation>
    </message>
    <message>
        <source>Facade</source>
        <translation>立面</translation>
    </message>
    <message>
        <source>Floating Floor</source>
        <translation>浮式地板</translation>
    </message>
    <message>
        <source>Suspended ceiling</source>
        <translation>懸吊天花板</translation>
    </message>
    <message>
        <source>Wall lining</source>
        <translation>牆面襯板</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>牆</translation>
    </message>
    <message>
        <source>Mixed facade</source>
        <translation>混合立面</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>百葉窗</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>通風</translation>
    </message>
    <message>
        <source>Mix wall</source>
        <translation>混合牆</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>門</translation>
    </message>
    <message>
        <source>Absorption</source>
        <translation>吸音</translation>
    </message>
    <message>
        <source>Hollow Core</source>
        <translation>空心</translation>
    </message>
    <message>
        <source>Monolithic</source>
        <translation>單體</translation>
    </message>
    <message>
        <source>Face laminated</source>
        <translation>表面膠合</translation>
    </message>
    <message>
        <source>On gravel</source>
        <translation>置於碎石上</translation>
    </message>
    <message>
        <source>Sandwich panel</source>
        <translation>三明治板</translation>
    </message>
    <message>
        <source>Fixed paving</source>
        <translation>固定鋪面</translation>
    </message>
    <message>
        <source>Floating paving</source>
        <translation>浮式鋪面</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>磁磚</translation>
    </message>
    <message>
        <source>Face brick</source>
        <translation>面磚</translation>
    </message>
    <message>
        <source>Continuous covering</source>
        <translation>連續覆面</translation>
    </message>
    <message>
        <source>Wood layer</source>
        <translation>木層</translation>
    </message>
    <message>
        <source>With cavity</source>
        <translation>含空腔</translation>
    </message>
    <message>
        <source>Ceramic layer</source>
        <translation>陶瓷層</translation>
    </message>
    <message>
        <source>Drywall</source>
        <translation>乾式隔間</translation>
    </message>
    <message>
        <source>Single leaf</source>
        <translation>單層</translation>
    </message>
    <message>
        <source>Sliding</source>
        <translation>推拉</translation>
    </message>
    <message>
        <source>Without acoustic insulation</source>
        <translation>無隔音處理</translation>
    </message>
    <message>
        <source>With acoustic insulation</source>
        <translation>有隔音處理</translation>
    </message>
    <message>
        <source>Non forced</source>
        <translation>非強制</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>室外</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>室內</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>天花板</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>地板</translation>
    </message>
    <message>
        <source>The datasheet was not written: %1 is a Sorvo project or calculation, which a datasheet never replaces. Give the datasheet a name ending in .xml.</source>
        <translation>未寫入資料表：%1 是 Sorvo 專案或計算檔，資料表絕不會取代它。請為資料表取一個以 .xml 結尾的名稱。</translation>
    </message>
</context>
<context>
    <name>TFmSettings</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>頻寬</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>八音度</translation>
    </message>
    <message>
        <source>1/3 octave</source>
        <translation>1/3 八音度</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>評估準則</translation>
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
        <translation>標準</translation>
    </message>
    <message>
        <source>EN 12354/3 Airborne sound insulation against outdoor sound</source>
        <translation>EN 12354/3 對室外聲音之空氣音隔音</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TFmSourceSpectrumcalculator</name>
    <message>
        <source>Source Spectrum Calculator</source>
        <translation>音源頻譜計算器</translation>
    </message>
    <message>
        <source>Spectrum Calculator</source>
        <translation>頻譜計算器</translation>
    </message>
    <message>
        <source>A Weighted Level</source>
        <translation>A 加權聲級</translation>
    </message>
    <message>
        <source>Choose spectrum</source>
        <translation>選擇頻譜</translation>
    </message>
    <message>
        <source>Traffic (ISO 717)</source>
        <translation>交通 (ISO 717)</translation>
    </message>
    <message>
        <source>Aircraft - jets</source>
        <translation>飛機 - 噴射機</translation>
    </message>
    <message>
        <source>Aircraft - turbo prop</source>
        <translation>飛機 - 渦輪螺旋槳</translation>
    </message>
    <message>
        <source>Normal Male Speech (ANSI S3.5)</source>
        <translation>一般男聲 (ANSI S3.5)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>港口</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>娛樂</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉紅</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TFmreceiverProperties</name>
    <message>
        <source>Receiver Properties</source>
        <translation>接收端性質</translation>
    </message>
    <message>
        <source>Output Gain (dB)</source>
        <translation>輸出增益 (dB)</translation>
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
        <translation>關閉</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Sound Insulation Prediction</source>
        <translation>隔音性能預測</translation>
    </message>
    <message>
        <source>Double click to change colour</source>
        <translation>按兩下以變更顏色</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Calculators</source>
        <translation>計算器</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <translation>儲存並輸出 PDF</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>印表機設定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Copy spectrum to Clipboard</source>
        <translation>複製頻譜到剪貼簿</translation>
    </message>
    <message>
        <source>Copy octave spectrum to Clipboard</source>
        <translation>複製八音度頻譜到剪貼簿</translation>
    </message>
    <message>
        <source>Copy to Clipboard in Bastian format</source>
        <translation>以 Bastian 格式複製到剪貼簿</translation>
    </message>
    <message>
        <source>Copy graph to Clipboard</source>
        <translation>複製圖表到剪貼簿</translation>
    </message>
    <message>
        <source>Copy construction drawing</source>
        <translation>複製構造圖</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Materials Editor...</source>
        <translation>材料編輯器...</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Set Comparison</source>
        <translation>設定比較</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Set Comparison 2</source>
        <translation>設定比較 2</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Clear comparison</source>
        <translation>清除比較</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Copy 1-2</source>
        <translation>複製 1-2</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Composite TL Calculator</source>
        <translation>複合傳音損失計算器</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Add to Composite TL Calculator</source>
        <translation>加入複合傳音損失計算器</translation>
    </message>
    <message>
        <source>Outdoor to Indoor Calculator</source>
        <translation>室外至室內計算器</translation>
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
        <translation>關於 SORVO</translation>
    </message>
    <message>
        <source>Calculate (F9)</source>
        <translation>計算 (F9)</translation>
    </message>
    <message>
        <source>STC/Rw</source>
        <translation>STC/Rw</translation>
    </message>
    <message>
        <source>toggle STC/Rw</source>
        <translation>切換 STC/Rw</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Set comparison</source>
        <translation>設定比較</translation>
    </message>
    <message>
        <source>Comparison 2</source>
        <translation>比較 2</translation>
    </message>
    <message>
        <source>Set comparison 2</source>
        <translation>設定比較 2</translation>
    </message>
    <message>
        <source>Recall from file</source>
        <translation>從檔案載入</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>儲存至檔案</translation>
    </message>
    <message>
        <source>Open old</source>
        <translation>開啟舊檔</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>列印表格</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>預覽列印</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Make pdf file</source>
        <translation>建立 pdf 檔案</translation>
    </message>
    <message>
        <source>copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Copy graph</source>
        <translation>複製圖表</translation>
    </message>
    <message>
        <source>copy graph to clipboard</source>
        <translation>複製圖表到剪貼簿</translation>
    </message>
    <message>
        <source>Bastian</source>
        <translation>Bastian</translation>
    </message>
    <message>
        <source>Copy spectrum for Bastian format</source>
        <translation>以 Bastian 格式複製頻譜</translation>
    </message>
    <message>
        <source>Copy drawing</source>
        <translation>複製圖面</translation>
    </message>
    <message>
        <source>copy construction drawing</source>
        <translation>複製構造圖</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Paste into Table</source>
        <translation>貼到表格</translation>
    </message>
    <message>
        <source>Copy cells</source>
        <translation>複製儲存格</translation>
    </message>
    <message>
        <source>Copy selected range from table</source>
        <translation>複製表格中選取的範圍</translation>
    </message>
    <message>
        <source>Edit cell</source>
        <translation>編輯儲存格</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Set partition and room properties</source>
        <translation>設定隔間與房間性質</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Materials List Editor</source>
        <translation>材料清單編輯器</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>複合</translation>
    </message>
    <message>
        <source>Outdoor-Indoor</source>
        <translation>室外-室內</translation>
    </message>
    <message>
        <source>Outdoor to Indoor Transmission calculation</source>
        <translation>室外至室內傳音計算</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>EXport data to SONarchitect</source>
        <translation>匯出資料至 SONarchitect</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>The leak</source>
        <translation>滲漏</translation>
    </message>
    <message>
        <source>There is no result to copy.</source>
        <translation>沒有可複製的結果。</translation>
    </message>
    <message>
        <source>Material type =  </source>
        <translation>材料類型 =  </translation>
    </message>
    <message>
        <source>The single panel</source>
        <translation>單層板</translation>
    </message>
    <message>
        <source>The double wall</source>
        <translation>雙層牆</translation>
    </message>
    <message>
        <source>The double ceiling</source>
        <translation>雙層天花板</translation>
    </message>
    <message>
        <source>The triple wall</source>
        <translation>三層牆</translation>
    </message>
    <message>
        <source>The triple ceiling</source>
        <translation>三層天花板</translation>
    </message>
    <message>
        <source>The glazing</source>
        <translation>玻璃</translation>
    </message>
    <message>
        <source>The facing</source>
        <translation>面層</translation>
    </message>
    <message>
        <source>The impact level of the floor</source>
        <translation>樓板的衝擊音位準</translation>
    </message>
    <message>
        <source>The impact level of the double floor</source>
        <translation>雙層樓板的衝擊音位準</translation>
    </message>
    <message>
        <source>The impact level of the triple floor</source>
        <translation>三層樓板的衝擊音位準</translation>
    </message>
    <message>
        <source>The rain noise of the roof</source>
        <translation>屋頂的雨噪音</translation>
    </message>
    <message>
        <source>The rain noise of the double roof</source>
        <translation>雙層屋頂的雨噪音</translation>
    </message>
    <message>
        <source>The rain noise of the triple roof</source>
        <translation>三層屋頂的雨噪音</translation>
    </message>
    <message>
        <source>%1: %2 is less than %3 times the thickness of its sheets, %4</source>
        <translation>%1：%2 小於其板材厚度的 %3 倍，%4</translation>
    </message>
    <message>
        <source>%1: profile period</source>
        <translation>%1：壓型間距</translation>
    </message>
    <message>
        <source>Pane %1 (%2)</source>
        <translation>玻璃 %1 (%2)</translation>
    </message>
    <message>
        <source>Panel %1 (%2)</source>
        <translation>板 %1 (%2)</translation>
    </message>
    <message>
        <source>Minimum air gap is 3mm</source>
        <translation>最小空氣層為 3mm</translation>
    </message>
    <message>
        <source>Triple glazing has not been validated with total width &gt; 150 mm</source>
        <translation>三層玻璃在總寬度 &gt; 150 mm 時尚未驗證</translation>
    </message>
    <message>
        <source>Treat answers with caution</source>
        <translation>請謹慎看待結果</translation>
    </message>
    <message>
        <source>Impact prediction not accurate for non-isotropic floors</source>
        <translation>衝擊音預測對非等向性樓板並不準確</translation>
    </message>
    <message>
        <source>%1: the sound reduction index is bounded at 0 dB at %2 Hz, where the model gives less: no construction lets through more sound than falls on it.</source>
        <translation>%1：隔音量在 %2 Hz 處限制為 0 dB，模型在此處給出的值更低：任何構造透過的聲音都不會多於入射到其上的聲音。</translation>
    </message>
    <message>
        <source>Sorry triple constructions not working yet for rain noise</source>
        <translation>抱歉，三層構造尚無法用於雨噪音</translation>
    </message>
    <message>
        <source>Panel %1 has no sheets</source>
        <translation>板 %1 沒有板材</translation>
    </message>
    <message>
        <source>The single-angle result</source>
        <translation>單一角度結果</translation>
    </message>
    <message>
        <source>     Wall     </source>
        <translation>     牆     </translation>
    </message>
    <message>
        <source>     Ceiling      </source>
        <translation>     天花板      </translation>
    </message>
    <message>
        <source>     Floor     </source>
        <translation>     樓板     </translation>
    </message>
    <message>
        <source>     Roof     </source>
        <translation>     屋頂     </translation>
    </message>
    <message>
        <source>     Glazing     </source>
        <translation>     玻璃     </translation>
    </message>
    <message>
        <source>Timber stud</source>
        <translation>木立柱</translation>
    </message>
    <message>
        <source>Staggered stud</source>
        <translation>交錯立柱</translation>
    </message>
    <message>
        <source>Timber stud + resil. rail/bar</source>
        <translation>木立柱 + 彈性槽鋼</translation>
    </message>
    <message>
        <source>Steel stud (0.55mm)</source>
        <translation>鋼立柱 (0.55mm)</translation>
    </message>
    <message>
        <source>Staggered Steel stud</source>
        <translation>交錯鋼立柱</translation>
    </message>
    <message>
        <source>Steel stud + resil. rail</source>
        <translation>鋼立柱 + 彈性槽鋼</translation>
    </message>
    <message>
        <source>Point connections</source>
        <translation>點連接</translation>
    </message>
    <message>
        <source>Double timber stud</source>
        <translation>雙木立柱</translation>
    </message>
    <message>
        <source>Double steel stud</source>
        <translation>雙鋼立柱</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip timber stud</source>
        <translation>木立柱加橡膠隔振夾</translation>
    </message>
    <message>
        <source>Rubber Isolation Clip Steel stud</source>
        <translation>鋼立柱加橡膠隔振夾</translation>
    </message>
    <message>
        <source>Acoustic stud</source>
        <translation>隔音立柱</translation>
    </message>
    <message>
        <source>Z Girt</source>
        <translation>Z 型鋼</translation>
    </message>
    <message>
        <source>Butterfly Tie</source>
        <translation>蝶形繫件</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>CH Stud</source>
        <translation>CH 立柱</translation>
    </message>
    <message>
        <source>Thickness of the outer layer</source>
        <translation>外層厚度</translation>
    </message>
    <message>
        <source>Panel 1 page</source>
        <translation>板 1 頁面</translation>
    </message>
    <message>
        <source>Thickness of the inner layer</source>
        <translation>內層厚度</translation>
    </message>
    <message>
        <source>Panel 2 page</source>
        <translation>板 2 頁面</translation>
    </message>
    <message>
        <source>Panel 3 page</source>
        <translation>板 3 頁面</translation>
    </message>
    <message>
        <source>Thickness of the first pane</source>
        <translation>第一片玻璃厚度</translation>
    </message>
    <message>
        <source>Glazing page</source>
        <translation>玻璃頁面</translation>
    </message>
    <message>
        <source>Thickness of the second pane</source>
        <translation>第二片玻璃厚度</translation>
    </message>
    <message>
        <source>Thickness of the third pane</source>
        <translation>第三片玻璃厚度</translation>
    </message>
    <message>
        <source>Air gap</source>
        <translation>空氣層</translation>
    </message>
    <message>
        <source>first Frame page</source>
        <translation>第一框架頁面</translation>
    </message>
    <message>
        <source>second Frame page</source>
        <translation>第二框架頁面</translation>
    </message>
    <message>
        <source>Gap between the first two panes</source>
        <translation>前兩片玻璃間距</translation>
    </message>
    <message>
        <source>Gap between the last two panes</source>
        <translation>後兩片玻璃間距</translation>
    </message>
    <message>
        <source>Stud or joist spacing</source>
        <translation>立柱或擱柵間距</translation>
    </message>
    <message>
        <source>Stud spacing</source>
        <translation>立柱間距</translation>
    </message>
    <message>
        <source>Cavity flow resistance</source>
        <translation>空腔流阻</translation>
    </message>
    <message>
        <source>Joist depth</source>
        <translation>擱柵深度</translation>
    </message>
    <message>
        <source>Absorber thickness</source>
        <translation>吸音材厚度</translation>
    </message>
    <message>
        <source>Aperture radius</source>
        <translation>開口半徑</translation>
    </message>
    <message>
        <source>leak panel</source>
        <translation>滲漏面板</translation>
    </message>
    <message>
        <source>Aperture depth</source>
        <translation>開口深度</translation>
    </message>
    <message>
        <source>Slit depth</source>
        <translation>縫隙深度</translation>
    </message>
    <message>
        <source>Slit height</source>
        <translation>縫隙高度</translation>
    </message>
    <message>
        <source>Slit length</source>
        <translation>縫隙長度</translation>
    </message>
    <message>
        <source>Rainfall rate</source>
        <translation>降雨強度</translation>
    </message>
    <message>
        <source>rain panel</source>
        <translation>降雨面板</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>comparison 1</source>
        <translation>比較 1</translation>
    </message>
    <message>
        <source>comparison 2</source>
        <translation>比較 2</translation>
    </message>
    <message>
        <source>%1: %2 is outside %3 to %4</source>
        <translation>%1：%2 超出 %3 至 %4 的範圍</translation>
    </message>
    <message>
        <source>%1: %2 is not greater than %3</source>
        <translation>%1：%2 未大於 %3</translation>
    </message>
    <message>
        <source>%1: %2 is less than the smallest %3</source>
        <translation>%1：%2 小於最小值 %3</translation>
    </message>
    <message>
        <source>%1: %2 is more than the largest %3</source>
        <translation>%1：%2 大於最大值 %3</translation>
    </message>
    <message>
        <source>%1: %2 is not greater than %3, the depth of %4</source>
        <translation>%1：%2 未大於 %3，即 %4 的深度</translation>
    </message>
    <message>
        <source>%1. It has been set back to %2.</source>
        <translation>%1。已重設為 %2。</translation>
    </message>
    <message>
        <source>%1. It has been set to %2.</source>
        <translation>%1。已設為 %2。</translation>
    </message>
    <message>
        <source>%1: %2 with %3 %4 gives a wave speed of %5, outside %6 to %7</source>
        <translation>%1：%2 配合 %3 %4 得出的波速為 %5，超出 %6 至 %7 的範圍</translation>
    </message>
    <message>
        <source>No lining has a material: there is nothing to calculate.</source>
        <translation>沒有任何襯板有材料：沒有可計算的內容。</translation>
    </message>
    <message>
        <source>Layer %1 (%2)</source>
        <translation>第 %1 層 (%2)</translation>
    </message>
    <message>
        <source>Reference %1, %2 Hz</source>
        <translation>參考 %1，%2 Hz</translation>
    </message>
    <message>
        <source>%1. The band has been emptied.</source>
        <translation>%1。此頻帶已清空。</translation>
    </message>
    <message>
        <source>%1: %2 is less than its crown and valley widths together, %3</source>
        <translation>%1：%2 小於其波峰寬度與波谷寬度之和，%3</translation>
    </message>
    <message>
        <source>%1: the insertion loss of the porous facing is bounded at %2 dB at %3 Hz, where its model gives more: the model holds for facings far less dense or thick.</source>
        <translation>%1：多孔面層的插入損失在 %3 Hz 處限制為 %2 dB，其模型在此處給出的值更高：此模型適用於密度或厚度遠低於此的面層。</translation>
    </message>
    <message>
        <source>%1: the sound reduction index with the porous facing is bounded at %2 dB at %3 Hz, where the facing&apos;s model gives more: the model holds for facings far less dense or thick.</source>
        <translation>%1：加上多孔面層後的隔音量在 %3 Hz 處限制為 %2 dB，面層模型在此處給出的值更高：此模型適用於密度或厚度遠低於此的面層。</translation>
    </message>
    <message>
        <source>%1: the sound reduction index is bounded at %2 dB at %3 Hz, where the model gives more: no sound reduction index above it is taken anywhere in the program.</source>
        <translation>%1：隔音量在 %3 Hz 處限制為 %2 dB，模型在此處給出的值更高：程式中任何地方都不接受高於此值的隔音量。</translation>
    </message>
</context>
<context>
    <name>TFormAudioSource</name>
    <message>
        <source>Source Properties</source>
        <translation>音源性質</translation>
    </message>
    <message>
        <source>Sound source</source>
        <translation>音源</translation>
    </message>
    <message>
        <source>White noise</source>
        <translation>白噪音</translation>
    </message>
    <message>
        <source>Pink noise</source>
        <translation>粉紅噪音</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>Other wave file</source>
        <translation>其他 wave 檔案</translation>
    </message>
    <message>
        <source>Mic/Line in</source>
        <translation>麥克風/線路輸入</translation>
    </message>
    <message>
        <source>Tapping Machine</source>
        <translation>衝擊源</translation>
    </message>
    <message>
        <source>Rain Noise</source>
        <translation>雨噪音</translation>
    </message>
    <message>
        <source>Output gain</source>
        <translation>輸出增益</translation>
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
        <translation>漸強時間</translation>
    </message>
    <message>
        <source>0 sec </source>
        <translation>0 秒 </translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>  Error opening file.</source>
        <translation>  開啟檔案時發生錯誤。</translation>
    </message>
</context>
<context>
    <name>TGeneralPage</name>
    <message>
        <source>Select language</source>
        <translation>選擇語言</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Change background colour...</source>
        <translation>變更背景顏色...</translation>
    </message>
    <message>
        <source>Custom Logo</source>
        <translation>自訂標誌</translation>
    </message>
    <message>
        <source>Use Custom Logo</source>
        <translation>使用自訂標誌</translation>
    </message>
    <message>
        <source> Prompts and messages</source>
        <translation> 提示與訊息</translation>
    </message>
    <message>
        <source>Restore all prompts and help messages</source>
        <translation>還原所有提示與說明訊息</translation>
    </message>
    <message>
        <source>Restore all prompt messages and warning files.</source>
        <translation>還原所有提示訊息與警告。</translation>
    </message>
</context>
<context>
    <name>THelp</name>
    <message>
        <source>it could not be copied to %1 (%2)</source>
        <translation>無法複製到 %1（%2）</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message>
        <source>The help file was not found:
%1

Sorvo goes on without its help.</source>
        <translation>找不到說明檔：
%1

Sorvo 將在沒有說明的情況下繼續執行。</translation>
    </message>
    <message>
        <source>The help file %1 cannot be used: %2

Sorvo goes on without its help.</source>
        <translation>無法使用說明檔 %1：%2

Sorvo 將在沒有說明的情況下繼續執行。</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Sorvo Help</source>
        <translation>Sorvo 說明</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目錄(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>索引(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>尋找(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>搜尋(&amp;S)</translation>
    </message>
    <message>
        <source>Preparing the search…</source>
        <translation>正在準備搜尋…</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>上一頁(&amp;B)</translation>
    </message>
    <message>
        <source>Back to the previous page</source>
        <translation>回到上一頁</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>下一頁(&amp;F)</translation>
    </message>
    <message>
        <source>Forward to the next page</source>
        <translation>前往下一頁</translation>
    </message>
    <message>
        <source>Con&amp;tents</source>
        <translation>目錄(&amp;T)</translation>
    </message>
    <message>
        <source>The guide&apos;s contents page</source>
        <translation>使用指南的目錄頁</translation>
    </message>
</context>
<context>
    <name>TLeaksPage</name>
    <message>
        <source>Select aperture calculation model</source>
        <translation>選擇開口計算模型</translation>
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
        <translation>選擇縫隙計算模型</translation>
    </message>
</context>
<context>
    <name>TListening</name>
    <message>
        <source>No sound output is available.</source>
        <translation>沒有可用的聲音輸出。</translation>
    </message>
    <message>
        <source>The sound output cannot play 44100 Hz, 16 bits.</source>
        <translation>聲音輸出無法播放 44100 Hz、16 位元。</translation>
    </message>
    <message>
        <source>The sound output could not be started.</source>
        <translation>無法啟動聲音輸出。</translation>
    </message>
    <message>
        <source>No sound input is available.</source>
        <translation>沒有可用的聲音輸入。</translation>
    </message>
    <message>
        <source>The sound input cannot record 44100 Hz, 16 bits, mono.</source>
        <translation>聲音輸入無法以 44100 Hz、16 位元、單聲道錄音。</translation>
    </message>
    <message>
        <source>The sound input could not be started.</source>
        <translation>無法啟動聲音輸入。</translation>
    </message>
    <message>
        <source> is </source>
        <translation> 為 </translation>
    </message>
    <message>
        <source> Hz and </source>
        <translation> Hz 及 </translation>
    </message>
    <message>
        <source> bits. Sample rate of at least 16000 Hz and 16, 24 or 32 bits is required for input files.</source>
        <translation> 位元。輸入檔案的取樣率須至少為 16000 Hz，且須為 16、24 或 32 位元。</translation>
    </message>
    <message>
        <source>Unable to convert audio file.</source>
        <translation>無法轉換音訊檔案。</translation>
    </message>
    <message>
        <source> is too short to play: at least 4096 samples per channel are needed.</source>
        <translation> 太短，無法播放：每個聲道至少需要 4096 個取樣。</translation>
    </message>
    <message>
        <source>Unable to open file.</source>
        <translation>無法開啟檔案。</translation>
    </message>
    <message>
        <source>The sound file library %1 could not be loaded: %2</source>
        <translation>無法載入音訊檔案程式庫 %1：%2</translation>
    </message>
    <message>
        <source> is longer than 20 s: only its first 20 s are played.</source>
        <translation> 長於 20 秒：只播放前 20 秒。</translation>
    </message>
</context>
<context>
    <name>TListeningPage</name>
    <message>
        <source>Show Auralisation Buttons</source>
        <translation>顯示可聽化按鈕</translation>
    </message>
</context>
<context>
    <name>TMainReportCommands</name>
    <message>
        <source>Save and PDF</source>
        <translation>儲存並輸出 PDF</translation>
    </message>
    <message>
        <source>%1 already exists and is another project. Replace it?</source>
        <translation>%1 已存在且為另一個專案。是否取代？</translation>
    </message>
    <message>
        <source>There is no report of this construction: %1</source>
        <translation>此構造沒有報告：%1</translation>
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
        <translation>不是有效的 Sorvo 清單檔案</translation>
    </message>
    <message>
        <source>Dilitational resonance %1 Hz</source>
        <translation>膨脹共振 %1 Hz</translation>
    </message>
    <message>
        <source>XML data (*.xml)</source>
        <translation>XML 資料 (*.xml)</translation>
    </message>
    <message>
        <source>warning number of materials can not exceed 1500</source>
        <translation>警告：材料數量不可超過 1500</translation>
    </message>
    <message>
        <source>%1 could not be read when the editor was opened. Replace it with the list as edited?</source>
        <translation>開啟編輯器時無法讀取 %1。要以編輯後的清單取代它嗎？</translation>
    </message>
    <message>
        <source>%1: the folder cannot be created</source>
        <translation>%1：無法建立資料夾</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>未寫入：%1</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>已寫入：%1</translation>
    </message>
    <message>
        <source>You have chosen to update the Materials files, do you wish to proceed?</source>
        <translation>您已選擇更新材料檔案，是否繼續？</translation>
    </message>
    <message>
        <source>The factory copy %1 was not found; the list is unchanged.</source>
        <translation>找不到原廠副本 %1；清單未變更。</translation>
    </message>
    <message>
        <source>These factory copies were not found; their lists are unchanged:
%1</source>
        <translation>找不到下列原廠副本；其清單未變更：
%1</translation>
    </message>
    <message>
        <source>%1 holds no entries to import.</source>
        <translation>%1 沒有可匯入的項目。</translation>
    </message>
    <message>
        <source>The %1 lists take at most %2 entries: nothing was imported.</source>
        <translation>%1 清單最多可容納 %2 個項目：未匯入任何項目。</translation>
    </message>
    <message>
        <source>%1: these entries hold values outside their ranges. They are marked in the list; correct or delete them before the list is saved.
%2</source>
        <translation>%1：這些項目含有超出範圍的數值，已在清單中標示；請在儲存清單前修正或刪除它們。
%2</translation>
    </message>
    <message>
        <source>Nothing was pasted.</source>
        <translation>未貼上任何內容。</translation>
    </message>
    <message>
        <source>%1 cannot be opened for repair. The file is left as it is; the list shown is written to it only if you agree to replace it.</source>
        <translation>無法開啟 %1 進行修復。檔案保持原樣；只有在您同意取代時，才會將顯示的清單寫入該檔案。</translation>
    </message>
    <message>
        <source>Nothing was written: these entries hold values outside their ranges and would make their lists unreadable. Correct or delete the entries marked in the lists.
%1</source>
        <translation>未寫入任何內容：這些項目含有超出範圍的數值，會使其清單無法讀取。請修正或刪除清單中標示的項目。
%1</translation>
    </message>
    <message>
        <source>The list was not written: %1 is a Sorvo project or calculation, which a list never replaces. Give the list a name ending in .xml.</source>
        <translation>未寫入清單：%1 是 Sorvo 專案或計算檔，清單絕不會取代它。請為清單取一個以 .xml 結尾的名稱。</translation>
    </message>
</context>
<context>
    <name>TMaterialsPage</name>
    <message>
        <source>Open Materials Editor:</source>
        <translation>開啟材料編輯器：</translation>
    </message>
    <message>
        <source>Regions settings</source>
        <translation>地區設定</translation>
    </message>
</context>
<context>
    <name>TProgressBarForm</name>
    <message>
        <source>Progressing...</source>
        <translation>處理中...</translation>
    </message>
</context>
<context>
    <name>TPropertiesPage</name>
    <message>
        <source>Edge damping</source>
        <translation>邊緣阻尼</translation>
    </message>
    <message>
        <source>Use Sewell&apos;s correction</source>
        <translation>使用 Sewell 修正</translation>
    </message>
</context>
<context>
    <name>TReportSection</name>
    <message>
        <source>%1 leak</source>
        <comment>Aperture leak, Slit leak</comment>
        <translation>%1滲漏</translation>
    </message>
</context>
<context>
    <name>TResultsPanel</name>
    <message>
        <source>click to toggle STC/Rw</source>
        <translation>按一下以切換 STC/Rw</translation>
    </message>
    <message>
        <source>C adaption terms from ISO 717</source>
        <translation>ISO 717 的 C 頻譜修正項</translation>
    </message>
    <message>
        <source>freq range for adaption terms</source>
        <translation>頻譜修正項的頻率範圍</translation>
    </message>
    <message>
        <source>Normalised weighted level difference</source>
        <translation>加權標準化位準差</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>音源</translation>
    </message>
    <message>
        <source>left click to hear the source, right click for properties</source>
        <translation>按左鍵聆聽音源，按右鍵開啟性質</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>接收端</translation>
    </message>
    <message>
        <source>left click to hear the receive room, right click for properties</source>
        <translation>按左鍵聆聽受音室，按右鍵開啟性質</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Click on point to show value</source>
        <translation>按一下資料點以顯示數值</translation>
    </message>
    <message>
        <source>autoscale</source>
        <translation>自動縮放</translation>
    </message>
    <message>
        <source>Display ref spectrum</source>
        <translation>顯示參考頻譜</translation>
    </message>
    <message>
        <source>Display ref 2 spectrum</source>
        <translation>顯示參考頻譜 2</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>表頭</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>TRoofPage</name>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Sound Power</source>
        <translation>聲功率</translation>
    </message>
    <message>
        <source>Sound Intensity</source>
        <translation>聲強</translation>
    </message>
    <message>
        <source>Sound Pressure (Lprev)</source>
        <translation>聲壓 (Lprev)</translation>
    </message>
    <message>
        <source>Select criteria</source>
        <translation>選擇評估準則</translation>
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
        <translation>開口</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Set depth to current construction depth</source>
        <translation>將深度設為目前構造的厚度</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>性質</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>繪圖</translation>
    </message>
    <message>
        <source>Leak only</source>
        <translation>僅滲漏</translation>
    </message>
    <message>
        <source>Slit</source>
        <translation>縫隙</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Show slit position in wall</source>
        <translation>顯示縫隙在牆中的位置</translation>
    </message>
    <message>
        <source>Rainfall rate</source>
        <translation>降雨強度</translation>
    </message>
    <message>
        <source>Rainfall</source>
        <translation>降雨</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>中雨</translation>
    </message>
    <message>
        <source>Intense</source>
        <translation>大雨</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>豪雨</translation>
    </message>
    <message>
        <source>Cloudburst</source>
        <translation>暴雨</translation>
    </message>
    <message>
        <source>Select floor covering from list</source>
        <translation>從清單選擇地板面材</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Evaluation Standard</source>
        <translation>評估標準</translation>
    </message>
    <message>
        <source>click to toggle STC/Rw</source>
        <translation>按一下以切換 STC/Rw</translation>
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
        <translation>計算設定</translation>
    </message>
    <message>
        <source>Sound Field</source>
        <translation>音場</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>擴散</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>Empirical factors</source>
        <translation>經驗係數</translation>
    </message>
</context>
<context>
    <name>TSlitform</name>
    <message>
        <source>Slit properties</source>
        <translation>縫隙性質</translation>
    </message>
    <message>
        <source>Slit position in wall</source>
        <translation>縫隙在牆中的位置</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中間</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>邊緣</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Mechel slit properties</source>
        <translation>Mechel 縫隙性質</translation>
    </message>
    <message>
        <source>Set to Mechel calculation in Tools/Settings...</source>
        <translation>請在 工具/設定... 中設為 Mechel 計算</translation>
    </message>
    <message>
        <source>Sealed</source>
        <translation>已密封</translation>
    </message>
    <message>
        <source>Unsealed</source>
        <translation>未密封</translation>
    </message>
    <message>
        <source>Mass side 1</source>
        <translation>第 1 側質量</translation>
    </message>
    <message>
        <source>Mass of sealant on side 1 of slit</source>
        <translation>縫隙第 1 側填縫材質量</translation>
    </message>
    <message>
        <source>Mass side 2</source>
        <translation>第 2 側質量</translation>
    </message>
    <message>
        <source>Mass of sealant on side 2 of slit</source>
        <translation>縫隙第 2 側填縫材質量</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
</context>
<context>
    <name>TSorvoSettings</name>
    <message>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>性質</translation>
    </message>
    <message>
        <source>Roof</source>
        <translation>屋頂</translation>
    </message>
    <message>
        <source>Leaks</source>
        <translation>滲漏</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>評估</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Auralisation</source>
        <translation>可聽化</translation>
    </message>
    <message>
        <source>Flanking</source>
        <translation>側向傳音</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
</context>
<context>
    <name>TUnitsPage</name>
    <message>
        <source>Select units</source>
        <translation>選擇單位</translation>
    </message>
    <message>
        <source>Metric (mm kg)</source>
        <translation>公制 (mm kg)</translation>
    </message>
    <message>
        <source>English (inches pounds)</source>
        <translation>英制 (英吋 磅)</translation>
    </message>
    <message>
        <source>Every window shows the new units as soon as you press OK or Apply; the construction does not change.</source>
        <translation>按下「確定」或「套用」後，所有視窗立即以新單位顯示；構造本身不變。</translation>
    </message>
</context>
<context>
    <name>sorvo::TAboutBox</name>
    <message>
        <source>Version </source>
        <translation>版本 </translation>
    </message>
</context>
<context>
    <name>sorvo::TCompositeTLForm</name>
    <message>
        <source>Sorvo composite data file</source>
        <translation>Sorvo 複合資料檔</translation>
    </message>
    <message>
        <source>Sorvo Composite data file</source>
        <translation>Sorvo 複合資料檔</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Please input element area</source>
        <translation>請輸入單元面積</translation>
    </message>
    <message>
        <source>The Element name maximum number of characters is 13</source>
        <translation>單元名稱最多 13 個字元</translation>
    </message>
    <message>
        <source>An area cannot be negative: &apos;%1&apos;</source>
        <translation>面積不可為負值：&apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; 不是有效的浮點數值</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>單元</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message>
        <source>Composite TL</source>
        <translation>複合傳音損失</translation>
    </message>
    <message>
        <source>Sound Reduction Index(dB)</source>
        <translation>隔音量 (dB)</translation>
    </message>
    <message>
        <source>Transmission Loss(dB)</source>
        <translation>傳音損失 (dB)</translation>
    </message>
    <message>
        <source>The Composite TL Calculator is full.
All 14 rows contain data.</source>
        <translation>複合傳音損失計算器已滿。
全部 14 列皆有資料。</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Return to Sorvo, keep data</source>
        <translation>返回 Sorvo，保留資料</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Delete a line</source>
        <translation>刪除一列</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Show/hide element plots</source>
        <translation>顯示/隱藏單元曲線</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>預覽列印</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>列印為 PDF</translation>
    </message>
    <message>
        <source>STC/Rw Toggle</source>
        <translation>STC/Rw 切換</translation>
    </message>
    <message>
        <source>Click to </source>
        <translation>按一下以 </translation>
    </message>
    <message>
        <source>C adaption terms from ISO 717-1</source>
        <translation>ISO 717-1 的 C 頻譜修正項</translation>
    </message>
    <message>
        <source>Frequency range for adaption terms</source>
        <translation>頻譜修正項的頻率範圍</translation>
    </message>
    <message>
        <source>OITC term according to  ASTM E413-10</source>
        <translation>依  ASTM E413-10 的 OITC 項</translation>
    </message>
    <message>
        <source>Composite TL Calculator</source>
        <translation>複合傳音損失計算器</translation>
    </message>
    <message>
        <source>File name: </source>
        <translation>檔名： </translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>剪貼簿中沒有文字</translation>
    </message>
    <message>
        <source>Element %1: the area &apos;%2&apos; is outside %3 to %4 %5.</source>
        <translation>單元 %1：面積 &apos;%2&apos; 超出 %3 至 %4 %5 的範圍。</translation>
    </message>
    <message>
        <source>Element %1 at %2 Hz: &apos;%3&apos; is outside %4 to %5 dB.</source>
        <translation>單元 %1 於 %2 Hz：&apos;%3&apos; 超出 %4 至 %5 dB 的範圍。</translation>
    </message>
    <message>
        <source>The calculation was not saved: a value in the window is not accepted.</source>
        <translation>計算未儲存：視窗中有一個值不被接受。</translation>
    </message>
    <message>
        <source>The result is not added: at %1 Hz its transmission loss of %2 dB is outside %3 to %4 dB.</source>
        <translation>結果未加入：於 %1 Hz 其傳音損失 %2 dB 超出 %3 至 %4 dB 的範圍。</translation>
    </message>
    <message>
        <source>Rows of the pasted text below the table&apos;s last row were not taken: %1. The totals are those of the rows taken.</source>
        <translation>貼上文字中超出表格最後一列的列未被採用：%1。總計為已採用各列的總計。</translation>
    </message>
    <message>
        <source>The composite file cannot keep %1: element names keep Western European letters only.</source>
        <translation>複合資料檔無法保存 %1：單元名稱只能使用西歐字母。</translation>
    </message>
    <message>
        <source>Element %1: the name &apos;%2&apos; is not taken. %3</source>
        <translation>單元 %1：名稱 &apos;%2&apos; 未被採用。%3</translation>
    </message>
    <message>
        <source>The names of these elements were not taken and keep what they held: %1. %2</source>
        <translation>下列單元的名稱未被採用，保留原有內容：%1。%2</translation>
    </message>
</context>
<context>
    <name>sorvo::TConstructionController</name>
    <message>
        <source>solid joists (or wood I beams)</source>
        <translation>實心擱柵 (或木工字樑)</translation>
    </message>
    <message>
        <source>resil. rail/bar</source>
        <translation>彈性槽鋼</translation>
    </message>
    <message>
        <source>     Wall     </source>
        <translation>     牆     </translation>
    </message>
    <message>
        <source>     Ceiling      </source>
        <translation>     天花板      </translation>
    </message>
    <message>
        <source>     Floor     </source>
        <translation>     樓板     </translation>
    </message>
    <message>
        <source>     Roof     </source>
        <translation>     屋頂     </translation>
    </message>
    <message>
        <source>     Glazing     </source>
        <translation>     玻璃     </translation>
    </message>
    <message>
        <source>Single</source>
        <translation>單層</translation>
    </message>
    <message>
        <source>double</source>
        <translation>雙層</translation>
    </message>
    <message>
        <source>triple</source>
        <translation>三層</translation>
    </message>
</context>
<context>
    <name>sorvo::TCtlPDFDialog</name>
    <message>
        <source>CTL PDF dialogue</source>
        <translation>複合計算 PDF 對話框</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>檔名</translation>
    </message>
    <message>
        <source>Sorvo.pdf</source>
        <translation>Sorvo.pdf</translation>
    </message>
    <message>
        <source>Choose the PDF file</source>
        <translation>選擇 PDF 檔案</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <translation>儲存並輸出 PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>sorvo::TFMMaterialRegionsProperty</name>
    <message>
        <source>Material region properties</source>
        <translation>材料地區屬性</translation>
    </message>
    <message>
        <source>Select country by list</source>
        <translation>從清單選擇國家</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>sorvo::TFMMaterialsUserLists</name>
    <message>
        <source>Adjust User List file locations...</source>
        <translation>調整使用者清單檔案位置...</translation>
    </message>
    <message>
        <source>Materials User list</source>
        <translation>材料使用者清單</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Profile User list</source>
        <translation>輪廓使用者清單</translation>
    </message>
    <message>
        <source>Glazing User list</source>
        <translation>玻璃使用者清單</translation>
    </message>
    <message>
        <source>Floor Cover User list</source>
        <translation>地板面材使用者清單</translation>
    </message>
    <message>
        <source>Porous Material User list</source>
        <translation>多孔材料使用者清單</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>XML data (*.xml)</source>
        <translation>XML 資料 (*.xml)</translation>
    </message>
    <message>
        <source>The list locations could not be stored in %1; they hold for this run only.</source>
        <translation>無法將清單位置儲存至 %1；僅在本次執行有效。</translation>
    </message>
</context>
<context>
    <name>sorvo::TFMRegionSettings</name>
    <message>
        <source>Region settings</source>
        <translation>地區設定</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>全部檢視</translation>
    </message>
    <message>
        <source>View by region</source>
        <translation>依地區檢視</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The region settings could not be stored in %1.</source>
        <translation>無法將地區設定儲存至 %1。</translation>
    </message>
</context>
<context>
    <name>sorvo::TFacingAbsorberForm</name>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Flow resistivity</source>
        <translation>流阻率</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
</context>
<context>
    <name>sorvo::TFieldForm</name>
    <message>
        <source>%1 must be greater than 0</source>
        <translation>%1 必須大於 0</translation>
    </message>
</context>
<context>
    <name>sorvo::TFloorCoverTable</name>
    <message>
        <source>Floor Cover</source>
        <translation>地板面材</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>underlay</source>
        <translation>底墊</translation>
    </message>
    <message>
        <source>warning number of materials can not exceed 250</source>
        <translation>警告：材料數量不可超過 250</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Row %1 (%2): %3. Nothing was saved.</source>
        <translation>第 %1 列（%2）：%3。未儲存任何內容。</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmAbsorberProperties</name>
    <message>
        <source>Absorber Properties</source>
        <translation>吸音材性質</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>性質</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>選擇顏色</translation>
    </message>
    <message>
        <source>Flow Resistivity Estimator</source>
        <translation>流阻率估算</translation>
    </message>
    <message>
        <source>Fibre Type</source>
        <translation>纖維類型</translation>
    </message>
    <message>
        <source>Fibreglass</source>
        <translation>玻璃棉</translation>
    </message>
    <message>
        <source>Mineral Wool</source>
        <translation>礦棉</translation>
    </message>
    <message>
        <source>Polyester</source>
        <translation>聚酯纖維</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmFloorCover</name>
    <message>
        <source>Floor Coverings Δ Ln (ISO 140/8)</source>
        <translation>地板面材 Δ Ln (ISO 140/8)</translation>
    </message>
    <message>
        <source>insert a blank line above</source>
        <translation>在上方插入空白列</translation>
    </message>
    <message>
        <source>delete this line</source>
        <translation>刪除此列</translation>
    </message>
    <message>
        <source>paste values to selected row</source>
        <translation>將數值貼到選取的列</translation>
    </message>
    <message>
        <source>save edits </source>
        <translation>儲存編輯 </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>close this form</source>
        <translation>關閉此視窗</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>剪貼簿中沒有文字</translation>
    </message>
    <message>
        <source>flooring materials file saved</source>
        <translation>地板材料檔案已儲存</translation>
    </message>
    <message>
        <source>data has changed, do you want to save</source>
        <translation>資料已變更，是否要儲存</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmIndoorOutDoorCalc</name>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Sorvo Outdoor to Indoor calculation (*.soz);;All files (*.*)</source>
        <translation>Sorvo 室外至室內計算 (*.soz);;所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>Outdoor to Indoor Calc</source>
        <translation>室外至室內計算</translation>
    </message>
    <message>
        <source>Sorvo Outdoor to Indoor (*.soz)</source>
        <translation>Sorvo 室外至室內 (*.soz)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Element </source>
        <translation>單元 </translation>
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
        <translation>Lp 單元</translation>
    </message>
    <message>
        <source>Sound Level (dB)</source>
        <translation>聲級 (dB)</translation>
    </message>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>剪貼簿中沒有文字</translation>
    </message>
    <message>
        <source>The calculation was not saved: a value in the window is not accepted.</source>
        <translation>計算未儲存：視窗中有一個值不被接受。</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmJoistDialog</name>
    <message>
        <source>Joist properties</source>
        <translation>擱柵性質</translation>
    </message>
    <message>
        <source>Change to default</source>
        <translation>變更為預設值</translation>
    </message>
    <message>
        <source>The default joist type is timber.</source>
        <translation>預設擱柵類型為木材。</translation>
    </message>
    <message>
        <source>Joist length equals Roof/floor length</source>
        <translation>擱柵長度等於屋頂/樓板長度</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmMaterial</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Stiffness</source>
        <translation>剛度</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>換算</translation>
    </message>
    <message>
        <source>Work out the other stiffness entry</source>
        <translation>推算另一個剛度值</translation>
    </message>
    <message>
        <source>Orthotropic ratio (By/Bx)</source>
        <translation>正交異向比 (By/Bx)</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Select Colour</source>
        <translation>選擇顏色</translation>
    </message>
    <message>
        <source>Core Properties</source>
        <translation>芯材性質</translation>
    </message>
    <message>
        <source>Steps of 0.38 mm</source>
        <translation>以 0.38 mm 為級距</translation>
    </message>
    <message>
        <source>Core modulus (MPa)</source>
        <translation>芯材模數 (MPa)</translation>
    </message>
    <message>
        <source>Core loss factor</source>
        <translation>芯材損失因子</translation>
    </message>
    <message>
        <source>Plateau height (dB)  </source>
        <translation>平台高度 (dB)  </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Core thickness </source>
        <translation>芯材厚度 </translation>
    </message>
    <message>
        <source>Core density</source>
        <translation>芯材密度</translation>
    </message>
    <message>
        <source>Layer 1</source>
        <translation>第 1 層</translation>
    </message>
    <message>
        <source>Layer 2</source>
        <translation>第 2 層</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmMaterialsList</name>
    <message>
        <source>Materials Selection</source>
        <translation>材料選擇</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmPanelDimensions</name>
    <message>
        <source>Properties</source>
        <translation>性質</translation>
    </message>
    <message>
        <source>Enter the test panel height and length</source>
        <translation>輸入試驗板的高度與長度</translation>
    </message>
    <message>
        <source>Partition properties</source>
        <translation>隔間性質</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Set Sewells correction in Tools/Settings...</source>
        <translation>請在 工具/設定... 中設定 Sewell 修正</translation>
    </message>
    <message>
        <source>Set edge damping in Tools/Settings...</source>
        <translation>請在 工具/設定... 中設定邊緣阻尼</translation>
    </message>
    <message>
        <source>Room properties</source>
        <translation>房間性質</translation>
    </message>
    <message>
        <source>Reverberation time</source>
        <translation>殘響時間</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Roof/floor properties</source>
        <translation>屋頂/樓板性質</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmProfile</name>
    <message>
        <source>Profile Form</source>
        <translation>輪廓</translation>
    </message>
    <message>
        <source>Standard Profiles</source>
        <translation>標準輪廓</translation>
    </message>
    <message>
        <source>Choose profile</source>
        <translation>選擇輪廓</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>輪廓</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>週期</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Crown width</source>
        <translation>波峰寬度</translation>
    </message>
    <message>
        <source>Valley width</source>
        <translation>波谷寬度</translation>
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
        <translation>使用 Lam + Windle</translation>
    </message>
    <message>
        <source>Lc/Lw</source>
        <translation>Lc/Lw</translation>
    </message>
    <message>
        <source>ratio of crown to web dimensions</source>
        <translation>波峰與腹板尺寸比</translation>
    </message>
    <message>
        <source>Heckl</source>
        <translation>Heckl</translation>
    </message>
    <message>
        <source>Calculation model</source>
        <translation>計算模型</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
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
        <translation>殘響時間

若您不知道房間的殘響時間，也無法計算，
可參考下表估算。請注意，這些數值僅供參考，
會使室內聲級的估算較不準確。
如有可能，請量測或計算殘響時間

房間類型                       T (秒)
客廳                            0.5
臥室                            0.3
飯店客房                        0.4
辦公室 (吸音天花板)             0.4
辦公室 (硬質天花板)             0.7
演講廳                          1.0
會議廳                          1.5</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmSONexport</name>
    <message>
        <source>XML File Save</source>
        <translation>儲存 XML 檔案</translation>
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
        <translation>&apos;%1&apos; 不是有效的浮點數值</translation>
    </message>
</context>
<context>
    <name>sorvo::TFmTextureProperty</name>
    <message>
        <source>Texture</source>
        <translation>紋理</translation>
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
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>sorvo::TForm4</name>
    <message>
        <source>Print Preview</source>
        <translation>預覽列印</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Decrease Zoom</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Increase Zoom</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>縮放比例</translation>
    </message>
    <message>
        <source>Close document</source>
        <translation>關閉文件</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>sorvo::TFormAudioSource</name>
    <message>
        <source>Wave files (*.wav);;All files (*)</source>
        <translation>Wave 檔案 (*.wav);;所有檔案 (*)</translation>
    </message>
</context>
<context>
    <name>sorvo::THelpWindow</name>
    <message>
        <source>Choose a Page</source>
        <translation>選擇頁面</translation>
    </message>
    <message>
        <source>Pages about &quot;%1&quot;:</source>
        <translation>關於「%1」的頁面：</translation>
    </message>
</context>
<context>
    <name>sorvo::TListeningController</name>
    <message>
        <source>left click to hear the source, right click for properties</source>
        <translation>按左鍵聆聽音源，按右鍵開啟性質</translation>
    </message>
    <message>
        <source>left click to hear the receive room, right click for properties</source>
        <translation>按左鍵聆聽受音室，按右鍵開啟性質</translation>
    </message>
    <message>
        <source>No audio output is available on this computer, so the sound cannot be played.</source>
        <translation>此電腦沒有可用的音訊輸出，因此無法播放聲音。</translation>
    </message>
    <message>
        <source>The sound module %1 could not be loaded, so no sound can be played or recorded: %2</source>
        <translation>無法載入音訊模組 %1，因此無法播放或錄製聲音：%2</translation>
    </message>
    <message>
        <source>the file belongs to another build of the program.</source>
        <translation>此檔案屬於本程式的另一個建置版本。</translation>
    </message>
    <message>
        <source>No audio input is available on this computer, so the line input cannot be heard.</source>
        <translation>此電腦沒有可用的音訊輸入，因此無法聆聽線路輸入。</translation>
    </message>
</context>
<context>
    <name>sorvo::TMaterialForm</name>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Young&apos;s modulus</source>
        <translation>楊氏模數</translation>
    </message>
    <message>
        <source>fc.m</source>
        <translation>fc.m</translation>
    </message>
    <message>
        <source>Skin thickness</source>
        <translation>面層厚度</translation>
    </message>
    <message>
        <source>Core thickness can not be zero for ElasticCore materials</source>
        <translation>彈性芯材材料的芯材厚度不可為零</translation>
    </message>
    <message>
        <source>Core modulus</source>
        <translation>芯材模數</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>B 面</translation>
    </message>
    <message>
        <source>Loss factor</source>
        <translation>損失因子</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Orthotropic ratio</source>
        <translation>正交異向比</translation>
    </message>
    <message>
        <source>Core thickness</source>
        <translation>芯材厚度</translation>
    </message>
    <message>
        <source>Core density</source>
        <translation>芯材密度</translation>
    </message>
    <message>
        <source>Core loss factor</source>
        <translation>芯材損失因子</translation>
    </message>
    <message>
        <source>Plateau height</source>
        <translation>平台高度</translation>
    </message>
    <message>
        <source>These values do not go together: %1</source>
        <translation>這些數值無法同時成立：%1</translation>
    </message>
    <message>
        <source>The profile&apos;s period</source>
        <translation>輪廓的週期</translation>
    </message>
</context>
<context>
    <name>sorvo::TMaterialsEditorForm</name>
    <message>
        <source>SORVO Materials Editor</source>
        <translation>SORVO 材料編輯器</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>地區</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>使用者清單</translation>
    </message>
    <message>
        <source>Sorvo</source>
        <translation>Sorvo</translation>
    </message>
    <message>
        <source>Count: 0</source>
        <translation>數量：0</translation>
    </message>
    <message>
        <source>Move selected item up the list</source>
        <translation>將選取項目在清單中上移</translation>
    </message>
    <message>
        <source>Move selected item down the list</source>
        <translation>將選取項目在清單中下移</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製項目</translation>
    </message>
    <message>
        <source>Duplicate the selected item</source>
        <translation>複製選取項目</translation>
    </message>
    <message>
        <source>Un/Lock the selected item (Ctrl+L)</source>
        <translation>鎖定/解鎖選取項目 (Ctrl+L)</translation>
    </message>
    <message>
        <source>Expert Mode Security Settings:</source>
        <translation>專家模式安全設定：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Side A</source>
        <translation>A 面</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Thickness </source>
        <translation>厚度 </translation>
    </message>
    <message>
        <source>Youngs Modulus </source>
        <translation>楊氏模數 </translation>
    </message>
    <message>
        <source>fc.m</source>
        <translation>fc.m</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>阻尼</translation>
    </message>
    <message>
        <source>Orthotropic Ratio</source>
        <translation>正交異向比</translation>
    </message>
    <message>
        <source>Poissons Ratio</source>
        <translation>蒲松比</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>... </source>
        <translation>... </translation>
    </message>
    <message>
        <source>Texture...</source>
        <translation>紋理...</translation>
    </message>
    <message>
        <source>Show advanced...</source>
        <translation>顯示進階選項...</translation>
    </message>
    <message>
        <source>A → B</source>
        <translation>A → B</translation>
    </message>
    <message>
        <source>Core</source>
        <translation>芯材</translation>
    </message>
    <message>
        <source>Core type</source>
        <translation>芯材類型</translation>
    </message>
    <message>
        <source>Modulus</source>
        <translation>模數</translation>
    </message>
    <message>
        <source>Loss Factor</source>
        <translation>損失因子</translation>
    </message>
    <message>
        <source>Plateau Height</source>
        <translation>平台高度</translation>
    </message>
    <message>
        <source>Side B</source>
        <translation>B 面</translation>
    </message>
    <message>
        <source>B → A</source>
        <translation>B → A</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>輪廓</translation>
    </message>
    <message>
        <source>Show Regions...</source>
        <translation>顯示地區...</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平板</translation>
    </message>
    <message>
        <source>Corrugations</source>
        <translation>波紋</translation>
    </message>
    <message>
        <source>Trapezoidal</source>
        <translation>梯形</translation>
    </message>
    <message>
        <source>Glazing</source>
        <translation>玻璃</translation>
    </message>
    <message>
        <source>Floor Cover</source>
        <translation>地板面材</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>Floor Cover Thickness</source>
        <translation>地板面材厚度</translation>
    </message>
    <message>
        <source>Underlay Thickness</source>
        <translation>底墊厚度</translation>
    </message>
    <message>
        <source>Base Floor Type</source>
        <translation>基礎樓板類型</translation>
    </message>
    <message>
        <source>Heavy Weight</source>
        <translation>重質</translation>
    </message>
    <message>
        <source>Light Weight</source>
        <translation>輕質</translation>
    </message>
    <message>
        <source>Underlay</source>
        <translation>底墊</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Edit cell</source>
        <translation>編輯儲存格</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Copy selected range from table</source>
        <translation>複製表格中選取的範圍</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Paste into Table</source>
        <translation>貼到表格</translation>
    </message>
    <message>
        <source>Porous Material</source>
        <translation>多孔材料</translation>
    </message>
    <message>
        <source>Flow Resistivity  </source>
        <translation>流阻率  </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>預覽列印</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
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
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Toggle lock</source>
        <translation>切換鎖定</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Adjust region settings</source>
        <translation>調整地區設定</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Import item(s)...</source>
        <translation>匯入項目...</translation>
    </message>
    <message>
        <source>Export selected item...</source>
        <translation>匯出選取項目...</translation>
    </message>
    <message>
        <source>Backup...</source>
        <translation>備份...</translation>
    </message>
    <message>
        <source>Restore: From back up file</source>
        <translation>還原：從備份檔案</translation>
    </message>
    <message>
        <source>SORVO Materials file</source>
        <translation>SORVO 材料檔案</translation>
    </message>
    <message>
        <source>SORVO Profiles file</source>
        <translation>SORVO 輪廓檔案</translation>
    </message>
    <message>
        <source>SORVO Glazing file</source>
        <translation>SORVO 玻璃檔案</translation>
    </message>
    <message>
        <source>SORVO Floor Covers file</source>
        <translation>SORVO 地板面材檔案</translation>
    </message>
    <message>
        <source>SORVO Absorption file</source>
        <translation>SORVO 吸音材檔案</translation>
    </message>
    <message>
        <source>Restore All SORVO Factory files</source>
        <translation>還原所有 SORVO 原廠檔案</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Restore: Sorvo factory files</source>
        <translation>還原：Sorvo 原廠檔案</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開放</translation>
    </message>
    <message>
        <source>User locked</source>
        <translation>使用者鎖定</translation>
    </message>
    <message>
        <source>Sorvo protected</source>
        <translation>Sorvo 保護</translation>
    </message>
    <message>
        <source>&lt;&lt; Hide Regions</source>
        <translation>&lt;&lt; 隱藏地區</translation>
    </message>
    <message>
        <source>&lt;&lt; Hide advanced</source>
        <translation>&lt;&lt; 隱藏進階選項</translation>
    </message>
</context>
<context>
    <name>sorvo::TOutdoorChart</name>
    <message>
        <source>Copy Graph to Clipboard</source>
        <translation>複製圖表到剪貼簿</translation>
    </message>
</context>
<context>
    <name>sorvo::TPDFDialog</name>
    <message>
        <source>PDF Dialog</source>
        <translation>PDF 對話框</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>檔名</translation>
    </message>
    <message>
        <source>Sorvo.pdf</source>
        <translation>Sorvo.pdf</translation>
    </message>
    <message>
        <source>Choose the PDF file</source>
        <translation>選擇 PDF 檔案</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Save and PDF</source>
        <translation>儲存並輸出 PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Acrobat file (*.pdf)</source>
        <translation>Acrobat 檔案 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>sorvo::TPanelDimensionsForm</name>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Room volume</source>
        <translation>室內體積</translation>
    </message>
    <message>
        <source>Reverberation time</source>
        <translation>殘響時間</translation>
    </message>
    <message>
        <source>Area should not be less than 1.2m2</source>
        <translation>面積不應小於 1.2m2</translation>
    </message>
</context>
<context>
    <name>sorvo::TPartGridForm</name>
    <message>
        <source>Properties</source>
        <translation>性質</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>輪廓名稱</translation>
    </message>
    <message>
        <source>Rib Width </source>
        <translation>肋寬 </translation>
    </message>
    <message>
        <source>Rib Period </source>
        <translation>肋距 </translation>
    </message>
    <message>
        <source>Rib Valley </source>
        <translation>肋谷 </translation>
    </message>
    <message>
        <source>Rib Height </source>
        <translation>肋高 </translation>
    </message>
    <message>
        <source>Skin thickness</source>
        <translation>面層厚度</translation>
    </message>
    <message>
        <source>Core thickness can not be zero for ElasticCore materials</source>
        <translation>彈性芯材材料的芯材厚度不可為零</translation>
    </message>
</context>
<context>
    <name>sorvo::TProfileSketch</name>
    <message>
        <source>period</source>
        <translation>週期</translation>
    </message>
    <message>
        <source>crown</source>
        <translation>波峰</translation>
    </message>
    <message>
        <source>valley</source>
        <translation>波谷</translation>
    </message>
</context>
<context>
    <name>sorvo::TProgramHelp</name>
    <message>
        <source>Sorvo Help</source>
        <translation>Sorvo 說明</translation>
    </message>
    <message>
        <source>it is not a help collection</source>
        <translation>這不是說明集合檔</translation>
    </message>
    <message>
        <source>it does not hold Sorvo&apos;s guide</source>
        <translation>其中沒有 Sorvo 的使用指南</translation>
    </message>
    <message>
        <source>its contents page cannot be read</source>
        <translation>無法讀取其目錄頁</translation>
    </message>
</context>
<context>
    <name>sorvo::TProjectController</name>
    <message>
        <source>Sorvo data files</source>
        <translation>Sorvo 資料檔</translation>
    </message>
    <message>
        <source>Sound Insulation Prediction</source>
        <translation>隔音性能預測</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>是否儲存對 %1 的變更？</translation>
    </message>
    <message>
        <source>File name: </source>
        <translation>檔名： </translation>
    </message>
    <message>
        <source>The project was not saved: the construction does not calculate.</source>
        <translation>專案未儲存：此構造無法計算。</translation>
    </message>
    <message>
        <source>The project was not saved: %1 is a file of an older release, which Sorvo reads but never writes. Save the project as a Sorvo data file (.sxl).</source>
        <translation>專案未儲存：%1 是舊版的檔案，Sorvo 只會讀取、從不寫入。請將專案另存為 Sorvo 資料檔 (.sxl)。</translation>
    </message>
    <message>
        <source>The project was not saved: %1</source>
        <translation>專案未儲存：%1</translation>
    </message>
</context>
<context>
    <name>sorvo::TResultsController</name>
    <message>
        <source>There is no text on the Clipboard</source>
        <translation>剪貼簿中沒有文字</translation>
    </message>
    <message>
        <source>The drawing is too large to copy.</source>
        <translation>圖面太大，無法複製。</translation>
    </message>
</context>
<context>
    <name>sorvo::TRoofPage</name>
    <message>
        <source>Area of Laboratory rainfall (ISO 140-18)</source>
        <translation>實驗室降雨 (ISO 140-18) 面積</translation>
    </message>
    <message>
        <source>Laboratory rainfall (ISO 140-18) Area</source>
        <translation>實驗室降雨面積 (ISO 140-18)</translation>
    </message>
    <message>
        <source>Roof Area</source>
        <translation>屋頂面積</translation>
    </message>
</context>
<context>
    <name>sorvo::TTextureForm</name>
    <message>
        <source>Texture</source>
        <translation>紋理</translation>
    </message>
    <message>
        <source>Choose texture</source>
        <translation>選擇紋理</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
