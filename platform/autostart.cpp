/*
 * Writes the login autostart entry as a .desktop file under the XDG config directory, and removes
 * it again. exec_zeile quotes each command argument through argument() and joins them with spaces.
 * autostart_eintragen creates the autostart directory, writes fixed keys plus that Exec line
 * through datei_schreiben, and returns false when either step fails.
 */
#include "autostart.h"
#include "datei_schreiben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plmk::plattform {

namespace {

QString konfigurationsordner()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset or empty XDG_CONFIG_HOME falls back to ~/.config.
    return xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : xdg;
}

// One argument of an Exec line. Arguments with reserved characters are put in
// double quotes, inside which '"', '`', '$' and '\' take a backslash. Then the
// string-value escape doubles every backslash, and '%' is doubled so it is not
// read as a field code.
QString argument(const QString& arg)
{
    static const QString reserviert = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument is quoted, so it still appears as "" instead of vanishing from the line.
    bool quoten = arg.isEmpty();
    for (QChar c : arg)
        quoten = quoten || reserviert.contains(c);
    QString a;
    if (quoten) {
        a += u'"';
        for (QChar c : arg) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                a += u'\\';
            a += c;
        }
        a += u'"';
    } else {
        a = arg;
    }
    // Backslashes are doubled only after quoting, so the ones added inside quotes are doubled too.
    // Example: a$b becomes "a\$b" and then "a\\$b". 50% has no reserved character and becomes
    // 50%%.
    a.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    a.replace(QStringLiteral("%"), QStringLiteral("%%"));
    return a;
}

} // namespace

QString autostart_datei(const QString& name)
{
    return konfigurationsordner() + QStringLiteral("/autostart/") + name + QStringLiteral(".desktop");
}

QString exec_zeile(const QStringList& befehl)
{
    QStringList teile;
    for (const QString& arg : befehl)
        teile.append(argument(arg));
    return teile.join(u' ');
}

bool autostart_eintragen(const QString& name, const QStringList& befehl)
{
    const QString pfad = autostart_datei(name);
    // If the directory cannot be created, nothing is written and the result is false.
    if (!QDir().mkpath(QFileInfo(pfad).absolutePath()))
        return false;
    QString inhalt = QStringLiteral("[Desktop Entry]\n"
                                    "Type=Application\n"
                                    "Name=pellmark toolbox\n"
                                    "Comment=Start pellmark toolbox in the notification area\n"
                                    "Icon=pellmark-toolbox\n");
    // Newlines become spaces so the command stays on the one Exec line; a newline inside a quoted
    // argument turns into a space as well.
    inhalt += QStringLiteral("Exec=") + exec_zeile(befehl).replace(u'\n', u' ') + u'\n';
    inhalt += QStringLiteral("Terminal=false\nX-GNOME-Autostart-enabled=true\n");
    return datei_schreiben(pfad, inhalt.toUtf8());
}

bool autostart_entfernen(const QString& name)
{
    const QString pfad = autostart_datei(name);
    // A missing file counts as success; otherwise the result is whether the removal worked.
    return !QFileInfo::exists(pfad) || QFile::remove(pfad);
}

} // namespace plmk::plattform
