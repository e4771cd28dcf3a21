#include "cd_info.h"

#include "Mod_Main_Einstellungen.h"
#include "ini_datei.h"
#include "pfade.h"

#include <QFileInfo>

namespace plmk {

namespace {
const QString cd_info = QStringLiteral("CD-Info");
const QString titel_schluessel = QStringLiteral("Titel");
const QString kommentar_schluessel = QStringLiteral("Kommentar");

QString track_wort(int n)
{
    return QStringLiteral("Track ") + QString::number(n);
}
} // namespace

bool CD_Info_Speicher::zugaenglich() const
{
    return m_power && m_discid != 0;
}

QString CD_Info_Speicher::datei_fuer(qint32 discid)
{
    return pfade::datendatei(QString::number(discid) + QStringLiteral(".cdi"));
}

QString CD_Info_Speicher::datei() const
{
    return datei_fuer(m_discid);
}

QString CD_Info_Speicher::lesen(const QString& wort, const QString& schluessel, const QString& vorgabe) const
{
    if (!zugaenglich())
        return vorgabe;
    return Einstellung_lesen(datei(), Abschnittsname(wort), schluessel, vorgabe);
}

void CD_Info_Speicher::schreiben(const QString& wort, const QString& schluessel, const QString& wert) const
{
    if (zugaenglich())
        Einstellung_schreiben(datei(), Abschnittsname(wort), schluessel, wert);
}

const QStringList& CD_Info_Speicher::Disc_Schluessel()
{
    static const QStringList schluessel = {titel_schluessel,        QStringLiteral("Interpret"),
                                           QStringLiteral("Jahr"),  QStringLiteral("Kategorie"),
                                           QStringLiteral("Copyright"), kommentar_schluessel};
    return schluessel;
}

QString CD_Info_Speicher::Disc_Wert(const QString& schluessel) const
{
    return lesen(cd_info, schluessel, QString());
}

void CD_Info_Speicher::Disc_Wert_setzen(const QString& schluessel, const QString& wert) const
{
    schreiben(cd_info, schluessel, wert);
}

void CD_Info_Speicher::Disc_Werte_anlegen() const
{
    if (!zugaenglich())
        return;
    ini::Stapel stapel; // one file replacement for the six defaults
    for (const QString& s : Disc_Schluessel())
        Disc_Wert(s);
}

QString CD_Info_Speicher::Track_Titel(int n) const
{
    return lesen(track_wort(n), titel_schluessel, QString());
}

void CD_Info_Speicher::Track_Titel_setzen(int n, const QString& titel) const
{
    schreiben(track_wort(n), titel_schluessel, titel);
}

QString CD_Info_Speicher::Track_Kommentar(int n) const
{
    return lesen(track_wort(n), kommentar_schluessel, QString());
}

void CD_Info_Speicher::Track_Kommentar_setzen(int n, const QString& kommentar) const
{
    schreiben(track_wort(n), kommentar_schluessel, kommentar);
}

bool CD_Info_Speicher::CD_Text_uebernehmen(const QStringList& titel, int iTracks, const QString& interpret) const
{
    if (!zugaenglich() || QFileInfo::exists(datei()))
        return false;
    bool geschrieben = false;
    ini::Stapel stapel;
    if (const QString i = interpret.simplified(); !i.isEmpty()) {
        Disc_Wert_setzen(QStringLiteral("Interpret"), i);
        geschrieben = true;
    }
    for (int i = 0; i < titel.size() && i <= iTracks; ++i) {
        const QString t = titel[i].simplified(); // values never hold line breaks
        if (t.isEmpty())
            continue;
        if (i == 0)
            Disc_Wert_setzen(titel_schluessel, t);
        else
            Track_Titel_setzen(i, t);
        geschrieben = true;
    }
    return geschrieben;
}

} // namespace plmk
