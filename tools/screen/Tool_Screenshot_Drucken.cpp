/*
 * Runs the print window of the screenshot tool. Druckdialog_aufrufen loads the stored choices and
 * brings it forward. The print button opens the system print dialog and, when the dialog reports
 * OK, turns both margins into millimetres. Druckrechteck builds the target rectangle from them,
 * the printer's offset, the picture size and the percent size, and the picture is drawn; the
 * window closes either way. beim_schliessen stores the choices and runs the owner's callback; the
 * destructor runs it only if closing did not.
 */
#include "Tool_Screenshot_Drucken.h"

#include "Fensterfuehrung.h"
#include "Mod_Platz.h"
#include "Mod_Schrift.h"
#include "Mod_Main_Einstellungen.h"
#include "Mod_Skin.h"
#include "Mod_Steuerelemente.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>

namespace plmk {

namespace {
const QString abschnitt = QStringLiteral("Tool_Screenshot_Drucken");

} // namespace

QPointF Drucker_Offset_mm(const QPrinter& drucker)
{
    // The top-left of the paintable rectangle in millimetres is the unprintable border at the left
    // and top edge.
    return drucker.pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
}

bool Bild_drucken(QPrinter& drucker, const QImage& bild, const QRectF& mm)
{
    QPainter maler;
    if (!maler.begin(&drucker))
        return false;
    // Example: at 600 dpi one millimetre is 23.62 dots, so a 10 mm margin starts 236.2 dots in.
    const double punkte_pro_mm = drucker.resolution() / 25.4;
    const QRectF ziel(mm.x() * punkte_pro_mm, mm.y() * punkte_pro_mm, mm.width() * punkte_pro_mm,
                      mm.height() * punkte_pro_mm);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    // An empty target draws the picture at its natural pixel size from the target's corner.
    if (ziel.width() > 0 && ziel.height() > 0)
        maler.drawImage(ziel, bild);
    else
        maler.drawImage(ziel.topLeft(), bild);
    return maler.end();
}

Tool_Screenshot_Drucken::Tool_Screenshot_Drucken(const QImage& aufnahme, QWidget* hauptfenster,
                                                 std::function<void()> beim_ende)
    : Dialogfenster(QStringLiteral("Tool_Screenshot_Drucken"), Textziel::Modul, hauptfenster),
      m_aufnahme(aufnahme), m_beim_ende(std::move(beim_ende))
{
    setFixedSize(px(4200), px(2300));
    const auto beschriftung = [this](const char* name, int oben) {
        // Each label starts 40 units below its row so it sits centred on the 315-high field beside
        // it.
        auto* l = new Passzeile(this); // a long caption shrinks before the fields
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(px(240, oben + 40, 1600, 285));
        Farbrolle_setzen(l, Farbrolle::Beschriftung);
        return l;
    };
    const auto liste = [this](const char* name, int links, int oben, int breite) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(px(links, oben, breite, 315));
        Farbrolle_setzen(c, Farbrolle::Feld);
        return c;
    };
    const auto feld = [this](const char* name, int oben) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QLatin1String(name));
        t->setGeometry(px(1900, oben, 900, 315));
        Farbrolle_setzen(t, Farbrolle::Feld);
        return t;
    };
    m_lbl_oben = beschriftung("lbl_Rand_Oben", 240);
    m_tb_oben = feld("tb_Rand_Oben", 240);
    m_combo_oben = liste("Combo_Rand_Oben", 2900, 240, 1060);
    m_lbl_links = beschriftung("lbl_Rand_Links", 700);
    m_tb_links = feld("tb_Rand_Links", 700);
    m_combo_links = liste("Combo_Rand_Links", 2900, 700, 1060);
    m_lbl_groesse = beschriftung("lbl_Ausgabe_Groesse", 1160);
    m_combo_groesse = liste("Combo_Ausgabe_Groesse", 1900, 1160, 2060);
    m_drucken = new QPushButton(this);
    m_drucken->setObjectName(QStringLiteral("cmd_Drucken"));
    m_drucken->setGeometry(px(900, 1700, 1095, 375));
    m_abbrechen = new QPushButton(this);
    m_abbrechen->setObjectName(QStringLiteral("cmd_Abbrechen"));
    m_abbrechen->setGeometry(px(2205, 1700, 1095, 375));
    for (QPushButton* k : {m_drucken, m_abbrechen})
        Farbrolle_setzen(k, Farbrolle::Knopf);

    // Both margins share one unit.
    connect(m_combo_oben, &QComboBox::activated, this, [this](int i) { m_combo_links->setCurrentIndex(i); });
    connect(m_combo_links, &QComboBox::activated, this, [this](int i) { m_combo_oben->setCurrentIndex(i); });
    // The size is taken from the item's data, the percent value, not from the row.
    connect(m_combo_groesse, &QComboBox::activated, this,
            [this](int i) { m_groesse = m_combo_groesse->itemData(i).toInt(); });
    connect(m_drucken, &QPushButton::clicked, this, &Tool_Screenshot_Drucken::cmd_Drucken_Click);
    connect(m_abbrechen, &QPushButton::clicked, this, [this] { close(); });
    // Enter-type and Escape-type keys are routed to the two callbacks given: a print click and
    // closing.
    Nebenfenster_einrichten(this, [this] { m_drucken->click(); }, [this] { close(); });
}

Tool_Screenshot_Drucken::~Tool_Screenshot_Drucken()
{
    // std::exchange empties the member, so the callback runs once, whether beim_schliessen or the
    // destructor gets there first.
    if (auto ende = std::exchange(m_beim_ende, nullptr))
        ende();
}

