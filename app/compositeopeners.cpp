#include "compositeopeners.h"

#include "aboutbox.h"
#include "compositeaddresult.h"
#include "compositereportcommands.h"
#include "compositetlform.h"
#include "mainwindow.h"

#include <QAbstractButton>
#include <QPointer>

#include <functional>
#include <memory>

namespace sorvo {

namespace {

TCompositeStandard StandardOf(const TAppSettings& a) {
    return {a.Criteria, a.ISOcorrectionsFreqRange};
}

// Makes the calculator's window at its first use and keeps it; a child of the main window,
// so it goes with it.
class TCompositeWindowKeeper final : public QObject {
public:
    static constexpr const char* kName = "CompositeWindowKeeper";
    TCompositeWindowKeeper(TForm1& window, std::function<TCompositeTLForm*()> make)
        : QObject(&window), make_(std::move(make)) {
        setObjectName(QString::fromLatin1(kName));
    }
    TCompositeTLForm& Form() {
        if (form_.isNull()) form_ = make_();
        return *form_;
    }

private:
    std::function<TCompositeTLForm*()> make_;
    QPointer<TCompositeTLForm> form_;
};

// The calculator's window with the session's settings, its commands wired to the main
// window's.
TCompositeTLForm* MakeCompositeWindow(TForm1& window, TCompositeCalculator& calc,
                                      const std::function<void(QWidget*)>& showHelp,
                                      bool canOpenSettings) {
    auto* form = new TCompositeTLForm(calc, &window);
    TSession& session = window.Session();
    form->SettingsStore = &session.Store;
    form->SetDecimalSeparator(session.DecimalSeparator());
    form->SetUnits(session.Settings.Units);
    form->SetStandard(StandardOf(session.Settings));

    // The calculator's toggle is the main window's ISO/ASTM choice of the other standard,
    // whatever page the main window shows: it relabels both windows, stores the choice and
    // hands it to the calculator; then the language again, whose texts carry the standard.
    form->ToggleStandard = [&window, &session] {
        const QString other = session.Settings.Criteria ? QStringLiteral("RgEvaluationStandard_0")
                                                        : QStringLiteral("RgEvaluationStandard_1");
        if (auto* choice = window.ControlAs<QAbstractButton>(other)) choice->click();
        window.ReapplyLanguage();
    };
    form->ShowAbout = [&window] { window.AboutBox().exec(); };
    if (showHelp) form->ShowHelp = [form, showHelp] { showHelp(form); };
    if (canOpenSettings)
        form->OpenSettings = [&window](int page) {
            window.OpenSettingsPage(page == 3 ? SettingsPageCalculation : page);
        };
    // Units rescale the areas only when the system really changed.
    QObject::connect(&session, &TSession::settingsApplied, form,
                     [form, &session, units = session.Settings.UnitsOfMeasurement]() mutable {
                         const TAppSettings& a = session.Settings;
                         if (a.UnitsOfMeasurement != units) {
                             units = a.UnitsOfMeasurement;
                             form->SetUnits(a.Units);
                         }
                         form->SetStandard(StandardOf(a));
                     });

    // The composite report of what the calculator shows, under its own header.
    TCompositeReportWindow reportWindow;
    reportWindow.Parent = form;
    reportWindow.FileName = [form] { return form->FileName(); };
    reportWindow.Autoscale = [form] { return form->Autoscale(); };
    reportWindow.SaveCalculation = [form](const QString& path) { return form->SaveToFile(path); };
    reportWindow.ShowMessage = [form](const QString& text) { form->ShowMessage(text); };
    const auto reports =
        std::make_shared<TCompositeReportCommands>(calc, session, std::move(reportWindow));
    form->PrintReport = [reports](int choice) { reports->Run(choice); };
    return form;
}

} // namespace

void AddCompositeOpeners(TForm1& window, TCompositeCalculator& calc, TWindowOpeners& openers) {
    auto* keeper = new TCompositeWindowKeeper(
        window, [&window, &calc, showHelp = openers.ShowHelp,
                 canOpenSettings = static_cast<bool>(openers.OpenSettings)] {
            return MakeCompositeWindow(window, calc, showHelp, canOpenSettings);
        });
    openers.OpenCompositeCalculator = [keeper] {
        TCompositeTLForm& form = keeper->Form();
        form.CTLCalculate();
        form.ShowOverParent();
    };
    // An impact or rain level is no transmission loss: floors and roofs add nothing.
    openers.AddToCompositeCalculator = [keeper, &window] {
        if (!CanAddResult(window.Document().Page().PartitionType)) {
            window.ShowUserMessage(
                {TMessageKind::Information,
                 TCompositeTLForm::tr("Only a transmission loss can be added to the Composite "
                                      "TL Calculator: floors and roofs are rated by a level.")});
            return;
        }
        if (!window.Recalculate() || !window.CurrentResult().HasResult) return;
        const TProjectData& p = window.Document().Project();
        TAddResultInput in;
        in.Height = p.PartitionDimensions.Height;
        in.Length = p.PartitionDimensions.Length;
        in.LeakOnly = p.PartitionHasLeaks && window.Document().Inputs().CBApertureleakonly;
        in.LeakArea = p.LeakInputs.LeakArea;
        in.MetreFactor = window.Session().Settings.Units.MetreFactor;
        const TCalcResults& r = window.Output().Results;
        keeper->Form().AddMainResult(in, r.ResultSpectrum, r.ResultOctaves);
    };
}

TCompositeTLForm& CompositeWindow(TForm1& window) {
    auto* keeper = dynamic_cast<TCompositeWindowKeeper*>(window.findChild<QObject*>(
        QString::fromLatin1(TCompositeWindowKeeper::kName), Qt::FindDirectChildrenOnly));
    Q_ASSERT(keeper != nullptr);
    return keeper->Form();
}

} // namespace sorvo
