#include "Mod_Skin.h"
#include "Mod_Skin_Farben.h"

#include "Mod_Variablen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace plmk {

namespace V = Mod_Variablen;

namespace {

const char* const rollen_eigenschaft = "plmkFarbrolle";

struct Eintrag {
    QString name;
    QPointer<QWidget> fenster;
};

std::vector<Eintrag>& fenster_liste()
{
    static std::vector<Eintrag> liste;
    return liste;
}

Hauptfensteransicht& ansicht()
{
    static Hauptfensteransicht a;
    return a;
}

std::function<void(const Hauptfensteransicht&)>& empfaenger()
{
    static std::function<void(const Hauptfensteransicht&)> f;
    return f;
}

std::function<void()>& nachlauf()
{
    static std::function<void()> f;
    return f;
}

// The base tone of each skin's pictures.
QColor grundton(const QString& skin)
{
    if (skin == u"Skin1")
        return QColor(58, 55, 92);
    if (skin == u"Skin2")
        return QColor(138, 98, 84);
    return QColor(184, 186, 190);
}

constexpr int px(int twips) { return twips / 15; }

void farbe_setzen(QPalette& p, QPalette::ColorRole rolle, const QColor& farbe)
{
    for (auto gruppe : {QPalette::Active, QPalette::Inactive})
        p.setColor(gruppe, rolle, farbe);
    // Disabled text keeps a readable, dimmed tone of the same colour.
    QColor gedimmt = farbe;
    gedimmt.setAlpha(rolle == QPalette::Window || rolle == QPalette::Base || rolle == QPalette::Button ? 255 : 140);
    p.setColor(QPalette::Disabled, rolle, gedimmt);
}

void vordergrund(QPalette& p, const QColor& farbe)
{
    farbe_setzen(p, QPalette::WindowText, farbe);
    farbe_setzen(p, QPalette::Text, farbe);
    farbe_setzen(p, QPalette::ButtonText, farbe);
}

void faerben(QWidget* w, Farbrolle rolle)
{
    if (rolle == Farbrolle::Keine)
        return;
    // All roles go into one palette, set once: every setPalette travels down
    // the whole subtree.
    QPalette p = w->palette();
    bool fuellen = false;
    const auto hintergrund = [&](const QColor& farbe) {
        farbe_setzen(p, QPalette::Window, farbe);
        fuellen = true;
    };
    switch (rolle) {
    case Farbrolle::Keine:
        break;
    case Farbrolle::Panel:
        // The host gives the panel the workspace picture; the colour shows
        // where the picture does not reach.
        if (!w->property("plmkBild").toBool())
            hintergrund(ansicht().hintergrund);
        vordergrund(p, V::Farbe_Panel);
        break;
    case Farbrolle::Display:
        hintergrund(V::Farbe_Display_Hintergrund);
        vordergrund(p, V::Farbe_Display);
        break;
    case Farbrolle::DisplayText:
    case Farbrolle::DisplayLinie:
        vordergrund(p, V::Farbe_Display);
        break;
    case Farbrolle::DisplayText2:
        vordergrund(p, V::Farbe_Display2);
        break;
    case Farbrolle::DisplayInvers:
    case Farbrolle::DisplayLinieHintergrund:
        vordergrund(p, V::Farbe_Display_Hintergrund);
        break;
    case Farbrolle::DisplayBalken:
        hintergrund(V::Farbe_Display2);
        vordergrund(p, V::Farbe_Display_Hintergrund);
        break;
    case Farbrolle::Beschriftung:
        vordergrund(p, V::Farbe_Panel);
        break;
    case Farbrolle::Knopf:
        farbe_setzen(p, QPalette::Button, V::Farbe_Panel_Hintergrund);
        farbe_setzen(p, QPalette::ButtonText, V::Farbe_Panel);
        farbe_setzen(p, QPalette::Window, V::Farbe_Panel_Hintergrund);
        break;
    case Farbrolle::Feld:
        farbe_setzen(p, QPalette::Base, V::Farbe_Feld_Hintergrund);
        farbe_setzen(p, QPalette::Text, V::Farbe_Feld);
        farbe_setzen(p, QPalette::Button, V::Farbe_Feld_Hintergrund);
        farbe_setzen(p, QPalette::ButtonText, V::Farbe_Feld);
        break;
    case Farbrolle::Fenster:
        hintergrund(V::Farbe_Panel_Hintergrund);
        vordergrund(p, V::Farbe_Panel);
        farbe_setzen(p, QPalette::Button, V::Farbe_Panel_Hintergrund);
        break;
    }
    const QPalette& bisher = w->palette();
    if (!(p == bisher) || p.resolveMask() != bisher.resolveMask()) {
        w->setPalette(p);
        w->update();
    }
    if (fuellen)
        w->setAutoFillBackground(true);
}

void bevel(QPainter& p, const QRect& r, const QColor& ton)
{
    p.setPen(ton.lighter(150));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(ton.darker(170));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

void Farbrolle_setzen(QWidget* widget, Farbrolle rolle)
{
    widget->setProperty(rollen_eigenschaft, int(rolle));
}

Farbrolle Farbrolle_von(const QWidget* widget)
{
    const QVariant v = widget->property(rollen_eigenschaft);
    return v.isValid() ? Farbrolle(v.toInt()) : Farbrolle::Keine;
}

void Skin_registrieren(const QString& fenstername, QWidget* fenster)
{
    auto& liste = fenster_liste();
    std::erase_if(liste, [](const Eintrag& e) { return !e.fenster; });
    liste.push_back({fenstername, fenster});
}

void Skin_faerben(QWidget* fenster)
{
    if (!fenster)
        return;
    faerben(fenster, Farbrolle_von(fenster));
    const auto kinder = fenster->findChildren<QWidget*>();
    for (QWidget* w : kinder) {
        // A window of its own (a dialog owned by this one) colours itself.
        if (!w->isWindow())
            faerben(w, Farbrolle_von(w));
    }
}

void Skin_anwenden(const QString& ziel)
{
    const bool alle = ziel == u"Alle";
    const auto liste = fenster_liste(); // colouring may create nothing, but be safe
    for (const Eintrag& e : liste) {
        if (e.fenster && (alle || e.name == ziel))
            Skin_faerben(e.fenster);
    }
}

QPixmap Skinbild_Kopf(const QString& skin)
{
    const QColor ton = grundton(skin);
    QPixmap bild(px(1875), px(810));
    bild.fill(ton);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient verlauf(0, 0, 0, bild.height());
    verlauf.setColorAt(0, ton.lighter(135));
    verlauf.setColorAt(0.45, ton);
    verlauf.setColorAt(1, ton.darker(125));
    p.fillRect(bild.rect(), verlauf);
    bevel(p, bild.rect().adjusted(0, 0, -1, -1), ton);

    const QColor symbol = ton.lightness() > 128 ? ton.darker(260) : ton.lighter(230);
    const QColor schatten = ton.lightness() > 128 ? ton.lighter(130) : ton.darker(200);
    // Menu handle at (0, 0), 210 x 210: a small menu button with three bars.
    {
        const QRect r(1, 1, px(210) - 2, px(210) - 2);
        p.setPen(symbol);
        p.setBrush(ton.lighter(115));
        p.drawRoundedRect(r, 2, 2);
        for (int i = 0; i < 3; ++i)
            p.drawLine(r.left() + 3, r.top() + 4 + i * 3, r.right() - 3, r.top() + 4 + i * 3);
    }
    // Drag handle at (360, 0), 1080 x 150: a row of grip dots.
    {
        const QRect r(px(360), 0, px(1080), px(150));
        for (int x = r.left() + 3; x < r.right() - 2; x += 4) {
            p.setPen(schatten);
            p.drawPoint(x + 1, r.center().y() + 1);
            p.setPen(symbol);
            p.drawPoint(x, r.center().y());
        }
    }
    // Minimise handle at (1500, 0), 90 x 195: a short bar.
    {
        const QRect r(px(1500), 0, px(90), px(195));
        p.setPen(QPen(symbol, 2));
        p.drawLine(r.left() + 1, r.bottom() - 3, r.right() - 1, r.bottom() - 3);
    }
    // Close handle at (1680, 0), 135 x 195: a cross.
    {
        const QRect r(px(1680), 0, px(135), px(195));
        p.setPen(QPen(symbol, 1.6));
        const int m = r.center().y() + 1;
        p.drawLine(r.left() + 1, m - 3, r.left() + 7, m + 3);
        p.drawLine(r.left() + 1, m + 3, r.left() + 7, m - 3);
    }
    // A groove under the handles and a frame around the module list's place.
    p.setPen(schatten);
    p.drawLine(2, px(255), bild.width() - 3, px(255));
    p.setPen(ton.darker(150));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRect(px(180) - 3, px(330) - 3, px(1500) + 5, px(315) + 5), 3, 3);
    return bild;
}

QPixmap Skinbild_Workspace(const QString& skin)
{
    const QColor ton = grundton(skin);
    QPixmap bild(px(1875), px(4560));
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, bild.width(), 0);
    verlauf.setColorAt(0, ton.darker(112));
    verlauf.setColorAt(0.5, ton.lighter(108));
    verlauf.setColorAt(1, ton.darker(118));
    p.fillRect(bild.rect(), verlauf);
    // Fine brushed lines, as on a metal face.
    for (int y = 0; y < bild.height(); y += 3) {
        QColor linie = (y / 3) % 2 ? ton.lighter(104) : ton.darker(104);
        linie.setAlpha(90);
        p.setPen(linie);
        p.drawLine(0, y, bild.width(), y);
    }
    bevel(p, bild.rect().adjusted(0, 0, -1, -1), ton);
    return bild;
}

