#include "Mod_Main_Einstellungen.h"

#include "Mod_Variablen.h"
#include "datei_schreiben.h"
#include "ini_datei.h"
#include "pfade.h"


namespace plmk {

QString Einstellung_lesen(const QString& datei, const QString& abschnitt, const QString& schluessel,
                          const QString& vorgabe)
{
    const std::optional<QString> wert = ini::lesen(datei, abschnitt, schluessel);
    if (wert && !wert->isEmpty())
        return *wert;
    Einstellung_schreiben(datei, abschnitt, schluessel, vorgabe);
    return vorgabe;
}

void Einstellung_schreiben(const QString& datei, const QString& abschnitt, const QString& schluessel,
                           const QString& wert)
{
    ini::schreiben(datei, abschnitt, schluessel, wert);
}

void Einstellung_loeschen(const QString& datei, const QString& abschnitt, const QString& schluessel)
{
    ini::schluessel_loeschen(datei, abschnitt, schluessel);
}

void Abschnitt_loeschen(const QString& datei, const QString& abschnitt)
{
    ini::abschnitt_loeschen(datei, abschnitt);
}

void Datei_anlegen(const QString& relativer_pfad)
{
    plattform::datei_schreiben(pfade::datendatei(relativer_pfad), QByteArray());
}

QString Abschnittsname(const QString& wort)
{
    return u'(' + Mod_Variablen::Benutzerprofil + QStringLiteral(") ") + wort;
}

QString Einstellungsdatei()
{
    return pfade::datendatei(QStringLiteral("plmk.cfg"));
}

QString Einstellung(const QString& abschnittswort, const QString& schluessel, const QString& vorgabe)
{
    return Einstellung_lesen(Einstellungsdatei(), Abschnittsname(abschnittswort), schluessel, vorgabe);
}

void Einstellung_setzen(const QString& abschnittswort, const QString& schluessel, const QString& wert)
{
    Einstellung_schreiben(Einstellungsdatei(), Abschnittsname(abschnittswort), schluessel, wert);
}

bool ist_an(const QString& wert)
{
    return wert == u"An";
}

QString an_aus(bool an)
{
    return an ? QStringLiteral("An") : QStringLiteral("Aus");
}

bool schalter_lesen(const QString& abschnittswort, const QString& schluessel, bool vorgabe)
{
    return ist_an(Einstellung(abschnittswort, schluessel, an_aus(vorgabe)));
}

void schalter_setzen(const QString& abschnittswort, const QString& schluessel, bool an)
{
    Einstellung_setzen(abschnittswort, schluessel, an_aus(an));
}

} // namespace plmk
