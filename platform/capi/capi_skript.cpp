// The scripted CAPI driver (capi_skript.h): an ISDN adapter on controller 1
// made of a script of timed call events.

#include "capi_skript.h"

#include "capi_nachrichten.h"
#include "datei_lesen.h"

#include "uhr.h"

#include <QFile>
#include <QtDebug>

#include <algorithm>

namespace plmk::plattform {

namespace {

using namespace capi;

// Decimal or 0x hexadecimal, within 0..grenze.
bool zahl(const QString& text, quint32 grenze, quint32* wert)
{
    bool ok = false;
    const qulonglong v = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toULongLong(&ok, 16)
                                                                                  : text.toULongLong(&ok, 10);
    if (!ok || v > grenze)
        return false;
    *wert = quint32(v);
    return true;
}

bool ziffern(const QString& text)
{
    // A character beyond Latin-1 turns into '?', which is no digit either.
    return nummernziffern(text.toLatin1());
}

// A caller as exchanges send it: digits, an international one with "+".
bool anrufer(const QString& text)
{
    return ziffern(text.startsWith(u'+') ? text.mid(1) : text);
}

QString hex(quint32 w)
{
    return QStringLiteral("0x%1").arg(w, 4, 16, QLatin1Char('0'));
}

} // namespace

Capi_Skript::Capi_Skript(const QString& text)
{
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (int i = 0; i < zeilen.size(); ++i)
        zeile_lesen(zeilen[i], i + 1);
    std::stable_sort(m_ereignisse.begin(), m_ereignisse.end(),
                     [](const Ereignis& a, const Ereignis& b) { return a.ms < b.ms; });
}

void Capi_Skript::zeile_lesen(const QString& roh, int nr)
{
    QString zeile = roh;
    const qsizetype kommentar = zeile.indexOf(QLatin1Char('#'));
    if (kommentar >= 0)
        zeile.truncate(kommentar);
    const QStringList w = zeile.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (w.isEmpty())
        return;
    const auto fehler = [&](const QString& warum) { m_fehler.append(QStringLiteral("line %1: %2").arg(nr).arg(warum)); };

    if (w[0] == QLatin1String("register") || w[0] == QLatin1String("listen")) {
        quint32 v = 0;
        if (w.size() != 2 || !zahl(w[1], 0xFFFF, &v))
            return fehler(QStringLiteral("'%1' needs one value").arg(w[0]));
        (w[0] == QLatin1String("register") ? m_register_antwort : m_listen_antwort) = v;
        return;
    }

    bool ok = false;
    const double sekunden = w[0].toDouble(&ok);
    // Written so that "nan" fails it too (every comparison with it is false).
    if (!ok || !(sekunden >= 0 && sekunden <= 1e7))
        return fehler(QStringLiteral("'%1' is not a time in seconds").arg(w[0]));
    if (w.size() < 3)
        return fehler(QStringLiteral("an event needs a kind and a call name"));
    Ereignis e;
    e.ms = qint64(sekunden * 1000.0 + 0.5);
    e.name = w[2];
    const QString& art = w[1];
    const QStringList rest = w.mid(3);

    if (art == QLatin1String("call")) {
        e.art = Art::Anruf;
        e.wert = 1;
        bool mit_anrufer = false, beschraenkt = false;
        QString msn, von;
        quint32 typ = 0x21, darstellung = 0;
        bool darstellung_gesetzt = false;
        for (const QString& a : rest) {
            const qsizetype gleich = a.indexOf(QLatin1Char('='));
            const QString schluessel = gleich < 0 ? a : a.left(gleich);
            const QString wert = gleich < 0 ? QString() : a.mid(gleich + 1);
            quint32 v = 0;
            if (a == QLatin1String("restricted")) {
                beschraenkt = true;
            } else if (schluessel == QLatin1String("msn") && gleich > 0 && ziffern(wert) && wert.size() <= 30) {
                msn = wert;
            } else if (schluessel == QLatin1String("from") && gleich > 0 && anrufer(wert) && wert.size() <= 30) {
                von = wert;
                mit_anrufer = true;
            } else if (schluessel == QLatin1String("type") && gleich > 0) {
                static const QHash<QString, quint32> namen{{QStringLiteral("unknown"), 0x01},
                                                          {QStringLiteral("international"), 0x11},
                                                          {QStringLiteral("national"), 0x21},
                                                          {QStringLiteral("subscriber"), 0x41}};
                if (namen.contains(wert))
                    typ = namen.value(wert);
                else if (!zahl(wert, 0xFF, &typ))
                    return fehler(QStringLiteral("unknown type '%1'").arg(wert));
            } else if (schluessel == QLatin1String("presentation") && gleich > 0 && zahl(wert, 0xFF, &v)) {
                darstellung = v;
                darstellung_gesetzt = true;
            } else if (schluessel == QLatin1String("cip") && gleich > 0 && zahl(wert, 0xFFFF, &v)) {
                e.wert = quint16(v);
            } else {
                return fehler(QStringLiteral("cannot read '%1'").arg(a));
            }
        }
        // Called party number: type octet (extension bit set, ISDN plan), digits.
        if (msn.isEmpty()) {
            e.angerufen = QByteArray(1, '\0');
        } else {
            e.angerufen.append(char(1 + msn.size()));
            e.angerufen.append(char(0x81));
            e.angerufen.append(msn.toLatin1());
        }
        // Calling party number: type octet, presentation and screening octet
        // (network provided; restricted or allowed), digits.
        if (!mit_anrufer) {
            e.anrufer = QByteArray(1, '\0');
        } else {
            if (!darstellung_gesetzt)
                darstellung = beschraenkt ? 0xA3 : 0x83;
            e.anrufer.append(char(2 + von.size()));
            e.anrufer.append(char(typ));
            e.anrufer.append(char(darstellung));
            e.anrufer.append(von.toLatin1());
        }
    } else if (art == QLatin1String("info")) {
        e.art = Art::Info;
        e.wert = 0x001E; // progress indicator
        quint32 v = 0;
        for (const QString& a : rest) {
            if (a.startsWith(QLatin1String("number=")) && zahl(a.mid(7), 0xFFFF, &v))
                e.wert = quint16(v);
            else
                return fehler(QStringLiteral("cannot read '%1'").arg(a));
        }
    } else if (art == QLatin1String("answered")) {
        e.art = Art::Angenommen;
        e.wert = Grund_anderswo_angenommen;
        if (!rest.isEmpty())
            return fehler(QStringLiteral("'answered' takes no values"));
    } else if (art == QLatin1String("end")) {
        e.art = Art::Ende;
        e.wert = Grund_normal;
        quint32 v = 0;
        if (rest.size() > 1 || (rest.size() == 1 && !zahl(rest[0], 0xFFFF, &v)))
            return fehler(QStringLiteral("'end' takes one reason value"));
        if (rest.size() == 1)
            e.wert = quint16(v);
    } else {
        return fehler(QStringLiteral("unknown event '%1'").arg(art));
    }
    m_ereignisse.push_back(e);
}

void Capi_Skript::falsch(const QString& warum)
{
    m_falsch.append(warum);
}

quint32 Capi_Skript::registrieren(quint32, quint32, quint32, quint32, quint32* appl_id)
{
    if (appl_id)
        *appl_id = 0;
    if (m_register_antwort != capi_wert::Kein_Fehler)
        return m_register_antwort;
    if (m_registriert)
        falsch(QStringLiteral("registered twice without a release"));
    m_registriert = true;
    m_hoert = false;
    ++m_appl_id;
    m_start_ms = Programm_Uhr().monoton_ms();
    m_naechstes = 0;
    m_warteschlange.clear();
    m_offen.clear();
    m_plci.clear();
    m_laufend.clear();
    if (appl_id)
        *appl_id = m_appl_id;
    return capi_wert::Kein_Fehler;
}

quint32 Capi_Skript::freigeben(quint32 appl_id)
{
    if (!m_registriert || appl_id != m_appl_id)
        return capi_wert::Anwendung_ungueltig;
    m_registriert = false;
    m_hoert = false;
    m_warteschlange.clear();
    m_offen.clear();
    m_plci.clear();
    m_laufend.clear();
    return capi_wert::Kein_Fehler;
}

void Capi_Skript::anzeigen(quint8 befehl, quint8 unterbefehl, quint16 nummer, const QByteArray& parameter)
{
    const QByteArray n = Nachricht(quint16(m_appl_id), befehl, unterbefehl, nummer, parameter);
    m_warteschlange.append(n);
}

quint32 Capi_Skript::nachricht_senden(quint32 appl_id, const QByteArray& n)
{
    if (!m_registriert || appl_id != m_appl_id) {
        falsch(QStringLiteral("message for an application that is not registered"));
        return capi_wert::Anwendung_ungueltig;
    }
    if (n.size() < 12 || wort_lesen(n, 0) != n.size()) {
        falsch(QStringLiteral("message length %1 with %2 bytes").arg(n.size() >= 2 ? wort_lesen(n, 0) : 0).arg(n.size()));
        return capi_wert::Nachricht_ungueltig;
    }
    if (wort_lesen(n, 2) != m_appl_id) {
        falsch(QStringLiteral("message carries ApplID %1, registered is %2").arg(wort_lesen(n, 2)).arg(m_appl_id));
        return capi_wert::Anwendung_ungueltig;
    }
    const quint8 befehl = quint8(n[4]);
    const quint8 unterbefehl = quint8(n[5]);
    const quint16 nummer = wort_lesen(n, 6);
    const quint32 adresse = doppelwort_lesen(n, 8);
    QByteArray p;

    if (befehl == Befehl_Listen && unterbefehl == Req) {
        // Controller, Info mask, CIP mask, CIP mask 2, two structs.
        if (n.size() < 26) {
            falsch(QStringLiteral("LISTEN_REQ of %1 bytes").arg(n.size()));
            return capi_wert::Nachricht_ungueltig;
        }
        const quint32 cip_maske = doppelwort_lesen(n, 16);
        quint32 info = m_listen_antwort;
        if (info == capi_wert::Kein_Fehler && (adresse & 0x7F) != 1)
            info = capi_wert::Controller_ungueltig;
        m_hoert = info == capi_wert::Kein_Fehler && cip_maske != 0;
        doppelwort_anhaengen(p, adresse);
        wort_anhaengen(p, quint16(info));
        anzeigen(Befehl_Listen, Conf, nummer, p);
        return capi_wert::Kein_Fehler;
    }
    if (befehl == Befehl_Alert && unterbefehl == Req) {
        // A call that has already ended for the application (its
        // DISCONNECT_IND not yet answered) refuses the alert as out of
        // state; a PLCI that never was is the application's mistake.
        const bool laeuft = m_laufend.contains(adresse);
        const bool endet = std::any_of(m_offen.cbegin(), m_offen.cend(),
                                       [&](const Offen& o) { return o.plci == adresse && o.befehl == Befehl_Disconnect; });
        doppelwort_anhaengen(p, adresse);
        wort_anhaengen(p, laeuft ? 0 : endet ? Falscher_Zustand : quint16(capi_wert::Controller_ungueltig));
        anzeigen(Befehl_Alert, Conf, nummer, p);
        if (!laeuft && !endet)
            falsch(QStringLiteral("ALERT_REQ for PLCI %1 that has no call").arg(hex(adresse)));
        return capi_wert::Kein_Fehler;
    }
    if ((befehl == Befehl_Connect || befehl == Befehl_Info || befehl == Befehl_Disconnect) && unterbefehl == Resp) {
        // A response answers the oldest open indication of its command and
        // carries that indication's message number and PLCI.
        const auto offen = std::find_if(m_offen.begin(), m_offen.end(),
                                        [&](const Offen& o) { return o.befehl == befehl; });
        if (offen == m_offen.end()) {
            falsch(QStringLiteral("response 0x%1 with no indication open").arg(befehl, 2, 16, QLatin1Char('0')));
            return capi_wert::Nachricht_ungueltig;
        }
        if (offen->nummer != nummer || offen->plci != adresse) {
            falsch(QStringLiteral("response 0x%1 carries number %2 and PLCI %3, the indication had %4 and %5")
                       .arg(befehl, 2, 16, QLatin1Char('0'))
                       .arg(nummer)
                       .arg(hex(adresse))
                       .arg(offen->nummer)
                       .arg(hex(offen->plci)));
            return capi_wert::Nachricht_ungueltig;
        }
        m_offen.erase(offen);
        if (befehl == Befehl_Connect && (n.size() < 14 || wort_lesen(n, 12) == 0))
            falsch(QStringLiteral("CONNECT_RESP took the call (Reject 0)"));
        return capi_wert::Kein_Fehler;
    }
    falsch(QStringLiteral("unknown message 0x%1 0x%2").arg(befehl, 2, 16, QLatin1Char('0')).arg(unterbefehl, 2, 16, QLatin1Char('0')));
    return capi_wert::Nachricht_ungueltig;
}

void Capi_Skript::abspielen(const Ereignis& e)
{
    QByteArray p;
    const quint16 nummer = ++m_nummer;
    if (e.art == Art::Anruf) {
        if (!m_hoert)
            return; // nobody listens: the adapter tells no application of the call
        if (++m_plci_zaehler == 0)
            m_plci_zaehler = 1;
        const quint32 plci = 0x01u | (quint32(m_plci_zaehler) << 8); // controller 1
        m_plci.insert(e.name, plci);
        m_laufend.append(plci);
        doppelwort_anhaengen(p, plci);
        wort_anhaengen(p, e.wert);
        p.append(e.angerufen);
        p.append(e.anrufer);
        // Called and calling subaddress, BC, LLC, HLC, Additional info,
        // second calling party number: all empty.
        p.append(QByteArray(7, '\0'));
        anzeigen(Befehl_Connect, Ind, nummer, p);
        m_offen.append({Befehl_Connect, nummer, plci});
        return;
    }
    if (!m_plci.contains(e.name))
        return; // the call was not offered, or has ended for this application
    const quint32 plci = m_plci.value(e.name);
    doppelwort_anhaengen(p, plci);
    wort_anhaengen(p, e.wert);
    if (e.art == Art::Info) {
        p.append('\0'); // Info element: empty
        anzeigen(Befehl_Info, Ind, nummer, p);
        m_offen.append({Befehl_Info, nummer, plci});
        return;
    }
    m_plci.remove(e.name);
    m_laufend.removeOne(plci);
    anzeigen(Befehl_Disconnect, Ind, nummer, p);
    m_offen.append({Befehl_Disconnect, nummer, plci});
}

void Capi_Skript::faellige_abspielen()
{
    const qint64 jetzt = Programm_Uhr().monoton_ms() - m_start_ms;
    while (m_naechstes < m_ereignisse.size() && m_ereignisse[m_naechstes].ms <= jetzt)
        abspielen(m_ereignisse[m_naechstes++]);
}

quint32 Capi_Skript::nachricht_holen(quint32 appl_id, QByteArray* nachricht)
{
    if (nachricht)
        nachricht->clear();
    if (!m_registriert || appl_id != m_appl_id)
        return capi_wert::Anwendung_ungueltig;
    faellige_abspielen();
    if (m_warteschlange.isEmpty())
        return capi_wert::Warteschlange_leer;
    const QByteArray n = m_warteschlange.takeFirst();
    if (nachricht)
        *nachricht = n;
    return capi_wert::Kein_Fehler;
}

std::unique_ptr<Capi_Treiber> Skript_Capi(const QString& pfad)
{
    // A regular file only, and not without end (a pipe would hang the read).
    const Gelesene_Datei f = datei_lesen(pfad, 1 << 20, Lesart::Fremddatei);
    if (f.zustand != Gelesene_Datei::Zustand::Gelesen) {
        const QString grund = f.grund.isEmpty() ? QStringLiteral("missing") : f.grund;
        qWarning().noquote() << QStringLiteral("CAPI script %1 cannot be read: %2").arg(pfad, grund);
        // An adapter that is not there: the monitor stays silent.
        return std::make_unique<Capi_Skript>(QStringLiteral("register 0x1009"));
    }
    auto skript = std::make_unique<Capi_Skript>(QString::fromUtf8(f.bytes));
    for (const QString& zeile : skript->fehler())
        qWarning().noquote() << QStringLiteral("CAPI script %1, %2").arg(pfad, zeile);
    return skript;
}

} // namespace plmk::plattform
