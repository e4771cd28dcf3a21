#include "routerquelle.h"

#include "Mod_Debug.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Sprache.h"
#include "rufnummer.h"

#include <QTcpSocket>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace plmk {

namespace {

const QString fenster = QStringLiteral("Tool_ISDN_Monitor");
const QString schluessel_adresse = QStringLiteral("Router_Adresse");
// A line longer than this without an end is not the router talking.
constexpr qsizetype laengste_zeile = 1024;

bool ziffern(QStringView s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The number called: "+49..." becomes "0049..." (the MSN list holds
// digits); anything but digits after that is refused.
std::optional<QString> msn_nummer(QStringView s)
{
    s = s.trimmed();
    QString n = s.startsWith(u'+') ? QStringLiteral("00").append(s.mid(1)) : s.toString();
    if (n.isEmpty() || n.size() > Nummer_hoechstens || !ziffern(n))
        return std::nullopt;
    return n;
}

// The caller as the router sends it ("+4930...", "*31#0301..."): printable
// ASCII that cannot break the call log's line or field separator. None: "0".
std::optional<QString> anrufer_nummer(QStringView s)
{
    s = s.trimmed();
    if (s.isEmpty())
        return QStringLiteral("0");
    if (!anrufernummer_gueltig(s))
        return std::nullopt;
    return s.toString();
}

std::optional<quint32> zahl(QStringView s)
{
    s = s.trimmed();
    if (s.isEmpty() || s.size() > 9 || !ziffern(s))
        return std::nullopt;
    return s.toUInt();
}

// "dd.mm.yy hh:mm:ss", local time; the two-digit year is of this century.
QDateTime datum(QStringView s)
{
    s = s.trimmed();
    if (s.size() != 17 || s[2] != u'.' || s[5] != u'.' || s[8] != u' ' || s[11] != u':' || s[14] != u':')
        return {};
    int w[6];
    for (int i = 0; i < 6; ++i) {
        const QStringView teil = s.mid(i * 3, 2);
        if (!ziffern(teil))
            return {};
        w[i] = teil.toInt();
    }
    const QDate d(2000 + w[2], w[1], w[0]);
    const QTime t(w[3], w[4], w[5]);
    if (!d.isValid() || !t.isValid())
        return {};
    return QDateTime(d, t);
}

void keepalive_setzen(QTcpSocket& socket)
{
    // A router that goes without a word (power cut, cable pulled) would leave
    // the socket open for hours with the system's defaults and every call
    // missed: probe after half a minute of silence, so a dead connection is
    // given up within a minute (30 s + 3 probes 10 s apart).
    socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    const int fd = int(socket.socketDescriptor());
    if (fd < 0)
        return;
    const int leerlauf = Routerquelle::Keepalive_Leerlauf_s, abstand = Routerquelle::Keepalive_Abstand_s,
              versuche = Routerquelle::Keepalive_Proben;
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &leerlauf, sizeof leerlauf);
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &abstand, sizeof abstand);
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &versuche, sizeof versuche);
}

} // namespace

std::optional<Routermeldung> Routerzeile_lesen(QStringView zeile)
{
    const QList<QStringView> f = zeile.split(u';');
    if (f.size() < 4)
        return std::nullopt;
    Routermeldung m;
    m.zeit = datum(f[0]);
    const auto kennung = zahl(f[2]);
    if (!m.zeit.isValid() || !kennung)
        return std::nullopt;
    m.kennung = *kennung;
    const QStringView art = f[1].trimmed();
    if (art == u"RING") {
        if (f.size() < 5)
            return std::nullopt;
        const auto anrufer = anrufer_nummer(f[3]);
        const auto msn = msn_nummer(f[4]);
        if (!anrufer || !msn)
            return std::nullopt;
        m.art = Routermeldung::Art::Ring;
        m.anrufer = *anrufer;
        m.msn = *msn;
    } else if (art == u"CALL") {
        if (f.size() < 6 || f[5].trimmed().isEmpty())
            return std::nullopt;
        m.art = Routermeldung::Art::Call;
    } else if (art == u"CONNECT") {
        if (f.size() < 5)
            return std::nullopt;
        m.art = Routermeldung::Art::Connect;
    } else if (art == u"DISCONNECT") {
        const auto dauer = zahl(f[3]);
        if (!dauer)
            return std::nullopt;
        m.art = Routermeldung::Art::Disconnect;
        m.dauer = int(*dauer);
    } else {
        return std::nullopt;
    }
    return m;
}

QString Routerquelle::Adresse_aus_Einstellungen()
{
    return Einstellung(fenster, schluessel_adresse, QString()).trimmed();
}

void Routerquelle::Adresse_speichern(const QString& adresse)
{
    Einstellung_setzen(fenster, schluessel_adresse, adresse.trimmed());
}

