/*
 * Encodes and decodes CAPI messages as little-endian byte records: an 8-byte header (total length,
 * application id, command, subcommand, message number) followed by the parameters. The builders go
 * through Nachricht, and bauen puts the PLCI or controller first and pads with zero bytes. The
 * readers check the header's length against the buffer in Kopf_lesen, then take the address and
 * one word, and from a connect indication the called and calling numbers.
 */
#include "capi_nachrichten.h"

namespace plmk::capi {

namespace {

// Header and the PLCI (or controller) every message the monitor sends starts
// with; `rest` zero bytes follow.
QByteArray bauen(quint16 appl_id, quint8 befehl, quint8 unterbefehl, quint16 nummer, quint32 adresse, int rest)
{
    QByteArray p;
    // The reservation covers the 4-byte address plus the zero padding.
    p.reserve(4 + rest);
    doppelwort_anhaengen(p, adresse);
    p.append(QByteArray(rest, '\0'));
    return Nachricht(appl_id, befehl, unterbefehl, nummer, p);
}

void doppelwort_setzen(QByteArray& b, int i, quint32 d)
{
    // Overwrites four existing bytes without growing the array, so the caller must already have
    // them. Example: d = 1 at i = 16 gives bytes 01 00 00 00.
    for (int k = 0; k < 4; ++k)
        b[i + k] = char((d >> (8 * k)) & 0xFF);
}

} // namespace

quint16 wort_lesen(QByteArrayView n, qsizetype i)
{
    // Bytes 0x34 then 0x12 give 0x1234. There is no bounds check, so the caller ensures i + 1 lies
    // inside n.
    return quint16(quint8(n[i]) | (quint8(n[i + 1]) << 8));
}

quint32 doppelwort_lesen(QByteArrayView n, qsizetype i)
{
    return wort_lesen(n, i) | (quint32(wort_lesen(n, i + 2)) << 16);
}

void wort_anhaengen(QByteArray& b, quint16 w)
{
    b.append(char(w & 0xFF));
    b.append(char(w >> 8));
}

void doppelwort_anhaengen(QByteArray& b, quint32 d)
{
    wort_anhaengen(b, quint16(d & 0xFFFF));
    wort_anhaengen(b, quint16(d >> 16));
}

QByteArray Nachricht(quint16 appl_id, quint8 befehl, quint8 unterbefehl, quint16 nummer, QByteArrayView parameter)
{
    QByteArray b;
    b.reserve(Kopflaenge + parameter.size());
    // The length counts the header plus the parameters, truncated to 16 bits.
    wort_anhaengen(b, quint16(Kopflaenge + parameter.size()));
    wort_anhaengen(b, appl_id);
    b.append(char(befehl));
    b.append(char(unterbefehl));
    wort_anhaengen(b, nummer);
    b.append(parameter);
    return b;
}

QByteArray Listen_Req(quint16 appl_id)
{
    // Controller 1, Info mask 0, CIP mask 1 (any service), CIP mask 2 0,
    // empty Calling party number and subaddress.
    QByteArray b = bauen(appl_id, Befehl_Listen, Req, 1, 1, 14);
    // The message is 8 + 4 + 14 = 26 bytes long; bytes 16 to 19 follow the controller (8 to 11)
    // and the info mask (12 to 15).
    doppelwort_setzen(b, 16, 1);
    return b;
}

QByteArray Alert_Req(quint16 appl_id, quint32 plci)
{
    // An empty Additional info struct and four zero bytes.
    return bauen(appl_id, Befehl_Alert, Req, 0, plci, 5);
}

QByteArray Connect_Resp(quint16 appl_id, quint16 nummer, quint32 plci)
{
    // Reject 1 (ignore), then B protocol, Connected number, Connected
    // subaddress, LLC and Additional info empty, and eight zero bytes.
    QByteArray b = bauen(appl_id, Befehl_Connect, Resp, nummer, plci, 15);
    // Byte 12 is the low byte of the first word after the PLCI.
    b[12] = 1;
    return b;
}

QByteArray Info_Resp(quint16 appl_id, quint16 nummer, quint32 plci)
{
    return bauen(appl_id, Befehl_Info, Resp, nummer, plci, 0);
}

QByteArray Disconnect_Resp(quint16 appl_id, quint16 nummer, quint32 plci)
{
    return bauen(appl_id, Befehl_Disconnect, Resp, nummer, plci, 0);
}

bool nummernziffern(QByteArrayView z)
{
    for (char c : z)
        if (!((c >= '0' && c <= '9') || c == '*' || c == '#'))
            return false;
    return true;
}

QString Lesefehler_Text(Lesefehler f)
{
    switch (f) {
    // Gives short English labels; a value outside the enum yields an empty string.
    case Lesefehler::Keiner: return QStringLiteral("good");
    case Lesefehler::Zu_kurz: return QStringLiteral("short");
    case Lesefehler::Abgeschnitten: return QStringLiteral("truncated");
    case Lesefehler::Ueberlang: return QStringLiteral("over-long");
    case Lesefehler::Verstuemmelt: return QStringLiteral("garbled");
    }
    return {};
}

Lesefehler Kopf_lesen(QByteArrayView n, Kopf* kopf)
{
    // The checks run in this order: buffer shorter than a header, then a length field below the
    // header size (garbled), above the buffer (truncated) or below it (over-long). *kopf is
    // written only when every check passes.
    if (n.size() < Kopflaenge)
        return Lesefehler::Zu_kurz;
    Kopf k;
    k.laenge = wort_lesen(n, 0);
    k.appl_id = wort_lesen(n, 2);
    k.befehl = quint8(n[4]);
    k.unterbefehl = quint8(n[5]);
    k.nummer = wort_lesen(n, 6);
    if (k.laenge < Kopflaenge)
        return Lesefehler::Verstuemmelt;
    if (k.laenge > n.size())
        return Lesefehler::Abgeschnitten;
    if (k.laenge < n.size())
        return Lesefehler::Ueberlang;
    if (kopf)
        *kopf = k;
    return Lesefehler::Keiner;
}

bool Adresse_lesen(QByteArrayView n, quint32* adresse)
{
    // Needs the 8 header bytes plus the 4-byte address.
    if (n.size() < 12)
        return false;
    *adresse = doppelwort_lesen(n, 8);
    return true;
}

Lesefehler Rufnummern_lesen(QByteArrayView p, Rufnummern* r)
{
    // Called party number: length, type octet, digits.
    if (p.size() < 1)
        return Lesefehler::Abgeschnitten;
    const int l1 = quint8(p[0]);
    // Example: 03 81 '1' '2' gives l1 = 3 and an msn of "12", with the type octet skipped. When l1
    // is 1 the view is empty.
    if (1 + l1 > p.size())
        return Lesefehler::Verstuemmelt;
    const QByteArrayView msn = l1 > 0 ? p.sliced(2, l1 - 1) : QByteArrayView();

    // Calling party number: length, type octet, presentation octet, digits.
    const int i2 = 1 + l1;
    if (i2 >= p.size())
        return Lesefehler::Abgeschnitten;
    const int l2 = quint8(p[i2]);
    if (i2 + 1 + l2 > p.size())
        return Lesefehler::Verstuemmelt;
    // Skips the type and presentation octets, leaving l2 - 2 digit bytes.
    const QByteArrayView nummer = l2 >= 3 ? p.sliced(i2 + 3, l2 - 2) : QByteArrayView();
    if (!nummernziffern(msn) || msn.size() > Nummer_hoechstens || !anrufernummer_gueltig(QString::fromLatin1(nummer)))
        return Lesefehler::Verstuemmelt;

    QString anrufer;
    // Without digits, the text depends on the length: 0 gives "Error". For 1 or 2, a restricted
    // presentation (0x20 set, 0x40 clear) gives "0" when the type is 0 or has low nibble 1.
    // Example: type 0x82 gives "HideCode  130". An unrestricted presentation leaves the text
    // empty.
    if (l2 == 0) {
        anrufer = QStringLiteral("Error");
    } else if (l2 <= 2) {
        const quint8 typ = quint8(p[i2 + 1]);
        // Without octet 3a presentation counts as allowed.
        const quint8 darstellung = l2 == 2 ? quint8(p[i2 + 2]) : 0;
        const bool beschraenkt = (darstellung & 0x20) && !(darstellung & 0x40);
        if (!beschraenkt)
            anrufer = QString();
        else if (typ != 0 && (typ & 0x0F) != 1)
            anrufer = QStringLiteral("HideCode  %1").arg(typ);
        else
            anrufer = QStringLiteral("0");
    } else {
        anrufer = QString::fromLatin1(nummer);
    }
    // A number starting with 1 to 9 gets a leading zero: "301234" becomes "0301234".
    if (!anrufer.isEmpty() && anrufer[0] >= u'1' && anrufer[0] <= u'9')
        anrufer.prepend(u'0');

    if (r) {
        r->msn = QString::fromLatin1(msn);
        r->anrufer = anrufer;
    }
    return Lesefehler::Keiner;
}

namespace {
// The PLCI (or controller) and the word after it, the start of every
// indication and confirmation read here.
Lesefehler adresse_und_wort(QByteArrayView n, quint32* adresse, quint16* wert)
{
    // Needs the 8 header bytes, the 4-byte address and a 2-byte word.
    if (n.size() < 14)
        return Lesefehler::Abgeschnitten;
    *adresse = doppelwort_lesen(n, 8);
    *wert = wort_lesen(n, 12);
    return Lesefehler::Keiner;
}
} // namespace

Lesefehler Connect_Ind_lesen(QByteArrayView n, Connect_Ind* c)
{
    // PLCI and CIP value, then the structs.
    if (const Lesefehler f = adresse_und_wort(n, &c->plci, &c->cip); f != Lesefehler::Keiner)
        return f;
    // The parameters are capped at Parametertext_hoechstens bytes, and the numbers are parsed from
    // this capped view. The PLCI, CIP and text are already filled in even when the number parse
    // then fails.
    const QByteArrayView p = n.sliced(14, qMin<qsizetype>(n.size() - 14, Parametertext_hoechstens));
    c->parametertext = p.toByteArray();
    return Rufnummern_lesen(p, &c->nummern);
}

Lesefehler Disconnect_Ind_lesen(QByteArrayView n, Disconnect_Ind* d)
{
    return adresse_und_wort(n, &d->plci, &d->grund);
}

Lesefehler Bestaetigung_lesen(QByteArrayView n, Bestaetigung* b)
{
    return adresse_und_wort(n, &b->adresse, &b->info);
}

} // namespace plmk::capi
