#pragma once
// The ISDN adapter as a call source: registers one CAPI application, asks
// controller 1 for every incoming call, polls the driver once a second for
// one message, answers every call indication so that the monitor never takes
// a call, and hands calls and call ends on as call-source events (the PLCI
// as `kennung`). The driver is the CAPI service of platform/capi.h.

#include "anrufquelle.h"

#include <QByteArray>
#include <QTimer>

namespace plmk {

class Capi_Anrufquelle : public Anrufquelle {
    Q_OBJECT
public:
    // Buffer sizes of the registration: message buffer 1024 + 1024 x 2
    // connections, at most 2 logical connections, 7 B3 data blocks of 2048 bytes.
    static constexpr quint32 Puffergroesse = 3072, Verbindungen = 2, Datenbloecke = 7, Blockgroesse = 2048;
    static constexpr int Abfrage_ms = 1000;

    enum class Stand { Aus, Anmeldung, Bereit, Kein_Treiber, Abgelehnt, Kein_Controller };

    explicit Capi_Anrufquelle(QObject* eltern = nullptr);
    ~Capi_Anrufquelle() override;

    bool starten() override { return Capi_Anmelden(); }
    void anhalten() override { Capi_Abmelden(); }
    bool laeuft() const override { return m_registriert; }
    QString zustand() const override;
    bool bereit() const override { return m_registriert && m_stand == Stand::Bereit; }

    // Registers and sends LISTEN_REQ once per on period, and polls. False
    // when the driver refuses (no library, no driver): the source stays
    // silent, zustand() says why, and nothing polls.
    bool Capi_Anmelden();
    // Stops polling and releases the application.
    void Capi_Abmelden();
    // Takes at most one message from the driver and handles it; true when
    // one was taken. The poll timer's only work.
    bool Get_Capi_Message();

    Stand stand() const { return m_stand; }
    // The driver's value for a refused registration or LISTEN_REQ (0: none).
    quint32 fehlerwert() const { return m_fehlerwert; }
    quint16 appl_id() const { return m_appl_id; }
    quint32 letzte_plci() const { return m_letzte_plci; }
    const QByteArray& parametertext() const { return m_parametertext; }
    // Messages dropped because they were short, cut off, over-long or garbled.
    int verworfen() const { return m_verworfen; }
    const QTimer& Timer_ISDN_Monitor() const { return m_timer; }

private:
    bool freigeben(); // true when an application was released
    void senden(const QByteArray& n);
    void verwerfen(const QByteArray& n, const QString& warum);
    void stand_setzen(Stand s, quint32 fehlerwert = 0);
    void anruf(const QByteArray& n, quint16 nummer);

    QTimer m_timer;
    bool m_registriert = false;
    quint16 m_appl_id = 0;
    quint32 m_letzte_plci = 0;
    QByteArray m_parametertext;
    Stand m_stand = Stand::Aus;
    quint32 m_fehlerwert = 0;
    int m_verworfen = 0;
};

} // namespace plmk
