/*
 * Tests the program's start routine, Main_Start_laden. Each test resets the shared variables,
 * builds a start environment from a locale, arguments and program path, runs the start, and then
 * checks the globals in Mod_Variablen, the settings file and the autostart entry. Before every
 * test, init deletes and recreates the data folder and removes the autostart file. A start
 * therefore behaves as a first start unless the test first writes a settings file with anlegen.
 * Switch parsing is checked on its own through Schalter_auswerten, using data rows.
 */
#include "Main_Start.h"
#include "Mod_Debug.h"

#include "Mod_Variablen.h"
#include "autostart.h"
#include "ini_datei.h"
#include "pfade.h"
#include "Mod_Main_Einstellungen.h"
#include "testhilfen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace plmk;
using namespace plmk::testhilfen;

namespace {
QString lesen(const QString& datei, const QString& abschnitt, const QString& schluessel)
{
    return ini::lesen(datei, abschnitt, schluessel).value_or(QStringLiteral("<none>"));
}
} // namespace

class TstStart : public QObject {
    Q_OBJECT
    QString m_benutzer;
    // Builds the current user's section name: for user U and "Programm" it gives "(U) Programm".
    QString eigen(const char* wort) const { return u'(' + m_benutzer + QStringLiteral(") ") + QLatin1String(wort); }
    QString cfg() const { return pfade::datendatei(QStringLiteral("plmk.cfg")); }
    QString autostart() const { return plattform::autostart_datei(QStringLiteral("pellkit")); }

    // Resets the globals first so no value from an earlier start carries over. The default program
    // path contains a space, which the autostart Exec line must quote.
    void starten(const QString& locale = QStringLiteral("en_US.UTF-8"), const QStringList& argumente = {},
                 const QString& programm = QStringLiteral("/opt/pellmark toolbox/pellmark-toolbox"))
    {
        Mod_Variablen::zuruecksetzen();
        Startumgebung u;
        u.argumente = argumente;
        u.locale = locale;
        u.programmpfad = programm;
        // Any error the start reports becomes a test failure.
        u.fehler_melden = [](const QString& m) { QFAIL(qPrintable(m)); };
        Main_Start_laden(u);
    }

private slots:
    void initTestCase()
    {
        // Run outside CTest, the autostart entry must still not reach the real one.
        static QTemporaryDir config;
        // The variables are only set when empty, so a redirect chosen by an outer test runner
        // wins. The QTemporaryDir is static so its folder lives until the program ends.
        if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"))
            qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        if (qEnvironmentVariableIsEmpty("PLMK_DATA_DIR"))
            qputenv("PLMK_DATA_DIR", config.filePath(QStringLiteral("plmkdata")).toUtf8());
        m_benutzer = Benutzername();
        // Every per-user section name is built from this name, so an empty one would break all
        // later checks.
        QVERIFY(!m_benutzer.isEmpty());
    }

    void init()
    {
        // Each test starts without settings or language files.
        QDir(pfade::datenordner()).removeRecursively();
        pfade::datenordner_bereitstellen();
        QFile::remove(autostart());
    }

