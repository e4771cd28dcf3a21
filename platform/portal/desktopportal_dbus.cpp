// The XDG desktop portal on the session bus: org.freedesktop.portal.Screenshot
// with its Screenshot and PickColor methods. Each call hands back the path of
// a Request object at once; the result comes later as that object's Response
// signal. The signal is listened for before the call goes out, on the path
// the handle token names, so an answer that comes quickly is not missed.

#include "desktopportal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace plmk::plattform {

namespace {

const QString dienst = QStringLiteral("org.freedesktop.portal.Desktop");
const QString objekt = QStringLiteral("/org/freedesktop/portal/desktop");
const QString bildschirm = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString anfrage = QStringLiteral("org.freedesktop.portal.Request");

// Three deadlines: the call that returns the Request handle, a screenshot taken without a dialog,
// and any request where the user has to act.
constexpr int aufruf_ms = 10'000;             // the call itself: the handle comes at once
constexpr int ohne_dialog_ms = 30'000;        // a picture without a dialog
constexpr int mit_benutzer_ms = 10 * 60'000; // the user is clicking or choosing

// What one request hands to its callback; the status starts at Fehlt, which is what an unset
// answer means.
struct Antwort {
    Portalstatus status = Portalstatus::Fehlt;
    QVariantMap ergebnisse;
    QString fehler;
    // Lets aufnehmen tell a refusal by the portal apart from a bus error, and retry only after the
    // former.
    bool vom_portal = false; // the portal itself answered (not the bus)
};

// A bus error that means nobody is there to ask.
bool niemand_da(const QDBusError& fehler)
{
    // Missing service, object, interface or method, no reply, a timeout or a lost bus all count as
    // "nobody there" (Fehlt); any other error is a refusal (Abgelehnt). A failed D-Bus activation
    // arrives as an error named org.freedesktop.DBus.Error.Spawn.*.
    switch (fehler.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::Disconnected:
        return true;
    default:
        return fehler.name().startsWith(QLatin1String("org.freedesktop.DBus.Error.Spawn"));
    }
}

// One request: the method call, then the Response of its Request object.
class Anfrage final : public QObject {
    Q_OBJECT
public:
    // Created with new and given no parent; the object deletes itself in beenden. Whichever comes
    // first ends it: the Response, a call error, the deadline, or the receiver's destruction. The
    // callback runs at most once.
    Anfrage(QObject* empfaenger, const QString& methode, QVariantMap optionen, int frist_ms,
            std::function<void(const Antwort&)> fertig)
        : m_bus(QDBusConnection::sessionBus()), m_empfaenger(empfaenger), m_fertig(std::move(fertig))
    {
        if (!m_bus.isConnected()) {
            // Reported through the event loop, so the callback never runs inside the caller's own
            // call.
            melden_spaeter({Portalstatus::Fehlt, {}, m_bus.lastError().message()});
            return;
        }
        // When the receiver is destroyed, the request ends without a callback, and the portal is
        // asked to close its Request.
        connect(empfaenger, &QObject::destroyed, this, [this] { beenden(); });

        static unsigned zaehler = 0;
        // The process-wide counter makes each token unique, for example "plmk3" for the third
        // request.
        const QString token = QStringLiteral("plmk%1").arg(++zaehler);
        // The unique bus name ":1.42" becomes "1_42", giving the predicted path
        // /org/freedesktop/portal/desktop/request/1_42/plmk3.
        QString absender = m_bus.baseService().mid(1);
        absender.replace(u'.', u'_');
        hoeren(objekt + QStringLiteral("/request/") + absender + u'/' + token);
        optionen.insert(QStringLiteral("handle_token"), token);

        QDBusMessage aufruf = QDBusMessage::createMethodCall(dienst, objekt, bildschirm, methode);
        // The first argument is the parent window identifier; an empty string names none.
        aufruf << QString() << optionen; // no parent window to name
        auto* warten = new QDBusPendingCallWatcher(m_bus.asyncCall(aufruf, aufruf_ms), this);
        connect(warten, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            // A successful reply carries the object path of the Request.
            const QDBusPendingReply<QDBusObjectPath> r = *w;
            if (r.isError()) {
                const QDBusError f = r.error();
                melden({niemand_da(f) ? Portalstatus::Fehlt : Portalstatus::Abgelehnt, {}, f.message()});
                return;
            }
            // Older portals choose the path themselves.
            if (r.value().path() != m_pfad)
                hoeren(r.value().path());
        });

