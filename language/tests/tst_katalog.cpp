/*
 * Qt tests for the built-in catalogue. They check the keys against a reference list and
 * per-section counts. They check that defaults are usable texts and that chosen rows hold known
 * texts. They check that the own keys never repeat a language-file key and are reached through
 * suchen, and that menu texts carry access keys. Finally they check that lookup folds case and
 * that the reader rejects bad and duplicate rows. Most tests read k, the shared standard
 * catalogue.
 */
#include "katalog.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace plmk;

class TstKatalog : public QObject {
    Q_OBJECT
    const Katalog& k = Katalog::standard();

private slots:
    // The lists are compared section by section. Sections may appear in any order, but within each
    // one the keys must match in spelling, case and order. The totals of 444 keys and 28 sections
    // are checked separately.
    void has_every_key_exactly_as_listed()
    {
        // The reference list of all 444 keys in 28 sections, in lookup order.
        QFile f(QStringLiteral(PLMK_KEYS_FILE));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // SkipEmptyParts keeps a trailing newline from adding an empty reference line. Each line
        // is "section\tkey", the same form as vorhanden.
        QStringList erwartet = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(erwartet.size(), 444);

        QStringList vorhanden;
        for (const Katalogeintrag& e : k.eintraege())
            vorhanden.append(e.abschnitt + u'\t' + e.schluessel);
        QCOMPARE(vorhanden.size(), 444);
        // Exact spelling, case included; each section's keys in the listed order.
        for (const QString& abschnitt : k.abschnitte()) {
            // Keeps the lines whose first tab field equals the section exactly, case-sensitively.
            const auto von = [&](const QStringList& l) {
                QStringList r;
                for (const QString& z : l)
                    if (z.section(u'\t', 0, 0) == abschnitt)
                        r.append(z);
                return r;
            };
            QCOMPARE(von(vorhanden), von(erwartet));
        }
        QCOMPARE(k.abschnitte().size(), 28);
    }

    // The 28 rows add up to 444, matching the totals in has_every_key_exactly_as_listed.
    void section_counts_data()
    {
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<int>("anzahl");
        const std::pair<const char*, int> zahlen[] = {
            {"Main_Hauptfenster", 21}, {"Main_Menue", 35}, {"Programm", 5}, {"Main_Info", 3}, {"Systray", 2},
            {"Tool_Alarm", 21}, {"Tool_CD_Player", 85}, {"Tool_CD_Player_CD_Info", 14},
            {"Tool_CD_Player_CD_Program", 5}, {"Tool_Countdown", 26}, {"Tool_Datum", 14}, {"Tool_Farb_Picker", 12},
            {"Tool_ISDN_Monitor", 27}, {"Tool_ISDN_Monitor_Anruf", 28}, {"Tool_ISDN_Monitor_Telefonbuch", 19},
            {"Tool_Kalender", 11}, {"Tool_Kalender_3MK", 17}, {"Tool_Kalender_3MK_Filter", 4}, {"Tool_Lupe", 4},
            {"Tool_Screenshot", 19}, {"Tool_Screenshot_Anzeigen", 1}, {"Tool_Screenshot_Drucken", 15},
            {"Tool_Stoppuhr", 11}, {"Tool_Uhrzeit", 17}, {"Tool_Weltzeituhr", 7}, {"Tool_Weltzeituhr_Zeitzone2", 16},
            {"Mod_Tool_Weltzeituhr_Zeitzonen", 3}, {"Mod_Gebietsschema", 2},
        };
        for (const auto& [name, n] : zahlen)
            QTest::newRow(name) << QString::fromLatin1(name) << n;
    }

    void section_counts()
    {
        QFETCH(QString, abschnitt);
        QFETCH(int, anzahl);
        int n = 0;
        for (const Katalogeintrag& e : k.eintraege())
            n += e.abschnitt == abschnitt;
        QCOMPARE(n, anzahl);
    }

    void defaults_are_real_texts_data()
    {
        // The same checks run on both catalogues through a pointer column.
        QTest::addColumn<const Katalog*>("katalog");
        QTest::newRow("language file keys") << &Katalog::standard();
        QTest::newRow("own keys") << &Katalog::eigene();
    }

