#include "datum_logik.h"

#include "Mod_Gebietsschema.h"

#include <QLocale>

namespace plmk::datum {

Tageszaehlung Tage_zaehlen(const QDate& datum)
{
    if (!datum.isValid())
        return {};
    return {datum.dayOfYear(), int(datum.daysTo(QDate(datum.year(), 12, 31)))};
}

QString Tage_text(const QDate& datum)
{
    const Tageszaehlung z = Tage_zaehlen(datum);
    return QStringLiteral("%1 - %2").arg(z.vergangen).arg(z.verbleibend);
}

namespace {
// Day, month and year through the locale's constructor; a day the month
// lacks becomes its last day.
QDate gekappt(int tag, int monat, int jahr)
{
    const int letzter = QDate(jahr, monat, 1).daysInMonth();
    return Datum_aus_Teilen(std::min(tag, letzter), monat, jahr);
}
} // namespace

QDate Datum_schritt(const QDate& heute, Schritt schritt)
{
    const int t = heute.day();
    int m = heute.month();
    int j = heute.year();
    switch (schritt) {
    case Schritt::TagPlus:
        return heute.addDays(1);
    case Schritt::TagMinus:
        return heute.addDays(-1);
    case Schritt::MonatPlus:
        if (++m > 12) {
            m = 1;
            ++j;
        }
        break;
    case Schritt::MonatMinus:
        if (--m < 1) {
            m = 12;
            --j;
        }
        break;
    case Schritt::JahrPlus:
        ++j;
        break;
    case Schritt::JahrMinus:
        --j;
        break;
    }
    return gekappt(t, m, j);
}

QString Wochenzeile(int woche, const QString& bezeichner, const QString& sprache)
{
    if (sprache == u"Deutsch")
        return QString::number(woche) + bezeichner;
    return bezeichner + u' ' + QString::number(woche);
}

QString Tages_tooltip(const QDate& datum, int woche, const QString& bezeichner, const QString& sprache)
{
    // In German the label carries the closing bracket itself.
    const QString w = sprache == u"Deutsch" ? QString::number(woche) + bezeichner
                                            : bezeichner + u' ' + QString::number(woche) + u']';
    return Langes_Datum(datum) + QStringLiteral("   (") + Tage_text(datum) + QStringLiteral(")   [") + w;
}

QString Langes_Datum(const QDate& datum)
{
    // The C library knows no long date; ICU's locale data has it.
    const QLocale locale(QString::fromLatin1(plattform::icu_locale(Gebietsschema_aktuell().locale)));
    return locale.toString(datum, QLocale::LongFormat);
}

QString Monat_Jahr(const QDate& datum, bool kurz)
{
    const auto& f = Gebietsschema_aktuell().formate;
    const QStringList& namen = kurz ? f.monate_kurz : f.monate;
    const QString name = namen.value(datum.month() - 1, QString::number(datum.month()));
    return name + u' ' + QStringLiteral("%1").arg(datum.year(), 4, 10, QChar(u'0'));
}

QString Wochentagsname(const QDate& datum, bool kurz)
{
    const auto& f = Gebietsschema_aktuell().formate;
    // The names are listed from Sunday.
    return (kurz ? f.tage_kurz : f.tage).value(datum.dayOfWeek() % 7);
}

QDate Monatsblatt::datum(int zelle) const
{
    if (zelle < start || zelle >= start + tage)
        return {};
    return erster.addDays(zelle - start);
}

Monatsblatt Monatsblatt_berechnen(const QDate& irgendein_tag, int erster_wochentag)
{
    Monatsblatt b;
    if (!irgendein_tag.isValid())
        return b;
    b.erster = Datum_aus_Teilen(1, irgendein_tag.month(), irgendein_tag.year());
    b.start = (b.erster.dayOfWeek() - erster_wochentag + 7) % 7;
    b.tage = int(b.erster.daysTo(b.erster.addMonths(1)));
    return b;
}

QString Kopftext(const QDate& tag_der_spalte, int stellen, bool grossbuchstaben)
{
    QString text = Wochentagsname(tag_der_spalte, true).left(std::max(stellen, 0));
    return grossbuchstaben ? text.toUpper() : text;
}

QDate Monat_verschieben(const QDate& erster, int monate)
{
    const QDate ziel = Datum_aus_Teilen(1, erster.month(), erster.year()).addMonths(monate);
    if (!ziel.isValid() || ziel.year() < erstes_jahr || ziel.year() > letztes_jahr)
        return Datum_aus_Teilen(1, erster.month(), erster.year());
    return ziel;
}

} // namespace plmk::datum
