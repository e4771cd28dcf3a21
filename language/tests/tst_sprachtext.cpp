/*
 * Checks the language module. It covers switching languages, including Qt's own translations, and
 * looking up texts, which are written back with the current language's defaults into its .lng
 * file. It also covers hand-edited and blank entries, long texts being cut, numbers, hotkey
 * removal, and the registered text targets that a switch or reload applies. Each test starts from
 * reset variables, no registered targets and no language files, so lookups begin from the built-in
 * defaults.
 */
#include "Mod_Sprache.h"

#include "Mod_Variablen.h"
#include "ini_datei.h"
#include "pfade.h"
#include "als_anderer_nutzer.h"
#include "testhilfen.h"

#include <QFile>
#include <QTemporaryDir>
#include <QLibraryInfo>
#include <QtTest>

using namespace plmk;
using namespace plmk::testhilfen;

namespace {
// Section and key used by most tests; the English lookup gives "&Exit" and the Spanish one
// "&Salir".
const QString menue = QStringLiteral("Main_Menue");
const QString beenden = QStringLiteral("mnuBeenden");
} // namespace

class TstSprachtext : public QObject {
    Q_OBJECT

private slots:
    // Qt's own dialogs and buttons follow the program's language.
    void qt_texts_follow_the_language()
    {
        // Qt reports where its translations live; without its German file the comparisons would
        // fail for reasons outside this program, so the test is skipped.
        const QString pfad = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!QFile::exists(pfad + QStringLiteral("/qtbase_de.qm")))
            QSKIP("Qt's translations are not installed");
        // A lambda, so each comparison looks the text up again after the switch instead of reusing
        // one translation.
        const auto abbrechen = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        Sprache_setzen(QStringLiteral("Deutsch"));
        QCOMPARE(abbrechen(), QStringLiteral("Abbrechen"));
        Sprache_setzen(QStringLiteral("Spanisch"));
        QCOMPARE(abbrechen(), QStringLiteral("Cancelar"));
        Sprache_setzen(QStringLiteral("Englisch"));
        QCOMPARE(abbrechen(), QStringLiteral("Cancel"));
        // An unknown name leaves the last language's dialogs alone.
        Sprache_setzen(QStringLiteral("Deutsch"));
        // German is set first so the unknown name's effect can be seen: the text must still be
        // German afterwards.
        Sprache_setzen(QStringLiteral("Klingonisch"));
        QCOMPARE(abbrechen(), QStringLiteral("Abbrechen"));
        // Back to English so later tests are not left with translated Qt texts.
        Sprache_setzen(QStringLiteral("Englisch"));
    }

    void init()
    {
        // Resets the program-wide variables and the registered text targets, and removes the three
        // language files, so lookups see only built-in defaults and their own writes.
        Mod_Variablen::zuruecksetzen();
        Textziele_zuruecksetzen();
        for (const char* d : {"german.lng", "english.lng", "spanish.lng"})
            QFile::remove(pfade::datendatei(QLatin1String(d)));
    }

    void lookup_writes_the_current_languages_default()
    {
        QVERIFY(Sprache_setzen(QStringLiteral("Englisch")));
        QCOMPARE(Sprachtext(menue, beenden), QStringLiteral("&Exit"));
        // The lookup writes the missing key with its default into the current language's file, as
        // CRLF lines under its section, and leaves the other languages' files alone.
        QCOMPARE(inhalt(pfade::datendatei(QStringLiteral("english.lng"))), QByteArray("[Main_Menue]\r\nmnuBeenden=&Exit\r\n"));
        QVERIFY(!QFile::exists(pfade::datendatei(QStringLiteral("german.lng"))));
    }

    void explicit_lookup_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("Deutsch") << "Deutsch" << "de";
        QTest::newRow("Englisch") << "Englisch" << "en";
        QTest::newRow("Spanisch") << "Spanisch" << "es";
        QTest::newRow("unknown language") << "Klingonisch" << "";
    }

    void explicit_lookup()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, ergebnis);
        // A file of its own, removed before each row, so the rows do not see each other's written
        // values.
        const QString datei = pfade::datendatei(QStringLiteral("x.lng"));
        QFile::remove(datei);
        // The explicit form picks one of the three given defaults by language name; an unknown
        // name gives an empty text.
        QCOMPARE(Sprachtext(sprache, datei, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("de"),
                            QStringLiteral("en"), QStringLiteral("es")),
                 ergebnis);
        QCOMPARE(ini::lesen(datei, QStringLiteral("S"), QStringLiteral("K")).value_or(QStringLiteral("<none>")), ergebnis);
    }

    void edited_text_wins_and_blank_text_comes_back()
    {
        Sprache_setzen(QStringLiteral("Englisch"));
        const QString datei = Sprachdateipfad();
        // mnuBeenden holds an edited text, mnuInfo a blank one.
        anlegen(datei, "[Main_Menue]\r\nmnuBeenden=&Quit\r\nmnuInfo=\r\n");
        // A non-empty entry in the file beats the built-in default.
        QCOMPARE(Sprachtext(menue, beenden), QStringLiteral("&Quit"));
        QCOMPARE(Sprachtext(menue, QStringLiteral("mnuInfo")), QStringLiteral("&Information"));
        // The blank entry is replaced by the default and written back, while the edited entry
        // stays as it was.
        QCOMPARE(inhalt(datei), QByteArray("[Main_Menue]\r\nmnuBeenden=&Quit\r\nmnuInfo=&Information\r\n"));
    }

    // The autostart entry names the desktop login in every language; a
    // language file that holds the old wording keeps it (it is the
    // translator's).
    void autostart_entry_names_the_login_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QByteArray>("alt");
        QTest::newRow("German") << "Deutsch" << "Bei der &Anmeldung starten" << QByteArray("Mit &Windows starten");
        QTest::newRow("English") << "Englisch" << "Start at &Login" << QByteArray("Start with &Windows");
        QTest::newRow("Spanish") << "Spanisch" << QString::fromUtf8("Iniciar con la &sesión")
                                 << QByteArray("Iniciar con &Windows");
    }
    void autostart_entry_names_the_login()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, neu);
        QFETCH(QByteArray, alt);
        const QString eintrag = QStringLiteral("mnuAutostartMitWindowsStarten");
        Sprache_setzen(sprache);
        QCOMPARE(Sprachtext(menue, eintrag), neu);
        // Checked in every language: no default for this entry contains "Windows".
        QVERIFY(!Sprachtext(menue, eintrag).contains(QLatin1String("Windows")));
        // A file holding the old wording, as a translator may have saved it.
        anlegen(Sprachdateipfad(), "[Main_Menue]\r\nmnuAutostartMitWindowsStarten=" + alt + "\r\n");
        // The file's text wins over the new default even though it contains the word the defaults
        // avoid.
        QCOMPARE(Sprachtext(menue, eintrag), QString::fromUtf8(alt));
    }

    void long_text_is_cut()
    {
        Sprache_setzen(QStringLiteral("Englisch"));
        // 1100 characters in the file come back cut to 1023.
        anlegen(Sprachdateipfad(), "[Main_Menue]\r\nmnuBeenden=" + QByteArray(1100, 'q') + "\r\n");
        QCOMPARE(Sprachtext(menue, beenden).size(), 1023);
    }

    void read_only_file_still_gives_the_default()
    {
        QTemporaryDir ordner; // under /tmp, which the other user can reach
        // These Qt flags give the owner full rights and group and others read and enter rights, so
        // the other user reaches the file but cannot create files in the folder.
        QFile::setPermissions(ordner.path(), QFileDevice::Permissions(0x7755));
        const QString datei = ordner.filePath(QStringLiteral("german.lng"));
        anlegen(datei, "[Main_Menue]\r\n");
        // Read-only for everyone, so the other user's lookup cannot write the missing key.
        QFile::setPermissions(datei, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        // Runs the lookup as another user; it must still return the German default it was given.
        QVERIFY(test::als_anderer_nutzer([&] {
            return Sprachtext(QStringLiteral("Deutsch"), datei, menue, beenden, QStringLiteral("&Beenden"),
                              QStringLiteral("&Exit"), QStringLiteral("&Salir"))
                == QStringLiteral("&Beenden");
        }));
        // The failed write leaves the file exactly as it was.
        QCOMPARE(inhalt(datei), QByteArray("[Main_Menue]\r\n"));
    }

    void numbers_fall_back_to_the_default()
    {
        Sprache_setzen(QStringLiteral("Spanisch"));
        const QString abschnitt = QStringLiteral("Main_Hauptfenster");
        const QString schluessel = QString::fromUtf8("Hauptmenü.FontSize");
        // Without an entry the built-in default 7 is used.
        QCOMPARE(Sprachzahl(abschnitt, schluessel), 7);
        anlegen(Sprachdateipfad(), QString::fromUtf8("[Main_Hauptfenster]\r\nHauptmenü.FontSize=9\r\n").toUtf8());
        // A valid number in the file wins.
        QCOMPARE(Sprachzahl(abschnitt, schluessel), 9);
        anlegen(Sprachdateipfad(), QString::fromUtf8("[Main_Hauptfenster]\r\nHauptmenü.FontSize=acht\r\n").toUtf8());
        // A value that is not a number falls back to the default 7, not to 0.
        QCOMPARE(Sprachzahl(abschnitt, schluessel), 7);
    }

    void remove_hotkey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ohne");
        // Only the first single "&" is removed; "&&" stays as it is.
        QTest::newRow("first only") << "&Save && &Quit" << "Save && &Quit";
        QTest::newRow("middle") << "CD-&Player***" << "CD-Player***";
        QTest::newRow("none") << "Alarm" << "Alarm";
        // A "&" at the very end is removed as well.
        QTest::newRow("trailing") << "Go&" << "Go";
    }

    void remove_hotkey()
    {
        QFETCH(QString, text);
        QFETCH(QString, ohne);
        QCOMPARE(Hotkey_entfernen(text), ohne);
    }

    void language_table()
    {
        QVERIFY(Sprache_setzen(QStringLiteral("Spanisch")));
        // One language name sets the language file, help file and update page together.
        QCOMPARE(Mod_Variablen::Sprachdatei, QStringLiteral("spanish.lng"));
        QCOMPARE(Mod_Variablen::Hilfedatei, QStringLiteral("Ayuda.html"));
        QVERIFY(Mod_Variablen::Update_Seite.contains(QLatin1String("/es/")));
        // An unknown name returns false and changes none of them.
        QVERIFY(!Sprache_setzen(QStringLiteral("Latein")));
        QCOMPARE(Mod_Variablen::Sprachdatei, QStringLiteral("spanish.lng")); // unchanged
    }

    void switch_applies_every_target_and_then_the_module_switch()
    {
        Sprache_setzen(QStringLiteral("Deutsch"));
        QStringList protokoll;
        QString fenstertext;
        auto* fenster = new QObject;
        // A program target tied to an owner object; its closure records the text it reads, so the
        // test can see which language it was applied in.
        Textziel_registrieren(Textziel::Programm, QStringLiteral("Main_Hauptfenster"), fenster, [&] {
            fenstertext = Sprachtext(menue, beenden);
            protokoll << QStringLiteral("Main_Hauptfenster");
        });
        // Registered with false as its last argument: applied when asked for by name, but not by
        // the switch below or by "Alle".
        Textziel_registrieren(Textziel::Programm, QStringLiteral("Main_Hauptmenue"), nullptr,
                              [&] { protokoll << QStringLiteral("Main_Hauptmenue"); }, false);
        // A module target, applied by the switch but not by Programmtexte_setzen.
        Textziel_registrieren(Textziel::Modul, QStringLiteral("Tool_Alarm"), nullptr, [&] { protokoll << QStringLiteral("Tool_Alarm"); });
        Modulwechsel_festlegen([&] { protokoll << QStringLiteral("Modulwechsel"); });

        // Asking by name applies just that target.
        Programmtexte_setzen(QStringLiteral("Main_Hauptmenue"));
        QCOMPARE(protokoll, QStringList{QStringLiteral("Main_Hauptmenue")});
        protokoll.clear();

        // The switch sets Spanish, then runs the program target, the module target and the module
        // switch callback in this order, and the target reads texts in the new language.
        Sprache_wechseln(QStringLiteral("Spanisch"));
        QCOMPARE(protokoll, (QStringList{QStringLiteral("Main_Hauptfenster"), QStringLiteral("Tool_Alarm"), QStringLiteral("Modulwechsel")}));
        QCOMPARE(fenstertext, QStringLiteral("&Salir"));
        QCOMPARE(Mod_Variablen::Sprachdatei, QStringLiteral("spanish.lng"));

        // A closed window's texts are not applied any more.
        delete fenster;
        // With its owner deleted the window's target is dropped, and the false-flagged target is
        // skipped too, so "Alle" applies nothing.
        protokoll.clear();
        Programmtexte_setzen(QStringLiteral("Alle"));
        QCOMPARE(protokoll, QStringList());
    }

    void reload_shows_hand_edits()
    {
        Sprache_setzen(QStringLiteral("Englisch"));
        QString beschriftung;
        Textziel_registrieren(Textziel::Programm, QStringLiteral("Main_Hauptfenster"), nullptr,
                              [&] { beschriftung = Sprachtext(menue, beenden); });
        Texte_neu_laden();
        QCOMPARE(beschriftung, QStringLiteral("&Exit"));
        // Same length as "&Exit", so the reload must notice changed content even though the size
        // did not change.
        anlegen(Sprachdateipfad(), "[Main_Menue]\r\nmnuBeenden=&Quit\r\n"); // a text editor, same length
        Texte_neu_laden();
        QCOMPARE(beschriftung, QStringLiteral("&Quit"));
    }
};

// Runs without a GUI; a core application is enough for the translators and the QObject owners.
QTEST_GUILESS_MAIN(TstSprachtext)
#include "tst_sprachtext.moc"
