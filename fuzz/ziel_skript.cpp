// The call script (PLMK_CAPI_SCRIPT): any text reads. Each line reads as it
// would alone: a line's fault is told under its own number, and the others
// do not change it. A call plays at its time, not a millisecond before.
// Played to the end, the scripted adapter sends only whole messages of the
// registered application, each of them readable, and takes the monitor's
// answers to them without a complaint.
//
// Input: the script's text (UTF-8).

#include "capi_nachrichten.h"
#include "capi_skript.h"
#include "uhr.h"
#include "pruefen.h"

#include <cstdint>

using namespace plmk;
using namespace plmk::plattform;

namespace {

class Fuzzuhr : public Uhr {
public:
    qint64 ms = 0;
    QDateTime jetzt() const override { return QDateTime::fromMSecsSinceEpoch(ms); }
    qint64 monoton_ms() const override { return ms; }
    bool verstellen(qint64, QString*) override { return false; }
    bool simuliert() const override { return true; }
};

Fuzzuhr& uhr()
{
    static Fuzzuhr u;
    static const bool ersetzt = (Uhr_ersetzen(&u), true);
    (void)ersetzt;
    return u;
}

// Registers and listens as the monitor does; false when the script's adapter
// refuses.
bool anmelden(Capi_Skript& s, quint32& id)
{
    uhr().ms = 0;
    if (s.registrieren(3072, 2, 7, 2048, &id) != capi_wert::Kein_Fehler)
        return false;
    PLMK_PRUEFEN(s.nachricht_senden(id, capi::Listen_Req(quint16(id))) == capi_wert::Kein_Fehler,
                 "LISTEN_REQ refused");
    return true;
}

// Takes every message waiting, checks it and answers it as the monitor
// does. Returns the number of CONNECT_INDs.
int abholen(Capi_Skript& s, quint32 id)
{
    int anrufe = 0;
    for (int n = 0; n < 100000; ++n) {
        QByteArray m;
        const quint32 r = s.nachricht_holen(id, &m);
        if (r == capi_wert::Warteschlange_leer)
            return anrufe;
        PLMK_PRUEFEN(r == capi_wert::Kein_Fehler, QStringLiteral("CAPI_GET_MESSAGE answered 0x%1").arg(r, 0, 16));
        capi::Kopf k;
        PLMK_PRUEFEN(capi::Kopf_lesen(m, &k) == capi::Lesefehler::Keiner && k.laenge == m.size(),
                     "a message that is not whole");
        PLMK_PRUEFEN(k.appl_id == id, "a message for another application");
        const quint8 art = k.befehl;
        if (k.unterbefehl == capi::Conf) {
            capi::Bestaetigung b;
            PLMK_PRUEFEN((art == capi::Befehl_Listen || art == capi::Befehl_Alert)
                             && capi::Bestaetigung_lesen(m, &b) == capi::Lesefehler::Keiner,
                         "a confirmation that cannot be read");
            continue;
        }
        PLMK_PRUEFEN(k.unterbefehl == capi::Ind, "neither a confirmation nor an indication");
        quint32 plci = 0;
        PLMK_PRUEFEN(capi::Adresse_lesen(m, &plci), "an indication without a PLCI");
        if (art == capi::Befehl_Connect) {
            capi::Connect_Ind c;
            PLMK_PRUEFEN(capi::Connect_Ind_lesen(m, &c) == capi::Lesefehler::Keiner, "CONNECT_IND cannot be read");
            ++anrufe;
            s.nachricht_senden(id, capi::Alert_Req(quint16(id), plci));
            s.nachricht_senden(id, capi::Connect_Resp(quint16(id), k.nummer, plci));
        } else if (art == capi::Befehl_Info) {
            s.nachricht_senden(id, capi::Info_Resp(quint16(id), k.nummer, plci));
        } else {
            capi::Disconnect_Ind d;
            PLMK_PRUEFEN(art == capi::Befehl_Disconnect && capi::Disconnect_Ind_lesen(m, &d) == capi::Lesefehler::Keiner,
                         "an indication that cannot be read");
            s.nachricht_senden(id, capi::Disconnect_Resp(quint16(id), k.nummer, plci));
        }
    }
    PLMK_PRUEFEN(false, "the adapter never runs out of messages");
    return anrufe;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    Capi_Skript ganz(text);

    // Line by line: the same faults under the same numbers.
    const QStringList zeilen = text.split(u'\n');
    QStringList fehler;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        Capi_Skript allein(zeilen[i]);
        PLMK_PRUEFEN(allein.fehler().size() <= 1, "one line, several faults");
        for (const QString& f : allein.fehler()) {
            PLMK_PRUEFEN(f.startsWith(QLatin1String("line 1: ")), QStringLiteral("a lone line's fault: %1").arg(f));
            fehler.append(QStringLiteral("line %1: ").arg(i + 1) + f.mid(8));
        }
        // A call alone plays at its time: listening from 0, it comes at the
        // millisecond its seconds give, not before.
        if (allein.fehler().isEmpty()) {
            const QStringList w = zeilen[i].section(u'#', 0, 0).simplified().split(u' ', Qt::SkipEmptyParts);
            quint32 id = 0;
            if (w.size() >= 3 && w[1] == QLatin1String("call") && anmelden(allein, id)) {
                const qint64 ms = qint64(w[0].toDouble() * 1000.0 + 0.5);
                if (ms > 0) {
                    uhr().ms = ms - 1;
                    PLMK_PRUEFEN(abholen(allein, id) == 0, QStringLiteral("a call at %1 ms came early").arg(ms));
                }
                uhr().ms = ms;
                PLMK_PRUEFEN(abholen(allein, id) == 1, QStringLiteral("a call at %1 ms did not come").arg(ms));
            }
        }
    }
    PLMK_PRUEFEN(ganz.fehler() == fehler, QStringLiteral("faults differ read whole:\n%1\nand line by line:\n%2")
                                              .arg(ganz.fehler().join(u'\n'), fehler.join(u'\n')));

    // The whole script played: now and at its very end.
    quint32 id = 0;
    if (!anmelden(ganz, id))
        return 0;
    abholen(ganz, id);
    uhr().ms = qint64(1e7) * 1000 + 1;
    abholen(ganz, id);
    PLMK_PRUEFEN(ganz.falsche_nachrichten().isEmpty(),
                 QStringLiteral("the adapter refused an answer: %1").arg(ganz.falsche_nachrichten().join(u'\n')));
    PLMK_PRUEFEN(ganz.offene_antworten() == 0, "an indication is left unanswered");
    PLMK_PRUEFEN(ganz.freigeben(id) == capi_wert::Kein_Fehler, "the release is refused");
    return 0;
}
