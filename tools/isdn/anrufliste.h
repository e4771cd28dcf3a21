#pragma once
// The call list: one record per incoming call, newest first, kept in
// "isdn.log" (ten fields a line joined by "+-+", CR LF), with the current
// (bracketed) entry, navigation and deletion. It needs no window: the monitor
// window shows what it holds and calls these operations; a call source feeds
// it through Quelle_anschliessen.

#include "zeilenleser.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

#include <optional>

namespace plmk {

class Anrufquelle;
class Telefonbuecher;

// One call as the log stores it. Name: the phonebook name at the time of the
// call, else the number, "XXX" for a call without number. Nummer "0": no
// number. Status -1 while the call has not ended, else the cause it ended with.
struct Anruf {
    QString name;
    int tag = 0, monat = 0, jahr = 0;
    int stunde = 0, minute = 0, sekunde = 0;
    QString msn;
    QString nummer;
    qint32 status = -1;
};

// A record as the list keeps it: its log line (read or written, it is the
// same text, so a large log costs one string a call and is parsed only where
// an entry is looked at), what the file held before it and for it (lines the
// read skipped, its bytes when they are not as the program writes them),
// whether the list shows it in brackets, and a serial that stays with the
// record while indices shift (to find it at the call's end).
struct Anrufsatz {
    QString zeile;
    plattform::Zeilenbytes gelesen;
    quint64 lfd = 0;
    bool klammer = false;
};

} // namespace plmk

// Moved by memcpy: the list grows and takes new calls at the top without
// moving each record one by one.
Q_DECLARE_TYPEINFO(plmk::Anrufsatz, Q_RELOCATABLE_TYPE);

namespace plmk {

// The status codes with their texts (language section "Tool_ISDN_Monitor_Anruf").
struct Statuseintrag {
    qint32 code;
    const char* text;      // the one text, or the long one
    const char* kurztext;  // nullptr when the code has a single text
};
extern const Statuseintrag Statustabelle[7];

// The text of a status code: -1 gives the long text, 0 the short one; codes
// with a single text give it for any flag; a code with two texts gives the
// unknown text "---" for any other flag; every other code gives "---".
QString Status_Text(qint32 code, int flag);

// What the detail labels of the monitor show for one entry.
struct Eintragsanzeige {
    enum class Schrift { Standard, Nicht_im_Telefonbuch, Ohne_Nummer };
    bool leer = true; // no entry: labels cleared, list disabled
    QString datum;    // abbreviated weekday, space, short date
    QString zeit;     // the locale's long time
    QString msn;      // "MSN: " and the MSN's name or the MSN
    QString name;
    QString nummer;
    Schrift schrift = Schrift::Standard;
};

// Which monitor buttons are enabled.
struct Schalterstand {
    bool an = false, aus = false, hoch = false, runter = false, telefonbuch = false, loeschen = false;
    bool operator==(const Schalterstand&) const = default;
};

// What the call window shows for one call, and which of its buttons work.
struct Anruffensteranzeige {
    bool leer = true;  // no such entry
    QString position;  // "[x] of [y]" filled
    QString status;    // the long status text
    QString name;      // the phonebook name, "Not in phonebook" or "[No number]"
    QString nummer;    // the number, or "XXX" for none
    QString datum;     // abbreviated weekday, space, short date
    QString zeit;      // the locale's long time
    QString msn;       // "Name [MSN]" for a listed MSN, else the MSN
    bool zurueck = false, vor = false, speichern = false;
    bool operator==(const Anruffensteranzeige&) const = default;
};

class Anrufliste : public QObject {
    Q_OBJECT
public:
    explicit Anrufliste(const Telefonbuecher& buch, QObject* parent = nullptr);

    static QString Logdatei(); // data folder + "isdn.log"

    // One log line and back; nullopt for a line that is not ten good fields
    // (numbers where numbers belong, a date that exists, a time of day).
    static QString Logzeile(const Anruf& a);
    static std::optional<Anruf> Logzeile_lesen(QStringView zeile);

