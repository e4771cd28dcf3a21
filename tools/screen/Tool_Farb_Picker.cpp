/*
 * Builds the colour picker's view and runs it on a 50 ms timer, started by Farb_Picker_aktivieren
 * and stopped by Farb_Picker_deaktivieren. Each tick grabs a small square of screen around the
 * pointer, shows it enlarged and takes the pixel under the pointer as the colour; farbe_zeigen
 * then writes that colour as text in the chosen mode and paints the swatches with it. In a portal
 * session the timer switches instead to a clickable view, and the colour comes from the desktop
 * portal's callback.
 */
#include "Tool_Farb_Picker.h"

#include "Mod_Bildschirmlogik.h"
#include "bildschirm_nicht_lesbar.h"
#include "bildschirmleser.h"

#include "Mod_Steuerelemente.h"
#include "Mod_Platz.h"
#include "Mod_Schrift.h"
#include "Mod_Variablen.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Skin.h"

#include <QLabel>
#include <QPushButton>

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Tool_Farb_Picker");
}

Tool_Farb_Picker::Tool_Farb_Picker() : Modulfenster(QStringLiteral("Tool_Farb_Picker"))
{
    QWidget* c = container();
    m_hintergrund = new QLabel(c);
    m_hintergrund->setObjectName(QStringLiteral("Display_Hintergrund"));
    m_hintergrund->setGeometry(px(172, 135, 1470, 1470));
    Farbrolle_setzen(m_hintergrund, Farbrolle::Display);

    m_display = new QLabel(c);
    m_display->setObjectName(QStringLiteral("Display_Farb_Picker"));
    m_display->setGeometry(px(187, 150, 1440, 1440));
    Farbrolle_setzen(m_display, Farbrolle::Display);

    m_piccolor = new QLabel(m_display);
    m_piccolor->setObjectName(QStringLiteral("piccolor"));
    m_piccolor->setGeometry(px(675, 675, 105, 105));
    m_piccolor->setAutoFillBackground(true);
    m_piccolor->setFrameShape(QFrame::Box);

    m_hinweis = Hinweisfeld(m_display);

    // Over the whole view, seen only in a Wayland session: the view itself
    // is what the user clicks to pick.
    m_aufnehmen = new QPushButton(m_display);
    m_aufnehmen->setObjectName(QStringLiteral("cmd_Farbe_aufnehmen"));
    m_aufnehmen->setGeometry(m_display->rect());
    m_aufnehmen->setFlat(true);
    m_aufnehmen->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    m_aufnehmen->setCursor(Qt::PointingHandCursor);
    m_aufnehmen->hide();
    connect(m_aufnehmen, &QPushButton::clicked, this, &Tool_Farb_Picker::cmd_Farbe_aufnehmen_Click);

    m_label_farbe = new QLabel(c);
    m_label_farbe->setObjectName(QStringLiteral("Label_Farbe"));
    m_label_farbe->setGeometry(px(187, 1680, 1440, 375));

    m_lbl_rgb = new QLabel(m_label_farbe);
    m_lbl_rgb->setObjectName(QStringLiteral("lbl_RGB"));
    m_lbl_rgb->setGeometry(m_label_farbe->rect());
    m_lbl_rgb->setAlignment(Qt::AlignCenter);
    m_lbl_rgb->setFont(Tahoma(7.5));

    int oben = 2220;
    // Three mode buttons stacked 390 units apart from 2220, each 330 high; a click passes its own
    // mode text to mode_setzen through the captured copy m.
    for (auto [knopf, name, mode] : {std::tuple{&m_rgb, "cmd_RGB", "RGB"}, std::tuple{&m_html, "cmd_HTML", "HTML"},
                                    std::tuple{&m_web, "cmd_HTML_Web", "HTML_Web"}}) {
        *knopf = Schaltflaeche(c, name, 187, oben, 1440, 330);
        const QString m = QLatin1String(mode);
        connect(*knopf, &QPushButton::clicked, this, [this, m] { mode_setzen(m); });
        oben += 390;
    }

    m_timer.setObjectName(QStringLiteral("Timer_Farb_Picker"));
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &Tool_Farb_Picker::Timer_Farb_Picker_Timer);

    // m_mode must be set before knoepfe_aktualisieren, which disables the current mode's button; a
    // stored text other than the three modes leaves all three buttons enabled and shows RGB
    // values.
    m_mode = Einstellung(abschnitt, QStringLiteral("Mode_Picker"), QStringLiteral("RGB"));
    knoepfe_aktualisieren();
    laden();
}

