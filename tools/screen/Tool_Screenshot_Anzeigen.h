#pragma once
// The capture at full size in a resizable window with scroll bars; its place,
// size, state and scroll positions are kept.

#include "Fenster.h"

#include <QImage>

class QLabel;
class QScrollArea;

namespace plmk {

class Tool_Screenshot_Anzeigen : public Fenster {
    Q_OBJECT
public:
    Tool_Screenshot_Anzeigen(const QImage& aufnahme, const QString& beschreibung);


protected:
    void texte_setzen() override;
    void beim_schliessen() override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    QString m_beschreibung;
    QScrollArea* m_flaeche;
    QLabel* m_bild;
};

} // namespace plmk
