#include "Main_Menue.h"

#include "Mod_cCommonDialog.h"
#include "klangplatz.h"

#include "Main_Hauptfenster.h"
#include "Main_Start.h"
#include "Mod_Adressen.h"
#include "Mod_Autostart.h"
#include "Mod_Fensterfunktionen.h"
#include "Mod_Programm.h"

#include "Mod_Variablen.h"
#include "Mod_Sprache.h"
#include "pfade.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Skin.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

namespace plmk {

namespace V = Mod_Variablen;

namespace {
const QString programm = QStringLiteral("Programm");
const QString anzeigen = QStringLiteral("mnuAnzeigenModul");
const QString audio = QStringLiteral("Audio_Dateien");

QAction* eintrag(QMenu* menue, const char* name, bool pruefbar = false)
{
    QAction* a = menue->addAction(QString());
    a->setObjectName(QString::fromUtf8(name));
    a->setCheckable(pruefbar);
    return a;
}

QMenu* untermenue(QMenu* menue, const QString& name)
{
    QMenu* m = menue->addMenu(QString());
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

// The modules that own a sound slot.
bool mnuAudioDateien_Positivliste(const QString& schluessel)
{
    return Klangplaetze().contains(schluessel);
}

QString menuetext(const char* schluessel)
{
    return Sprachtext(QStringLiteral("Main_Menue"), QLatin1String(schluessel));
}
} // namespace

Main_Menue::Main_Menue()
{
    setObjectName(QStringLiteral("Main_Menue"));
    bauen();
}

Main_Menue::~Main_Menue()
{
    delete m_programm;
    delete m_systray;
}

void Main_Menue::bauen()
{
    m_programm = new QMenu;
    m_programm->setObjectName(QStringLiteral("mnuProgramm"));

    QMenu* einstellungen = untermenue(m_programm, QStringLiteral("mnuEinstellungen"));
    QMenu* autostart = untermenue(einstellungen, QStringLiteral("mnuAutostart"));
    QAction* mit_start = eintrag(autostart, "mnuAutostartMitWindowsStarten", true);
    connect(mit_start, &QAction::triggered, this, [this] { autostart_umschalten(); });
    einstellungen->addSeparator();

    QMenu* ansicht = untermenue(einstellungen, QStringLiteral("mnuAnzeigen"));
    for (int i = 1; i <= Modulzahl(); ++i) {
        QAction* a = ansicht->addAction(QString());
        a->setObjectName(QStringLiteral("mnuAnzeigenModul%1").arg(i));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] { anzeigen_umschalten(i); });
        m_anzeigen_modul.append(a);
    }
    ansicht->addSeparator();
    connect(eintrag(ansicht, "mnuAnzeigenModulAlleEinblenden"), &QAction::triggered, this, [this] { alle_anzeigen(true); });
    connect(eintrag(ansicht, "mnuAnzeigenModulAlleAusblenden"), &QAction::triggered, this, [this] { alle_anzeigen(false); });
    einstellungen->addSeparator();

    QMenu* audiomenue = untermenue(einstellungen, QStringLiteral("mnuAudioDateien"));
    for (int s = 1; s <= 3; ++s) {
        const size_t k = size_t(s - 1);
        m_klang_eintrag[k] = untermenue(audiomenue, QStringLiteral("mnuAudioDateienEintrag%1").arg(s));
        m_klang_datei[k] = untermenue(m_klang_eintrag[k], QStringLiteral("mnuAudioDateienEintrag%1Datei").arg(s));
        m_klang_an[k] = m_klang_datei[k]->addAction(QString());
        m_klang_an[k]->setObjectName(QStringLiteral("mnuAudioDateienEintrag%1An").arg(s));
        m_klang_an[k]->setCheckable(true);
        m_klang_aus[k] = m_klang_datei[k]->addAction(QString());
        m_klang_aus[k]->setObjectName(QStringLiteral("mnuAudioDateienEintrag%1Aus").arg(s));
        m_klang_aus[k]->setCheckable(true);
        m_klang_eintrag[k]->addSeparator();
        m_klang_laden[k] = m_klang_eintrag[k]->addAction(QString());
        m_klang_laden[k]->setObjectName(QStringLiteral("mnuAudioDateienEintrag%1DateiLaden").arg(s));
        connect(m_klang_an[k], &QAction::triggered, this, [this, s] { klang_status(s, true); });
        connect(m_klang_aus[k], &QAction::triggered, this, [this, s] { klang_status(s, false); });
        connect(m_klang_laden[k], &QAction::triggered, this, [this, s] { klang_laden(s); });
    }
    einstellungen->addSeparator();

