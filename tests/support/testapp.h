// What the window tests share: one application object for the whole run (offscreen in CTest)
// and the pictures of windows they leave under build/test-artefacts/.
#pragma once

#include "artefacts.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace sorvo::testing {

// Makes the application object once; it lives until the process ends.
void TestApp();

// Whether the events still pending (the layouts a showing asked for) run before the grab.
enum class TPendingEvents { Keep, Process };

// Grabs `window` and saves the picture as build/test-artefacts/<name>; succeeds when the
// picture was saved and is not of one colour (a window that drew nothing).
::testing::AssertionResult SaveArtefact(QWidget& window, const QString& name,
                                        TPendingEvents pending = TPendingEvents::Keep);

} // namespace sorvo::testing
