#pragma once
// Helpers the window tests share.

#include "testhilfen.h"

#include <QApplication>
#include <QWidget>

namespace plmk::testhilfen {

// The control of that object name below fenster, or null.
template <typename T = QWidget>
T* kind(const QObject* fenster, const char* name)
{
    return fenster->findChild<T*>(QLatin1String(name));
}

// The same where the test cannot go on without it: a missing control ends
// the test program, naming it.
template <typename T = QWidget>
T* steuerelement(const QObject* fenster, const char* name)
{
    T* w = kind<T>(fenster, name);
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// The shown top-level window of that name, or null.
inline QWidget* offenes_fenster(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            return w;
    }
    return nullptr;
}

} // namespace plmk::testhilfen