void Tool_Farb_Picker::Farb_Picker_aktivieren()
{
    m_timer.start();
}

void Tool_Farb_Picker::Farb_Picker_deaktivieren()
{
    m_timer.stop();
}

void Tool_Farb_Picker::mode_setzen(const QString& mode)
{
    // The choice is saved to the settings at once, and then the prefix and tooltip are read again
    // for the new mode.
    m_mode = mode;
    knoepfe_aktualisieren();
    Einstellung_setzen(abschnitt, QStringLiteral("Mode_Picker"), m_mode);
    text_aktualisieren();
}

void Tool_Farb_Picker::knoepfe_aktualisieren()
{
    m_rgb->setEnabled(m_mode != u"RGB");
    m_html->setEnabled(m_mode != u"HTML");
    m_web->setEnabled(m_mode != u"HTML_Web");
}

void Tool_Farb_Picker::texte_setzen()
{
    m_rgb->setText(Sprachtext(abschnitt, QStringLiteral("cmd_RGB.Caption")));
    m_rgb->setToolTip(Sprachtext(abschnitt, QStringLiteral("cmd_RGB.ToolTipText")));
    m_html->setText(Sprachtext(abschnitt, QStringLiteral("cmd_HTML.Caption")));
    m_html->setToolTip(Sprachtext(abschnitt, QStringLiteral("cmd_HTML.ToolTipText")));
    m_web->setText(Sprachtext(abschnitt, QStringLiteral("cmd_HTML_Web.Caption")));
    m_web->setToolTip(Sprachtext(abschnitt, QStringLiteral("cmd_HTML_Web.ToolTipText")));
    // The generic hint is set first and is replaced by the portal hint only once the portal view
    // is active.
    m_hinweis->setText(Bildschirm_nicht_lesbar_Text());
    if (m_portal_ansicht)
        portal_hinweis_zeigen();
    text_aktualisieren();
}

void Tool_Farb_Picker::portal_hinweis_zeigen()
{
    const QString wie = Sprachtext(abschnitt, QStringLiteral("Hinweis_Wayland"));
    const QString fehler = Portal_Text(m_portalstatus);
    // When Portal_Text gives an error text for the last status, it takes the hint's place; the
    // button's tooltip always keeps the how-to text.
    m_hinweis->setText(fehler.isEmpty() ? wie : fehler);
    m_aufnehmen->setToolTip(wie);
}

void Tool_Farb_Picker::cmd_Farbe_aufnehmen_Click()
{
    // Disabled until the callback runs, so a second portal request cannot start while one is still
    // open.
    m_aufnehmen->setEnabled(false);
    plattform::Programm_Desktopportal().farbe_waehlen(this, [this](const plattform::Portalfarbe& antwort) {
        m_aufnehmen->setEnabled(true);
        // A cancelled pick leaves the last colour and the hint as they were.
        if (antwort.status == plattform::Portalstatus::Abgebrochen)
            return;
        // Any status other than a cancel is kept for portal_hinweis_zeigen; only Ok also replaces
        // the colour, so a failure keeps the previous one.
        m_portalstatus = antwort.status;
        if (antwort.status == plattform::Portalstatus::Ok) {
            m_farbe = antwort.farbe;
            m_gelesen = true;
            farbe_zeigen();
        }
        portal_hinweis_zeigen();
    });
}

