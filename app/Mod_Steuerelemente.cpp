#include "Mod_Steuerelemente.h"

#include "Mod_Platz.h"
#include "Mod_Schrift.h"

#include <QLabel>
#include <QPushButton>

namespace plmk {

QLabel* Anzeigefeld(QWidget* eltern, const char* name, int x, int y, int b, int h, Farbrolle rolle, qreal punkte,
                    Qt::Alignment ausrichtung)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(px(x, y, b, h));
    l->setFont(Tahoma(punkte));
    l->setAlignment(ausrichtung);
    l->setTextFormat(Qt::PlainText);
    Farbrolle_setzen(l, rolle);
    return l;
}

QLabel* Anzeigezeile(QWidget* eltern, const char* name, const QRect& platz, const QFont& schrift)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(platz);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(schrift);
    Farbrolle_setzen(l, Farbrolle::DisplayText);
    return l;
}

QPushButton* Schaltflaeche(QWidget* eltern, const char* name, int x, int y, int b, int h)
{
    auto* k = new QPushButton(eltern);
    k->setObjectName(QString::fromUtf8(name));
    k->setGeometry(px(x, y, b, h));
    k->setFont(Tahoma(8.25));
    Farbrolle_setzen(k, Farbrolle::Knopf);
    return k;
}

} // namespace plmk
