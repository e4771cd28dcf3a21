#pragma once
// The windows of the user's message (alarm and countdown): the input window,
// and the message window when the time has run out.

#include "Eingabefenster.h"
#include "Meldungsfenster.h"

#include <QPointer>

#include <functional>

namespace plmk {

// The main window's caption (the title of a message window without message).
QString Hauptfenster_Titel();

// The message window when the alarm or the countdown has run out: titled
// with the event and showing the user's message, or, with no message, titled
// with the program and naming the event.
void Ablauf_melden(QPointer<Meldungsfenster>& fenster, const QString& name, const QString& abgelaufen,
                   const QString& bezeichner, const QString& meldung);

// The input window for the user's message (made on first use).
void Meldung_eingeben(QPointer<Eingabefenster>& fenster, const QString& name, const QString& frage,
                      const QString& bezeichner, const QString& meldung, std::function<void(const QString&)> ok);

} // namespace plmk