void Tool_Screenshot_Drucken::einheiten_fuellen(QComboBox* liste)
{
    // The units are sorted by their translated names, so their order depends on the language.
    // Signals are blocked during the rebuild, and the earlier row, or row 0 when none was chosen,
    // is set again.
    const int vorher = liste->currentIndex();
    QSignalBlocker sperre(liste);
    liste->clear();
    QList<std::pair<QString, int>> eintraege = {{text("Combo_Rand_Einheit_mm"), int(Randeinheit::Millimeter)},
                                                {text("Combo_Rand_Einheit_cm"), int(Randeinheit::Zentimeter)},
                                                {text("Combo_Rand_Einheit_inch"), int(Randeinheit::Zoll)}};
    std::sort(eintraege.begin(), eintraege.end(),
              [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    for (const auto& [name, code] : eintraege)
        liste->addItem(name, code);
    liste->setCurrentIndex(std::max(0, vorher));
}

void Tool_Screenshot_Drucken::texte_setzen()
{
    setWindowTitle(text("Tool_Screenshot_Drucken.Caption"));
    m_drucken->setText(text("cmd_Drucken.Caption"));
    m_abbrechen->setText(text("cmd_Abbrechen.Caption"));
    m_lbl_oben->setText(text("lbl_Rand_Oben.Caption"));
    m_lbl_links->setText(text("lbl_Rand_Links.Caption"));
    m_lbl_groesse->setText(text("lbl_Ausgabe_Groesse.Caption"));
    einheiten_fuellen(m_combo_oben);
    einheiten_fuellen(m_combo_links);
    const QString vor = text("Combo_Ausgabe_Groesse_vor_Wert");
    const QString nach = text("Combo_Ausgabe_Groesse_nach_Wert");
    QSignalBlocker sperre(m_combo_groesse);
    m_combo_groesse->clear();
    for (int wert : Ausgabe_Groessen)
        m_combo_groesse->addItem(Ausgabe_Groesse_Text(wert, vor, nach), wert);
    // A size that is not in the list selects row 0.
    m_combo_groesse->setCurrentIndex(std::max(0, m_combo_groesse->findData(m_groesse)));
}

void Tool_Screenshot_Drucken::Druckdialog_aufrufen()
{
    laden();
    const QString einheit = Einstellung(abschnitt, QStringLiteral("Rand_Einheit"), text("Combo_Rand_Einheit_Default"));
    // The stored unit is the displayed text, matched exactly; a text from another language finds
    // nothing and gives row 0. Both lists take the same row.
    const int position = std::max(0, m_combo_oben->findText(einheit, Qt::MatchExactly));
    m_combo_oben->setCurrentIndex(position);
    m_combo_links->setCurrentIndex(position);
    m_tb_oben->setText(Einstellung(abschnitt, QStringLiteral("Rand_Oben"), text("Combo_Rand_Oben_Default")));
    m_tb_links->setText(Einstellung(abschnitt, QStringLiteral("Rand_Links"), text("Combo_Rand_Links_Default")));
    bool ok = false;
    const int groesse = Einstellung(abschnitt, QStringLiteral("Ausgabe_Groesse"), text("Combo_Ausgabe_Groesse_Default"))
                            .trimmed()
                            .toInt(&ok);
    // A stored size that is none of the nine gives 60.
    const int index = ok ? m_combo_groesse->findData(groesse) : -1;
    m_groesse = index >= 0 ? groesse : 60;
    // m_groesse is always in the list at this point, so findData finds its row.
    m_combo_groesse->setCurrentIndex(m_combo_groesse->findData(m_groesse));
    nach_vorn();
    m_drucken->setFocus();
}

Randeinheit Tool_Screenshot_Drucken::einheit() const
{
    // Only the top list is read; the two lists are kept on the same row.
    return Randeinheit(m_combo_oben->currentData().toInt());
}

void Tool_Screenshot_Drucken::cmd_Drucken_Click()
{
    // Cleared before the dialog, so only a dialog that sets it true leads to printing.
    Drucken_CDlg_ok = false;
    QPrinter& drucker = Programmdrucker();
    try {
        m_dialog.ShowPrinter(this, drucker);
    } catch (const Dialogfehler& fehler) {
        close();
        Dialogfehler_zeigen(fehler);
        return;
    }
    if (Drucken_CDlg_ok) {
        // The default locale parses the margin texts, so a decimal comma works where the locale
        // uses one.
        const QLocale gebiet;
        const QPointF offset = Drucker_Offset_mm(drucker);
        const QRectF ziel = Druckrechteck(Rand_in_mm(m_tb_links->text(), einheit(), gebiet),
                                          Rand_in_mm(m_tb_oben->text(), einheit(), gebiet), offset.x(), offset.y(),
                                          m_aufnahme.size(), m_groesse);
        Bild_drucken(drucker, m_aufnahme, ziel);
    }
    close();
}

void Tool_Screenshot_Drucken::beim_schliessen()
{
    // The unit is stored as its displayed text, the form Druckdialog_aufrufen looks for.
    Einstellung_setzen(abschnitt, QStringLiteral("Rand_Einheit"), m_combo_oben->currentText());
    Einstellung_setzen(abschnitt, QStringLiteral("Rand_Oben"), m_tb_oben->text());
    Einstellung_setzen(abschnitt, QStringLiteral("Rand_Links"), m_tb_links->text());
    Einstellung_setzen(abschnitt, QStringLiteral("Ausgabe_Groesse"), QString::number(m_groesse));
    if (auto ende = std::exchange(m_beim_ende, nullptr))
        ende();
}

} // namespace plmk