    QMenu* design = untermenue(einstellungen, QStringLiteral("mnuDesign"));
    QMenu* display = untermenue(design, QStringLiteral("mnuDesignDisplay"));
    const auto anzeige = [](const char* wert) {
        return [wert] {
            V::Display = QLatin1String(wert);
            Skin_wechseln();
        };
    };
    connect(eintrag(display, "mnuDesignDisplayHell", true), &QAction::triggered, this, anzeige("Display1"));
    connect(eintrag(display, "mnuDesignDisplayDunkel", true), &QAction::triggered, this, anzeige("Display2"));
    QMenu* hintergrund = untermenue(design, QStringLiteral("mnuDesignHintergrund"));
    const auto skin = [](const char* wert) {
        return [wert] {
            V::Skin = QLatin1String(wert);
            Skin_wechseln();
        };
    };
    connect(eintrag(hintergrund, "mnuDesignHintergrundSilber", true), &QAction::triggered, this, skin("Skin3"));
    connect(eintrag(hintergrund, "mnuDesignHintergrundBlau", true), &QAction::triggered, this, skin("Skin1"));
    connect(eintrag(hintergrund, "mnuDesignHintergrundBraun", true), &QAction::triggered, this, skin("Skin2"));
    einstellungen->addSeparator();

    QMenu* profilmenue = untermenue(einstellungen, QStringLiteral("mnuBenutzerprofil"));
    QMenu* benutzer = untermenue(profilmenue, QStringLiteral("mnuBenutzerprofilUser"));
    connect(eintrag(benutzer, "mnuBenutzerprofilUserAn", true), &QAction::triggered, this, [this] { profil(true); });
    connect(eintrag(benutzer, "mnuBenutzerprofilUserAus", true), &QAction::triggered, this, [this] { profil(false); });
    einstellungen->addSeparator();

    QMenu* sprache = untermenue(einstellungen, QStringLiteral("mnuSprache"));
    connect(eintrag(sprache, "mnuSpracheEnglisch", true), &QAction::triggered, this, [this] {
        Sprache_wechseln(QStringLiteral("Englisch"));
        Menue_aktualisieren();
    });
    connect(eintrag(sprache, "mnuSpracheDeutsch", true), &QAction::triggered, this, [this] {
        Sprache_wechseln(QStringLiteral("Deutsch"));
        Menue_aktualisieren();
    });
    m_programm->addSeparator();

    QMenu* info = untermenue(m_programm, QStringLiteral("mnuInfo"));
    connect(eintrag(info, "mnuInfoHilfe"), &QAction::triggered, this, [] { Hilfe_oeffnen(); });
    info->addSeparator();
    connect(eintrag(info, "mnuInfoHomepage"), &QAction::triggered, this, [] { Dokument_oeffnen(Homepage_Adresse); });
    connect(eintrag(info, "mnuInfoEmail"), &QAction::triggered, this, [] { Dokument_oeffnen(Email_Adresse); });
    connect(eintrag(info, "mnuInfoUpdateCheck"), &QAction::triggered, this, [] {
        if (Sprachangaben_zu(V::Sprache))
            Dokument_oeffnen(V::Update_Seite);
    });
    info->addSeparator();
    connect(eintrag(info, "mnuInfoUeberpellmarktoolbox"), &QAction::triggered, this, [] { Info_zeigen(); });
    m_programm->addSeparator();
    connect(eintrag(m_programm, "mnuImVordergrund", true), &QAction::triggered, this, [this] { vordergrund_umschalten(); });
    m_programm->addSeparator();
    connect(eintrag(m_programm, "mnuBeenden"), &QAction::triggered, this, [] { Beenden_fragen(); });

    m_systray = new QMenu;
    m_systray->setObjectName(QStringLiteral("mnuSystray"));
    connect(eintrag(m_systray, "mnuSystray_ProgrammÖffnen"), &QAction::triggered, this, [] { Hauptfenster_zeigen(); });
    m_systray->addSeparator();
    connect(eintrag(m_systray, "mnuSystray_Beenden"), &QAction::triggered, this, [] { Beenden_fragen(); });

    // The autostart mark follows the setting read at start.
    mit_start->setChecked(V::Autostart);
}

