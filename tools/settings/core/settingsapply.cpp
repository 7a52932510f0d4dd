/*
 * Hands the dialog's values on in a fixed order: the construction's parts, the listening settings,
 * then the run's settings.
 */
#include "settingsapply.h"

#include "constructionedits.h"

namespace sorvo {

void ApplySettings(const TSettingsValues& values, TMainHost& host, TAudioSettings& audio) {
    TSession& session = host.Session();
    TConstructionDoc& doc = host.Document();

    // The construction's parts, each only when it changed.
    const TProjectData now = doc.Project();
    // Starting from a copy keeps the fields the dialog does not hold equal, so a part differs only
    // when one of its dialog values does.
    TProjectData project = now;
    DistributeProjectSettings(values, project);
    TCalcEffects fx;
    bool edited = false;
    if (project.PartitionDimensions != now.PartitionDimensions) {
        ApplyPanelDimensions(doc, session, project.PartitionDimensions, fx);
        edited = true;
    }
    if (project.LeakInputs != now.LeakInputs) {
        ApplyLeak(doc, session, project.LeakInputs, fx);
        edited = true;
    }
    if (project.RainParameters != now.RainParameters) {
        ApplyRain(doc, session, project.RainParameters, fx);
        edited = true;
    }
    // The edits share one fx, so the host is told once, and not at all when nothing changed.
    if (edited) host.ApplyEdit(fx);

    DistributeAudioSettings(values, audio);

    // Begins with the current settings, so those outside the dialog are passed on unchanged.
    TAppSettings next = session.Settings;
    DistributeAppSettings(values, next);
    host.ApplySettings(next);
}

} // namespace sorvo