void Skin_Hauptfenster_festlegen(std::function<void(const Hauptfensteransicht&)> f)
{
    empfaenger() = std::move(f);
    if (empfaenger() && !ansicht().kopf.isNull())
        empfaenger()(ansicht());
}

const Hauptfensteransicht& Skin_Hauptfenster()
{
    return ansicht();
}

void Skin_laden(const QString& skin_name, const QString& display)
{
    const QString skin = Skin_gueltig(skin_name);
    const Skinfarben* s = Skinfarben_zu(skin);
    Skin_Farben_setzen(skin, Display_gueltig(display));
    if (s) {
        Hauptfensteransicht& a = ansicht();
        a.kopf = Skinbild_Kopf(skin);
        a.workspace = Skinbild_Workspace(skin);
        a.liste_hintergrund = s->liste_hintergrund;
        a.liste_text = s->liste_text;
        // The skin's own colours, not those of the skin before it.
        a.text = s->panel;
        a.hintergrund = s->panel_hintergrund;
    }
    if (empfaenger())
        empfaenger()(ansicht());
}

void Skin_wechseln()
{
    Skin_laden(V::Skin, V::Display);
    if (nachlauf())
        nachlauf()();
    Skin_anwenden(QStringLiteral("Alle"));
}

void Skin_Nachlauf_festlegen(std::function<void()> f)
{
    nachlauf() = std::move(f);
}

} // namespace plmk
