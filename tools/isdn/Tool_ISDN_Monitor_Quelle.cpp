/*
 * Shows a fixed-size window where the user picks where the monitor's calls come from, the ISDN
 * adapter or a router address, and hands that choice to the monitor. The constructor builds the
 * widgets, checks the option and fills the address stored in the settings, then connects the
 * router option so the address row is usable only while the router is chosen. texte_setzen places
 * the address row after the captions are known, because the box starts where its caption ends.
 * cmd_OK_Click checks the address only for the router, passes source and address to the monitor if
 * it still exists, and closes.
 */
#include "Tool_ISDN_Monitor_Quelle.h"

#include "Tool_ISDN_Monitor.h"
#include "routerquelle.h"

#include "Fensterfuehrung.h"
#include "Mod_Platz.h"
#include "Mod_Schrift.h"
#include "Mod_Skin.h"
#include "Mod_Sprache.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Tool_ISDN_Monitor_Quelle");
constexpr int breite = 300, hoehe = 170;
} // namespace

Tool_ISDN_Monitor_Quelle::Tool_ISDN_Monitor_Quelle(Tool_ISDN_Monitor* monitor)
    : Fenster(abschnitt, Textziel::Modul, nullptr, Festfenster_Flags), m_monitor(monitor)
{
    // The two callbacks are the accept and cancel actions of the window, the same ones the OK and
    // Cancel buttons run.
    Festfenster_einrichten(this, QSize(breite, hoehe), [this] { cmd_OK_Click(); }, [this] { close(); });

    opt_ISDN = new QRadioButton(this);
    opt_ISDN->setObjectName(QStringLiteral("opt_ISDN"));
    opt_ISDN->setGeometry(12, 10, breite - 24, 20);
    opt_Router = new QRadioButton(this);
    opt_Router->setObjectName(QStringLiteral("opt_Router"));
    opt_Router->setGeometry(12, 34, breite - 24, 20);
    lbl_Router_Adresse = new QLabel(this);
    lbl_Router_Adresse->setObjectName(QStringLiteral("lbl_Router_Adresse"));
    tb_Router_Adresse = new QLineEdit(this);
    tb_Router_Adresse->setObjectName(QStringLiteral("tb_Router_Adresse"));
    tb_Router_Adresse->setPlaceholderText(QStringLiteral("192.168.178.1:%1").arg(Routerquelle::Standardport));
    lbl_Fehler = new QLabel(this);
    lbl_Fehler->setObjectName(QStringLiteral("lbl_Fehler"));
    lbl_Fehler->setGeometry(12, 88, breite - 24, 32);
    lbl_Fehler->setWordWrap(true);
    cmd_OK = new QPushButton(this);
    cmd_OK->setObjectName(QStringLiteral("cmd_OK"));
    // OK sits 6 px left of Cancel at the bottom right: with breite 300, OK starts at 300 - 180 -
    // 18 = 102 and ends at 192, Cancel starts at 300 - 90 - 12 = 198.
    cmd_OK->setGeometry(breite - 2 * 90 - 18, hoehe - 35, 90, 25);
    cmd_Abbrechen = new QPushButton(this);
    cmd_Abbrechen->setObjectName(QStringLiteral("cmd_Abbrechen"));
    cmd_Abbrechen->setGeometry(breite - 90 - 12, hoehe - 35, 90, 25);
    for (QWidget* w : {static_cast<QWidget*>(opt_ISDN), static_cast<QWidget*>(opt_Router),
                       static_cast<QWidget*>(lbl_Router_Adresse), static_cast<QWidget*>(lbl_Fehler)})
        Farbrolle_setzen(w, Farbrolle::Fenster);
    Farbrolle_setzen(tb_Router_Adresse, Farbrolle::Feld);
    Farbrolle_setzen(cmd_OK, Farbrolle::Knopf);
    Farbrolle_setzen(cmd_Abbrechen, Farbrolle::Knopf);

    // Any stored source other than the router checks the ISDN option.
    const bool router = Tool_ISDN_Monitor::Quelle_aus_Einstellungen() == Tool_ISDN_Monitor::Quelle_Router;
    (router ? opt_Router : opt_ISDN)->setChecked(true);
    tb_Router_Adresse->setText(Routerquelle::Adresse_aus_Einstellungen());

    // toggled fires whether the router option is checked or unchecked, so each switch sets the
    // address row anew and clears a shown error.
    connect(opt_Router, &QRadioButton::toggled, this, &Tool_ISDN_Monitor_Quelle::steuerung_setzen);
    connect(cmd_OK, &QPushButton::clicked, this, &Tool_ISDN_Monitor_Quelle::cmd_OK_Click);
    connect(cmd_Abbrechen, &QPushButton::clicked, this, &QWidget::close);

    Fenster_zentrieren(this);
    laden();
    // The option was checked before the connection existed, so the first enabled state has to be
    // set here by hand.
    steuerung_setzen();
}

void Tool_ISDN_Monitor_Quelle::texte_setzen()
{
    setWindowTitle(text("Tool_ISDN_Monitor_Quelle.Caption"));
    opt_ISDN->setText(text("opt_ISDN.Caption"));
    opt_Router->setText(text("opt_Router.Caption"));
    lbl_Router_Adresse->setText(text("lbl_Router_Adresse.Caption"));
    cmd_OK->setText(text("cmd_OK.Caption"));
    cmd_Abbrechen->setText(text("cmd_Abbrechen.Caption"));
    // The box starts after its caption, whatever the language.
    const int links = 30 + lbl_Router_Adresse->fontMetrics().horizontalAdvance(lbl_Router_Adresse->text()) + 8;
    // For a caption 100 px wide, links is 30 + 100 + 8 = 138: the label is 108 px wide and the box
    // runs from 138 for 300 - 138 - 12 = 150 px.
    lbl_Router_Adresse->setGeometry(30, 60, links - 30, 22);
    tb_Router_Adresse->setGeometry(links, 60, breite - links - 12, 22);
    // An error already shown is fetched again in the new language; an empty one stays empty.
    if (!lbl_Fehler->text().isEmpty())
        lbl_Fehler->setText(text("Fehler_Adresse"));
}

void Tool_ISDN_Monitor_Quelle::steuerung_setzen()
{
    tb_Router_Adresse->setEnabled(opt_Router->isChecked());
    lbl_Router_Adresse->setEnabled(opt_Router->isChecked());
    lbl_Fehler->clear();
}

bool Tool_ISDN_Monitor_Quelle::cmd_OK_Click()
{
    // The address is trimmed before the check and passed trimmed to the monitor, for either
    // source.
    const QString adresse = tb_Router_Adresse->text().trimmed();
    if (opt_Router->isChecked()) {
        QString host;
        quint16 port = 0;
        // Only whether the address splits matters here; host and port are not used. On failure the
        // window stays open with focus in the box.
        if (!Routerquelle::Adresse_zerlegen(adresse, host, port)) {
            lbl_Fehler->setText(Sprachtext(abschnitt, QStringLiteral("Fehler_Adresse")));
            tb_Router_Adresse->setFocus();
            return false;
        }
    }
    // m_monitor is a QPointer: if the monitor is gone the choice is dropped, but the window still
    // closes.
    if (m_monitor)
        m_monitor->Quelle_waehlen(opt_Router->isChecked() ? Tool_ISDN_Monitor::Quelle_Router
                                                          : Tool_ISDN_Monitor::Quelle_ISDN,
                                  adresse);
    close();
    return true;
}

} // namespace plmk
