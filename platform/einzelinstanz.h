#pragma once
#include <QString>

namespace plmk::plattform {

// Holds an exclusive lock for the lifetime of the process (or of this object).
// The lock file lives in the user's runtime folder and is named after a key, so
// one copy of the program runs per data folder. The kernel drops the lock when
// the process ends, however it ends.
class Einzelinstanz {
public:
    explicit Einzelinstanz(const QString& schluessel);
    ~Einzelinstanz();
    Einzelinstanz(const Einzelinstanz&) = delete;
    Einzelinstanz& operator=(const Einzelinstanz&) = delete;

    // True when this process holds the lock, false when another one does.
    bool erste() const { return m_erste; }

    QString sperrdatei() const { return m_pfad; }

private:
    int m_fd = -1;
    bool m_erste = false;
    QString m_pfad;
};

} // namespace plmk::plattform
