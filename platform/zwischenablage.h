#pragma once
// The clipboard: the screenshot tool copies its picture there. Without a
// window program (no QGuiApplication) there is no clipboard, and a copy goes
// nowhere.

#include <QImage>

namespace plmk::plattform {

class Zwischenablage {
public:
    virtual ~Zwischenablage() = default;

    // Puts the picture on the clipboard in place of whatever it held.
    virtual void bild_setzen(const QImage& bild) = 0;
};

// The clipboard in use: Qt's in a window program, else none.
Zwischenablage& Programm_Zwischenablage();

// Puts another clipboard in place (tests); nullptr goes back to the default.
// Returns the one put in place before.
Zwischenablage* Zwischenablage_ersetzen(Zwischenablage* ablage);

// The backends: Qt's clipboard (zwischenablage_qt) and none.
Zwischenablage& Qt_Zwischenablage();
Zwischenablage& Null_Zwischenablage();

} // namespace plmk::plattform