    void defaults_are_real_texts()
    {
        QFETCH(const Katalog*, katalog);
        QVERIFY(!katalog->eintraege().empty());
        // Texts that are empty on purpose: the unit words around a number that
        // the display shows bare ("Volume +70", "60 %").
        const QStringList leer_gewollt = {
            QStringLiteral("Tool_CD_Player/lbl_Display_Volume_nach_Wert"),
            QStringLiteral("Tool_CD_Player/lbl_Display_Pan_L_nach_Wert"),
            QStringLiteral("Tool_CD_Player/lbl_Display_Pan_R_nach_Wert"),
            QStringLiteral("Tool_Screenshot_Drucken/Combo_Ausgabe_Groesse_vor_Wert"),
        };
        for (const Katalogeintrag& e : katalog->eintraege()) {
            const QString name = e.abschnitt + u'/' + e.schluessel;
            const QStringList texte = {e.deutsch, e.englisch, e.spanisch};
            for (const QString& t : texte) {
                // The four listed keys are exempt only from the non-empty check; the key-name and
                // line-break checks still apply to them.
                if (!leer_gewollt.contains(name))
                    QVERIFY2(!t.trimmed().isEmpty(), qPrintable(name));
                QVERIFY2(t != e.schluessel, qPrintable(name)); // never the key name as a text
                QVERIFY2(!t.contains(u'\n') && !t.contains(u'\r'), qPrintable(name));
            }
            // For rows typed "int", each of the three language defaults must parse as a whole
            // number.
            if (e.zahl) {
                for (const QString& t : texte) {
                    bool ok = false;
                    t.toInt(&ok);
                    QVERIFY2(ok, qPrintable(name));
                }
            }
        }
    }

    // A nullptr language field skips that comparison. The rows show texts kept verbatim, including
    // '&', "***" and bracketed notes, and keys containing blanks, dots, colons and umlauts.
    void telling_rows()
    {
        struct Zeile { const char* a; const char* s; const char* de; const char* en; const char* es; };
        const Zeile zeilen[] = {
            {"Main_Hauptfenster", "Hauptmenü.FontSize", "8", "8", "7"},
            {"Programm", "MsgBox.cmd_Ja.Caption", "&Ja", "&Yes", "&Sí"},
            {"Programm", "Input_cmd_Abbrechen_Caption", "&Abbrechen", "&Cancel", "&Cancelar"},
            {"Tool_Stoppuhr", "Meldung: max. 24 Stunden", "Stoppuhr: Maximum von 24 Stunden erreicht !",
             "Max. 24 hour limit reached!", "¡Se ha alcanzado el máx. de 24 horas!"},
            {"Tool_Kalender", "Wochentag_Abkuerzung_Schrift_Grossbuchstaben", "Aus", "An",
             "An***[An wenn im Display die Wochentag als Grossbuchstaben angezeigt werden sollen]"},
            {"Tool_ISDN_Monitor_Anruf", "lbl_Display_Ausgabe_Tab_Stop_Pixel", "47", "43", "60"},
            {"Tool_Screenshot_Drucken", "Combo_Rand_Oben_Default", "2,5", "1", "1"},
            {"Main_Hauptfenster", "Hauptmenü Eintrag CD-Player", nullptr, nullptr, "CD-&Player***"},
            {"Mod_Gebietsschema", "Fehler_Trennzeichen_Datum", "Ungültiges Format: Datum-Trennzeichen",
             "Invalid format: date separator", nullptr},
        };
        for (const Zeile& z : zeilen) {
            // fromUtf8 because the literals contain non-ASCII letters such as "ü" and "í".
            const Katalogeintrag* e = k.finden(QString::fromUtf8(z.a), QString::fromUtf8(z.s));
            QVERIFY2(e, z.s);
            if (z.de) QCOMPARE(e->deutsch, QString::fromUtf8(z.de));
            if (z.en) QCOMPARE(e->englisch, QString::fromUtf8(z.en));
            if (z.es) QCOMPARE(e->spanisch, QString::fromUtf8(z.es));
        }
    }