    // Reads the log (created empty when missing) and saves to it from now on.
    // A bad line is skipped and the lines after it are kept; a rewrite puts
    // it back, byte for byte, where it stood (before the call it stood
    // before), and a call not changed keeps its bytes. Returns the number
    // of skipped lines (also written to the debug log), -1 when unreadable.
    int ListeRead(const QString& pfad);
    // The whole list, replacing the file atomically; the old file stays when
    // writing fails.
    bool ListeSave(const QString& pfad, QString* fehler = nullptr) const;
    QByteArray Dateiinhalt() const;
    QString pfad() const { return m_pfad; }

    int anzahl() const { return int(m_eintraege.size()); }
    Anruf eintrag(int i) const;
    QString name(int i) const; // the Name field alone, without parsing the rest
    // The list item: "[" + Name + "]" for the bracketed entry, else " " + Name.
    QString Anzeigetext(int i) const;
    // The current (bracketed) entry; 0 after the start and after each call.
    int List_Index() const { return m_index; }
    // The entry the detail labels show, -1 for none.
    int gezeigter_Eintrag() const { return m_gezeigt; }

    // A call arrives: a record with status -1 at the top, named from the
    // phonebook, brackets on it, log saved; then anruf_eingetragen(0).
    // `kennung` finds the record again when the call ends. An invalid time
    // means now.
    void Neuer_Anruf(quint32 kennung, const QString& anrufer, const QString& msn, const QDateTime& zeit = {});
    void Eintrag_einfuegen(const QString& nummer, const QString& msn, qint32 status, const QDateTime& zeit = {});
    // The call with this identity ended: its record (wherever newer calls
    // have pushed it) gets the status, the log is saved, then
    // status_eingetragen(index). Returns the index, -1 when the call is not
    // in the list (unknown, or deleted meanwhile).
    int Anruf_beendet(quint32 kennung, qint32 grund);
    // Takes calls and their ends from the source.
    void Quelle_anschliessen(Anrufquelle& quelle);

    // The user clicks an entry (the window does nothing while the monitor is
    // off): it becomes current and shown. False for an index out of range.
    bool Eintrag_klicken(int index);
    bool hoch();   // the newer entry, when there is one
    bool runter(); // the older entry, when there is one

    // Deletes the current entry, or all (then alle_geloescht: the call
    // window closes). Afterwards entry 0 is shown; the log is saved.
    void Eintrag_loeschen(bool einzeln);

    // After the phonebook changed: records stored under their number whose
    // number now has a name take that name; saved when something changed.
    bool Anrufliste_aktualisieren();

    // The detail labels for an entry (empty: leer).
    Eintragsanzeige Eintrag_anzeigen(int index) const;
    // Name - Number - short date - long time (without the number when it is
    // "0"): the list's tip (with a space on either side) and the delete question.
    QString Eintragstext(int index) const;
    Schalterstand Schalter_aktualisieren(bool monitor_an) const;
    // The call window at entry `index`, which steps through the `zaehler`
    // calls since it was last closed (index 0 the newest): back to newer
    // calls, on to older ones; save only for a number not in the phonebook.
    Anruffensteranzeige Anruffenster_anzeigen(int index, int zaehler) const;

    // The reason of the last failed write, empty when the last one worked.
    QString schreibfehler() const { return m_fehler; }

signals:
    void anruf_eingetragen(int index);
    void status_eingetragen(int index);
    void alle_geloescht();
    void geaendert();
    void schreiben_fehlgeschlagen(const QString& grund);

private:
    void klammern_bewegen(int vorher, int jetzt, bool war_leer);
    void speichern();
    int index_von(quint64 lfd) const;

    const Telefonbuecher& m_buch;
    void setzen(int i, const Anruf& a);

    QList<Anrufsatz> m_eintraege;
    QHash<quint32, quint64> m_offen; // calls not ended yet: identity -> serial
    quint64 m_naechste_lfd = 1;
    int m_index = 0;
    int m_gezeigt = -1;
    QByteArray m_rest; // skipped lines after the last call
    QString m_pfad;
    QString m_fehler;
    QString m_unvollstaendig; // why the log was read only in part

};

} // namespace plmk
