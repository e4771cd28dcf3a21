#pragma once
// Calls reported by a home router: it sends one line of text per event on a
// TCP port (1012 by default):
//   date;RING;id;caller;called;line;        an incoming call rings
//   date;CALL;id;extension;own;called;line; an outgoing call (not listed)
//   date;CONNECT;id;extension;number;       the call was answered
//   date;DISCONNECT;id;duration;            the call ended
// The date is "dd.mm.yy hh:mm:ss" in local time. The connection id plays the
// role of the ISDN PLCI: it names the call until its DISCONNECT.
//
// The socket works inside the event loop and never blocks the window. When
// the router restarts or the network drops, the source reconnects by itself,
// for ever: a call rung while it is away is missed, and a router is a local
// device, so it waits 1 s, then 2 s between attempts. TCP keepalive notices
// a connection that died without a word.

#include "anrufquelle.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTimer>

#include <optional>

class QTcpSocket;

namespace plmk {

// One line of the router, understood. The caller is kept as sent ("+4930..."),
// printable ASCII; a caller without number is "0". The number called is
// digits only ("+" written as "00"). Neither is longer than 32 characters:
// no exchange sends more.
struct Routermeldung {
    enum class Art { Ring, Call, Connect, Disconnect };
    Art art = Art::Ring;
    QDateTime zeit;
    quint32 kennung = 0;
    QString anrufer; // Ring
    QString msn;     // Ring: the number called
    int dauer = 0;   // Disconnect: seconds talked
};

// nullopt for a garbled line: an unknown event, too few fields, a bad date,
// id or duration, a number that cannot be one.
std::optional<Routermeldung> Routerzeile_lesen(QStringView zeile);

// The cause a router call ends with, as the call list shows it: answered
// (here or on another telephone) or hung up before anyone answered.
constexpr qint32 Routerende_angenommen = 0x349A; // "Accepted"
constexpr qint32 Routerende_aufgelegt = 0x3490;  // "Hung up"

class Routerquelle : public Anrufquelle {
    Q_OBJECT
public:
    static constexpr quint16 Standardport = 1012;
    static constexpr int Erste_Pause_ms = 1000;
    static constexpr int Laengste_Pause_ms = 2000;
    // A router on the local network answers at once; one that does not is
    // tried again soon instead of waiting for the system's long timeout.
    static constexpr int Verbindungsfrist_ms = 3000;
    // Keepalive on the connection: probes after this much silence, this far
    // apart, given up after this many unanswered.
    static constexpr int Keepalive_Leerlauf_s = 30;
    static constexpr int Keepalive_Abstand_s = 10;
    static constexpr int Keepalive_Proben = 3;

    // The setting "Router_Adresse" of the monitor's section: "host" or
    // "host:port" ("[v6]:port" for an IPv6 address); empty: none set.
    static QString Adresse_aus_Einstellungen();
    static void Adresse_speichern(const QString& adresse);
    // Splits an address; false when it is not one.
    static bool Adresse_zerlegen(const QString& adresse, QString& host, quint16& port);
    // The wait after a failure that followed a wait of `bisher` ms.
    static int Naechste_Pause(int bisher_ms, int hoechstens_ms);

    explicit Routerquelle(QObject* parent = nullptr);
    ~Routerquelle() override;

    // An address to use instead of the setting (tests, the address dialog).
    void Adresse_setzen(const QString& adresse) { m_adresse = adresse; }
    // Shorter waits for tests.
    void Pausen_setzen(int erste_ms, int hoechstens_ms);

    bool starten() override;
    void anhalten() override;
    bool laeuft() const override { return m_laeuft; }
    QString zustand() const override;
    bool bereit() const override { return m_laeuft && m_stand == Stand::Verbunden; }

    enum class Stand { Aus, Ohne_Adresse, Verbindet, Verbunden, Wartet };
    Stand stand() const { return m_stand; }
    // The wait before the next attempt while the source waits (the display
    // counts it down).
    int Pause_ms() const { return m_gewartet_ms; }
    int Verbindungen() const { return m_verbindungen; }  // connections made so far
    int Verworfene_Zeilen() const { return m_verworfen; } // garbled lines skipped

private:
    void verbinden();
    void verbunden();
    void getrennt();
    void lesen();
    void ueberlang();
    void zeile(const QByteArray& bytes);
    void stand_setzen(Stand s);
    int restsekunden() const;

    QTcpSocket* m_socket;
    QTimer m_wiederholung;
    QTimer m_countdown;
    QTimer m_frist;
    QElapsedTimer m_verbunden_seit;
    QString m_adresse;
    QString m_host;
    quint16 m_port = Standardport;
    QByteArray m_puffer;
    bool m_ueberlang = false; // skipping the rest of an over-long line
    QSet<quint32> m_eingehend;  // ringing or talking, not ended
    QSet<quint32> m_angenommen; // answered
    Stand m_stand = Stand::Aus;
    bool m_laeuft = false;
    int m_erste_pause_ms = Erste_Pause_ms;
    int m_hoechste_pause_ms = Laengste_Pause_ms;
    int m_pause_ms = Erste_Pause_ms;
    int m_gewartet_ms = 0;
    int m_verbindungen = 0;
    int m_verworfen = 0;
    int m_fehlversuche = 0; // failed attempts since the last connection
    mutable int m_gezeigte_sekunden = 0; // the wait as last told
};

} // namespace plmk
