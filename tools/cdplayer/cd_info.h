#pragma once
// What the player remembers about one disc: the file "<DiscID>.cdi" in the
// data folder, read and written through the settings store with profile
// sections. Every access is guarded: with the power off or without a disc
// nothing is read from the file (reads give their default) and nothing is
// written.

#include <QString>
#include <QStringList>

namespace plmk {

class CD_Info_Speicher {
public:
    // Follows the player's power switch and disc identity.
    CD_Info_Speicher(const bool& Mode_Power, const qint32& DiscID) : m_power(Mode_Power), m_discid(DiscID) {}

    // Power on and a disc in.
    bool zugaenglich() const;
    // The disc's file: the data folder + DiscID in decimal + ".cdi".
    QString datei() const;
    static QString datei_fuer(qint32 discid);

    // A key of a profile section of the disc's file; a missing or empty value
    // gives the default, which is written back.
    QString lesen(const QString& abschnittswort, const QString& schluessel, const QString& vorgabe) const;
    void schreiben(const QString& abschnittswort, const QString& schluessel, const QString& wert) const;

    // The disc's own keys ("Titel", "Interpret", "Jahr", "Kategorie",
    // "Copyright", "Kommentar") of section "CD-Info".
    static const QStringList& Disc_Schluessel();
    QString Disc_Wert(const QString& schluessel) const;
    void Disc_Wert_setzen(const QString& schluessel, const QString& wert) const;
    // Reads every disc key: a disc never seen before gets its file with the
    // empty keys.
    void Disc_Werte_anlegen() const;

    // Section "Track " + n.
    QString Track_Titel(int n) const;
    void Track_Titel_setzen(int n, const QString& titel) const;
    QString Track_Kommentar(int n) const;
    void Track_Kommentar_setzen(int n, const QString& kommentar) const;

    // Titles read from the disc itself (CD-Text): entry 0 the disc's title,
    // entry n that of track n; and the disc's artist. They fill the empty
    // values of a disc that has no file yet, so the user's own entries always
    // win. Returns whether it wrote.
    bool CD_Text_uebernehmen(const QStringList& titel, int iTracks, const QString& interpret = {}) const;

private:
    const bool& m_power;
    const qint32& m_discid;
};

} // namespace plmk
