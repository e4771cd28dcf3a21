#pragma once
// The CAPI 2.0 messages the call monitor and the scripted adapter build and
// read, byte by byte, little-endian: a header of Total length (16 bit), ApplID (16), Command (8),
// Subcommand (8), Message number (16), then the parameters. A "struct" is a
// length byte followed by that many bytes. Every read is checked against the
// bytes received: a message that is short, cut off, longer than its length
// says or garbled inside is refused with the reason, never read past its end.

#include "rufnummer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace plmk::capi {

inline constexpr quint8 Befehl_Alert = 0x01;
inline constexpr quint8 Befehl_Connect = 0x02;
inline constexpr quint8 Befehl_Disconnect = 0x04;
inline constexpr quint8 Befehl_Listen = 0x05;
inline constexpr quint8 Befehl_Info = 0x08;
inline constexpr quint8 Req = 0x80;
inline constexpr quint8 Conf = 0x81;
inline constexpr quint8 Ind = 0x82;
inline constexpr quint8 Resp = 0x83;

inline constexpr int Kopflaenge = 8;
// The bytes after a CONNECT_IND's CIP value that are read for the numbers.
inline constexpr int Parametertext_hoechstens = 100;
// A number longer than this means a garbled message.
using plmk::Nummer_hoechstens;
// DISCONNECT_IND reasons: normal call clearing (Q.850 cause 16); another
// telephone took the call (cause 26, non-selected user clearing).
inline constexpr quint16 Grund_normal = 0x3490;
inline constexpr quint16 Grund_anderswo_angenommen = 0x349A;
// A confirmation's Info: the request does not fit the call's state.
inline constexpr quint16 Falscher_Zustand = 0x2001;

// Little-endian words and double words. The readers expect the bytes to be
// there; the caller checks the length first.
quint16 wort_lesen(QByteArrayView n, qsizetype i);
quint32 doppelwort_lesen(QByteArrayView n, qsizetype i);
void wort_anhaengen(QByteArray& b, quint16 w);
void doppelwort_anhaengen(QByteArray& b, quint32 d);

// Digits of a called number as the network sends them (IA5 digits, * and #).
bool nummernziffern(QByteArrayView z);

// A whole message: the header with Total length counted, then the parameters.
QByteArray Nachricht(quint16 appl_id, quint8 befehl, quint8 unterbefehl, quint16 nummer,
                     QByteArrayView parameter);

struct Kopf {
    quint16 laenge = 0;
    quint16 appl_id = 0;
    quint8 befehl = 0;
    quint8 unterbefehl = 0;
    quint16 nummer = 0;
};

// Messages the monitor sends. Requests: LISTEN_REQ (controller 1, every
// service, message number 1) and ALERT_REQ (message number 0). Responses
// carry the message number and PLCI of the indication they answer;
// CONNECT_RESP rejects with 1, "ignore the call", so it goes on ringing at the
// other telephones.
QByteArray Listen_Req(quint16 appl_id);
QByteArray Alert_Req(quint16 appl_id, quint32 plci);
QByteArray Connect_Resp(quint16 appl_id, quint16 nummer, quint32 plci);
QByteArray Info_Resp(quint16 appl_id, quint16 nummer, quint32 plci);
QByteArray Disconnect_Resp(quint16 appl_id, quint16 nummer, quint32 plci);

enum class Lesefehler {
    Keiner,
    Zu_kurz,       // fewer bytes than the 8 of the header
    Abgeschnitten, // Total length says more than arrived, or a fixed field is missing
    Ueberlang,     // more bytes arrived than Total length says
    Verstuemmelt,  // Total length below the header, a struct running past the end, a number that cannot be one
};

// For the log: "short", "truncated", "over-long", "garbled".
QString Lesefehler_Text(Lesefehler f);

Lesefehler Kopf_lesen(QByteArrayView n, Kopf* kopf);

// The PLCI (or controller) at offset 8; false when the message is shorter.
bool Adresse_lesen(QByteArrayView n, quint32* adresse);

// MSN and caller text from a CONNECT_IND's parameter text (the bytes after
// the CIP value): the Called party number struct, then the Calling party
// number struct.
//  - MSN: the called number's digits (0-9, *, #) after its type octet;
//    empty for an empty struct.
//  - Caller: no calling party number (empty struct): "Error". No digits: with
//    presentation restricted (octet 3a: bit 0x20 set, 0x40 clear), "HideCode"
//    and the type octet in decimal after two spaces when the type is not 0
//    and its numbering plan not ISDN (1), else "0"; presentation allowed: the
//    empty text. With digits: the number as sent, any printable ASCII
//    ("+4930..." included) but the call log's separator "+-+". Digits
//    starting with 1 to 9 get the national trunk prefix "0", so "0" alone
//    means no number. Either number longer than 32 characters is garbled.
struct Rufnummern {
    QString msn;
    QString anrufer;
};
Lesefehler Rufnummern_lesen(QByteArrayView parametertext, Rufnummern* r);

struct Connect_Ind {
    quint32 plci = 0;
    quint16 cip = 0;
    QByteArray parametertext; // at most Parametertext_hoechstens bytes
    Rufnummern nummern;
};
// A message whose header was read. The parameter text is kept even when the
// numbers in it are garbled.
Lesefehler Connect_Ind_lesen(QByteArrayView n, Connect_Ind* c);

struct Disconnect_Ind {
    quint32 plci = 0;
    quint16 grund = 0;
};
Lesefehler Disconnect_Ind_lesen(QByteArrayView n, Disconnect_Ind* d);

// A confirmation's PLCI or controller and its Info value (LISTEN_CONF, ALERT_CONF).
struct Bestaetigung {
    quint32 adresse = 0;
    quint16 info = 0;
};
Lesefehler Bestaetigung_lesen(QByteArrayView n, Bestaetigung* b);

} // namespace plmk::capi
