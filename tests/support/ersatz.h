#pragma once
// The scope guard of every platform service's fake: puts a backend in place
// for as long as the guard lives, then gives back the one that was in place
// before (another test's fake, or the default).

namespace plmk::testhilfen {

template <class Dienst, Dienst* (*ersetzen)(Dienst*)>
class Ersatz {
public:
    explicit Ersatz(Dienst* neu) : m_vorher(ersetzen(neu)) {}
    explicit Ersatz(Dienst& neu) : Ersatz(&neu) {}
    ~Ersatz() { ersetzen(m_vorher); }
    Ersatz(const Ersatz&) = delete;
    Ersatz& operator=(const Ersatz&) = delete;

private:
    Dienst* m_vorher;
};

} // namespace plmk::testhilfen
