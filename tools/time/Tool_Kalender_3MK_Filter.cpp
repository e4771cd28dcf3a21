/*
 * Builds the calendar's weekday filter window: seven weekday boxes with Monday first, a box for
 * marking today, OK and Cancel, all filled from the calendar's current settings. OK reads the
 * boxes, closes the window and then hands the choices to the calendar's Filter_uebernehmen if the
 * calendar still exists. Cancel only closes. The window deletes itself on close, and its captions
 * come from the language texts in texte_setzen.
 */
#include "Tool_Kalender_3MK_Filter.h"
#include "Tool_Kalender_3MK.h"

#include "Fensterfuehrung.h"
#include "Mod_Platz.h"
#include "Mod_Schrift.h"
#include "Mod_Skin.h"
#include "Mod_Sprache.h"

#include <QCheckBox>
#include <QPushButton>

namespace plmk {

using namespace dreimonat;

namespace {
const QString filterabschnitt = QStringLiteral("Tool_Kalender_3MK_Filter");
} // namespace

Tool_Kalender_3MK_Filter::Tool_Kalender_3MK_Filter(Tool_Kalender_3MK* kalender)
    : Fenster(QStringLiteral("Tool_Kalender_3MK_Filter"), Textziel::Modul, nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_kalender(kalender)
{
    setAttribute(Qt::WA_DeleteOnClose);
    farben(this, Farbe(1).vorder, Farbe(1).hinter, true);
    const auto& e = kalender->Werte();
    for (int i = 0; i < 7; ++i) {
        // Box i shows weekday (i + 1) % 7 + 1 in the 1 = Sunday numbering: i = 0 gives 2, Monday,
        // and i = 6 gives 1, Sunday. Index 0 of filter_tage therefore pairs with Monday.
        auto* c = new QCheckBox(tagesname((i + 1) % 7 + 1), this); // Monday first
        c->setObjectName(QStringLiteral("CheckWochentag(%1)").arg(i + 1));
        c->setGeometry(px(240, 150 + i * 300, 2400, 285));
        c->setChecked(e.filter_tage[size_t(i)]);
        m_tage[size_t(i)] = c;
    }
    m_heute = new QCheckBox(this);
    m_heute->setObjectName(QStringLiteral("CheckAktuellerTag"));
    // Wider than the weekdays: the window has room for a long sentence.
    m_heute->setGeometry(px(240, 2370, 2595, 285));
    m_heute->setChecked(e.filter_heute);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setGeometry(px(240, 2850, 1155, 375));
    m_abbruch = new QPushButton(this);
    m_abbruch->setObjectName(QStringLiteral("cmdCancel"));
    m_abbruch->setGeometry(px(1500, 2850, 1155, 375));
    // Runs after every child exists, so the seven boxes, the today box and both buttons all get
    // the same font and colours.
    for (QWidget* w : findChildren<QWidget*>()) {
        w->setFont(Tahoma(8.25));
        farben(w, Farbe(1).vorder, Farbe(1).hinter, false);
    }
    setFixedSize(px(2895), px(3420));
    // The boxes are read before close(), which under WA_DeleteOnClose schedules the window's
    // deletion. m_kalender is a QPointer, so a calendar destroyed while the filter was open is
    // skipped.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        std::array<bool, 7> tage{};
        for (size_t i = 0; i < 7; ++i)
            tage[i] = m_tage[i]->isChecked();
        const bool heute_markieren = m_heute->isChecked();
        close();
        if (m_kalender)
            m_kalender->Filter_uebernehmen(heute_markieren, tage);
    });
    connect(m_abbruch, &QPushButton::clicked, this, &QWidget::close);
    // The first handler clicks OK and so runs the lambda above; the second only closes, like
    // Cancel.
    Nebenfenster_einrichten(this, [this] { m_ok->click(); }, [this] { close(); });
    laden();
}

void Tool_Kalender_3MK_Filter::texte_setzen()
{
    setWindowTitle(Sprachtext(filterabschnitt, QStringLiteral("Tool_Kalender_3MK_Filter.Caption")));
    m_heute->setText(Sprachtext(filterabschnitt, QStringLiteral("CheckAktuellerTag")));
    m_ok->setText(Sprachtext(filterabschnitt, QStringLiteral("cmdOK.Caption")));
    m_abbruch->setText(Sprachtext(filterabschnitt, QStringLiteral("cmdCancel.Caption")));
}

} // namespace plmk