        // One deadline covers both the call and the user's time; when it runs out, the request is
        // reported as Abgelehnt and closed.
        m_frist.setSingleShot(true);
        connect(&m_frist, &QTimer::timeout, this, [this] {
            melden({Portalstatus::Abgelehnt, {}, QStringLiteral("no answer from the desktop portal")});
        });
        m_frist.start(frist_ms);
    }

public slots:
    // Connected by name in hoeren to the Request's Response signal. Code 0 is success, 1 is
    // cancelled by the user, and anything higher is refused.
    void Response(uint code, const QVariantMap& ergebnisse)
    {
        // Set before melden, so beenden does not send Close to a Request that has already
        // answered.
        m_geantwortet = true;
        const Portalstatus status = code == 0 ? Portalstatus::Ok
                                  : code == 1 ? Portalstatus::Abgebrochen
                                              : Portalstatus::Abgelehnt;
        melden({status, ergebnisse, code >= 2 ? QStringLiteral("refused by the desktop portal") : QString(), true});
    }

private:
    void hoeren(const QString& pfad)
    {
        // Only one path is listened to at a time, so a Response can arrive only from the path now
        // followed.
        if (!m_pfad.isEmpty())
            m_bus.disconnect(dienst, m_pfad, anfrage, QStringLiteral("Response"), this,
                             SLOT(Response(uint, QVariantMap)));
        m_pfad = pfad;
        m_bus.connect(dienst, m_pfad, anfrage, QStringLiteral("Response"), this, SLOT(Response(uint, QVariantMap)));
    }

    void melden_spaeter(const Antwort& a)
    {
        QTimer::singleShot(0, this, [this, a] { melden(a); });
    }

    void melden(const Antwort& a)
    {
        // After the first answer, later ones (a late Response, the timer, a bus error) are
        // ignored. m_empfaenger is a QPointer and is null once the receiver is gone, so the
        // callback is skipped then.
        if (m_erledigt)
            return;
        if (m_empfaenger && m_fertig)
            m_fertig(a);
        beenden();
    }

    // Done, or nobody waits any more: the portal may drop its dialog.
    void beenden()
    {
        if (m_erledigt)
            return;
        m_erledigt = true;
        m_frist.stop();
        if (!m_pfad.isEmpty()) {
            m_bus.disconnect(dienst, m_pfad, anfrage, QStringLiteral("Response"), this,
                             SLOT(Response(uint, QVariantMap)));
            // Close lets the portal drop a dialog that is still open when nobody waits any more.
            if (!m_geantwortet)
                m_bus.asyncCall(QDBusMessage::createMethodCall(dienst, m_pfad, anfrage, QStringLiteral("Close")));
        }
        // deleteLater rather than delete, because beenden runs from this object's own slots and
        // lambdas.
        deleteLater();
    }

    QDBusConnection m_bus;
    QString m_pfad;
    QPointer<QObject> m_empfaenger;
    std::function<void(const Antwort&)> m_fertig;
    QTimer m_frist;
    bool m_erledigt = false;
    bool m_geantwortet = false;
};

int kanal(double wert)
{
    // Portal colour channels are doubles from 0 to 1; for example, 0.5 becomes lround(127.5) =
    // 128, and out-of-range values are clamped to 0..255.
    return std::clamp(static_cast<int>(std::lround(wert * 255.0)), 0, 255);
}

