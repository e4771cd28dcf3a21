#pragma once
// A desktop portal of our own on a private session bus, for the tests of the
// portal's D-Bus backend and of the tools that use it. Privater_Bus starts a
// bus daemon and points DBUS_SESSION_BUS_ADDRESS at it; create it before the
// first use of the session bus (in main, before the application). The fake
// service owns org.freedesktop.portal.Desktop there and answers Screenshot
// and PickColor through a Request object's Response signal, as the real one.

#include <QColor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <sys/prctl.h>

namespace plmk::testhilfen {

class Privater_Bus {
public:
    Privater_Bus()
    {
        // No service folders: nothing on this bus is ever started on demand
        // (not the desktop's real portal either).
        QFile konfig(m_ordner.filePath(QStringLiteral("bus.conf")));
        if (!m_ordner.isValid() || !konfig.open(QIODevice::WriteOnly))
            return;
        konfig.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>unix:dir=" + m_ordner.path().toUtf8() + "</listen>"
                     "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
                     "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy></busconfig>\n");
        konfig.close();
        // The daemon ends with the test, however the test ends.
        m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + konfig.fileName(),
                                                       QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(5000))
            return;
        QByteArray zeile;
        while (!zeile.contains('\n') && m_daemon.waitForReadyRead(10000))
            zeile += m_daemon.readAllStandardOutput();
        m_adresse = QString::fromUtf8(zeile.trimmed());
        if (!m_adresse.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_adresse.toUtf8());
    }
    ~Privater_Bus()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }
    bool laeuft() const { return !m_adresse.isEmpty(); }
    QString adresse() const { return m_adresse; }

private:
    QTemporaryDir m_ordner;
    QProcess m_daemon;
    QString m_adresse;
};

class Fake_Portaldienst : public QDBusVirtualObject {
public:
    static constexpr const char* dienst = "org.freedesktop.portal.Desktop";
    static constexpr const char* objekt = "/org/freedesktop/portal/desktop";

    // One answer per request, in order; the last one repeats.
    struct Antwort {
        uint code = 0;      // 0 success, 1 cancelled, 2 refused
        QColor farbe;       // PickColor
        QString uri;        // Screenshot
    };
    QList<Antwort> antworten{Antwort{}};
    bool stumm = false; // takes requests, never answers

    // What the requests carried.
    struct Frage {
        QString methode;
        QVariantMap optionen;
        QString pfad;
    };
    QList<Frage> fragen;
    QStringList geschlossen; // request paths the caller closed

    explicit Fake_Portaldienst(const QString& adresse)
        : m_bus(QDBusConnection::connectToBus(adresse, QStringLiteral("plmk_fake_portal")))
    {
        m_bus.registerVirtualObject(QLatin1String(objekt), this, QDBusConnection::SubPath);
        m_bus.registerService(QLatin1String(dienst));
    }
    ~Fake_Portaldienst() override
    {
        m_bus.unregisterService(QLatin1String(dienst));
        m_bus.unregisterObject(QLatin1String(objekt));
        QDBusConnection::disconnectFromBus(QStringLiteral("plmk_fake_portal"));
    }
    bool bereit() const { return m_bus.isConnected(); }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override
    {
        if (m.interface() == u"org.freedesktop.portal.Request" && m.member() == u"Close") {
            geschlossen.append(m.path());
            bus.send(m.createReply());
            return true;
        }
        if (m.interface() != u"org.freedesktop.portal.Screenshot" || m.path() != QLatin1String(objekt)
            || (m.member() != u"Screenshot" && m.member() != u"PickColor") || m.arguments().size() != 2)
            return false;
        const QVariantMap optionen = qdbus_cast<QVariantMap>(m.arguments().at(1));
        QString absender = m.service().mid(1);
        absender.replace(u'.', u'_');
        const QString pfad = QLatin1String(objekt) + QStringLiteral("/request/") + absender + u'/'
                           + optionen.value(QStringLiteral("handle_token")).toString();
        const Antwort a = antworten.value(fragen.size(), antworten.isEmpty() ? Antwort{} : antworten.constLast());
        fragen.append({m.member(), optionen, pfad});
        bus.send(m.createReply(QVariant::fromValue(QDBusObjectPath(pfad))));
        if (stumm)
            return true;

        QVariantMap ergebnisse;
        if (a.code == 0 && m.member() == u"PickColor" && a.farbe.isValid()) {
            QDBusArgument farbe;
            farbe.beginStructure();
            farbe << a.farbe.redF() << a.farbe.greenF() << a.farbe.blueF();
            farbe.endStructure();
            ergebnisse.insert(QStringLiteral("color"), QVariant::fromValue(farbe));
        }
        if (a.code == 0 && m.member() == u"Screenshot")
            ergebnisse.insert(QStringLiteral("uri"), a.uri);
        QDBusMessage antwort =
            QDBusMessage::createSignal(pfad, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        antwort << a.code << ergebnisse;
        // A moment later, as after the user's click.
        QDBusConnection b = bus;
        QTimer::singleShot(20, [b, antwort]() mutable { b.send(antwort); });
        return true;
    }

private:
    QDBusConnection m_bus;
};

} // namespace plmk::testhilfen
