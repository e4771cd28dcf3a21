#pragma once
// Runs a check without root's right to write anywhere: as root (CI runs as
// root) the check runs in a child process that has become user "nobody";
// otherwise it runs here. Returns the check's result.

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace plmk::test {

inline bool als_anderer_nutzer(const std::function<bool()>& pruefung)
{
    if (::geteuid() != 0)
        return pruefung();
    const pid_t kind = ::fork();
    if (kind == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        ::_exit(pruefung() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline bool ist_root()
{
    return ::geteuid() == 0;
}

} // namespace plmk::test
