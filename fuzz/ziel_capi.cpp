// The CAPI message decoder: any bytes are read without going past their end
// (the sanitizer watches every access); what is read back re-encodes to the
// message's own bytes; caller and MSN texts are printable, never longer than
// an exchange sends, and never hold what would break a call log line.

#include "capi_nachrichten.h"
#include "pruefen.h"

#include <cstdint>

using namespace plmk::capi;

namespace {

quint32 le(QByteArrayView n, qsizetype ab, int bytes)
{
    quint32 w = 0;
    for (int i = bytes - 1; i >= 0; --i)
        w = (w << 8) | quint8(n[ab + i]);
    return w;
}

void texte_pruefen(const Rufnummern& r)
{
    for (const QString& t : {r.msn, r.anrufer}) {
        PLMK_PRUEFEN(!t.contains(QLatin1String("+-+")) && !t.contains(u'\n') && !t.contains(u'\r'),
                     QStringLiteral("number text \"%1\" would break a log line").arg(t));
        for (QChar c : t)
            PLMK_PRUEFEN(c >= u' ' && c <= u'~', QStringLiteral("number text \"%1\" is not printable ASCII").arg(t));
    }
    // The trunk prefix may come in front of the 32 characters sent.
    PLMK_PRUEFEN(r.msn.size() <= Nummer_hoechstens && r.anrufer.size() <= Nummer_hoechstens + 1,
                 QStringLiteral("numbers \"%1\", \"%2\" longer than any exchange sends").arg(r.msn, r.anrufer));
    for (QChar c : r.msn)
        PLMK_PRUEFEN(c.isDigit() || c == u'*' || c == u'#', QStringLiteral("MSN \"%1\"").arg(r.msn));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArrayView n(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    Kopf k;
    if (Kopf_lesen(n, &k) == Lesefehler::Keiner) {
        PLMK_PRUEFEN(k.laenge == le(n, 0, 2) && k.appl_id == le(n, 2, 2) && k.befehl == quint8(n[4])
                         && k.unterbefehl == quint8(n[5]) && k.nummer == le(n, 6, 2),
                     "the header does not re-encode to its bytes");
        PLMK_PRUEFEN(k.laenge == n.size(), "a message was taken with a length other than its own");
    }
    Connect_Ind c;
    if (Connect_Ind_lesen(n, &c) == Lesefehler::Keiner) {
        PLMK_PRUEFEN(c.plci == le(n, 8, 4) && c.cip == le(n, 12, 2), "CONNECT_IND does not re-encode");
        PLMK_PRUEFEN(c.parametertext.size() <= Parametertext_hoechstens
                         && n.sliced(14).startsWith(QByteArrayView(c.parametertext)),
                     "CONNECT_IND's parameter text is not its bytes");
        texte_pruefen(c.nummern);
    }
    Disconnect_Ind d;
    if (Disconnect_Ind_lesen(n, &d) == Lesefehler::Keiner)
        PLMK_PRUEFEN(d.plci == le(n, 8, 4) && d.grund == le(n, 12, 2), "DISCONNECT_IND does not re-encode");
    Bestaetigung b;
    if (Bestaetigung_lesen(n, &b) == Lesefehler::Keiner)
        PLMK_PRUEFEN(b.adresse == le(n, 8, 4) && b.info == le(n, 12, 2), "a confirmation does not re-encode");
    Rufnummern r;
    if (Rufnummern_lesen(n, &r) == Lesefehler::Keiner)
        texte_pruefen(r);
    return 0;
}
