#pragma once
// What every platform service does alike: the backend in use is the one put
// in place (a test's fake, a demo's), else the service's default; putting
// another in place hands back the one before, so a scope can give it back.
// Each service keeps one of these in its .cpp, behind its accessor and its
// replace function.

#include <utility>

namespace plmk::plattform {

template <class Schnittstelle>
class Dienst {
public:
    using Standard = Schnittstelle& (*)();

    // standard is asked at every call while nothing is put in place; a
    // default chosen once keeps its choice in a static local of its own.
    // constexpr, so the service is there before any static constructor runs.
    constexpr explicit Dienst(Standard standard) : m_standard(standard) {}
    Dienst(const Dienst&) = delete;
    Dienst& operator=(const Dienst&) = delete;

    Schnittstelle& operator()() const { return m_ersatz ? *m_ersatz : m_standard(); }

    // nullptr goes back to the default. The caller keeps ownership.
    Schnittstelle* ersetzen(Schnittstelle* neu) { return std::exchange(m_ersatz, neu); }

private:
    Standard m_standard;
    Schnittstelle* m_ersatz = nullptr;
};

} // namespace plmk::plattform