bool Routerquelle::Adresse_zerlegen(const QString& adresse, QString& host, quint16& port)
{
    const QString a = adresse.trimmed();
    QString h = a;
    QString p;
    if (a.startsWith(u'[')) { // [v6] or [v6]:port
        const qsizetype zu = a.indexOf(u']');
        if (zu < 0)
            return false;
        h = a.mid(1, zu - 1);
        const QString rest = a.mid(zu + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(u':'))
                return false;
            p = rest.mid(1);
        }
    } else if (a.count(u':') == 1) {
        h = a.section(u':', 0, 0);
        p = a.section(u':', 1);
    }
    if (h.isEmpty() || h.contains(u' '))
        return false;
    quint16 n = Standardport;
    if (!p.isNull()) {
        bool ok = false;
        const uint wert = p.toUInt(&ok);
        if (!ok || wert == 0 || wert > 65535 || !ziffern(p))
            return false;
        n = quint16(wert);
    }
    host = h;
    port = n;
    return true;
}

int Routerquelle::Naechste_Pause(int bisher_ms, int hoechstens_ms)
{
    return bisher_ms >= hoechstens_ms / 2 ? hoechstens_ms : bisher_ms * 2;
}

Routerquelle::Routerquelle(QObject* parent) : Anrufquelle(parent), m_socket(new QTcpSocket(this))
{
    m_wiederholung.setSingleShot(true);
    m_countdown.setInterval(1000);
    m_frist.setSingleShot(true);
    m_frist.setInterval(Verbindungsfrist_ms);
    connect(&m_wiederholung, &QTimer::timeout, this, &Routerquelle::verbinden);
    // The display counts the wait down.
    connect(&m_countdown, &QTimer::timeout, this, [this] {
        if (m_stand == Stand::Wartet && restsekunden() != m_gezeigte_sekunden)
            emit zustand_geaendert(zustand());
    });
    connect(&m_frist, &QTimer::timeout, this, [this] {
        Debug_Eintrag(fenster, QStringLiteral("router: no answer from %1:%2").arg(m_host).arg(m_port));
        m_socket->abort();
        getrennt();
    });
    connect(m_socket, &QTcpSocket::connected, this, &Routerquelle::verbunden);
    connect(m_socket, &QTcpSocket::readyRead, this, &Routerquelle::lesen);
    connect(m_socket, &QTcpSocket::disconnected, this, &Routerquelle::getrennt);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (m_stand == Stand::Verbindet || m_stand == Stand::Verbunden) {
            Debug_Eintrag(fenster, QStringLiteral("router: %1").arg(m_socket->errorString()));
            m_socket->abort();
            getrennt();
        }
    });
}

Routerquelle::~Routerquelle()
{
    m_laeuft = false;
    m_socket->disconnect(this);
    m_socket->abort();
}

void Routerquelle::Pausen_setzen(int erste_ms, int hoechstens_ms)
{
    m_erste_pause_ms = m_pause_ms = std::max(1, erste_ms);
    m_hoechste_pause_ms = std::max(m_erste_pause_ms, hoechstens_ms);
}

bool Routerquelle::starten()
{
    if (m_laeuft)
        return true;
    const QString adresse = m_adresse.isEmpty() ? Adresse_aus_Einstellungen() : m_adresse;
    if (!Adresse_zerlegen(adresse, m_host, m_port)) {
        stand_setzen(Stand::Ohne_Adresse);
        return false;
    }
    m_laeuft = true;
    m_pause_ms = m_erste_pause_ms;
    m_fehlversuche = 0;
    verbinden();
    return true;
}

void Routerquelle::anhalten()
{
    if (!m_laeuft && m_stand == Stand::Aus)
        return;
    m_laeuft = false;
    m_wiederholung.stop();
    m_countdown.stop();
    m_frist.stop();
    m_socket->abort();
    m_puffer.clear();
    m_ueberlang = false;
    m_fehlversuche = 0;
    stand_setzen(Stand::Aus);
}

void Routerquelle::verbinden()
{
    if (!m_laeuft)
        return;
    m_socket->abort();
    m_puffer.clear();
    m_ueberlang = false;
    m_countdown.stop();
    stand_setzen(Stand::Verbindet);
    m_frist.start();
    // The name lookup and the connection run in the background.
    m_socket->connectToHost(m_host, m_port);
}

void Routerquelle::verbunden()
{
    m_frist.stop();
    keepalive_setzen(*m_socket);
    m_verbunden_seit.start();
    ++m_verbindungen;
    m_fehlversuche = 0;
    stand_setzen(Stand::Verbunden);
}

