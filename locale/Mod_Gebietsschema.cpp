/*
 * Works out the user's date and time formats by formatting a sample date and time with the
 * locale's patterns, then reading the date's field order and the separators from the result.
 * Everything is kept in a file-wide Gebietsschema. Gebietsschema_ermitteln fills that state and
 * copies the analysis into the program-wide variables. It reports a missing separator through the
 * caller's callback, with texts loaded from the language module in the current language. The
 * formatting helpers and the locale's week number read that state, so they follow the last
 * Gebietsschema_ermitteln call.
 */
#include "Mod_Gebietsschema.h"

#include "zeitformat.h"

#include "Mod_Variablen.h"
#include "Mod_Sprache.h"

namespace plmk {

namespace {

// Written only by Gebietsschema_ermitteln; read by Gebietsschema_aktuell and by every formatting
// helper.
Gebietsschema aktuell;

// Texts of the section "Mod_Gebietsschema", loaded before each message.
QString text_datum;
QString text_zeit;

void texte_laden()
{
    // The static initialiser registers the module's text target on the first call only; later
    // calls reuse it.
    static const bool registriert = [] {
        Textziel_registrieren(Textziel::Modul, QStringLiteral("Mod_Gebietsschema"), nullptr, [] {
            text_datum = Sprachtext(QStringLiteral("Mod_Gebietsschema"), QStringLiteral("Fehler_Trennzeichen_Datum"));
            text_zeit = Sprachtext(QStringLiteral("Mod_Gebietsschema"), QStringLiteral("Fehler_Trennzeichen_Zeit"));
        });
        return true;
    }();
    Q_UNUSED(registriert);
    // Applies the target now, so the message texts are in the language current at this moment.
    Modultexte_setzen(QStringLiteral("Mod_Gebietsschema"));
}

// Position (from 1) of the needle in the text from position start on,
// letters compared without regard to case; 0 when not found.
int position(const QString& text, const QString& nadel, int start = 1)
{
    // Start values below 1 count as 1; both start and result are 1-based.
    if (start < 1)
        start = 1;
    const qsizetype i = text.indexOf(nadel, start - 1, Qt::CaseInsensitive);
    return i < 0 ? 0 : int(i) + 1;
}

// Gives which field, counted from the left, holds the letter. It checks from the right: for
// "t.m.jjjj", with separators at 2 and 4, "j" after place 4 gives 3, "m" after place 2 gives 2,
// and "t" gives 1. Without separators any letter found is field 1; 0 means absent.
int feldplatz(const QString& muster, const QString& buchstabe, int trenner1, int trenner2)
{
    if (trenner2 > 0 && position(muster, buchstabe, trenner2 + 1) > 0)
        return 3;
    if (trenner1 > 0 && position(muster, buchstabe, trenner1 + 1) > 0)
        return 2;
    return position(muster, buchstabe) > 0 ? 1 : 0;
}

QString datums_trennzeichen(const QString& muster)
{
    QString t = QStringLiteral("---");
    // The candidates' order decides, not their places in the pattern: a pattern holding both "/"
    // and "-" gives "-".
    for (const char* kandidat : {"/", ".", "-"}) {
        if (muster.contains(QLatin1String(kandidat)))
            t = QLatin1String(kandidat); // the last one found wins
    }
    return t;
}

QString zeit_trennzeichen(const QString& zeit)
{
    QString t = QStringLiteral("---");
    for (const char* kandidat : {":", "."}) {
        if (zeit.contains(QLatin1String(kandidat)))
            t = QLatin1String(kandidat);
    }
    return t;
}

} // namespace

QString mittleres_zeitformat(const plattform::Systemformate& formate)
{
    // A blank AM string means a 24-hour locale; otherwise the format uses hours 1 to 12 with the
    // AM/PM marker.
    return formate.am.trimmed().isEmpty() ? QStringLiteral("%H:%M") : QStringLiteral("%I:%M %p");
}

Gebietsanalyse Gebietsschema_analysieren(const plattform::Systemformate& formate)
{
    Gebietsanalyse a;
    // 1 March 2222 uses a distinct digit per field: 2 for the year, 3 for the month and 1 for the
    // day, so "01.03.2222" becomes "t.m.jjjj". Removing the zeros makes padded and unpadded days
    // and months give the same pattern.
    QString muster = zeit_formatieren(formate.kurzes_datum, QDate(2222, 3, 1), QTime(0, 0), formate);
    muster.replace(u'3', u'm');
    muster.replace(u'1', u't');
    muster.replace(u'2', u'j');
    muster.remove(u'0');
    a.Datum_Muster = muster;

    a.Datum_Trennzeichen = datums_trennzeichen(muster);
    // Without a separator both places stay 0.
    if (a.Datum_Trennzeichen != u"---") {
        a.Trennzeichen1 = position(muster, a.Datum_Trennzeichen);
        // The second separator is searched after the first; it stays 0 when there is only one.
        a.Trennzeichen2 = position(muster, a.Datum_Trennzeichen, a.Trennzeichen1 + 1);
    }
    a.Position_Tag = feldplatz(muster, QStringLiteral("t"), a.Trennzeichen1, a.Trennzeichen2);
    a.Position_Monat = feldplatz(muster, QStringLiteral("m"), a.Trennzeichen1, a.Trennzeichen2);
    a.Position_Jahr = feldplatz(muster, QStringLiteral("j"), a.Trennzeichen1, a.Trennzeichen2);

    // 01:02:00 in the long time shows the separator between hours and minutes.
    a.Zeit_Trennzeichen = zeit_trennzeichen(zeit_formatieren(formate.lange_zeit, QDate(2222, 3, 1), QTime(1, 2, 0), formate));
    // Length of 01:02:03 in the medium format, blanks trimmed: "01:02" gives 5 and "01:02 AM"
    // gives 8.
    a.Laenge_Mittlere_Zeit = int(
        zeit_formatieren(mittleres_zeitformat(formate), QDate(2222, 3, 1), QTime(1, 2, 3), formate).trimmed().size());
    return a;
}

const Gebietsschema& Gebietsschema_aktuell()
{
    return aktuell;
}

void Gebietsschema_ermitteln(const std::function<void(const QString&)>& melden)
{
    Gebietsschema_ermitteln(plattform::benutzer_locale(), melden);
}

void Gebietsschema_ermitteln(const QString& locale, const std::function<void(const QString&)>& melden)
{
    Gebietsschema_ermitteln(locale, plattform::systemformate(locale), melden);
}

void Gebietsschema_ermitteln(const QString& locale, const plattform::Systemformate& formate,
                             const std::function<void(const QString&)>& melden)
{
    // The state is replaced before any message, so a callback reading Gebietsschema_aktuell
    // already sees the new locale.
    aktuell.locale = locale;
    aktuell.formate = formate;
    aktuell.woche = plattform::wochenregel(locale);
    aktuell.analyse = Gebietsschema_analysieren(aktuell.formate);
    const Gebietsanalyse& a = aktuell.analyse;

    texte_laden();
    // An empty melden gives no message, but the "---" separator is still stored below.
    if (a.Datum_Trennzeichen == u"---" && melden)
        melden(text_datum);

    Mod_Variablen::Datum_Trennzeichen = a.Datum_Trennzeichen;
    Mod_Variablen::Position_Tag = a.Position_Tag;
    Mod_Variablen::Position_Monat = a.Position_Monat;
    Mod_Variablen::Position_Jahr = a.Position_Jahr;
    Mod_Variablen::Sprachkennung = plattform::sprachkennung(locale);

    // The texts are loaded again before the time message, in the current language.
    texte_laden();
    if (a.Zeit_Trennzeichen == u"---" && melden)
        melden(text_zeit);
    Mod_Variablen::Zeit_Trennzeichen = a.Zeit_Trennzeichen;
    Mod_Variablen::Laenge_Mittlere_Zeit = a.Laenge_Mittlere_Zeit;
}

QString Sprachkennung()
{
    return plattform::sprachkennung(plattform::benutzer_locale());
}

QDate Datum_aus_Teilen(int tag, int monat, int jahr)
{
    // Built from the numbers: the same date the locale would parse from its
    // own short form, and still right when the locale's separator is unusual.
    return QDate(jahr, monat, tag);
}

int Kalenderwoche(const QDate& datum, int erster_wochentag, int mindesttage)
{
    if (!datum.isValid())
        return 0;
    // Out-of-range values are clamped to 1..7, so 0 acts as Monday and 9 as Sunday.
    erster_wochentag = std::clamp(erster_wochentag, 1, 7);
    mindesttage = std::clamp(mindesttage, 1, 7);
    // First day of week 1 of a year.
    const auto wochenbeginn = [&](int jahr) {
        const QDate neujahr(jahr, 1, 1);
        const int versatz = (neujahr.dayOfWeek() - erster_wochentag + 7) % 7;
        const QDate start = neujahr.addDays(-versatz);
        return 7 - versatz >= mindesttage ? start : start.addDays(7);
    };
    const int jahr = datum.year();
    // Late December days that lie in the next year's week 1 give 1, such as 30 December 2024 with
    // Monday and 4.
    if (datum >= wochenbeginn(jahr + 1))
        return 1;
    QDate start = wochenbeginn(jahr);
    // Days before this year's week 1 belong to the year before: 1 January 2027 is 368 days after
    // 29 December 2025, giving 368 / 7 + 1 = 53.
    if (datum < start)
        start = wochenbeginn(jahr - 1);
    return int(start.daysTo(datum) / 7) + 1;
}

int Kalenderwoche(const QDate& datum)
{
    return Kalenderwoche(datum, aktuell.woche.erster_wochentag, aktuell.woche.mindesttage);
}

QString Kurzes_Datum(const QDate& datum)
{
    return zeit_formatieren(aktuell.formate.kurzes_datum, datum, QTime(0, 0), aktuell.formate);
}

QString Lange_Zeit(const QTime& zeit)
{
    return zeit_formatieren(aktuell.formate.lange_zeit, QDate(2000, 1, 1), zeit, aktuell.formate);
}

QString Mittlere_Zeit(const QTime& zeit)
{
    return zeit_formatieren(mittleres_zeitformat(aktuell.formate), QDate(2000, 1, 1), zeit, aktuell.formate);
}

QString Kurze_Zeit(const QTime& zeit)
{
    // Always the 24-hour clock, whatever the locale's AM string.
    return zeit_formatieren(QStringLiteral("%H:%M"), QDate(2000, 1, 1), zeit, aktuell.formate);
}

} // namespace plmk
