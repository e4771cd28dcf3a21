/*
 * Looks up the effective user's login name in the password database, falling back to USER when the
 * lookup fails or the name is empty.
 */
#include "benutzer.h"

#include <QtGlobal>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace plmk::plattform {

QString benutzername()
{
    long groesse = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf may report no limit (-1); 16384 bytes are used then.
    std::vector<char> puffer(groesse > 0 ? size_t(groesse) : 16384);
    passwd eintrag{};
    passwd* ergebnis = nullptr;
    if (::getpwuid_r(::geteuid(), &eintrag, puffer.data(), puffer.size(), &ergebnis) == 0 && ergebnis
        && ergebnis->pw_name && *ergebnis->pw_name)
        return QString::fromLocal8Bit(ergebnis->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace plmk::plattform
