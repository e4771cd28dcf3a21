#pragma once
// The scripted CAPI driver: stands behind the driver's four calls and plays
// a script of timed call events as an ISDN adapter on controller 1 would
// report them, for tests and for trying the call monitor without an adapter
// (PLMK_CAPI_SCRIPT names the file). It answers requests with their
// confirmations and checks every response against the indication it answers.
//
// Script: one event a line, "#" starts a comment, blank lines are skipped.
//
//   <seconds> call <name> [msn=<digits>] [from=<digits>] [type=<t>] [restricted]
//                          [presentation=<n>] [cip=<n>]
//   <seconds> info <name> [number=<n>]
//   <seconds> answered <name>
//   <seconds> end <name> [<reason>]
//   register <value>
//   listen <value>
//
// Seconds count from the registration (decimal, fractions allowed). `call`
// offers a call (CONNECT_IND): `msn` the number called, `from` the caller's
// digits, "+" in front for an international number as exchanges send it
// (left out: no calling party number at all; empty: no digits), `type`
// the type-of-number octet (unknown, international, national, subscriber or a
// number; default national), `restricted` presentation restricted (default
// allowed), `presentation` that octet as a number, `cip` the service
// (default 1, speech). `info` sends an INFO_IND. `answered`: another
// telephone took the call, the adapter reports its end with 0x349A at once.
// `end` reports the end (DISCONNECT_IND) with the reason given (default
// 0x3490, normal clearing). `register` and `listen` set what the adapter
// answers to the registration and to LISTEN_REQ (default 0). Numbers are
// decimal or 0x hexadecimal.

#include "capi.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace plmk::plattform {

class Capi_Skript : public Capi_Treiber {
public:
    // Lines that cannot be read are skipped and listed in fehler().
    explicit Capi_Skript(const QString& text);

    // The script's lines that were skipped, "line <n>: <why>".
    const QStringList& fehler() const { return m_fehler; }
    // Requests and responses the adapter refused (wrong length or ApplID, a
    // response that does not answer an open indication, an unknown message),
    // each with why.
    const QStringList& falsche_nachrichten() const { return m_falsch; }
    // Indications still waiting for their response.
    int offene_antworten() const { return int(m_offen.size()); }
    // Whether the application listens (LISTEN_REQ accepted).
    bool hoert() const { return m_hoert; }

    quint32 registrieren(quint32 puffergroesse, quint32 verbindungen, quint32 datenbloecke,
                         quint32 blockgroesse, quint32* appl_id) override;
    quint32 nachricht_senden(quint32 appl_id, const QByteArray& nachricht) override;
    quint32 nachricht_holen(quint32 appl_id, QByteArray* nachricht) override;
    quint32 freigeben(quint32 appl_id) override;

private:
    enum class Art { Anruf, Info, Angenommen, Ende };
    struct Ereignis {
        qint64 ms = 0;
        Art art = Art::Anruf;
        QString name;
        QByteArray angerufen; // Called party number struct, length byte included
        QByteArray anrufer;   // Calling party number struct, length byte included
        quint16 wert = 0;     // CIP value, info number or reason
    };
    struct Offen {
        quint8 befehl;
        quint16 nummer;
        quint32 plci;
    };

    void zeile_lesen(const QString& zeile, int nr);
    void faellige_abspielen();
    void abspielen(const Ereignis& e);
    void anzeigen(quint8 befehl, quint8 unterbefehl, quint16 nummer, const QByteArray& parameter);
    void falsch(const QString& warum);

    std::vector<Ereignis> m_ereignisse; // in time order
    size_t m_naechstes = 0;
    QStringList m_fehler;
    QStringList m_falsch;
    quint32 m_register_antwort = capi_wert::Kein_Fehler;
    quint32 m_listen_antwort = capi_wert::Kein_Fehler;

    bool m_registriert = false;
    bool m_hoert = false;
    quint32 m_appl_id = 0;
    qint64 m_start_ms = 0;
    quint16 m_nummer = 0;       // message number of the last indication
    quint8 m_plci_zaehler = 0;  // PLCI numbers handed out
    QList<QByteArray> m_warteschlange;
    QList<Offen> m_offen;
    QHash<QString, quint32> m_plci; // call name -> PLCI while the adapter reports the call
    QList<quint32> m_laufend;       // PLCIs of calls offered and not ended (a name used again keeps its old call)
};

} // namespace plmk::plattform