void Tool_Farb_Picker::text_aktualisieren()
{
    // The mode's language texts are read here, when the texts or the mode
    // change, not at every 50 ms tick.
    if (m_mode == u"HTML") {
        m_vorsatz = text("Bezeichner_HTML");
        m_lbl_rgb->setToolTip(text("Bezeichner_HTML_ToolTipText"));
    } else if (m_mode == u"HTML_Web") {
        m_vorsatz = text("Bezeichner_HTML_Web");
        m_lbl_rgb->setToolTip(text("Bezeichner_HTML_Web_ToolTipText"));
    } else {
        // Only the RGB prefix gets a separating space; the HTML prefixes are joined to the code
        // directly.
        m_vorsatz = text("lbl_RGB.Caption") + u' ';
        m_lbl_rgb->setToolTip(text("lbl_RGB.ToolTipText"));
    }
    farbe_zeigen();
}

void Tool_Farb_Picker::farbe_zeigen()
{
    // Example for (255,128,0): HTML gives "#FF8000", web-safe gives "#FF9900" (128 is 2 x 51 with
    // a remainder of 26, so it rounds up to 153), and RGB gives "255,128,0".
    const QString code = m_mode == u"HTML"       ? HTML_Code(m_farbe)
                       : m_mode == u"HTML_Web" ? Websicherer_Code(HTML_Code(m_farbe))
                                               : RGB_Werte(m_farbe);
    // Nothing read yet: no colour to name.
    m_lbl_rgb->setText(m_gelesen ? m_vorsatz + code : QString());
    QPalette schrift = m_lbl_rgb->palette();
    // For (255,128,0) one channel is at or below 100, so the text is drawn in the inverse colour,
    // (0,127,255).
    schrift.setColor(QPalette::WindowText, Textfarbe_auf(m_farbe));
    m_lbl_rgb->setPalette(schrift);
    for (QLabel* l : {m_label_farbe, m_piccolor}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, m_farbe);
        l->setPalette(pal);
    }
    // An empty swatch until a colour is read: black there would read as black.
    m_label_farbe->setAutoFillBackground(m_gelesen);
}

void Tool_Farb_Picker::Timer_Farb_Picker_Timer()
{
    // In the tray or minimised nobody looks: no screen reading.
    if (!zu_sehen())
        return;
    plattform::Bildschirmleser& leser = plattform::Programm_Bildschirmleser();
    if (leser.portal_sitzung()) {
        // Nothing to follow: the view says how to pick instead.
        if (!m_portal_ansicht) {
            m_portal_ansicht = true;
            m_display->setPixmap(QPixmap());
            m_piccolor->hide();
            portal_hinweis_zeigen();
            m_hinweis->show();
            m_aufnehmen->show();
        }
        return;
    }
    const QPoint zeiger = leser.zeiger();
    // With a side of 96 and zoom 5, the source is round(19.2) = 19 pixels square, with its
    // top-left corner 9 pixels left of and above the pointer.
    const QRect quelle = Quellrechteck(zeiger, ansicht, zoom);
    const QImage bild = leser.greifen(quelle);
    // The last colour and m_gelesen are kept, so the label still names the previous reading while
    // the hint is shown.
    if (bild.isNull()) {
        m_display->setPixmap(QPixmap());
        m_hinweis->show();
        m_piccolor->hide();
        return;
    }
    m_hinweis->hide();
    m_piccolor->show();
    // FastTransformation repeats each source pixel as a block instead of blending, so single
    // pixels stay distinct in the 19-to-96 enlargement.
    m_display->setPixmap(QPixmap::fromImage(bild.scaled(ansicht, ansicht, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    // The pixel under the pointer itself, whatever the view's scale.
    m_farbe = bild.pixelColor(zeiger - quelle.topLeft());
    m_gelesen = true;
    farbe_zeigen();
}

} // namespace plmk
