#pragma once
// Where calls come from: the ISDN adapter's message layer, or a home router
// that reports calls as lines of text. Both feed the call list through this
// one interface, so the list, its log and the call window do not care which.

#include <QDateTime>
#include <QObject>
#include <QString>

namespace plmk {

class Anrufquelle : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Anrufquelle() override = default;

    // Starts listening; false (with zustand() saying why) when the source
    // cannot work, e.g. no adapter, no driver, no address set.
    virtual bool starten() = 0;
    virtual void anhalten() = 0;
    virtual bool laeuft() const = 0;

    // What the source is doing or why it is not, for the display and the log.
    virtual QString zustand() const = 0;

    // Whether calls can arrive now (the adapter listens, the router is
    // connected); while not, the monitor shows zustand() in its display.
    virtual bool bereit() const { return laeuft(); }

signals:
    // A call arrives. `kennung` identifies it until it ends (the ISDN PLCI,
    // the router's connection id); `anrufer` is the caller as the call list
    // shows it, `msn` the number called.
    void anruf_kommt(quint32 kennung, const QString& anrufer, const QString& msn, const QDateTime& zeit);
    // The call was answered (here or on another telephone).
    void anruf_verbunden(quint32 kennung);
    // The call ended; `grund` is the cause value the call list keeps as the
    // call's status (the ISDN disconnect reason as it came; a router's end
    // is told as the reason for an answered or an unanswered call).
    void anruf_beendet(quint32 kennung, int grund);
    void zustand_geaendert(const QString& text);
};

} // namespace plmk
