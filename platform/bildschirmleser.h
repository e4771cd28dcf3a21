#pragma once
// Reading the screen: where the mouse pointer is, and the pixels of a
// rectangle of the desktop. The tools talk to this interface only, so tests
// can hand in a screen of their own.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

namespace plmk::plattform {

class Bildschirmleser {
public:
    virtual ~Bildschirmleser() = default;

    // The pointer in desktop pixels.
    virtual QPoint zeiger() const = 0;

    // The rectangle of the desktop; what lies beyond the screens' edges is
    // black, as a copy of the screen gives it. A null image when the screen
    // cannot be read at all (see lesbar()).
    QImage greifen(const QRect& bereich);

    // False where the session does not let programs read the screen (Wayland),
    // or when the last grab came back empty.
    bool lesbar() const { return grundsaetzlich_lesbar() && !m_leer; }

    // The screens of the desktop, in desktop pixels; the first is the primary one.
    virtual QList<QRect> bildschirme() const = 0;

    // A Wayland session (also through XWayland): nothing is read here; the
    // screenshot and the colour pick go through the desktop portal instead.
    virtual bool portal_sitzung() const { return false; }

protected:
    // Pixels of a rectangle that lies wholly on the screen with that geometry.
    virtual QImage lesen(const QRect& bildschirm, const QRect& bereich) = 0;
    virtual bool grundsaetzlich_lesbar() const { return true; }

private:
    bool m_leer = false;
};

// The reader the tools use: the screen through Qt (bildschirmleser_qt) where
// the session lets programs read it, else (a Wayland session, whatever
// platform plugin Qt runs, see sitzung.h) one that reads nothing.
Bildschirmleser& Programm_Bildschirmleser();

// Replaces the reader (nullptr: the default again). The caller keeps
// ownership. Returns the reader put in place before (nullptr: the default).
Bildschirmleser* Bildschirmleser_ersetzen(Bildschirmleser* leser);

// The backends, for tests that want one explicitly.
Bildschirmleser& Qt_Bildschirmleser();
Bildschirmleser& Null_Bildschirmleser();

} // namespace plmk::plattform
