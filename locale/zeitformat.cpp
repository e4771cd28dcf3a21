/*
 * Expands a strftime-style format into text one conversion at a time, taking the day, month and
 * am/pm names from the given Systemformate. zahl pads numbers with the conversion's default fill
 * or the one a flag picks. name looks up a list entry and guards against indexes out of range.
 * Compound conversions such as %D, and a locale's %x or %X, recurse into zeit_formatieren with a
 * fixed format or the locale's own.
 */
#include "zeitformat.h"

namespace plmk {

namespace {

// '_' forces space fill, '0' forces zero fill, and anything else keeps the conversion's own fill;
// '-' drops padding entirely. Example: 7 gives "07" for %d, " 7" for %e, and "7" for %-d.
QString zahl(int wert, int breite, QChar flag, QChar vorgabe_fuell)
{
    const QChar fuell = flag == u'_' ? QChar(u' ') : flag == u'0' ? QChar(u'0') : vorgabe_fuell;
    if (flag == u'-')
        return QString::number(wert);
    return QStringLiteral("%1").arg(wert, breite, 10, fuell);
}

// An index outside the list, such as a locale with fewer than seven day names, yields an empty
// string.
QString name(const QStringList& namen, int index)
{
    return index >= 0 && index < namen.size() ? namen[index] : QString();
}

} // namespace

QString zeit_formatieren(const QString& format, const QDate& datum, const QTime& zeit,
                         const plattform::Systemformate& f)
{
    QString aus;
    // Monday through Saturday keep their values 1 to 6, and only Sunday's 7 folds to 0.
    const int wochentag = datum.dayOfWeek() % 7; // 0 = Sunday, as the name lists
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // A lone '%' at the very end of the format is copied as a plain character.
        if (c != u'%' || i + 1 >= format.size()) {
            aus += c;
            continue;
        }
        // Remembers where the conversion began, so the default case can copy an unknown conversion
        // whole, flag included.
        const qsizetype start = i;
        QChar flag;
        ++i;
        if (format[i] == u'-' || format[i] == u'_' || format[i] == u'0' || format[i] == u'^') {
            flag = format[i];
            // A format that ends right after a flag or modifier leaves the loop, dropping that
            // partial conversion from the output.
            if (++i >= format.size())
                break;
        }
        if (format[i] == u'E' || format[i] == u'O') {
            if (++i >= format.size())
                break;
        }
        const bool gross = flag == u'^';
        // Maps hour 0 to 12, 13 to 1 and 12 to 12.
        const int h12 = zeit.hour() % 12 == 0 ? 12 : zeit.hour() % 12;
        QString teil;
        switch (format[i].unicode()) {
        case 'd': teil = zahl(datum.day(), 2, flag, u'0'); break;
        case 'e': teil = zahl(datum.day(), 2, flag, u' '); break;
        case 'm': teil = zahl(datum.month(), 2, flag, u'0'); break;
        case 'y': teil = zahl(datum.year() % 100, 2, flag, u'0'); break;
        // %Y takes no padding, so a flag given with it has no effect.
        case 'Y': teil = QString::number(datum.year()); break;
        case 'C': teil = zahl(datum.year() / 100, 2, flag, u'0'); break;
        case 'H': teil = zahl(zeit.hour(), 2, flag, u'0'); break;
        case 'k': teil = zahl(zeit.hour(), 2, flag, u' '); break;
        case 'I': teil = zahl(h12, 2, flag, u'0'); break;
        case 'l': teil = zahl(h12, 2, flag, u' '); break;
        case 'M': teil = zahl(zeit.minute(), 2, flag, u'0'); break;
        case 'S': teil = zahl(zeit.second(), 2, flag, u'0'); break;
        case 'p': teil = zeit.hour() < 12 ? f.am : f.pm; break;
        case 'P': teil = (zeit.hour() < 12 ? f.am : f.pm).toLower(); break;
        case 'a': teil = name(f.tage_kurz, wochentag); break;
        case 'A': teil = name(f.tage, wochentag); break;
        case 'b':
        case 'h': teil = name(f.monate_kurz, datum.month() - 1); break;
        case 'B': teil = name(f.monate, datum.month() - 1); break;
        case 'D': teil = zeit_formatieren(QStringLiteral("%m/%d/%y"), datum, zeit, f); break;
        case 'F': teil = zeit_formatieren(QStringLiteral("%Y-%m-%d"), datum, zeit, f); break;
        case 'T': teil = zeit_formatieren(QStringLiteral("%H:%M:%S"), datum, zeit, f); break;
        case 'R': teil = zeit_formatieren(QStringLiteral("%H:%M"), datum, zeit, f); break;
        case 'r': teil = zeit_formatieren(QStringLiteral("%I:%M:%S %p"), datum, zeit, f); break;
        case 'x':
            // Recurses only when the locale's format does not itself contain %x, which would
            // otherwise recurse without end; in that case the piece stays empty.
            if (!f.kurzes_datum.contains(QLatin1String("%x")))
                teil = zeit_formatieren(f.kurzes_datum, datum, zeit, f);
            break;
        case 'X':
            if (!f.lange_zeit.contains(QLatin1String("%X")))
                teil = zeit_formatieren(f.lange_zeit, datum, zeit, f);
            break;
        case 'n': teil = QStringLiteral("\n"); break;
        case 't': teil = QStringLiteral("\t"); break;
        case '%': teil = QStringLiteral("%"); break;
        // Example: "%-Q" is not a known conversion, so all three characters are copied unchanged.
        default: teil = format.mid(start, i - start + 1); break;
        }
        // '^' uppercases the whole piece, including names and the results of compound conversions.
        aus += gross ? teil.toUpper() : teil;
    }
    return aus;
}

} // namespace plmk