void Main_Menue::texte_setzen()
{
    static const char* const menues[] = {
        "mnuEinstellungen", "mnuAutostart", "mnuAnzeigen", "mnuAudioDateien", "mnuDesign", "mnuDesignDisplay",
        "mnuDesignHintergrund", "mnuBenutzerprofil", "mnuSprache", "mnuInfo",
    };
    static const char* const eintraege[] = {
        "mnuAutostartMitWindowsStarten", "mnuAnzeigenModulAlleEinblenden", "mnuAnzeigenModulAlleAusblenden",
        "mnuDesignDisplayHell", "mnuDesignDisplayDunkel", "mnuDesignHintergrundBlau", "mnuDesignHintergrundBraun",
        "mnuDesignHintergrundSilber", "mnuBenutzerprofilUserAn", "mnuBenutzerprofilUserAus", "mnuSpracheEnglisch",
        "mnuSpracheDeutsch", "mnuInfoHilfe", "mnuInfoHomepage", "mnuInfoEmail", "mnuInfoUpdateCheck",
        "mnuInfoUeberpellmarktoolbox", "mnuImVordergrund", "mnuBeenden",
    };
    m_programm->setTitle(menuetext("mnuProgramm.Caption"));
    for (const char* name : menues) {
        if (QMenu* m = m_programm->findChild<QMenu*>(QString::fromUtf8(name)))
            m->setTitle(menuetext(name));
    }
    for (const char* name : eintraege) {
        if (QAction* a = m_programm->findChild<QAction*>(QString::fromUtf8(name)))
            a->setText(menuetext(name));
    }
    const QString laden = menuetext("mnuAudioDateienEintragxDateiLaden");
    const QString an = menuetext("mnuAudioDateienEintragxAn");
    const QString aus = menuetext("mnuAudioDateienEintragxAus");
    for (size_t k = 0; k < 3; ++k) {
        m_klang_laden[k]->setText(laden);
        m_klang_an[k]->setText(an);
        m_klang_aus[k]->setText(aus);
    }
    AudioDatei_Leer_Text = menuetext("mnuAudioDateienEintragxLeer");
    AudioDatei_Filter_Text = menuetext("mnuAudioDateienLadenFilter");
}

void Main_Menue::systray_texte_setzen()
{
    const QString abschnitt = QStringLiteral("Systray");
    m_systray->findChild<QAction*>(QStringLiteral("mnuSystray_ProgrammÖffnen"))
        ->setText(Sprachtext(abschnitt, QStringLiteral("mnuSystray_ProgrammÖffnen")));
    m_systray->findChild<QAction*>(QStringLiteral("mnuSystray_Beenden"))
        ->setText(Sprachtext(abschnitt, QStringLiteral("mnuSystray_Beenden")));
}

QString Main_Menue::mnuAnzeigenModul_auswerten_entladen(const QString& uebergabe, bool schliessen)
{
    Main_Hauptfenster* h = Hauptfenster();
    if (!h)
        return {};
    for (const Modul& m : Module()) {
        if (uebergabe == h->Menue_Eintrag(m.nummer)) {
            if (schliessen)
                h->Modul_schliessen(m);
            return QLatin1String(m.schluessel);
        }
    }
    return {};
}

void Main_Menue::anzeigen_umschalten(int i)
{
    QAction* a = mnuAnzeigenModul(i);
    const QString schluessel = mnuAnzeigenModul_auswerten_entladen(Hotkey_entfernen(a->text()), false);
    if (schluessel.isEmpty())
        return;
    // The action has already flipped its mark: write the new state.
    schalter_setzen(anzeigen, schluessel, a->isChecked());
    Programmtexte_setzen(QStringLiteral("Main_Hauptmenue_aktualisieren"));
    Menue_aktualisieren();
}

void Main_Menue::alle_anzeigen(bool an)
{
    for (int i = 1; i <= Modulzahl(); ++i) {
        const QString schluessel =
            mnuAnzeigenModul_auswerten_entladen(Hotkey_entfernen(mnuAnzeigenModul(i)->text()), false);
        if (!schluessel.isEmpty())
            schalter_setzen(anzeigen, schluessel, an);
    }
    Programmtexte_setzen(QStringLiteral("Main_Hauptmenue_aktualisieren"));
    Menue_aktualisieren();
}

void Main_Menue::klang_status(int slot, bool an)
{
    const Klangplatz& k = klangplatz(slot);
    if (k.schluessel.isEmpty())
        return;
    schalter_setzen(audio, k.schluessel + QStringLiteral("_Status"), an);
    Menue_aktualisieren();
}

void Main_Menue::klang_laden(int slot)
{
    const Klangplatz& k = klangplatz(slot);
    if (k.schluessel.isEmpty())
        return;
    // The common dialog's form: description and patterns, split by "|".
    const QString datei = Klangdatei_waehlen(AudioDatei_Filter_Text + QStringLiteral(" (*.mp3; *.wav)|*.mp3; *.wav"));
    if (datei.isEmpty() || !QFileInfo(datei).isFile())
        return;
    Einstellung_setzen(audio, k.schluessel, datei);
    Menue_aktualisieren();
}

void Main_Menue::profil(bool an)
{
    V::Userprofil_Status = an;
    V::Benutzerprofil = an ? Benutzername() : QStringLiteral("All");
    // Always in the user's own section: it decides which sections the rest uses.
    Einstellung_schreiben(Einstellungsdatei(), u'(' + Benutzername() + QStringLiteral(") Programm"),
                          QStringLiteral("Programm_Userprofil_Status"), an_aus(an));
    Menue_aktualisieren();
}

