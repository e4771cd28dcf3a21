#pragma once
// The base of every window of the program. A window, once its controls exist,
// calls laden(): that writes its load line to the debug log, registers and
// applies its language texts under its window name and colours it by the
// roles of its controls. Closing writes the close line and lets the window
// store its own settings.

#include "Mod_Sprache.h"

#include <QWidget>

namespace plmk {

// Why a window closes, as the debug log numbers it.
enum class Schliessgrund {
    Benutzer = 0,  // the user closed it
    Programm = 1,  // the program closed it
    Sitzung = 2,   // the desktop session ends
    Beenden = 3,   // the process was asked to end (a signal)
};

class Fenster : public QWidget {
    Q_OBJECT
public:
    // The window name doubles as its object name, its text target and its skin target.
    Fenster(const QString& name, Textziel art, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    QString fenstername() const { return objectName(); }

    // A text of the window's own section of the language file.
    QString text(const QString& schluessel) const { return Sprachtext(fenstername(), schluessel); }
    QString text(const char* schluessel) const { return text(QString::fromUtf8(schluessel)); }

    // Closes the window for the program; the log line names the reason.
    bool schliessen(Schliessgrund grund = Schliessgrund::Programm);

protected:
    // Call at the end of the derived constructor.
    void laden();

    // Applies the window's texts (Sprachtext lookups). Runs at load, at a
    // language switch and at a Reload of the translation window.
    virtual void texte_setzen() {}

    // Stores the window's own settings when it closes.
    virtual void beim_schliessen() {}

    void closeEvent(QCloseEvent* ereignis) override;

private:
    Textziel m_art;
    Schliessgrund m_grund = Schliessgrund::Benutzer;
    bool m_geladen = false;
};

} // namespace plmk
