#pragma once
// The scope guard for a platform service: puts a backend in place for its
// lifetime and puts back the one that was in place before (a fake installed
// by an outer guard, or the automatic choice).

namespace plmk::testhilfen {

template <typename Dienst, Dienst* (*Ersetzen)(Dienst*)>
class Ersetzt {
public:
    explicit Ersetzt(Dienst& backend) : m_vorher(Ersetzen(&backend)) {}
    ~Ersetzt() { Ersetzen(m_vorher); }
    Ersetzt(const Ersetzt&) = delete;
    Ersetzt& operator=(const Ersetzt&) = delete;

private:
    Dienst* m_vorher;
};

} // namespace plmk::testhilfen
