#pragma once
// The surroundings of a CD window case: a fresh data folder in a scratch
// folder, a drive in place of the real one and a fake mixer line in place of
// the sound card's. Made in init(), dropped in cleanup() once the case's
// windows are gone (a player goes before its drive). The members go in the
// reverse order of their declaration: the line, then the drive, then the
// folder the drive may read from.

#include "fake_cdlaufwerk.h"
#include "fake_cd_mischer.h"

#include "Mod_Variablen.h"
#include "pfade.h"

#include <QTemporaryDir>

#include <memory>

namespace plmk::testhilfen {

class Cd_Fall {
public:
    // datenordner: the data folder inside the scratch folder; empty: the
    // scratch folder itself.
    explicit Cd_Fall(const QString& datenordner = {})
    {
        qputenv("PLMK_DATA_DIR",
                (datenordner.isEmpty() ? m_ordner.path() : m_ordner.filePath(datenordner)).toUtf8());
        pfade::zuruecksetzen();
        pfade::datenordner_bereitstellen();
        Mod_Variablen::Benutzerprofil = QStringLiteral("test");
    }
    Cd_Fall(const Cd_Fall&) = delete;
    Cd_Fall& operator=(const Cd_Fall&) = delete;

    QTemporaryDir& ordner() { return m_ordner; }
    Fake_Cd_Mischer& linie() { return m_linie; }

    // Puts the drive in place of the real one (and of the one before).
    template <class Laufwerk>
    Laufwerk& laufwerk_einsetzen(std::unique_ptr<Laufwerk> lw)
    {
        m_lw_ersatz.reset();
        Laufwerk& neu = *lw;
        m_lw = std::move(lw);
        m_lw_ersatz = std::make_unique<Cdlaufwerk_Ersatz>(neu);
        return neu;
    }

private:
    QTemporaryDir m_ordner;
    std::unique_ptr<plattform::Cdlaufwerk> m_lw;
    std::unique_ptr<Cdlaufwerk_Ersatz> m_lw_ersatz;
    Fake_Cd_Mischer m_linie;
    Cd_Mischer_Ersatz m_linie_ersatz{m_linie};
};

} // namespace plmk::testhilfen