    // Per these rows, matching is a case-sensitive substring search. "x/autorunning" still sets
    // autorun and "/AUTORUN" does not. A switch written twice sets its flag once. Words that are
    // not switches, like "foo", are ignored.
    void switches_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<bool>("translate");
        QTest::addColumn<bool>("autorun");
        QTest::newRow("none") << QStringList{} << false << false << false;
        QTest::newRow("autorun") << QStringList{"/autorun"} << false << false << true;
        QTest::newRow("inside a longer word") << QStringList{"x/autorunning"} << false << false << true;
        QTest::newRow("capitals do not count") << QStringList{"/AUTORUN", "/Debug"} << false << false << false;
        QTest::newRow("combined, any order") << QStringList{"/translate", "foo", "/debug"} << true << true << false;
        QTest::newRow("repeated") << QStringList{"/debug/debug"} << true << false << false;
    }

    void switches()
    {
        QFETCH(QStringList, argumente);
        const Schalter s = Schalter_auswerten(argumente);
        QTEST(s.debug, "debug");
        QTEST(s.translate, "translate");
        QTEST(s.autorun, "autorun");
    }

    // Only German locales give Deutsch. Spanish and the C locale both give Englisch.
    void first_start_chooses_the_language_from_the_locale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("sprache");
        QTest::newRow("German (Austria)") << "de_AT.UTF-8" << "Deutsch";
        QTest::newRow("German (Germany)") << "de_DE.UTF-8" << "Deutsch";
        QTest::newRow("Spanish") << "es_ES.UTF-8" << "Englisch";
        QTest::newRow("US English") << "en_US.UTF-8" << "Englisch";
        QTest::newRow("no locale") << "C" << "Englisch";
    }

    void first_start_chooses_the_language_from_the_locale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, sprache);
        starten(locale);
        QCOMPARE(Mod_Variablen::Sprache, sprache);
        // The first start writes the chosen language into the user's own Programm section.
        QCOMPARE(lesen(cfg(), eigen("Programm"), QStringLiteral("Mod_Sprache.Sprache")), sprache);
        // The language file follows from the language: Deutsch gives german.lng and anything else
        // here gives english.lng.
        QCOMPARE(Mod_Variablen::Sprachdatei, sprache == u"Deutsch" ? QStringLiteral("german.lng") : QStringLiteral("english.lng"));
    }

    void stored_language_is_kept()
    {
        // A stored language wins over the locale. Spanisch stays although the locale is German,
        // and it also selects spanish.lng and Ayuda.html.
        anlegen(cfg(), (u'[' + eigen("Programm") + QStringLiteral("]\r\nMod_Sprache.Sprache=Spanisch\r\n")).toUtf8());
        starten(QStringLiteral("de_DE.UTF-8"));
        QCOMPARE(Mod_Variablen::Sprache, QStringLiteral("Spanisch"));
        QCOMPARE(Mod_Variablen::Sprachdatei, QStringLiteral("spanish.lng"));
        QCOMPARE(Mod_Variablen::Hilfedatei, QStringLiteral("Ayuda.html"));
    }

    void unknown_stored_language_is_chosen_afresh()
    {
        // A stored language the program does not know, Latein, is replaced by the locale's choice
        // and that choice is written back.
        anlegen(cfg(), (u'[' + eigen("Programm") + QStringLiteral("]\r\nMod_Sprache.Sprache=Latein\r\n")).toUtf8());
        starten(QStringLiteral("de_DE.UTF-8"));
        QCOMPARE(Mod_Variablen::Sprache, QStringLiteral("Deutsch"));
        QCOMPARE(lesen(cfg(), eigen("Programm"), QStringLiteral("Mod_Sprache.Sprache")), QStringLiteral("Deutsch"));
    }

    // A hand-edited skin or display name gives the default look, and the
    // main window never comes up uncoloured.
    void unknown_stored_skin_gives_the_default_look_data()
    {
        QTest::addColumn<QString>("eintraege");
        QTest::newRow("unknown skin") << "Skin=Skin9\r\nDisplay=Display2\r\n";
        QTest::newRow("unknown display") << "Skin=Skin1\r\nDisplay=dunkel\r\n";
        QTest::newRow("both empty") << "Skin=\r\nDisplay=\r\n";
    }

    void unknown_stored_skin_gives_the_default_look()
    {
        QFETCH(QString, eintraege);
        anlegen(cfg(), (u'[' + eigen("Programm") + QStringLiteral("]\r\n") + eintraege).toUtf8());
        starten();
        // The expected values are derived from the row. "unknown skin" keeps Display2 but Skin9
        // falls back to Skin3. "unknown display" keeps Skin1 but dunkel falls back to Display1.
        // "both empty" gives Skin3 and Display1.
        const QString skin = eintraege.startsWith(u"Skin=Skin1") ? QStringLiteral("Skin1") : QStringLiteral("Skin3");
        const QString display = eintraege.contains(u"Display2") ? QStringLiteral("Display2") : QStringLiteral("Display1");
        QCOMPARE(Mod_Variablen::Skin, skin);
        QCOMPARE(Mod_Variablen::Display, display);
        // Both colours must be set even when skin or display had to fall back.
        QVERIFY(Mod_Variablen::Farbe_Panel.isValid() && Mod_Variablen::Farbe_Display_Hintergrund.isValid());

    }

    // First-start defaults: the profile is the user's own, with status An. Autostart is Aus, skin
    // and display are Skin3 and Display1, and the conversion key is written as Aus.
    void first_start_writes_the_shells_settings()
    {
        starten();
        QCOMPARE(Mod_Variablen::Benutzerprofil, m_benutzer);
        QCOMPARE(lesen(cfg(), eigen("Programm"), QStringLiteral("Programm_Userprofil_Status")), QStringLiteral("An"));
        QCOMPARE(lesen(cfg(), eigen("Programm"), QStringLiteral("Autostart")), QStringLiteral("Aus"));
        QCOMPARE(lesen(cfg(), eigen("Programm"), QStringLiteral("Skin")), QStringLiteral("Skin3"));
        QCOMPARE(lesen(cfg(), eigen("Programm"), QStringLiteral("Display")), QStringLiteral("Display1"));
        QCOMPARE(lesen(cfg(), eigen("Programm"), Konvertierungsschluessel()), QStringLiteral("Aus"));
        // The conversion key's text carries the version's major and minor numbers.
        QCOMPARE(Konvertierungsschluessel(), QStringLiteral("Einstellungen Version %1.%2 konvertieren").arg(PLMK_VERSION_MAJOR).arg(PLMK_VERSION_MINOR));
        QVERIFY(Mod_Variablen::Farbe_Panel.isValid() && Mod_Variablen::Farbe_Display_Hintergrund.isValid());
        QVERIFY(!QFile::exists(autostart()));
    }

    // The first lines of a start come before the locale is known; they show
    // their time in its format all the same (12-hour here).
    void early_debug_lines_take_the_locales_time_format()
    {
        // Clearing before and after keeps debug lines of other starts out of this check.
        Debug_zuruecksetzen();
        starten(QStringLiteral("en_US.UTF-8"), {QStringLiteral("/debug")});
        const QStringList zeilen = Debug_Zeilen();
        QVERIFY(!zeilen.isEmpty());
        // Expects the first line to look like "3:04:05 PM: Main_Start: Form_Load", with the hour
        // in 12-hour form.
        const QRegularExpression zwoelf(QStringLiteral("^\\d\\d?:\\d\\d:\\d\\d [AP]M: Main_Start: Form_Load$"));
        QVERIFY2(zwoelf.match(zeilen.constFirst()).hasMatch(), qPrintable(zeilen.constFirst()));
        Debug_zuruecksetzen();
    }

    void switches_reach_the_variables()
    {
        starten(QStringLiteral("en_US.UTF-8"), {QStringLiteral("/autorun"), QStringLiteral("/translate")});
        QVERIFY(Mod_Variablen::Autorun);
        QVERIFY(Mod_Variablen::Uebersetzungsmodus);
        // Only the given switches are set; /debug was not passed.
        QVERIFY(!Mod_Variablen::Debugmodus);
    }

    void shared_profile()
    {
        // The user's own section sets the status to Aus. The start then reads and writes the
        // shared "(All) Programm" section instead.
        anlegen(cfg(), (u'[' + eigen("Programm") + QStringLiteral("]\r\nProgramm_Userprofil_Status=Aus\r\n")
                        + QStringLiteral("[(All) Programm]\r\nSkin=Skin1\r\nMod_Sprache.Sprache=Deutsch\r\n")).toUtf8());
        starten();
        QCOMPARE(Mod_Variablen::Benutzerprofil, QStringLiteral("All"));
        QCOMPARE(Mod_Variablen::Userprofil_Status, false);
        QCOMPARE(Mod_Variablen::Skin, QStringLiteral("Skin1"));
        QCOMPARE(Mod_Variablen::Sprache, QStringLiteral("Deutsch"));
        // The missing Display default goes into the shared section, not into the user's own one.
        QCOMPARE(lesen(cfg(), QStringLiteral("(All) Programm"), QStringLiteral("Display")), QStringLiteral("Display1"));
        QCOMPARE(lesen(cfg(), eigen("Programm"), QStringLiteral("Display")), QStringLiteral("<none>"));
        // The status key lives only in the user's own section and is not copied into the shared
        // one.
        QCOMPARE(lesen(cfg(), QStringLiteral("(All) Programm"), QStringLiteral("Programm_Userprofil_Status")), QStringLiteral("<none>"));
    }

    // Checks which old entries the conversion removes. In the settings file, the whole
    // "Tool_Uhrzeit." section goes, since its name ends in a dot, along with the Aktiv key of
    // Tool_Kalender_3MK. Tool_Uhrzeit and Groesse stay. In german.lng and english.lng, the
    // "Tool_Uhrzeit." section and Main_Info.Caption go. spanish.lng is left as it was.
    void conversion_runs_once()
    {
        const QString de = pfade::datendatei(QStringLiteral("german.lng"));
        const QString en = pfade::datendatei(QStringLiteral("english.lng"));
        const QString es = pfade::datendatei(QStringLiteral("spanish.lng"));
        const QByteArray alt_lng = "[Tool_Uhrzeit.]\r\nX=1\r\n[Main_Info]\r\nMain_Info.Caption=Old\r\nMain_Info.cmd_OK=&OK\r\n";
        const QByteArray alt_cfg = (u'[' + eigen("Tool_Uhrzeit.") + QStringLiteral("]\r\nA=1\r\n[") + eigen("Tool_Uhrzeit")
                                    + QStringLiteral("]\r\nB=2\r\n[") + eigen("Tool_Kalender_3MK")
                                    + QStringLiteral("]\r\nAktiv=An\r\nGroesse=2\r\n")).toUtf8();
        anlegen(cfg(), alt_cfg);
        for (const QString& d : {de, en, es})
            anlegen(d, alt_lng);

        starten();
        QCOMPARE(lesen(cfg(), eigen("Tool_Uhrzeit."), QStringLiteral("A")), QStringLiteral("<none>"));
        QCOMPARE(lesen(cfg(), eigen("Tool_Uhrzeit"), QStringLiteral("B")), QStringLiteral("2"));
        QCOMPARE(lesen(cfg(), eigen("Tool_Kalender_3MK"), QStringLiteral("Aktiv")), QStringLiteral("<none>"));
        QCOMPARE(lesen(cfg(), eigen("Tool_Kalender_3MK"), QStringLiteral("Groesse")), QStringLiteral("2"));
        for (const QString& d : {de, en}) {
            QCOMPARE(lesen(d, QStringLiteral("Tool_Uhrzeit."), QStringLiteral("X")), QStringLiteral("<none>"));
            QCOMPARE(lesen(d, QStringLiteral("Main_Info"), QStringLiteral("Main_Info.Caption")), QStringLiteral("<none>"));
            QCOMPARE(lesen(d, QStringLiteral("Main_Info"), QStringLiteral("Main_Info.cmd_OK")), QStringLiteral("&OK"));
        }
        QCOMPARE(lesen(es, QStringLiteral("Tool_Uhrzeit."), QStringLiteral("X")), QStringLiteral("1"));
        QCOMPARE(lesen(es, QStringLiteral("Main_Info"), QStringLiteral("Main_Info.Caption")), QStringLiteral("Old"));

        // A second start deletes nothing.
        anlegen(de, alt_lng);
        // Restores a key the first conversion deleted. The second start must leave it, because the
        // conversion key is no longer Aus after the first start.
        ini::schreiben(cfg(), eigen("Tool_Kalender_3MK"), QStringLiteral("Aktiv"), QStringLiteral("An"));
        starten();
        QCOMPARE(lesen(de, QStringLiteral("Main_Info"), QStringLiteral("Main_Info.Caption")), QStringLiteral("Old"));
        QCOMPARE(lesen(cfg(), eigen("Tool_Kalender_3MK"), QStringLiteral("Aktiv")), QStringLiteral("An"));
    }

    void autostart_entry_follows_the_setting()
    {
        anlegen(cfg(), (u'[' + eigen("Programm") + QStringLiteral("]\r\nAutostart=An\r\n")).toUtf8());
        starten(QStringLiteral("en_US.UTF-8"), {}, QStringLiteral("/first place/pellmark-toolbox"));
        // Reads the autostart file and returns the text after "Exec=", or an empty string when the
        // file or the line is missing.
        const auto exec = [&] {
            QFile f(autostart());
            if (!f.open(QIODevice::ReadOnly))
                return QString();
            for (const QString& z : QString::fromUtf8(f.readAll()).split(u'\n'))
                if (z.startsWith(QLatin1String("Exec=")))
                    return z.mid(5);
            return QString();
        };
        // The program path contains a space, so it is written in quotes, followed by the /autorun
        // switch.
        QCOMPARE(exec(), QStringLiteral("\"/first place/pellmark-toolbox\" /autorun"));

        // Refreshed with the program's current place.
        starten(QStringLiteral("en_US.UTF-8"), {}, QStringLiteral("/moved/pellmark-toolbox"));
        // The entry is rewritten with the new path. This path has no space, so it is not quoted.
        QCOMPARE(exec(), QStringLiteral("/moved/pellmark-toolbox /autorun"));

        // Off: removed at every start, also when another copy wrote it.
        ini::schreiben(cfg(), eigen("Programm"), QStringLiteral("Autostart"), QStringLiteral("Aus"));
        // With the setting Aus, the start removes the entry that the previous start wrote.
        starten();
        QVERIFY(!QFile::exists(autostart()));
        // Writes an entry directly, as another copy of the program would. The next start must
        // remove it too.
        plattform::autostart_eintragen(QStringLiteral("pellkit"), {QStringLiteral("/other/copy"), QStringLiteral("/autorun")});
        starten();
        QVERIFY(!QFile::exists(autostart()));
    }
};

// Runs the tests with QTEST_GUILESS_MAIN, so the start runs without a GUI application.
QTEST_GUILESS_MAIN(TstStart)
#include "tst_start.moc"