void Routerquelle::getrennt()
{
    if (!m_laeuft || m_stand == Stand::Wartet)
        return;
    m_frist.stop();
    // A connection that held for a while was a working one: start the
    // back-off again. One that broke at once keeps growing it, so a router
    // that accepts and drops is not hammered.
    if (m_stand == Stand::Verbunden && m_verbunden_seit.isValid()
        && m_verbunden_seit.elapsed() >= m_hoechste_pause_ms)
        m_pause_ms = m_erste_pause_ms;
    m_verbunden_seit.invalidate();
    ++m_fehlversuche;
    m_gewartet_ms = m_pause_ms;
    m_pause_ms = Naechste_Pause(m_pause_ms, m_hoechste_pause_ms);
    m_wiederholung.start(m_gewartet_ms);
    m_countdown.start();
    stand_setzen(Stand::Wartet);
}

void Routerquelle::ueberlang()
{
    ++m_verworfen;
    Debug_Eintrag(fenster, QStringLiteral("router: over-long line skipped"));
}

void Routerquelle::lesen()
{
    m_puffer += m_socket->readAll();
    for (;;) {
        const qsizetype ende = m_puffer.indexOf('\n');
        if (ende < 0)
            break;
        QByteArray z = m_puffer.left(ende);
        m_puffer.remove(0, ende + 1);
        if (m_ueberlang) {
            // The end of a line whose start was thrown away: not a line.
            m_ueberlang = false;
            continue;
        }
        if (z.endsWith('\r'))
            z.chop(1);
        if (z.size() > laengste_zeile)
            ueberlang();
        else if (!z.isEmpty())
            zeile(z);
    }
    if (m_puffer.size() > laengste_zeile) {
        // Skipped up to the next line end, however much more of it comes.
        if (!m_ueberlang)
            ueberlang();
        m_ueberlang = true;
        m_puffer.clear();
    }
}

void Routerquelle::zeile(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    const auto m = Routerzeile_lesen(text);
    if (!m) {
        ++m_verworfen;
        Debug_Eintrag(fenster, QStringLiteral("router: garbled line skipped: %1").arg(text.left(120)));
        return;
    }
    switch (m->art) {
    case Routermeldung::Art::Ring:
        m_eingehend.insert(m->kennung);
        m_angenommen.remove(m->kennung);
        emit anruf_kommt(m->kennung, m->anrufer, m->msn, m->zeit);
        break;
    case Routermeldung::Art::Call:
        // An outgoing call takes the id: whatever it ends is not listed.
        m_eingehend.remove(m->kennung);
        m_angenommen.remove(m->kennung);
        break;
    case Routermeldung::Art::Connect:
        if (m_eingehend.contains(m->kennung)) {
            m_angenommen.insert(m->kennung);
            emit anruf_verbunden(m->kennung);
        }
        break;
    case Routermeldung::Art::Disconnect:
        if (m_eingehend.remove(m->kennung)) {
            const bool angenommen = m_angenommen.remove(m->kennung);
            emit anruf_beendet(m->kennung, angenommen ? Routerende_angenommen : Routerende_aufgelegt);
        }
        break;
    }
}

int Routerquelle::restsekunden() const
{
    // The seconds left until the next attempt, at least 1 while waiting.
    const int rest_ms = m_wiederholung.isActive() ? m_wiederholung.remainingTime() : m_gewartet_ms;
    return std::max(1, (rest_ms + 500) / 1000);
}

QString Routerquelle::zustand() const
{
    const QString ziel = m_host.contains(u':') ? QStringLiteral("[%1]:%2").arg(m_host).arg(m_port)
                                               : QStringLiteral("%1:%2").arg(m_host).arg(m_port);
    switch (m_stand) {
    case Stand::Aus:
        return Sprachtext(fenster, QStringLiteral("Router_Zustand_aus"));
    case Stand::Ohne_Adresse:
        return Sprachtext(fenster, QStringLiteral("Router_Zustand_ohne_Adresse"));
    case Stand::Verbindet:
        return Sprachtext(fenster, QStringLiteral("Router_Zustand_verbindet")).replace(QStringLiteral("[x]"), ziel);
    case Stand::Verbunden:
        return Sprachtext(fenster, QStringLiteral("Router_Zustand_verbunden")).replace(QStringLiteral("[x]"), ziel);
    case Stand::Wartet:
        m_gezeigte_sekunden = restsekunden();
        return Sprachtext(fenster, QStringLiteral("Router_Zustand_wartet"))
            .replace(QStringLiteral("[x]"), ziel)
            .replace(QStringLiteral("[y]"), QString::number(m_gezeigte_sekunden));
    }
    return {};
}

void Routerquelle::stand_setzen(Stand s)
{
    if (s == m_stand && s != Stand::Wartet)
        return;
    m_stand = s;
    const QString text = zustand();
    // A router that stays away is tried every two seconds for ever: the debug
    // log has its first failure, not every attempt.
    const bool wiederholung = m_fehlversuche > 1 && (s == Stand::Verbindet || s == Stand::Wartet);
    if (!wiederholung)
        Debug_Eintrag(fenster, QStringLiteral("router: ") + text);
    emit zustand_geaendert(text);
}

} // namespace plmk
