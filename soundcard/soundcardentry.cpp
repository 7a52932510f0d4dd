// The module's entry points, looked up by name when the program loads it
// (audio/soundcardmodule.cpp). The devices are made here and deleted by the program through
// their virtual destructors; the module stays loaded until the program ends.
#include "qtaudio.h"
#include "soundcardmodule.h"

#include <QtGlobal>

extern "C" {

Q_DECL_EXPORT int sorvo_soundcard_interface() {
    return sorvo::kSoundCardInterface;
}

Q_DECL_EXPORT sorvo::TAudioOutput* sorvo_soundcard_make_output() {
    return sorvo::MakeQtAudioOutput().release();
}

Q_DECL_EXPORT sorvo::TAudioInput* sorvo_soundcard_make_input() {
    return sorvo::MakeQtAudioInput().release();
}

} // extern "C"