void Main_Menue::autostart_umschalten()
{
    QAction* a = m_programm->findChild<QAction*>(QStringLiteral("mnuAutostartMitWindowsStarten"));
    if (a->isChecked()) {
        V::Autostart = true;
        Autostart_eintragen(QStringLiteral("pellkit"), QCoreApplication::applicationFilePath());
    } else {
        V::Autostart = false;
        Autostart_entfernen(QStringLiteral("pellkit"));
    }
    schalter_setzen(programm, QStringLiteral("Autostart"), V::Autostart);
}

void Main_Menue::vordergrund_umschalten()
{
    QAction* a = m_programm->findChild<QAction*>(QStringLiteral("mnuImVordergrund"));
    V::Vordergrund_Modus = a->isChecked();
    if (Main_Hauptfenster* h = Hauptfenster())
        Vordergrund_setzen(h, a->isChecked());
    schalter_setzen(programm, QStringLiteral("Vordergrund-Modus"), V::Vordergrund_Modus);
}

void Main_Menue::AudioDatei_Laden(int slot, const QString& schluessel)
{
    Klangplatz& k = m_klang[size_t(slot - 1)];
    const size_t i = size_t(slot - 1);
    k.schluessel = schluessel;
    const Klangplatz_Zustand z = Klangplatz_lesen(schluessel);
    k.datei = z.datei;
    k.an = z.an;
    k.name = QFileInfo(k.datei).isFile() ? QFileInfo(k.datei).fileName() : AudioDatei_Leer_Text;
    m_klang_datei[i]->setTitle(k.name);
    const bool an = k.an;
    m_klang_an[i]->setChecked(an);
    m_klang_an[i]->setEnabled(!an);
    m_klang_aus[i]->setChecked(!an);
    m_klang_aus[i]->setEnabled(an);
    m_klang_datei[i]->setEnabled(k.name != AudioDatei_Leer_Text);
    m_klang_laden[i]->setEnabled(true);
}

void Main_Menue::Menue_aktualisieren()
{
    const auto markieren = [this](const char* name, bool an) {
        if (QAction* a = m_programm->findChild<QAction*>(QString::fromUtf8(name)))
            a->setChecked(an);
    };
    markieren("mnuDesignHintergrundBlau", V::Skin == u"Skin1");
    markieren("mnuDesignHintergrundBraun", V::Skin == u"Skin2");
    markieren("mnuDesignHintergrundSilber", V::Skin == u"Skin3");
    markieren("mnuDesignDisplayHell", V::Display == u"Display1");
    markieren("mnuDesignDisplayDunkel", V::Display == u"Display2");

    m_programm->findChild<QMenu*>(QStringLiteral("mnuBenutzerprofilUser"))->setTitle(Benutzername());
    const auto mark_sperre = [this](const char* name, bool an) {
        QAction* a = m_programm->findChild<QAction*>(QString::fromUtf8(name));
        a->setChecked(an);
        a->setEnabled(!an);
    };
    mark_sperre("mnuBenutzerprofilUserAn", V::Userprofil_Status);
    mark_sperre("mnuBenutzerprofilUserAus", !V::Userprofil_Status);
    mark_sperre("mnuSpracheEnglisch", V::Sprache == u"Englisch");
    mark_sperre("mnuSpracheDeutsch", V::Sprache == u"Deutsch");
    markieren("mnuAutostartMitWindowsStarten", V::Autostart);
    markieren("mnuImVordergrund", V::Vordergrund_Modus);

    int markiert = 0;
    for (QAction* a : m_anzeigen_modul)
        markiert += a->isChecked();
    m_programm->findChild<QAction*>(QStringLiteral("mnuAnzeigenModulAlleEinblenden"))->setEnabled(markiert < Modulzahl());
    m_programm->findChild<QAction*>(QStringLiteral("mnuAnzeigenModulAlleAusblenden"))->setEnabled(markiert > 0);

    int slot = 1;
    for (int i = 1; i <= Modulzahl() && slot <= 3; ++i) {
        QAction* a = mnuAnzeigenModul(i);
        const QString schluessel = mnuAnzeigenModul_auswerten_entladen(Hotkey_entfernen(a->text()), false);
        if (mnuAudioDateien_Positivliste(schluessel)) {
            m_klang_eintrag[size_t(slot - 1)]->setTitle(a->text());
            m_klang[size_t(slot - 1)].schluessel = schluessel;
            ++slot;
        }
    }
    for (int s = 1; s <= 3; ++s) {
        if (!m_klang[size_t(s - 1)].schluessel.isEmpty())
            AudioDatei_Laden(s, m_klang[size_t(s - 1)].schluessel);
    }
}

} // namespace plmk