    void own_keys_are_found_and_shadow_nothing()
    {
        // Every row of the own file is well formed and none repeats a key of
        // the language files (the lookup would never reach it).
        QFile f(QStringLiteral(":/plmk/catalogue/eigene.tsv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QStringList fehler;
        // Reading the resource again with an error list shows that it has no malformed or
        // duplicate rows. The equal count shows that eigene() lost none of them.
        const Katalog gelesen = Katalog::aus_tabelle(QString::fromUtf8(f.readAll()), &fehler);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
        QCOMPARE(gelesen.eintraege().size(), Katalog::eigene().eintraege().size());
        for (const Katalogeintrag& e : Katalog::eigene().eintraege()) {
            // A key that standard() held would be answered from there, and the own entry would
            // never be reached.
            QVERIFY2(!k.finden(e.abschnitt, e.schluessel), qPrintable(e.schluessel));
            // The section is upper-cased and the key lower-cased; pointer equality shows suchen
            // returns the own catalogue's entry itself.
            QCOMPARE(Katalog::suchen(e.abschnitt.toUpper(), e.schluessel.toLower()), &e);
        }
        QCOMPARE(Katalog::suchen(QStringLiteral("Programm"), QStringLiteral("MsgBox.cmd_Ja.Caption")),
                 k.finden(QStringLiteral("Programm"), QStringLiteral("MsgBox.cmd_Ja.Caption")));
        // A key that neither catalogue holds gives nullptr.
        QVERIFY(!Katalog::suchen(QStringLiteral("Tool_Screenshot"), QStringLiteral("Nicht_da")));

        const Katalogeintrag* e = Katalog::suchen(QStringLiteral("Tool_Screenshot"), QStringLiteral("Speichern_Fehler"));
        QVERIFY(e);
        QCOMPARE(e->deutsch, QStringLiteral("Die Datei konnte nicht gespeichert werden:"));
        QCOMPARE(e->englisch, QStringLiteral("The file could not be saved:"));
        QCOMPARE(e->spanisch, QStringLiteral("No se pudo guardar el fichero:"));
        e = Katalog::suchen(QStringLiteral("Mod_Bildschirm"), QStringLiteral("Bildschirm_nicht_lesbar"));
        QVERIFY(e);
        QCOMPARE(e->englisch, QStringLiteral("The screen cannot be read in this session (X11 only)."));
    }

    void menu_entries_carry_access_keys()
    {
        for (const Katalogeintrag& e : k.eintraege()) {
        // Not entries: the menu bar's title, the empty-slot word, a file filter.
        const QStringList keine_eintraege = {QStringLiteral("mnuProgramm.Caption"),
                                             QStringLiteral("mnuAudioDateienEintragxLeer"),
                                             QStringLiteral("mnuAudioDateienLadenFilter")};
            // Apart from the three listed keys, every Main_Menue entry must contain '&' in all
            // three languages.
            if (e.abschnitt != u"Main_Menue" || keine_eintraege.contains(e.schluessel))
                continue;
            for (const QString& t : {e.deutsch, e.englisch, e.spanisch})
                QVERIFY2(t.contains(u'&'), qPrintable(e.schluessel + QStringLiteral(": ") + t));
        }
    }

    void lookup_ignores_case_and_rejects_bad_rows()
    {
        QVERIFY(k.finden(QStringLiteral("main_menue"), QStringLiteral("MNUBEENDEN")));
        QVERIFY(!k.finden(QStringLiteral("Main_Menue"), QStringLiteral("mnuNichtDa")));
        // Letters beyond ASCII fold too.
        const Katalog umlaut = Katalog::aus_tabelle(QStringLiteral("Modul\tFehler_beim_Öffnen\ttext\td\te\ts\n"));
        QVERIFY(umlaut.finden(QStringLiteral("MODUL"), QStringLiteral("fehler_beim_öffnen")));
        QVERIFY(umlaut.finden(QStringLiteral("modul"), QStringLiteral("FEHLER_BEIM_ÖFFNEN")));
        QVERIFY(!umlaut.finden(QStringLiteral("modul"), QStringLiteral("fehler_beim_offnen")));
        QStringList fehler;
        // Three rows: the first is taken, the second repeats A / k and the third has three fields.
        // That gives one entry and two reported faults.
        const Katalog t = Katalog::aus_tabelle(QStringLiteral("A\tk\ttext\td\te\ts\nA\tk\ttext\t1\t2\t3\nB\tonly three\tfields\n"), &fehler);
        QCOMPARE(t.eintraege().size(), size_t(1));
        QCOMPARE(fehler.size(), 2);
    }
};

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TstKatalog)
#include "tst_katalog.moc"
