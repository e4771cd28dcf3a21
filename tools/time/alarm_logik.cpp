#include "alarm_logik.h"

#include "Mod_Main_Einstellungen.h"

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Tool_Alarm");

int zahl(const QString& s, int hoechstens)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= hoechstens ? n : 0;
}

void status_speichern(bool an)
{
    schalter_setzen(abschnitt, QStringLiteral("AlarmStatus"), an);
}
} // namespace

Alarm::Alarm() : m_meldung(abschnitt) {}

void Alarm::laden(const QString& meldung_vorgabe)
{
    m_meldung.laden(meldung_vorgabe);
    m_stunde = zahl(Einstellung(abschnitt, QStringLiteral("AlarmStunde"), QStringLiteral("0")), 23);
    m_minute = zahl(Einstellung(abschnitt, QStringLiteral("AlarmMinute"), QStringLiteral("0")), 59);
}

bool Alarm::war_an()
{
    return schalter_lesen(abschnitt, QStringLiteral("AlarmStatus"), false);
}

void Alarm::einschalten()
{
    m_an = true;
    m_regel.zuruecksetzen();
    status_speichern(true);
}

void Alarm::ausschalten()
{
    m_an = false;
    status_speichern(false);
}

void Alarm::zeit_aendern(int stunden, int minuten)
{
    if (m_an)
        return;
    m_stunde = (m_stunde + stunden + 24) % 24;
    m_minute = (m_minute + minuten + 60) % 60;
    Einstellung_setzen(abschnitt, QStringLiteral("AlarmStunde"), QString::number(m_stunde));
    Einstellung_setzen(abschnitt, QStringLiteral("AlarmMinute"), QString::number(m_minute));
}

bool Alarm::pruefen(const QDateTime& jetzt)
{
    return m_an && m_regel.pruefen(jetzt, m_stunde, m_minute);
}

} // namespace plmk
