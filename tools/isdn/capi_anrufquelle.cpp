/*
 * Turns the ISDN adapter's messages into the call source's signals. Capi_Anmelden registers the
 * application once, sends a listen request and starts a timer that calls Get_Capi_Message at each
 * tick; the listen confirmation then sets the state to ready, or releases everything and reports
 * no controller. Each poll takes one message, checks its header and application id, answers
 * connect, info and disconnect indications, and emits anruf_kommt, anruf_verbunden and
 * anruf_beendet. Every state change passes through stand_setzen, and freigeben does the release
 * for the destructor, Capi_Abmelden and a refused listen.
 */
#include "capi_anrufquelle.h"

#include "Mod_Debug.h"
#include "Mod_Sprache.h"
#include "capi.h"
#include "capi_nachrichten.h"
#include "uhr.h"

namespace plmk {

namespace {

const QString Fenster = QStringLiteral("Tool_ISDN_Monitor");
const QString Abschnitt = QStringLiteral("Mod_Capi");

// Pads to at least four lowercase hex digits after "0x": 42 gives "0x002a", and wider values keep
// all their digits.
QString hex(quint32 w)
{
    return QStringLiteral("0x%1").arg(w, 4, 16, QLatin1Char('0'));
}

} // namespace

Capi_Anrufquelle::Capi_Anrufquelle(QObject* eltern) : Anrufquelle(eltern)
{
    m_timer.setObjectName(QStringLiteral("Timer_ISDN_Monitor"));
    connect(&m_timer, &QTimer::timeout, this, &Capi_Anrufquelle::Get_Capi_Message);
}

Capi_Anrufquelle::~Capi_Anrufquelle()
{
    // The application is always released before the program ends.
    freigeben();
}

QString Capi_Anrufquelle::zustand() const
{
    switch (m_stand) {
    case Stand::Aus: return Sprachtext(Abschnitt, QStringLiteral("Zustand_Aus"));
    case Stand::Anmeldung: return Sprachtext(Abschnitt, QStringLiteral("Zustand_Anmeldung"));
    case Stand::Bereit: return Sprachtext(Abschnitt, QStringLiteral("Zustand_Bereit"));
    case Stand::Kein_Treiber: return Sprachtext(Abschnitt, QStringLiteral("Zustand_kein_Treiber"));
    // The refused and no-controller texts carry the failing value, which stand_setzen stored with
    // the state.
    case Stand::Abgelehnt:
        return Sprachtext(Abschnitt, QStringLiteral("Zustand_abgelehnt")).arg(hex(m_fehlerwert));
    case Stand::Kein_Controller:
        return Sprachtext(Abschnitt, QStringLiteral("Zustand_kein_Controller")).arg(hex(m_fehlerwert));
    }
    return {};
}

void Capi_Anrufquelle::stand_setzen(Stand s, quint32 fehlerwert)
{
    // Nothing is logged or emitted when neither the state nor the value changed, so calling
    // Capi_Anmelden again after the same failure adds no new debug entry.
    if (s == m_stand && fehlerwert == m_fehlerwert)
        return;
    m_stand = s;
    m_fehlerwert = fehlerwert;
    const QString text = zustand();
    Debug_Eintrag(Fenster, QStringLiteral("CAPI: ") + text);
    emit zustand_geaendert(text);
}

bool Capi_Anrufquelle::Capi_Anmelden()
{
    // Registration happens only once; a later call while registered just restarts the polling
    // timer. The state stays Anmeldung until the listen confirmation arrives through a poll.
    if (!m_registriert) {
        quint32 id = 0;
        const quint32 r = plattform::Programm_Capi().registrieren(Puffergroesse, Verbindungen, Datenbloecke, Blockgroesse, &id);
        if (r != plattform::capi_wert::Kein_Fehler) {
            // No library or no driver is the common case on a machine
            // without ISDN; anything else is the driver's refusal.
            const bool fehlt = r == plattform::capi_wert::Registrierung_nicht_installiert ||
                               r == plattform::capi_wert::Nachricht_nicht_installiert;
            stand_setzen(fehlt ? Stand::Kein_Treiber : Stand::Abgelehnt, r);
            return false;
        }
        m_registriert = true;
        // Kept in 16 bits; every message sent carries it, and each message received is checked
        // against it.
        m_appl_id = quint16(id);
        stand_setzen(Stand::Anmeldung);
        senden(capi::Listen_Req(m_appl_id));
    }
    m_timer.start(Abfrage_ms);
    return true;
}

void Capi_Anrufquelle::Capi_Abmelden()
{
    // The state becomes Aus only if something was released, so stopping an unregistered source
    // keeps its failure (such as Kein_Treiber) in zustand().
    if (freigeben())
        stand_setzen(Stand::Aus);
}

bool Capi_Anrufquelle::freigeben()
{
    // The timer stops even when nothing is registered, so no poll runs after a release.
    m_timer.stop();
    if (!m_registriert)
        return false;
    m_registriert = false;
    plattform::Programm_Capi().freigeben(m_appl_id);
    return true;
}

void Capi_Anrufquelle::senden(const QByteArray& n)
{
    const quint32 r = plattform::Programm_Capi().nachricht_senden(m_appl_id, n);
    // A refused send is only logged; the message is not sent again.
    if (r != plattform::capi_wert::Kein_Fehler)
        Debug_Eintrag(Fenster, QStringLiteral("CAPI: message not taken (%1): %2").arg(hex(r), QString::fromLatin1(n.toHex(' '))));
}

void Capi_Anrufquelle::verwerfen(const QByteArray& n, const QString& warum)
{
    // The debug dump shows at most 48 bytes, with " ..." added when the message is longer.
    ++m_verworfen;
    Debug_Eintrag(Fenster, QStringLiteral("CAPI: message dropped (%1): %2")
                               .arg(warum, QString::fromLatin1(n.left(48).toHex(' ')) +
                                               (n.size() > 48 ? QStringLiteral(" ...") : QString())));
}

bool Capi_Anrufquelle::Get_Capi_Message()
{
    // False when no message was taken; true when one was handled or dropped, whatever it was.
    if (!m_registriert)
        return false;
    QByteArray n;
    if (plattform::Programm_Capi().nachricht_holen(m_appl_id, &n) != plattform::capi_wert::Kein_Fehler)
        return false;

    capi::Kopf kopf;
    if (const capi::Lesefehler f = capi::Kopf_lesen(n, &kopf); f != capi::Lesefehler::Keiner) {
        verwerfen(n, capi::Lesefehler_Text(f));
        return true;
    }
    // A message for another application id is dropped without any answer.
    if (kopf.appl_id != m_appl_id) {
        verwerfen(n, QStringLiteral("ApplID %1").arg(kopf.appl_id));
        return true;
    }

    // Indications are answered whenever their PLCI can be read, so the
    // driver lets go of them; what they say is used only when it reads whole.
    quint32 plci = 0;
    switch (kopf.befehl) {
    case capi::Befehl_Connect:
        if (kopf.unterbefehl == capi::Ind)
            anruf(n, kopf.nummer);
        break;
    case capi::Befehl_Info:
        if (kopf.unterbefehl != capi::Ind)
            break;
        if (!capi::Adresse_lesen(n, &plci)) {
            verwerfen(n, capi::Lesefehler_Text(capi::Lesefehler::Abgeschnitten));
            break;
        }
        senden(capi::Info_Resp(m_appl_id, kopf.nummer, plci));
        break;
    case capi::Befehl_Disconnect: {
        if (kopf.unterbefehl != capi::Ind)
            break;
        if (!capi::Adresse_lesen(n, &plci)) {
            verwerfen(n, capi::Lesefehler_Text(capi::Lesefehler::Abgeschnitten));
            break;
        }
        // The response goes out before the parse result is checked, so a disconnect whose body is
        // unreadable is still answered; only its signals are skipped.
        capi::Disconnect_Ind d;
        const capi::Lesefehler f = capi::Disconnect_Ind_lesen(n, &d);
        senden(capi::Disconnect_Resp(m_appl_id, kopf.nummer, plci));
        if (f != capi::Lesefehler::Keiner) {
            verwerfen(n, capi::Lesefehler_Text(f));
            break;
        }
        // The monitor ignores every call, so the adapter hears of an answer
        // at another telephone only as this end of the call.
        if (d.grund == capi::Grund_anderswo_angenommen)
            emit anruf_verbunden(d.plci);
        // The PLCI emitted is the one from the parsed body, not the one read from the address.
        emit anruf_beendet(d.plci, d.grund);
        break;
    }
    case capi::Befehl_Listen: {
        if (kopf.unterbefehl != capi::Conf)
            break;
        capi::Bestaetigung b;
        if (const capi::Lesefehler f = capi::Bestaetigung_lesen(n, &b); f != capi::Lesefehler::Keiner) {
            verwerfen(n, capi::Lesefehler_Text(f));
            break;
        }
        // Only a confirmation with no error makes the source ready.
        if (b.info == plattform::capi_wert::Kein_Fehler) {
            stand_setzen(Stand::Bereit);
        } else {
            // No controller 1: nothing will ever arrive, so stop polling.
            freigeben();
            stand_setzen(Stand::Kein_Controller, b.info);
        }
        break;
    }
    default:
        break; // every other message, confirmations included, needs no answer
    }
    return true;
}

void Capi_Anrufquelle::anruf(const QByteArray& n, quint16 nummer)
{
    quint32 plci = 0;
    if (!capi::Adresse_lesen(n, &plci)) {
        verwerfen(n, capi::Lesefehler_Text(capi::Lesefehler::Abgeschnitten));
        return;
    }
    capi::Connect_Ind c;
    const capi::Lesefehler f = capi::Connect_Ind_lesen(n, &c);
    // The last PLCI and the parameter text are stored even when the indication did not parse
    // completely.
    m_letzte_plci = plci;
    m_parametertext = c.parametertext;
    if (f == capi::Lesefehler::Keiner)
        emit anruf_kommt(plci, c.nummern.anrufer, c.nummern.msn, plattform::Programm_Uhr().jetzt());
    else
        verwerfen(n, capi::Lesefehler_Text(f));
    // Ring on, and leave the call to the telephones.
    senden(capi::Alert_Req(m_appl_id, plci));
    senden(capi::Connect_Resp(m_appl_id, nummer, plci));
}

} // namespace plmk
