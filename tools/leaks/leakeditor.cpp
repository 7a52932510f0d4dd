/*
 * Takes the project's leak through the modal aperture or slit dialog and back into the document.
 * The session supplies the context, and an accepted leak goes through ApplyLeak, whose effects
 * host.ApplyEdit then receives.
 */
#include "leakeditor.h"
#include "uitexts_shared.h"

#include "apertureform.h"
#include "constructionedits.h"
#include "slitform.h"

namespace sorvo {

void EditLeak(TLeakDialogKind kind, TMainHost& host, QWidget* parent,
              const std::function<void()>& openLeakSettings,
              const std::function<void(QWidget* window)>& showHelp) {
    const TSession& s = host.Session();
    TLeakDialogContext c;
    c.Absorbers = s.Lists.AbsorptionTable;
    c.Units = s.Settings.Units;
    c.DecimalSeparator = s.Settings.DecimalSeparator;
    c.CavityAbsorptionText = s.Texts.Shared->TxtCavityAbsorption;
    if (openLeakSettings) {
        // The leak is read after openLeakSettings returns, so the dialog gets the values as the
        // settings left them.
        c.OpenLeakSettings = [&host, openLeakSettings] {
            openLeakSettings();
            return host.Document().Project().LeakInputs;
        };
    }
    c.ShowHelp = showHelp;
    const TLeakageParameters leak = host.Document().Project().LeakInputs;
    // Just one branch of the conditional runs, so c is moved from once.
    const std::optional<TLeakageParameters> edited =
        kind == TLeakDialogKind::Aperture ? TApertureform::Edit(parent, leak, std::move(c))
                                          : TSlitform::Edit(parent, leak, std::move(c));
    if (!edited) return;
    TCalcEffects fx;
    ApplyLeak(host.Document(), host.Session(), *edited, fx);
    host.ApplyEdit(fx);
}

} // namespace sorvo
