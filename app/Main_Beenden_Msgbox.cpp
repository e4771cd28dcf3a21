#include "Main_Beenden_Msgbox.h"

namespace plmk {

namespace {
constexpr int schmalste_breite = 2910; // twips: both buttons fit
} // namespace

Main_Beenden_Msgbox::Main_Beenden_Msgbox(QWidget* hauptfenster, std::function<void()> bei_ja, QWidget* parent)
    : Fragefenster(
          QStringLiteral("Main_Beenden_Msgbox"), Textziel::Programm, hauptfenster,
          [this] {
              return Fragetext{Main_Beenden_Msgbox_Caption,
                               {Main_Beenden_Msgbox_lbl_Mldg1_Caption, Main_Beenden_Msgbox_lbl_Mldg2_Caption,
                                Main_Beenden_Msgbox_lbl_Mldg3_Caption}};
          },
          std::move(bei_ja), {}, schmalste_breite, parent)
{
}

} // namespace plmk
