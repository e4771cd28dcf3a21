#pragma once
// The print window of the screenshot tool: top and left margin with one unit
// for both, the output size in percent, the print dialog, and the print.

#include "Mod_Bildschirmlogik.h"
#include "Mod_cCommonDialog.h"

#include "Dialogfenster.h"

#include <QImage>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;

namespace plmk {

// The printer's unprintable offsets from the left and top paper edge, in mm.
QPointF Drucker_Offset_mm(const QPrinter& drucker);

// Draws the picture on the printer at the rectangle (millimetres from the
// printable area's top-left corner) and ends the job. False when the printer
// could not start.
bool Bild_drucken(QPrinter& drucker, const QImage& bild, const QRectF& mm);

class Tool_Screenshot_Drucken : public Dialogfenster {
    Q_OBJECT
    Q_PROPERTY(bool Drucken_CDlg_ok MEMBER Drucken_CDlg_ok)
public:
    Tool_Screenshot_Drucken(const QImage& aufnahme, QWidget* hauptfenster, std::function<void()> beim_ende);
    ~Tool_Screenshot_Drucken() override;

    bool Drucken_CDlg_ok = false;

    // Shows the window with the stored choices.
    void Druckdialog_aufrufen();

    void cmd_Drucken_Click();

protected:
    void texte_setzen() override;
    void beim_schliessen() override;

private:
    void einheiten_fuellen(QComboBox* liste);
    Randeinheit einheit() const;

    QImage m_aufnahme;
    std::function<void()> m_beim_ende;
    int m_groesse = 60;
    Mod_cCommonDialog m_dialog;
    QLabel* m_lbl_oben;
    QLabel* m_lbl_links;
    QLabel* m_lbl_groesse;
    QLineEdit* m_tb_oben;
    QLineEdit* m_tb_links;
    QComboBox* m_combo_oben;
    QComboBox* m_combo_links;
    QComboBox* m_combo_groesse;
    QPushButton* m_drucken;
    QPushButton* m_abbrechen;
};

} // namespace plmk
