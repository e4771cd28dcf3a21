#pragma once
// The scope guard of every platform service's fake: puts a backend in place
// for as long as the guard lives, then gives back the one that was in place
// before (another test's fake, or the default). Named by the service's
// replace function, whose type tells the service.

#include <type_traits>

namespace plmk::testhilfen {

template <auto ersetzen>
class Ersatz {
public:
    using Dienst = std::remove_pointer_t<decltype(ersetzen(nullptr))>;

    explicit Ersatz(Dienst* neu) : m_vorher(ersetzen(neu)) {}
    explicit Ersatz(Dienst& neu) : Ersatz(&neu) {}
    ~Ersatz() { ersetzen(m_vorher); }
    Ersatz(const Ersatz&) = delete;
    Ersatz& operator=(const Ersatz&) = delete;

private:
    Dienst* m_vorher;
};

} // namespace plmk::testhilfen
