/*
 * Reads date and time conventions for a POSIX locale name from the C library and from ICU.
 * benutzer_locale takes the name from the environment, and systemformate asks nl_langinfo for the
 * formats and names. icu_locale cuts the name down for ICU, and sprachkennung and wochenregel pass
 * that form on to get the Windows language id and the week rules.
 */
#include "gebietsschema_system.h"

#include <langinfo.h>
#include <locale.h>

#include <unicode/ucal.h>
#include <unicode/uloc.h>

namespace plmk::plattform {

QString benutzer_locale()
{
    // The first non-empty variable wins, so an LC_ALL that is set but empty falls through to
    // LC_TIME.
    for (const char* name : {"LC_ALL", "LC_TIME", "LANG"}) {
        const QString wert = qEnvironmentVariable(name);
        if (!wert.isEmpty())
            return wert;
    }
    return QStringLiteral("C");
}

Systemformate systemformate(const QString& locale)
{
    Systemformate f;
    // A locale that is not installed falls back to C. If even that fails, the struct's defaults
    // stay, with empty name lists.
    locale_t loc = ::newlocale(LC_ALL_MASK, locale.toLocal8Bit().constData(), locale_t(nullptr));
    if (!loc)
        loc = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (!loc)
        return f;
    // Text is read as UTF-8 only when the codeset is exactly "UTF-8"; any other codeset is read as
    // Latin-1.
    const bool utf8 = QByteArray(::nl_langinfo_l(CODESET, loc)) == "UTF-8";
    auto text = [&](nl_item item) {
        const char* t = ::nl_langinfo_l(item, loc);
        return utf8 ? QString::fromUtf8(t) : QString::fromLatin1(t);
    };
    f.kurzes_datum = text(D_FMT);
    f.lange_zeit = text(T_FMT);
    f.am = text(AM_STR);
    f.pm = text(PM_STR);
    // Counting up from ABDAY_1, DAY_1, ABMON_1 and MON_1 assumes their items are consecutive,
    // starting from Sunday and from January.
    for (int i = 0; i < 7; ++i) {
        f.tage_kurz.append(text(ABDAY_1 + i));
        f.tage.append(text(DAY_1 + i));
    }
    for (int i = 0; i < 12; ++i) {
        f.monate_kurz.append(text(ABMON_1 + i));
        f.monate.append(text(MON_1 + i));
    }
    ::freelocale(loc);
    return f;
}

QByteArray icu_locale(const QString& locale)
{
    QString name = locale;
    name = name.section(u'@', 0, 0).section(u'.', 0, 0);
    if (name.isEmpty() || name == u"C" || name == u"POSIX")
        return QByteArrayLiteral("en_US");
    return name.toLatin1();
}

QString sprachkennung(const QString& locale)
{
    const uint32_t lcid = ::uloc_getLCID(icu_locale(locale).constData());
    // When ICU has no id for the locale (0), the fixed id 0409 is used. The value is zero-padded
    // to four hex digits, so 0x407 becomes "0407".
    return QStringLiteral("%1").arg(lcid ? lcid : 0x0409u, 4, 16, QChar(u'0'));
}

Wochenregel wochenregel(const QString& locale)
{
    Wochenregel regel;
    UErrorCode status = U_ZERO_ERROR;
    UCalendar* kal = ::ucal_open(nullptr, 0, icu_locale(locale).constData(), UCAL_GREGORIAN, &status);
    // If the calendar cannot be opened, the defaults (Monday, 4 days) stay.
    if (U_FAILURE(status) || !kal)
        return regel;
    const int erster = ::ucal_getAttribute(kal, UCAL_FIRST_DAY_OF_WEEK); // 1 = Sunday
    // Converts ICU's 1 = Sunday .. 7 = Saturday to 1 = Monday .. 7 = Sunday: Sunday 1 becomes 7,
    // Monday 2 becomes 1, Saturday 7 becomes 6.
    regel.erster_wochentag = erster == UCAL_SUNDAY ? 7 : erster - 1;
    regel.mindesttage = ::ucal_getAttribute(kal, UCAL_MINIMAL_DAYS_IN_FIRST_WEEK);
    ::ucal_close(kal);
    return regel;
}

} // namespace plmk::plattform