Portalbild bild_aus(const Antwort& a)
{
    Portalbild b{a.status, {}, a.fehler};
    if (a.status != Portalstatus::Ok)
        return b;
    // Only a local-file URI is loaded; any other URI leaves the image null, which is then reported
    // as Abgelehnt.
    const QUrl uri(a.ergebnisse.value(QStringLiteral("uri")).toString());
    if (uri.isLocalFile())
        b.bild = QImage(uri.toLocalFile());
    if (b.bild.isNull()) {
        b.status = Portalstatus::Abgelehnt;
        b.fehler = QStringLiteral("the portal's picture cannot be read: ") + uri.toString();
        return b;
    }
    // Whatever format the saved file had, the image becomes 32-bit RGB with one device pixel per
    // image pixel.
    b.bild = b.bild.convertToFormat(QImage::Format_RGB32);
    b.bild.setDevicePixelRatio(1);
    return b;
}

Portalfarbe farbe_aus(const Antwort& a)
{
    Portalfarbe f{a.status, {}, a.fehler};
    if (a.status != Portalstatus::Ok)
        return f;
    const QVariant wert = a.ergebnisse.value(QStringLiteral("color"));
    // The colour arrives as a (ddd) structure inside a QDBusArgument. Channels start at -1, so a
    // component that is not read leaves the colour invalid.
    if (wert.canConvert<QDBusArgument>()) {
        const QDBusArgument arg = wert.value<QDBusArgument>();
        double r = -1, g = -1, b = -1;
        arg.beginStructure();
        arg >> r >> g >> b;
        arg.endStructure();
        if (r >= 0 && g >= 0 && b >= 0)
            f.farbe = QColor(kanal(r), kanal(g), kanal(b));
    }
    if (!f.farbe.isValid()) {
        f.status = Portalstatus::Abgelehnt;
        f.fehler = QStringLiteral("the portal gave no colour");
    }
    return f;
}

class DBus_Portal final : public Desktopportal {
public:
    void bildschirmfoto(QObject* empfaenger, std::function<void(const Portalbild&)> fertig) override
    {
        aufnehmen(empfaenger, false, std::move(fertig));
    }

    void farbe_waehlen(QObject* empfaenger, std::function<void(const Portalfarbe&)> fertig) override
    {
        // Picking a colour always waits on the user, so it gets the long deadline.
        new Anfrage(empfaenger, QStringLiteral("PickColor"), {}, mit_benutzer_ms,
                    [fertig = std::move(fertig)](const Antwort& a) { fertig(farbe_aus(a)); });
    }

private:
    // Without a dialog first; a portal that refuses that is asked again with
    // its dialog, where the user decides.
    static void aufnehmen(QObject* empfaenger, bool mit_dialog, std::function<void(const Portalbild&)> fertig)
    {
        const QVariantMap optionen{{QStringLiteral("interactive"), mit_dialog}};
        new Anfrage(empfaenger, QStringLiteral("Screenshot"), optionen, mit_dialog ? mit_benutzer_ms : ohne_dialog_ms,
                    [empfaenger, mit_dialog, fertig = std::move(fertig)](const Antwort& a) {
                        // Only the portal's own refusal of a screenshot without a dialog is
                        // retried. Bus errors, a cancel and timeouts go straight to the callback,
                        // and the retry passes mit_dialog = true, so there is at most one retry.
                        if (!mit_dialog && a.vom_portal && a.status == Portalstatus::Abgelehnt) {
                            aufnehmen(empfaenger, true, fertig);
                            return;
                        }
                        fertig(bild_aus(a));
                    });
    }
};

} // namespace

Desktopportal& DBus_Desktopportal()
{
    // One instance for the process; it holds no state, and each call makes its own Anfrage.
    static DBus_Portal portal;
    return portal;
}

} // namespace plmk::plattform

#include "desktopportal_dbus.moc"
