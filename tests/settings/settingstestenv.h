// What the settings window tests share: the application first in a fixture, the host, the
// modal dialogs answered from the event loop and the controls found by name.
#pragma once

#include "core/settingstesthost.h"
#include "settingskeys.h"
#include "tempenvironment.h"
#include "testapp.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace sorvo::testing {

// A member that comes first in a fixture whose other members are widgets.
struct TApplicationFirst {
    TApplicationFirst() { TestApp(); }
};

// Runs `act` on the modal dialog once it is shown: the dialog that is active then and is not
// `after` (a dialog shown from inside `after`).
inline void WhenModal(std::function<void(QWidget*)> act, QWidget* after = nullptr) {
    QTimer::singleShot(0, [act, after] {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || w == after) {
            WhenModal(act, after);
            return;
        }
        act(w);
    });
}

// A control of a window by its name.
template <class T> T* Find(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

} // namespace sorvo::testing
