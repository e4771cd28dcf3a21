#include "benutzermeldung_fenster.h"

#include "Mod_Host.h"

namespace plmk {

QString Hauptfenster_Titel()
{
    const QWidget* h = Host_Hauptfenster_holen();
    return h ? h->windowTitle() : QString();
}

void Ablauf_melden(QPointer<Meldungsfenster>& fenster, const QString& name, const QString& abgelaufen,
                   const QString& bezeichner, const QString& meldung)
{
    if (!meldung.isEmpty())
        Meldungsfenster_zeigen(fenster, name, abgelaufen, bezeichner + u' ' + meldung);
    else
        Meldungsfenster_zeigen(fenster, name, Hauptfenster_Titel(), abgelaufen);
}

void Meldung_eingeben(QPointer<Eingabefenster>& fenster, const QString& name, const QString& frage,
                      const QString& bezeichner, const QString& meldung, std::function<void(const QString&)> ok)
{
    if (!fenster)
        fenster = new Eingabefenster(name, Host_Hauptfenster());
    fenster->zeigen(frage, bezeichner, meldung, std::move(ok));
}

} // namespace plmk
